// Field definitions, field objects and the conversions between stored values and the values
// callers read and write.

#include "document/MemDataSetImpl.h"

#include "base/TextUtils.h"
#include "base/Utf8.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tallivoranda::document {

namespace {

// Says which member of a TCell holds a type's value: Text uses Str, Integer uses Int, Float uses
// Num, and None marks a type with no storage.
enum class TStoreKind { Text, Integer, Float, None };

// ftDate and ftTime are stored as whole numbers (the date or time part of a TimeStamp), while
// ftDateTime is stored as a floating count of milliseconds, so their conversions differ below.
TStoreKind StoreKindOf(int dataType)
{
    switch (dataType) {
    case ftString:
    case ftBytes:
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
    case ftParadoxOle:
    case ftDBaseOle:
        return TStoreKind::Text;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftBoolean:
    case ftDate:
    case ftTime:
    case ftAutoInc:
        return TStoreKind::Integer;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftDateTime:
        return TStoreKind::Float;
    default:
        return TStoreKind::None;
    }
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// A failure throws ConversionError naming the quoted text, e.g. "abc" gives "'abc' is not a valid
// integer value".
int32_t ParseInt32(const std::string& text)
{
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw ConversionError(Quoted(text) + " is not a valid integer value");
    return value;
}

// Leading white space is skipped by strtod and trailing blanks are skipped here, so "1.5  " gives
// 1.5. Anything else after the number throws, e.g. "1.5x", as does text with no number.
double ParseFloat(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno only on failure, so it is cleared first; otherwise an old ERANGE would
    // reject a good number.
    errno = 0;
    const double value = std::strtod(begin, &end);
    while (end && *end == ' ')
        ++end;
    if (text.empty() || end == begin || *end != '\0' || errno == ERANGE)
        throw ConversionError(Quoted(text) + " is not a valid floating point value");
    return value;
}

// Case is folded for ASCII letters only, and blanks are not trimmed: "yes" gives true, while "
// true" and "2" throw.
bool ParseBoolean(const std::string& text)
{
    std::string upper;
    for (char c : text)
        upper += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (upper == "TRUE" || upper == "T" || upper == "YES" || upper == "Y" || upper == "1")
        return true;
    if (upper == "FALSE" || upper == "F" || upper == "NO" || upper == "N" || upper == "0")
        return false;
    throw ConversionError(Quoted(text) + " is not a valid boolean value");
}

// Reads "yyyy-mm-dd", "hh:nn[:ss[.zzz]]" or both separated by a blank.
bool TryParseDateTimeText(const std::string& text, DateTime& result)
{
    // Every part starts at 0, so shorter forms leave seconds and milliseconds at 0. The trailing
    // %c catches any leftover character: it raises the count by one, so that form fails, e.g.
    // "12:30x" matches none. The fraction is read as a whole number of milliseconds, so ".250" is
    // 250 but ".25" is 25.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    char tail = 0;
    DateTime date = 0, time = 0;
    // Forms are tried from longest to shortest; a form with a time part fails its count when the
    // text has fewer parts, and the next one is tried.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d.%d%c", &y, &mo, &d, &h, &mi, &s, &ms, &tail)
            == 7
        || std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) == 6
        || std::sscanf(text.c_str(), "%d-%d-%d %d:%d%c", &y, &mo, &d, &h, &mi, &tail) == 5
        || std::sscanf(text.c_str(), "%d-%d-%d%c", &y, &mo, &d, &tail) == 3) {
        // If either encoding fails, the text is rejected. A date-only text keeps h, mi, s and ms
        // at 0, so it means midnight.
        if (!TryEncodeDate(y, mo, d, date) || !TryEncodeTime(h, mi, s, ms, time))
            return false;
        // For a negative date the time is subtracted, so the fraction moves away from zero as the
        // day count does: date -2 with time 0.25 gives -2.25.
        result = date < 0 ? date - time : date + time;
        return true;
    }
    // A text with no date gives the time alone, with no day part.
    if (std::sscanf(text.c_str(), "%d:%d:%d.%d%c", &h, &mi, &s, &ms, &tail) == 4
        || std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &mi, &s, &tail) == 3
        || std::sscanf(text.c_str(), "%d:%d%c", &h, &mi, &tail) == 2)
        return TryEncodeTime(h, mi, s, ms, result);
    return false;
}

// The message names the expected kind: for ftTime, "abc" gives "'abc' is not a valid time", and
// any type other than date or time gets "date and time".
DateTime ParseDateTime(int dataType, const std::string& text)
{
    DateTime value = 0;
    if (TryParseDateTimeText(text, value))
        return value;
    const char* what = dataType == ftDate ? " is not a valid date"
        : dataType == ftTime              ? " is not a valid time"
                                          : " is not a valid date and time";
    throw ConversionError(Quoted(text) + what);
}

std::string FloatText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Keeps only the last two decimal digits: 7 gives "07", 123 gives "23".
std::string TwoDigits(int value)
{
    return std::string(1, char('0' + value / 10 % 10)) + char('0' + value % 10);
}

// Writes the zero-padded yyyy-mm-dd form that TryParseDateTimeText reads back.
std::string DateText(DateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// Writes hh:nn:ss and drops the milliseconds, so a time written as text and read back loses its
// fraction of a second.
std::string TimeText(DateTime value)
{
    int h, m, s, ms;
    DecodeTime(value, h, m, s, ms);
    return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

// Numbers and booleans pass straight through. Text is parsed as date and time text for the three
// date types and as a float for any other. Callers in this file test VarIsNull before calling.
double NumberOf(const TVariant& value, int dataType)
{
    if (const int* i = std::get_if<int>(&value))
        return *i;
    if (const double* d = std::get_if<double>(&value))
        return *d;
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    const std::string& text = std::get<std::string>(value);
    if (dataType == ftDate || dataType == ftTime || dataType == ftDateTime)
        return ParseDateTime(dataType, text);
    return ParseFloat(text);
}

// Text goes through ParseInt32, so "2.5" throws instead of being rounded.
int32_t IntegerOf(const TVariant& value)
{
    if (const int* i = std::get_if<int>(&value))
        return *i;
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    if (const double* d = std::get_if<double>(&value)) {
        // Under the default rounding mode, ties go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4.
        const double rounded = std::nearbyint(*d); // to even, like the toolkit's rounding
        // The test is negated so that NaN, which fails every comparison, also throws. Out-of-range
        // values throw too, e.g. 3e9.
        if (!(rounded >= std::numeric_limits<int32_t>::min()
                && rounded <= std::numeric_limits<int32_t>::max()))
            throw ConversionError(Quoted(FloatText(*d)) + " is not a valid integer value");
        return static_cast<int32_t>(rounded);
    }
    return ParseInt32(std::get<std::string>(value));
}

// A string field holds one line of at most size characters.
void MakeStringFieldText(std::string& text, int size)
{
    // A negative size counts as 0, so the text becomes empty.
    const std::size_t limit = static_cast<std::size_t>(size < 0 ? 0 : size);
    // Every way in (typing, pasting, a file, the engine) comes through here: a control
    // character, a NUL or a line break included, becomes a blank, so no name carries one.
    BlankControlCharacters(text);
    // The length is measured with Utf8Length and cut with Utf8Left rather than by byte count. The
    // cut comes after blanking, so it counts the blanked text.
    if (Utf8Length(text) > limit)
        text = Utf8Left(text, limit);
}

// The table is indexed by the type number, so its order must follow the ft constants from 0 up to
// ftCursor. Any number outside that range gives "Unknown".
const char* TypeName(int dataType)
{
    static const char* const names[]
        = { "Unknown", "String", "SmallInt", "Integer", "Word", "Boolean", "Float", "Currency",
              "BCD", "Date", "Time", "DateTime", "Bytes", "VarBytes", "AutoInc", "Blob", "Memo",
              "Graphic", "FmtMemo", "ParadoxOle", "DBaseOle", "TypedBinary", "Cursor" };
    return dataType >= 0 && dataType <= ftCursor ? names[dataType] : "Unknown";
}

} // namespace

// ---- helpers shared by the table's files

bool SameText(const std::string& a, const std::string& b)
{
    // Only ASCII letters are case-folded; any other byte must match exactly. "Name" equals "NAME",
    // but texts of different byte length never match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = char(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// Splits on ';' with no trimming and keeps empty items: "A;B" gives {"A","B"}, "A;" gives
// {"A",""}, and "" gives {""}.
std::vector<std::string> SplitFieldList(const std::string& list)
{
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(';', start);
        // A length of npos takes the rest of the text, so the last item needs no separate case.
        names.push_back(list.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return names;
}

bool IsSupportedFieldType(int dataType)
{
    // ftCursor is accepted although it has no storage; CellFromVariant leaves such cells without a
    // value.
    return dataType == ftCursor || StoreKindOf(dataType) != TStoreKind::None;
}

TCompareKind CompareKindOf(const TMemFieldDef& def)
{
    // String, bytes and memo values compare as text. The other blob-like types and cursors support
    // equality only. Remaining types compare by how they are stored, and any type without storage
    // throws, naming the field.
    switch (def.DataType) {
    case ftString:
    case ftBytes:
    case ftMemo:
        return TCompareKind::String;
    case ftBlob:
    case ftGraphic:
    case ftFmtMemo:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftCursor:
        return TCompareKind::Equal;
    default:
        break;
    }
    switch (StoreKindOf(def.DataType)) {
    case TStoreKind::Integer:
        return TCompareKind::Integer;
    case TStoreKind::Float:
        return TCompareKind::Float;
    default:
        throw TableError("Field '" + def.Name + "' is of an unsupported type");
    }
}

TCell CellFromVariant(int dataType, int size, TVariant&& value)
{
    TCell cell;
    // A null input gives a cell whose HasValue is false; every early return below leaves it that
    // way.
    if (VarIsNull(value))
        return cell;
    std::string* text = std::get_if<std::string>(&value);
    switch (StoreKindOf(dataType)) {
    case TStoreKind::Text:
        // A string is moved out of the value, which the caller hands over. Any other value is
        // converted as plain text, so a double becomes FloatText rather than a date text.
        cell.Str = text ? std::move(*text) : TextFromVariant(ftString, value);
        if (dataType == ftString)
            MakeStringFieldText(cell.Str, size);
        break;
    case TStoreKind::Integer:
        // An empty text means null for numeric and date types, so clearing an edit box stores no
        // value instead of throwing.
        if (text && text->empty())
            return cell;
        if (dataType == ftDate || dataType == ftTime) {
            // Only the matching half of the TimeStamp is kept: the day number for ftDate, the
            // millisecond of the day for ftTime.
            const TimeStamp stamp = DateTimeToTimeStamp(NumberOf(value, dataType));
            cell.Int = dataType == ftDate ? stamp.Date : stamp.Time;
        } else if (dataType == ftBoolean) {
            // For text the result comes from ParseBoolean. Anything else is rounded first, so 0.4
            // and 0.5 store false and 1.5 stores true.
            cell.Int = text ? ParseBoolean(*text) : IntegerOf(value) != 0;
        } else {
            cell.Int = IntegerOf(value);
            // Out-of-range values wrap rather than throw: 40000 in a SmallInt becomes -25536, and
            // -1 in a Word becomes 65535.
            if (dataType == ftSmallint)
                cell.Int = static_cast<int16_t>(cell.Int);
            else if (dataType == ftWord)
                cell.Int = static_cast<uint16_t>(cell.Int);
        }
        break;
    case TStoreKind::Float:
        if (text && text->empty())
            return cell;
        cell.Num = NumberOf(value, dataType);
        if (dataType == ftDateTime) {
            const TimeStamp stamp = DateTimeToTimeStamp(cell.Num);
            // A date and time is stored as days times MSecsPerDay plus the milliseconds of the
            // day.
            cell.Num = static_cast<double>(stamp.Date) * MSecsPerDay + stamp.Time;
        }
        break;
    case TStoreKind::None:
        return cell;
    }
    // HasValue is set only once a conversion has succeeded; a thrown ConversionError leaves no
    // cell behind.
    cell.HasValue = true;
    return cell;
}

TVariant VariantFromCell(int dataType, const TCell& cell)
{
    // A cell with no value reads as an empty variant.
    if (!cell.HasValue)
        return {};
    switch (dataType) {
    case ftBoolean:
        return cell.Int != 0;
    case ftDate:
        // The stored day number is shifted back by DateDelta and returned as a double.
        return static_cast<double>(cell.Int - DateDelta);
    case ftTime:
        return cell.Int / MSecsPerDay;
    case ftDateTime: {
        // floor keeps the millisecond part non-negative for values before day zero: -1 ms gives
        // day -1 with time MSecsPerDay - 1.
        const double days = std::floor(cell.Num / MSecsPerDay);
        const TimeStamp stamp { static_cast<int32_t>(days),
            static_cast<int32_t>(cell.Num - days * MSecsPerDay) };
        return TimeStampToDateTime(stamp);
    }
    default:
        break;
    }
    // Other types come back as the stored kind: text as a string, integer types as int, float
    // types as double.
    switch (StoreKindOf(dataType)) {
    case TStoreKind::Text:
        return cell.Str;
    case TStoreKind::Integer:
        return static_cast<int>(cell.Int);
    case TStoreKind::Float:
        return cell.Num;
    case TStoreKind::None:
        break;
    }
    return {};
}

std::string TextFromVariant(int dataType, const TVariant& value)
{
    // Null gives "", a string is returned as it is, an int in decimal, a bool as "True" or
    // "False". A double is formatted by the target type.
    if (VarIsNull(value))
        return {};
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    if (const int* i = std::get_if<int>(&value))
        return std::to_string(*i);
    if (const bool* b = std::get_if<bool>(&value))
        return *b ? "True" : "False";
    const double d = std::get<double>(value);
    switch (dataType) {
    case ftDate:
        return DateText(d);
    case ftTime:
        return TimeText(d);
    case ftDateTime:
        // A date and time whose TimeOf is 0 is written as its date only, e.g. "yyyy-mm-dd" with no
        // " 00:00:00".
        return TimeOf(d) == 0 ? DateText(d) : DateText(d) + " " + TimeText(d);
    default:
        return FloatText(d);
    }
}

// ---- DataSetError

DataSetError::DataSetError(int code)
    : TableError(TextOf(code))
    , m_code(code)
{
}

// Each code without its own text here, 2 among them, gives "Undefined error".
std::string DataSetError::TextOf(int code)
{
    switch (code) {
    case 1:
        return "Unsupported function";
    case 3:
        return "Field to index not found";
    case 4:
        return "Index undefined";
    case 5:
        return "Field structure mismatch";
    case 6:
        return "Active range";
    case 7:
        return "Active filter";
    case 8:
        return "Dataset is indexed or filtered";
    case 9:
        return "System index: Internal use only";
    case 10:
        return "Index does not exist";
    default:
        return "Undefined error";
    }
}

// ---- TMemFieldDefs

TMemFieldDef& TMemFieldDefs::Add(const std::string& name, int dataType, int size, bool required)
{
    // Names are compared with SameText, so "Name" and "NAME" count as duplicates.
    if (IndexOf(name) >= 0)
        throw TableError("Duplicate field name '" + name + "'");
    m_items.push_back({ name, dataType, size, required });
    return m_items.back();
}

// A linear search that returns the first case-insensitive match, or -1 when no definition has the
// name.
int TMemFieldDefs::IndexOf(const std::string& name) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (SameText(m_items[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

// ---- TField

TField::TField(
    TMemDataSet& dataSet, std::string fieldName, TFieldType dataType, int size, TFieldKind kind)
    : m_dataSet(&dataSet)
    , m_fieldName(std::move(fieldName))
    , m_dataType(dataType)
    , m_size(size)
    , m_kind(kind)
{
}

int TField::EffectiveDisplayWidth() const
{
    // A positive DisplayWidth wins. Otherwise the defaults fit the widest text of the type: 11 for
    // "-2147483648", 6 for "-32768", 5 for "65535" or "False", 10 for yyyy-mm-dd, 8 for hh:nn:ss
    // and 19 for both.
    if (DisplayWidth > 0)
        return DisplayWidth;
    switch (m_dataType) {
    case ftString:
    case ftBytes:
        return m_size;
    case ftSmallint:
        return 6;
    case ftWord:
    case ftBoolean:
        return 5;
    case ftInteger:
    case ftAutoInc:
        return 11;
    case ftDate:
        return 10;
    case ftTime:
        return 8;
    case ftDateTime:
        return 19;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
        return 10;
    default:
        return 10;
    }
}

bool TField::IsNull() const
{
    // Also true when no record is active or the field is unbound, since ReadField returns null
    // then.
    return VarIsNull(Value());
}

TVariant TField::Value() const
{
    // ReadField picks the record that is current for the data set's state and converts its cell.
    return m_dataSet->m_impl->ReadField(*this);
}

// Shows the text a string field would keep after blanking and cutting, without writing anything.
std::string TField::StoredText(std::string text) const
{
    if (m_dataType == ftString)
        MakeStringFieldText(text, m_size);
    return text;
}

std::string TField::AsString() const
{
    return TextFromVariant(m_dataType, Value());
}

int TField::AsInteger() const
{
    // Null reads as 0 instead of throwing; text that is not an integer still throws
    // ConversionError.
    const TVariant value = Value();
    return VarIsNull(value) ? 0 : IntegerOf(value);
}

double TField::AsFloat() const
{
    const TVariant value = Value();
    // ftFloat makes text parse as a plain number, never as a date text.
    return VarIsNull(value) ? 0 : NumberOf(value, ftFloat);
}

DateTime TField::AsDateTime() const
{
    const TVariant value = Value();
    // ftDateTime makes text parse as date and time text, e.g. "yyyy-mm-dd hh:nn".
    return VarIsNull(value) ? 0 : NumberOf(value, ftDateTime);
}

bool TField::AsBoolean() const
{
    const TVariant value = Value();
    if (VarIsNull(value))
        return false;
    if (const std::string* text = std::get_if<std::string>(&value))
        return ParseBoolean(*text);
    // Any nonzero number is true with no rounding, so 0.5 reads as true, while storing 0.5 in a
    // Boolean field gives false.
    return NumberOf(value, ftFloat) != 0;
}

std::string TField::Text() const
{
    if (OnGetText) {
        std::string text;
        // The same handler serves both Text and DisplayText and gets false here, true for display.
        // const_cast is needed because the handler takes a non-const field.
        OnGetText(const_cast<TField&>(*this), text, false);
        return text;
    }
    return AsString();
}

std::string TField::DisplayText() const
{
    if (OnGetText) {
        std::string text;
        OnGetText(const_cast<TField&>(*this), text, true);
        return text;
    }
    return AsString();
}

void TField::SetValue(const TVariant& value)
{
    // WriteField checks the state, converts the value for the stored type and runs OnValidate.
    m_dataSet->m_impl->WriteField(*this, value);
}

void TField::SetAsString(const std::string& value)
{
    // Each setter passes its own variant alternative; the conversion to the field's storage
    // happens in CellFromVariant.
    SetValue(value);
}

void TField::SetAsInteger(int value)
{
    SetValue(value);
}

void TField::SetAsFloat(double value)
{
    SetValue(value);
}

// The text uses the date and time format, so a value with no time part is stored as yyyy-mm-dd
// only.
void TField::SetAsDateTime(DateTime value)
{
    // A text field takes the date-time's text rather than the bare number.
    if (StoreKindOf(m_dataType) == TStoreKind::Text)
        SetValue(TextFromVariant(ftDateTime, value));
    else
        SetValue(value);
}

void TField::SetAsBoolean(bool value)
{
    SetValue(value);
}

void TField::Clear()
{
    // Writes null, so the same state checks, OnValidate and change events apply as for any other
    // write.
    SetValue(TVariant {});
}

// ---- binding field objects to definitions

void TMemDataSet::TImpl::BindFields()
{
    // Field objects are built from the definitions only when none exist or the current ones were
    // built that way. Built fields are kept when names (case-insensitive) and types still match
    // position by position. Fields the user created are never replaced.
    if (FieldList.empty() || DefaultFields) {
        bool same = DefaultFields && FieldList.size() == static_cast<std::size_t>(Defs.Count());
        for (int i = 0; same && i < Defs.Count(); ++i)
            same = SameText(FieldList[i]->FieldName(), Defs[i].Name)
                && FieldList[i]->DataType() == Defs[i].DataType;
        if (!same) {
            FieldList.clear();
            for (int i = 0; i < Defs.Count(); ++i)
                FieldList.push_back(std::make_unique<TField>(
                    Owner, Defs[i].Name, static_cast<TFieldType>(Defs[i].DataType), Defs[i].Size));
            // Marks the list as built here, so a later bind may rebuild it when the definitions
            // change.
            DefaultFields = true;
        }
    }
    // The integer types may stand for one another, so an Integer field can bind to a SmallInt
    // definition without a mismatch.
    auto integral = [](int type) {
        return type == ftSmallint || type == ftInteger || type == ftWord || type == ftAutoInc;
    };
    // Lookup slots are renumbered on every bind, in field order.
    LookupFields.clear();
    for (std::size_t i = 0; i < FieldList.size(); ++i) {
        TField& field = *FieldList[i];
        field.m_index = static_cast<int>(i);
        // A lookup field has no definition; its value lives in the record's Lookups at m_lookupNo.
        if (field.FieldKind() == TFieldKind::Lookup) {
            field.m_lookupNo = static_cast<int>(LookupFields.size());
            LookupFields.push_back(&field);
            continue;
        }
        // A data field binds by name, case-insensitively. A missing name throws, and so does a
        // type that is neither equal nor integer on both sides, e.g. "expecting: Integer actual:
        // String".
        const int no = Defs.IndexOf(field.FieldName());
        if (no < 0)
            throw TableError("Field '" + field.FieldName() + "' not found");
        const int defType = Defs[no].DataType;
        if (defType != field.DataType() && !(integral(defType) && integral(field.DataType())))
            throw TableError("Type mismatch for field '" + field.FieldName()
                + "', expecting: " + TypeName(field.DataType()) + " actual: " + TypeName(defType));
        field.m_fieldNo = no;
        // A string field takes the definition's size, so cutting follows the stored column and not
        // the size the field was made with.
        if (defType == ftString)
            field.m_size = Defs[no].Size;
    }
}

void TMemDataSet::TImpl::UnbindFields()
{
    // After this, reads of data fields give null and writes throw "not found" until the next bind;
    // lookup numbers stay as they are.
    for (auto& field : FieldList)
        field->m_fieldNo = -1;
}

// ---- reading and writing through field objects

TVariant TMemDataSet::TImpl::ReadField(const TField& field)
{
    TRowKind kind = TRowKind::None;
    // ActiveRecord chooses the record for the current state and reports its kind through kind.
    TRecord* record = ActiveRecord(kind);
    if (!record)
        return {};
    if (field.FieldKind() == TFieldKind::Lookup) {
        // Lookup values are not available to the filter callback.
        if (CurrentState() == TDataSetState::Filter || field.m_lookupNo < 0
            || field.m_lookupNo >= static_cast<int>(record->Lookups.size()))
            return {};
        return VariantFromCell(ftString, record->Lookups[field.m_lookupNo]);
    }
    if (field.m_fieldNo < 0)
        return {};
    return VariantFromCell(Defs[field.m_fieldNo].DataType, record->Cells[field.m_fieldNo]);
}

void TMemDataSet::TImpl::WriteField(TField& field, TVariant value)
{
    const TDataSetState state = CurrentState();
    TRowKind kind = TRowKind::None;
    TRecord* record = ActiveRecord(kind);
    // Writes are accepted only in Edit, Insert, Filter and CalcFields, and only into the edit
    // buffer or a scratch row; anything else throws.
    const bool writableState = state == TDataSetState::Edit || state == TDataSetState::Insert
        || state == TDataSetState::Filter || state == TDataSetState::CalcFields;
    if (!writableState || !record || (kind != TRowKind::Buffer && kind != TRowKind::Scratch))
        throw TableError("Dataset not in edit or insert mode");
    if (field.FieldKind() == TFieldKind::Lookup) {
        // A lookup value is stored as text cut to the field's size. An out-of-range slot is
        // skipped, and no flag is set or event sent.
        if (field.m_lookupNo >= 0 && field.m_lookupNo < static_cast<int>(record->Lookups.size()))
            record->Lookups[field.m_lookupNo]
                = CellFromVariant(ftString, field.Size(), std::move(value));
        return;
    }
    if (field.m_fieldNo < 0)
        throw TableError("Field '" + field.FieldName() + "' not found");
    const TMemFieldDef& def = Defs[field.m_fieldNo];
    TCell& cell = record->Cells[field.m_fieldNo];
    // Converting first means a ConversionError leaves the stored cell untouched.
    TCell fresh = CellFromVariant(def.DataType, def.Size, std::move(value));
    // A scratch row, or a field without OnValidate, takes the value at once. A scratch write ends
    // here, with no modified flag and no events.
    if (kind == TRowKind::Scratch || !field.OnValidate) {
        cell = std::move(fresh);
        if (kind == TRowKind::Scratch)
            return;
    } else {
        // The validation handler reads the proposed value; rejecting it restores the old one.
        std::swap(cell, fresh);
        // After the swap, fresh holds the old value; if the handler throws, that value is put back
        // and the exception is passed on.
        try {
            field.OnValidate(field);
        } catch (...) {
            record->Cells[field.m_fieldNo] = std::move(fresh);
            throw;
        }
    }
    // Writes made in Filter or CalcFields states do not mark the row modified and send no events.
    if (state != TDataSetState::Edit && state != TDataSetState::Insert)
        return;
    ModifiedFlag = true;
    std::vector<TField*> changedLookups;
    // Lookups are recomputed after each write because a key field may have changed. Each lookup
    // whose value changed is announced after the field itself.
    if (!LookupFields.empty())
        ComputeLookups(&changedLookups);
    Notify(TDataEvent::FieldChange, &field);
    for (TField* lookup : changedLookups)
        Notify(TDataEvent::FieldChange, lookup);
}

void TMemDataSet::TImpl::ComputeLookups(std::vector<TField*>* changed)
{
    if (LookupFields.empty())
        return;
    // The key fields are read from the edit buffer. Because the state is CalcFields, not Filter,
    // ReadField also returns lookup values while this runs.
    TReadScope read(*this, &Buffer, TRowKind::Buffer, false);
    TTempStateScope calc(*this, TDataSetState::CalcFields);
    for (TField* field : LookupFields) {
        TVariant result;
        // With no lookup data set, or an inactive one, the result stays null and the slot is
        // emptied.
        if (field->LookupDataSet && field->LookupDataSet->Active()) {
            std::vector<TVariant> keys;
            // One key value per name in KeyFields, in the order they are listed.
            for (const std::string& name : SplitFieldList(field->KeyFields))
                keys.push_back(Owner.FieldByName(name).Value());
            result = field->LookupDataSet->Lookup(
                field->LookupKeyFields, keys, field->LookupResultField);
        }
        TCell cell = CellFromVariant(ftString, field->Size(), std::move(result));
        TCell& slot = Buffer.Lookups[field->m_lookupNo];
        // A lookup counts as changed when it gains or loses a value or its text differs.
        if (changed && (slot.HasValue != cell.HasValue || slot.Str != cell.Str))
            changed->push_back(field);
        slot = std::move(cell);
    }
}

// A name with a field object is read through that field with the record made current, so its
// binding and lookup slot apply. Any other name is read straight from the definitions, and an
// unknown name throws.
TVariant TMemDataSet::TImpl::ReadByName(TRecord& record, const std::string& name)
{
    TField* field = Owner.FindField(name);
    if (field) {
        TReadScope read(*this, &record, TRowKind::Stored, true);
        return field->Value();
    }
    const int no = Defs.IndexOf(name);
    if (no < 0)
        throw TableError("Field '" + name + "' not found");
    return VariantFromCell(Defs[no].DataType, record.Cells[no]);
}

} // namespace tallivoranda::document
