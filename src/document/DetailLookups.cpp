/*
 * Reads names, keys and positions out of one detail table through its value and key fields, and
 * appends pasted lines to such a table. Most lookups move the table's cursor: MoveTo steps record
 * by record from the current row, and PositionOfKey and FillCombo leave the cursor where they
 * stop. NameOfKey and Keys read without moving it. Positions are the 1-based record numbers, and
 * FillCombo's leading empty item keeps combo item n on row n.
 */
#include "document/DetailLookups.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "document/GameStore.h"

namespace tallivoranda::document {

DetailLookups::DetailLookups(TMemDataSet& dataSet, std::string valueField, std::string keyField)
    : ds(dataSet)
    , m_valueField(std::move(valueField))
    , m_keyField(std::move(keyField))
{
}

int DetailLookups::Count() const
{
    return ds.RecordCount();
}

std::string DetailLookups::NameOfKey(int key) const
{
    if (key <= 0)
        return {};
    const TVariant value = ds.Lookup(m_keyField, TVariant(key), m_valueField);
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    return {};
}

bool DetailLookups::MoveTo(int n)
{
    // Outside 1..Count the cursor stays put. Example: going from row 5 to row 2 takes three Prior
    // steps.
    if (n < 1 || n > Count())
        return false;
    const int c = ds.RecNo();
    if (n < c) {
        for (int i = 0; i < c - n; ++i)
            ds.Prior();
    } else if (n > c) {
        for (int i = 0; i < n - c; ++i)
            ds.Next();
    }
    return true;
}

std::string DetailLookups::NameAt(int n)
{
    if (!MoveTo(n))
        return {};
    TField& field = ds.FieldByName(m_valueField);
    const std::string name = field.AsString();
    return name.empty() ? std::string(" ") : name;
}

int DetailLookups::KeyAt(int n)
{
    // -1 marks a position outside the table, unlike the 0 that Keys gives for a null key.
    if (!MoveTo(n))
        return -1;
    return ds.FieldByName(m_keyField).AsInteger();
}

std::vector<int> DetailLookups::Keys() const
{
    TField& field = ds.FieldByName(m_keyField);
    const int count = Count();
    std::vector<int> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n) {
        const TVariant value = ds.ValueAt(n, field);
        const int* key = std::get_if<int>(&value);
        keys.push_back(key != nullptr ? *key : 0);
    }
    return keys;
}

int DetailLookups::PositionOfKey(int key)
{
    // After a successful Locate the cursor sits on the found row, so RecNo is its position,
    // leaving 0 free to mean no row.
    return ds.Locate(m_keyField, TVariant(key)) ? ds.RecNo() : 0;
}

std::vector<std::string> DetailLookups::FillCombo()
{
    std::vector<std::string> items { std::string() };
    TField& field = ds.FieldByName(m_valueField);
    ds.First();
    while (!ds.Eof()) {
        items.push_back(field.AsString());
        ds.Next();
    }
    return items;
}

int AppendLines(
    TMemDataSet& table, const std::string& fieldName, const std::string& text, int* shortened)
{
    TField& field = table.FieldByName(fieldName);
    int added = 0;
    if (shortened)
        *shortened = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // CR LF, a lone LF and a lone CR all end a line.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        // A CR directly followed by LF is skipped as one break. At the text's end, end equals the
        // size, the compare fails, and start moves past the size, which ends the loop.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);

        const std::string name = Trim(line.substr(0, line.find('\t')));
        if (name.empty())
            continue;
        try {
            table.Append();
            field.SetAsString(name);
            table.Post();
        } catch (...) {
            if (table.State() == TDataSetState::Insert)
                table.Cancel();
            throw;
        }
        ++added;
        // A field size of 0 or less never counts a name as cut.
        if (shortened && field.Size() > 0
            && Utf8Length(name) > static_cast<std::size_t>(field.Size()))
            ++*shortened;
    }
    return added;
}

std::string ShortenedNamesText(int count, int size)
{
    return std::to_string(count) + (count == 1 ? " name was" : " names were") + " shortened to "
        + std::to_string(size) + " characters.";
}

} // namespace tallivoranda::document
