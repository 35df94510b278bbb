#pragma once

#include "document/MemDataSet.h"

#include <string>
#include <vector>

namespace tallivoranda::document {

// Lookups over a detail table: names, keys and positions. Positions are 1-based in the table's
// order.
class DetailLookups {
public:
    DetailLookups(TMemDataSet& dataSet, std::string valueField, std::string keyField);

    TMemDataSet& ds;

    int Count() const;
    // Without moving the cursor; empty for a key of 0 or less, an unknown key or a null value.
    std::string NameOfKey(int key) const;
    // Move the cursor to row n, stepping from the current row; " " for a null value.
    std::string NameAt(int n);
    int KeyAt(int n);
    // The key of every row, 1..Count, as KeyAt reads it (0 for a null key), without moving the
    // cursor.
    std::vector<int> Keys() const;
    // Locates the key (moving the cursor there); 0 when no row has it.
    int PositionOfKey(int key);
    // An empty item, then one item per row (the cursor ends past the last row).
    std::vector<std::string> FillCombo();

    const std::string& ValueFieldName() const { return m_valueField; }
    const std::string& KeyFieldName() const { return m_keyField; }

private:
    bool MoveTo(int n);

    std::string m_valueField;
    std::string m_keyField;
};

// Appends one row per line of a pasted list (from a text editor, or a spreadsheet column, whose
// cells end at a tab: only the first cell of a line counts), each through the table's own
// events, as if typed into a new row. Lines are trimmed; blank ones add nothing. A row the table
// refuses is dropped and the refusal thrown (the silent abort after a message the table has shown);
// the rows before it stay. Returns the number of rows added. A name longer than the field's size in
// characters is cut to it, as typing would stop there; shortened, when given, receives how many
// names of the rows added were cut.
int AppendLines(TMemDataSet& table, const std::string& fieldName, const std::string& text,
    int* shortened = nullptr);

// The message after a pasted list some of whose names were cut to the field's size:
// "1 name was shortened to 40 characters.", "3 names were shortened to 40 characters.".
std::string ShortenedNamesText(int count, int size);

} // namespace tallivoranda::document
