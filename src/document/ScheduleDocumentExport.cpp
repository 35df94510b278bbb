#include "document/ScheduleDocument.h"

#include "base/TextUtils.h"

namespace tallivoranda::document {

std::string ScheduleDocument::FieldValueText(TField& field)
{
    switch (field.DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
        return field.IsNull() ? std::string() : std::to_string(field.AsInteger());
    case ftDate:
    case ftDateTime:
        // The system's short date, not the grid's display format.
        return DateToText(field.AsDateTime(), Formats);
    default:
        return field.Text();
    }
}

} // namespace tallivoranda::document
