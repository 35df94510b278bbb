/*
 * Reads the wall clock as a DateTime, either local or UTC, for SystemClock. Both reads share one
 * helper, which splits the system time into calendar fields and adds the milliseconds of the same
 * instant.
 */
#include "base/Platform.h"

#include <chrono>
#include <ctime>

namespace tallivoranda::base {

namespace {

DateTime ReadSystemClock(bool utc)
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm parts {};
    if (utc)
        gmtime_r(&t, &parts);
    else
        localtime_r(&t, &parts);
    // Taken from the same now, because to_time_t drops the milliseconds.
    const int ms
        = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return EncodeDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday)
        + EncodeTime(parts.tm_hour, parts.tm_min, parts.tm_sec, ms);
}

} // namespace

DateTime SystemClock::Now()
{
    return ReadSystemClock(false);
}

DateTime SystemClock::UtcNow()
{
    return ReadSystemClock(true);
}

} // namespace tallivoranda::base
