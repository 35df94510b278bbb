#pragma once

#include "base/DateTime.h"
#include "base/Platform.h"

using namespace tallivoranda::base;

// The clock every test runs under: Friday 11 December 2026, 15:30. Every test's ports carry it
// (FakeUser), so no result depends on the machine's date.
class TestClock final : public ClockSource {
public:
    static DateTime Today() { return EncodeDate(2026, 12, 11); }
    DateTime Now() override { return m_now; }
    // A test that needs another moment sets it before anything reads the clock.
    void Set(DateTime now) { m_now = now; }

private:
    DateTime m_now = Today() + EncodeTime(15, 30, 0, 0);
};
