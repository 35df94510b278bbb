#pragma once

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "base/Values.h"
#include "storage/Namespace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallivoranda::storage {

// A schedule file that is not one, or whose contents break the format's rules.
class InvalidScheduleError : public Error {
    using Error::Error;
};

// The lines of one schedule file with typed writes and reads over them. Every value stands on
// a line of its own; a few records pack numbers into one comma line. One object lives for one
// save or one load; the steps of the other modules are handed it.
//
// Files are written as UTF-8 without a byte-order mark, CR LF after every line. A line that is
// not valid UTF-8 is read as Windows-1252, so files from older Windows systems open.
class DataFile {
public:
    std::vector<std::string> Lines;
    int32_t Position = 0; // index of the next line to read

    // Signature check on the file's first 12 bytes; opens the file only for that.
    static void CheckFile(const std::string& path);

    // The signature check, then the lines of the file, from one opening and one reading of
    // it: a pipe or a FIFO gives its bytes only once. Raises the messages of CheckFile.
    void LoadFromFile(const std::string& path);
    // Replaces the file all or nothing (ReplaceFile): a failed write never leaves a
    // half-written schedule in place of the old one.
    void SaveToFile(const std::string& path) const;

    // The file's bytes to lines and back (decoding as above).
    void SetText(std::string_view bytes);
    std::string Text() const;

    void WriteSection(const std::string& name);
    void WriteInteger(int value);
    void WriteBoolean(bool value);
    void WriteDate(DateTime date);
    void WriteTime(DateTime time, const DisplayFormats& formats);
    void WriteString(const std::string& text);
    void WriteSeparator();

    void ReadSection(const std::string& name);
    int ReadInteger();
    bool ReadBoolean();
    DateTime ReadDate();
    DateTime ReadTime();
    std::string ReadString();
    void SkipLine();

    // Where the first line read that held control characters was (WhereLastLine's text), empty
    // when none did. Every line is read with them as blanks: they are no part of any value.
    std::string ControlCharactersPlace() const { return m_controlsPlace.English(); }
    const base::Text& ControlCharactersLine() const { return m_controlsPlace; }

    // Names the part of the file being read, for messages; ReadSection sets it too.
    void SetBlock(const std::string& block) { m_block = block; }
    // " (line N, in the ... block)" for the line read last.
    base::Text WhereLastLine() const;

    // Decoders of one value, shared with the comma-line fields; they throw ConversionError with
    // the place in the file appended.
    int DecodeInteger(const std::string& text) const;
    DateTime DecodeDate(const std::string& text) const;
    static DateTime DecodeTime(const std::string& text);

private:
    const std::string& NextLine();

    std::string m_block;
    base::Text m_controlsPlace;
};

// The product name that opens every schedule file.
inline constexpr const char* FileSignature = "Tallivoranda";

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

} // namespace tallivoranda::storage
