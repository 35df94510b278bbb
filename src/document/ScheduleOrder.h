#pragma once

#include "document/Namespace.h"

#include <string>

namespace tallivoranda::document {

// The schedule table's order for a click on the column title of a field: round and game
// numbers sort by each other, times and dates by moment, every other field by itself and then
// by moment. The field name is trimmed first.
std::string ScheduleOrderForField(const std::string& fieldName);

} // namespace tallivoranda::document
