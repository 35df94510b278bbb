/*
 * Turns one schedule row's field into text, either for the grid or for export, and gives each
 * column its label. ScheduleExportText differs from ScheduleDisplayText only for the date, which
 * it writes with DateToText and the document's formats. Every other field goes through
 * ScheduleDisplayText, which formats the date and clock time itself and leaves the plain fields to
 * TextCell.
 */
#include "document/ScheduleDocument.h"

#include "base/DateFormat.h"
#include "base/TextUtils.h"

namespace tallivoranda::document {

namespace {

// The cells that are numbers and dates; the others are texts shown as they stand.
std::string TextCell(const ScheduleRow& row, ScheduleField field)
{
    // Date and IntTime give an empty string here because ScheduleDisplayText formats them before
    // it reaches this switch. RoundNo and GameNo are written as plain decimals, so round 3 becomes
    // "3".
    switch (field) {
    case ScheduleField::Status:
        return row.Status;
    case ScheduleField::Day:
        return row.Day;
    case ScheduleField::Time:
        return row.Time;
    case ScheduleField::Location:
        return row.Location;
    case ScheduleField::HomeTeam:
        return row.HomeTeam;
    case ScheduleField::AwayTeam:
        return row.AwayTeam;
    case ScheduleField::RoundNo:
        return std::to_string(row.RoundNo);
    case ScheduleField::GameNo:
        return std::to_string(row.GameNo);
    case ScheduleField::Date:
    case ScheduleField::IntTime:
        break;
    }
    return {};
}

} // namespace

std::string ScheduleDocument::ScheduleDisplayText(const ScheduleRow& row, ScheduleField field) const
{
    // A zero date or time means none and is shown blank. IntTime always uses the fixed "hh:nn:ss"
    // pattern, whatever Formats holds.
    if (field == ScheduleField::Date)
        return row.Date == 0 ? std::string() : FormatDateTime(Formats.Date, row.Date);
    if (field == ScheduleField::IntTime)
        return row.IntTime == 0 ? std::string() : FormatDateTime("hh:nn:ss", row.IntTime);
    return TextCell(row, field);
}

std::string ScheduleDocument::ScheduleExportText(const ScheduleRow& row, ScheduleField field) const
{
    // The system's short date, not the grid's display format.
    if (field == ScheduleField::Date)
        return DateToText(row.Date, Formats);
    return ScheduleDisplayText(row, field);
}

std::string ScheduleDocument::ScheduleLabel(ScheduleField field) const
{
    // A column with an empty label falls back to the field's built-in name.
    const std::string& label = ScheduleColumnOf(field).Label;
    return label.empty() ? std::string(ScheduleFieldName(field)) : label;
}

} // namespace tallivoranda::document
