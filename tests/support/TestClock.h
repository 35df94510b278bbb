#pragma once

#include "base/DateTime.h"
#include "base/Platform.h"

// The clock every test runs under: Friday 11 December 2026, 15:30. The test programs install
// it before any test or fixture reads the time, so no result depends on the machine's date.
class TTestClock final : public IClock {
public:
    static TDateTime Today() { return EncodeDate(2026, 12, 11); }
    TDateTime Now() override { return Today() + EncodeTime(15, 30, 0, 0); }
};

// The one instance, installed by the test programs' main.
inline IClock& TestClock()
{
    static TTestClock clock;
    return clock;
}
