/*
 * Maps the name of a clicked field to the semicolon-separated field list that the schedule table
 * sorts by.
 */
#include "document/ScheduleOrder.h"

#include "base/TextUtils.h"

namespace tallivoranda::document {

std::string ScheduleOrderForField(const std::string& fieldName)
{
    const std::string field = Trim(fieldName);
    if (field == "RoundNo")
        return "RoundNo;GameNo";
    if (field == "GameNo")
        return "GameNo;RoundNo";
    if (field == "Time")
        return "IntTime;Date;GameNo";
    if (field == "Date")
        return "Date;IntTime;GameNo";
    // Any other name sorts by itself and then by date and time, and an unknown name does too.
    return field + ";Date;IntTime";
}

} // namespace tallivoranda::document
