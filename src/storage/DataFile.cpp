/*
 * Turns a schedule file's bytes into a vector of text lines and back, and reads or writes one
 * typed value per line through a shared Position cursor. LoadFromFile opens the file once, checks
 * the signature and hands the bytes to SetText, which splits them at CR, LF or CR LF and turns
 * each line into UTF-8. SaveToFile writes Text, with every line ended by CR LF. Reads must come in
 * the order the writes were made: each Read call takes the line at Position and advances it, and
 * NextLine records the current block and the first line with control characters, for use in
 * messages.
 */
#include "storage/DataFile.h"

#include "base/ReplaceFile.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "base/Values.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tallivoranda::storage {

namespace {

std::string SystemError()
{
    // Reads errno as it is at the moment of the call, so it belongs right after the call that
    // failed.
    return std::strerror(errno);
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Encodes at most three bytes, which covers every value that reaches it here: single bytes and
    // the char16_t table entries. Example: 0xE9 becomes 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Code points of the bytes 0x80..0x9F in Windows-1252; the five unassigned bytes keep their
// C1 control code points. 0xA0..0xFF are Latin-1.
constexpr std::array<char16_t, 32> Windows1252High
    = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
          0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
          0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        // Only 0x80..0x9F need the table; every other byte is its own code point, so 0x41 stays
        // one byte and 0xE9 becomes two.
        if (b >= 0x80 && b <= 0x9F)
            AppendUtf8(out, Windows1252High[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

namespace {

std::ifstream OpenForReading(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError(
            translate("ScheduleFile", "Cannot open file \"%1\". %2").Arg(path).Arg(SystemError()));
    return in;
}

void CheckSignature(std::istream& in, const std::string& path)
{
    const std::size_t size = std::strlen(FileSignature);
    std::string head(size, '\0');
    in.read(head.data(), static_cast<std::streamsize>(size));
    // A file shorter than the signature gives a short gcount and is refused the same way as one
    // with a wrong signature.
    if (static_cast<std::size_t>(in.gcount()) != size || head != FileSignature)
        throw InvalidScheduleError(
            translate("ScheduleFile", "%1 is not a valid schedule file").Arg(path));
}

} // namespace

void DataFile::CheckFile(const std::string& path)
{
    std::ifstream in = OpenForReading(path);
    CheckSignature(in, path);
}

void DataFile::LoadFromFile(const std::string& path)
{
    std::ifstream in = OpenForReading(path);
    CheckSignature(in, path);
    std::ostringstream bytes;
    // CheckSignature has already consumed the signature, so it is put back in front; the first
    // line then reads as it stands in the file.
    bytes << FileSignature;
    // Nothing after the signature leaves the output stream failed, not the file.
    if (in.peek() != std::char_traits<char>::eof())
        bytes << in.rdbuf();
    // Only bad() counts here, because reaching the end of the file is expected.
    if (in.bad())
        throw FileError(
            translate("ScheduleFile", "Cannot read file \"%1\". %2").Arg(path).Arg(SystemError()));
    SetText(bytes.str());
}

void DataFile::SaveToFile(const std::string& path) const
{
    ReplaceFile(path, Text());
}

void DataFile::SetText(std::string_view bytes)
{
    // Position returns to 0, so reading starts again at the signature line.
    Lines.clear();
    Position = 0;
    // Each line is decoded on its own: line ends are ASCII in both encodings, and a file that
    // a newer program wrote as UTF-8 but an older one extended in Windows-1252 keeps its
    // correct lines as they are.
    const auto add = [this](std::string_view line) {
        Lines.push_back(IsValidUtf8(line) ? std::string(line) : Windows1252ToUtf8(line));
    };
    std::size_t start = 0;
    const std::size_t size = bytes.size();
    // Example: "a\r\nb\rc\n" gives "a", "b", "c". A final line end adds no empty line, while
    // "a\n\nb" keeps the empty middle line.
    while (start < size) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            add(bytes.substr(start));
            break;
        }
        add(bytes.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by LF is one line end, not two.
        if (bytes[end] == '\r' && start < size && bytes[start] == '\n')
            ++start;
    }
}

std::string DataFile::Text() const
{
    std::size_t size = 0;
    // Two bytes per line, for the CR LF that follows each one.
    for (const std::string& line : Lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : Lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void DataFile::WriteSection(const std::string& name)
{
    Lines.push_back("[" + name + "]");
}

void DataFile::WriteInteger(int value)
{
    Lines.push_back(std::to_string(value));
}

void DataFile::WriteBoolean(bool value)
{
    Lines.emplace_back(value ? "1" : "0");
}

void DataFile::WriteDate(DateTime date)
{
    Lines.push_back(DateToDayNumber(date));
}

void DataFile::WriteTime(DateTime time, const DisplayFormats& formats)
{
    Lines.push_back(TimeToText(time, formats));
}

void DataFile::WriteString(const std::string& text)
{
    Lines.push_back(text);
}

void DataFile::WriteSeparator()
{
    Lines.emplace_back("-");
}

const std::string& DataFile::NextLine()
{
    if (Position < 0 || static_cast<std::size_t>(Position) >= Lines.size()) {
        if (m_block.empty())
            throw IndexError(
                translate("ScheduleFile", "The schedule file ends too early: line %1 is missing.")
                    .Arg(Position + 1));
        throw IndexError(translate("ScheduleFile",
            "The schedule file ends too early: line %1 is missing, in the %2 block.")
                             .Arg(Position + 1)
                             .Arg(m_block));
    }
    // line refers into Lines, so whatever BlankControlCharacters changes is kept in the stored
    // line. Only the first such place is remembered.
    std::string& line = Lines[static_cast<std::size_t>(Position++)];
    if (BlankControlCharacters(line) > 0 && m_controlsPlace.Empty())
        m_controlsPlace = WhereLastLine();
    return line;
}

Text DataFile::WhereLastLine() const
{
    if (m_block.empty())
        return translate("ScheduleFile", " (line %1)").Arg(Position);
    return translate("ScheduleFile", " (line %1, in the %2 block)").Arg(Position).Arg(m_block);
}

void DataFile::ReadSection(const std::string& name)
{
    const std::string expected = "[" + name + "]";
    // Past the end, no comparison is made; NextLine then raises the ends-too-early message, which
    // names this block because m_block is set first.
    if (Position >= 0 && static_cast<std::size_t>(Position) < Lines.size()
        && Lines[static_cast<std::size_t>(Position)] != expected)
        throw InvalidScheduleError(
            translate("ScheduleFile", "Error in schedule file.\r\n%1 section expected")
                .Arg(expected));
    m_block = expected;
    NextLine();
}

int DataFile::DecodeInteger(const std::string& text) const
{
    try {
        return StrToIntOrZero(text);
    } catch (const ConversionError& e) {
        // The place is appended to the converter's own message and names the line read last.
        throw ConversionError(base::Text("%1%2").Arg(e.Shown()).Arg(WhereLastLine()));
    }
}

DateTime DataFile::DecodeDate(const std::string& text) const
{
    DateTime date = 0;
    try {
        date = DayNumberToDate(text);
    } catch (const ConversionError& e) {
        throw ConversionError(base::Text("%1%2").Arg(e.Shown()).Arg(WhereLastLine()));
    }
    // Dates are held to the years the date pickers offer: outside them the slot keys stop
    // sorting by date and a period could span millennia.
    if (date != 0 && (date < MinDate || date >= MaxDate + 1))
        throw InvalidScheduleError(translate("ScheduleFile",
            "Error in schedule file.\r\nThe day number %1 is not a date of the years %2 to %3%4.")
                                       .Arg(Trim(text))
                                       .Arg(FirstYear)
                                       .Arg(LastYear)
                                       .Arg(WhereLastLine()));
    return date;
}

DateTime DataFile::DecodeTime(const std::string& text)
{
    // Unlike the two decoders above, this one appends no place: the static call has no Position to
    // report.
    return StrToTimeOrZero(text);
}

int DataFile::ReadInteger()
{
    const std::string& line = NextLine();
    return DecodeInteger(line);
}

bool DataFile::ReadBoolean()
{
    // Any value but 1, such as 2, reads as false.
    return ReadInteger() == 1;
}

DateTime DataFile::ReadDate()
{
    const std::string& line = NextLine();
    return DecodeDate(line);
}

DateTime DataFile::ReadTime()
{
    return DecodeTime(NextLine());
}

std::string DataFile::ReadString()
{
    return NextLine();
}

void DataFile::SkipLine()
{
    NextLine();
}

} // namespace tallivoranda::storage
