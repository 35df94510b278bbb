#pragma once

#include "document/MemDataSet.h"
#include "reports/Namespace.h"

#include <string>

namespace tallivoranda::reports {

// Reading one row of a detail list without moving its cursor, so that a summary built while
// an editor's grid shows the list leaves that grid where it was. Rows are 1-based.

// The field's text in the row; empty for a null value or a row that does not exist.
inline std::string RowText(TMemDataSet& table, TField& field, int row)
{
    const TVariant value = table.ValueAt(row, field);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

// The key in the row; -1 for a row that does not exist.
inline int RowKey(TMemDataSet& table, TField& field, int row)
{
    const TVariant value = table.ValueAt(row, field);
    if (const int* key = std::get_if<int>(&value))
        return *key;
    return -1;
}

} // namespace tallivoranda::reports
