/*
 * Tests the line-based schedule file text. It covers parsing bytes into Lines, writing typed
 * values as lines and reading them back through the Position cursor, and error messages that name
 * the line and block. It also covers the signature check on files, encoding and control-character
 * handling, and saving. FileOf parses bytes in memory via SetText, and MessageOf turns a thrown
 * Error into its message. TempFile puts bytes on disk for the file-level calls and removes them
 * afterwards.
 */
#include "storage/DataFile.h"

#include "base/DateTime.h"
#include "base/Values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace tallivoranda::base;
using namespace tallivoranda::storage;

namespace {

// Parses the bytes in memory, without touching the disk.
DataFile FileOf(std::string_view bytes)
{
    DataFile file;
    file.SetText(bytes);
    return file;
}

// Runs the action and returns the message of any Error it throws, or "(no error)"; exceptions not
// derived from Error pass on and fail the test.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& e) {
        return e.Message();
    }
    return "(no error)";
}

// Writes the given bytes to a fresh file in the system temporary folder and deletes it on
// destruction; the counter makes each name within a run distinct.
class TempFile {
public:
    explicit TempFile(std::string_view bytes)
        : m_path(std::filesystem::temp_directory_path()
            / ("tallivoranda-datafile-" + std::to_string(++s_counter) + ".tvd"))
    {
        // Binary mode keeps CR LF and stray bytes exactly as given.
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    ~TempFile() { std::filesystem::remove(m_path); }
    std::string Path() const { return m_path.string(); }

private:
    static inline int s_counter = 0;
    std::filesystem::path m_path;
};

} // namespace

TEST(DataFile, LinesEndAtCrLfLfOrCrAndAreWrittenWithCrLf)
{
    // CR LF counts as one ending, while a lone LF or a lone CR each end a line. An empty line
    // between endings stays, and the last line needs no ending. Text writes every line, the last
    // one too, with CR LF, and empty bytes give no lines at all.
    const DataFile file = FileOf("a\r\nb\nc\rd\r\n\r\ne");
    EXPECT_EQ(file.Lines, (std::vector<std::string> { "a", "b", "c", "d", "", "e" }));
    EXPECT_EQ(file.Text(), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    EXPECT_TRUE(FileOf("").Lines.empty());
}

TEST(DataFile, ValuesReadAsTheyAreWritten)
{
    DataFile out;
    const DisplayFormats formats;
    out.WriteInteger(-42);
    out.WriteBoolean(true);
    out.WriteBoolean(false);
    // Dates are written as day numbers (2004-03-06 gives 731646), and a zero date or time as an
    // empty line; times follow the display formats, 17:00 here.
    out.WriteDate(EncodeDate(2004, 3, 6));
    out.WriteDate(0);
    out.WriteTime(EncodeTime(17, 0, 0, 0), formats);
    out.WriteTime(0, formats);
    out.WriteString(" as is ");
    // A separator is a lone dash, and a section is its name in brackets.
    out.WriteSeparator();
    out.WriteSection("Teams");
    EXPECT_EQ(out.Lines,
        (std::vector<std::string> {
            "-42", "1", "0", "731646", "", "17:00", "", " as is ", "-", "[Teams]" }));

    DataFile in = FileOf(out.Text());
    EXPECT_EQ(in.ReadInteger(), -42);
    EXPECT_TRUE(in.ReadBoolean());
    EXPECT_FALSE(in.ReadBoolean());
    EXPECT_EQ(in.ReadDate(), EncodeDate(2004, 3, 6));
    EXPECT_EQ(in.ReadDate(), 0);
    EXPECT_DOUBLE_EQ(in.ReadTime(), EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(in.ReadTime(), 0);
    EXPECT_EQ(in.ReadString(), " as is ");
    // The dash line is skipped, not read as a value.
    in.SkipLine();
    in.ReadSection("Teams");
    // Position counts the lines consumed: ten were written and ten read.
    EXPECT_EQ(in.Position, 10);
}

TEST(DataFile, LenientAndStrictReadings)
{
    // The lines are: empty, three blanks, "  12", "2", "5:00pm", "not a time".
    DataFile in = FileOf("\n   \n  12\n2\n5:00pm\nnot a time\n");
    EXPECT_EQ(in.ReadInteger(), 0) << "empty line";
    EXPECT_EQ(in.ReadDate(), 0) << "blank line";
    EXPECT_EQ(in.ReadInteger(), 12) << "leading blanks";
    // Only "1" reads as true, so "2" is false rather than an error.
    EXPECT_FALSE(in.ReadBoolean()) << "true only for 1";
    // An am/pm time is read whatever the display format, here as 17:00.
    EXPECT_DOUBLE_EQ(in.ReadTime(), EncodeTime(17, 0, 0, 0));
    EXPECT_EQ(in.ReadTime(), 0) << "an unreadable time is no time, not an error";

    // Dates are held to the years 1980 to 2079, as the date pickers are.
    DataFile years = FileOf("722815\n759339\n722814\n759340\n");
    // 722815 and 759339 are the first and last day numbers accepted. One below and one above are
    // refused, and since the message counts lines from 1 they are the third and fourth lines.
    EXPECT_EQ(years.ReadDate(), EncodeDate(1980, 1, 1));
    EXPECT_EQ(years.ReadDate(), EncodeDate(2079, 12, 31));
    EXPECT_EQ(MessageOf([&] { years.ReadDate(); }),
        "Error in schedule file.\r\nThe day number 722814 is not a date of the years 1980 to "
        "2079 (line 3).");
    EXPECT_EQ(MessageOf([&] { years.ReadDate(); }),
        "Error in schedule file.\r\nThe day number 759340 is not a date of the years 1980 to "
        "2079 (line 4).");

    // A bad integer's message has no "Error in schedule file." heading and names the block from
    // the last section read.
    DataFile bad = FileOf("[Teams]\n4x\n");
    bad.ReadSection("Teams");
    EXPECT_EQ(MessageOf([&] { bad.ReadInteger(); }),
        "'4x' is not a valid integer value (line 2, in the [Teams] block)");
}

TEST(DataFile, SectionsMustMatchExactly)
{
    // Different case, a trailing blank inside the brackets and a different name all fail.
    for (const char* line : { "[table]", "[Table ]", "[Locations]" }) {
        DataFile in = FileOf(line);
        EXPECT_EQ(MessageOf([&] { in.ReadSection("Table"); }),
            "Error in schedule file.\r\n[Table] section expected")
            << line;
        // A refused section line is not consumed: the cursor stays at the first line.
        EXPECT_EQ(in.Position, 0);
    }
}

TEST(DataFile, ReadingPastTheEndNamesTheLineAndBlock)
{
    DataFile in = FileOf("[Times]\n2\n17:00\n");
    in.ReadSection("Times");
    in.ReadInteger();
    in.ReadString();
    try {
        in.ReadString();
        FAIL() << "read past the end";
    } catch (const IndexError& e) {
        EXPECT_EQ(e.Message(),
            "The schedule file ends too early: line 4 is missing, in the [Times] block.");
    }
}

TEST(DataFile, SignatureCheck)
{
    // The first line only has to begin with the signature word in that exact case; more text after
    // it is accepted.
    const TempFile good("Tallivoranda and more on the first line\r\n");
    EXPECT_NO_THROW(DataFile::CheckFile(good.Path()));
    // Lower case, a word cut short and an empty file are all refused with the same message naming
    // the path.
    for (const char* bytes : { "tallivoranda\r\n", "Tallivorand", "" }) {
        const TempFile bad(bytes);
        try {
            DataFile::CheckFile(bad.Path());
            ADD_FAILURE() << "accepted '" << bytes << "'";
        } catch (const InvalidScheduleError& e) {
            EXPECT_EQ(e.Message(), bad.Path() + " is not a valid schedule file");
        }
    }
    // A file that cannot be opened is a FileError, not a refused signature.
    EXPECT_THROW(DataFile::CheckFile("/nonexistent/league.tvd"), FileError);
}

TEST(DataFile, LoadingChecksTheSignatureOfWhatItReads)
{
    const TempFile good("Tallivoranda\r\n[Identification]\r\n");
    DataFile file;
    file.LoadFromFile(good.Path());
    EXPECT_EQ(file.Lines, (std::vector<std::string> { "Tallivoranda", "[Identification]" }));
    // A signature with no line ending still loads as a single line.
    const TempFile bare("Tallivoranda");
    file.LoadFromFile(bare.Path());
    EXPECT_EQ(file.Lines, (std::vector<std::string> { "Tallivoranda" }));
    // The same bad contents as in the check fail loading with the same message, so loading does
    // not skip the check.
    for (const char* bytes : { "tallivoranda\r\n[Identification]\r\n", "Tallivorand", "" }) {
        const TempFile bad(bytes);
        EXPECT_EQ(MessageOf([&] { file.LoadFromFile(bad.Path()); }),
            bad.Path() + " is not a valid schedule file")
            << bytes;
    }
    EXPECT_THROW(file.LoadFromFile("/nonexistent/league.tvd"), FileError);
}

TEST(DataFile, TextThatIsNotUtf8IsReadAsWindows1252)
{
    // "Åsa München" and a euro sign, as an older Windows system saved them.
    const DataFile old = FileOf("\xC5sa M\xFCnchen \x80\r\n");
    EXPECT_EQ(old.Lines.at(0), "Åsa München €");
    // A line that is valid UTF-8 is kept as it is.
    const DataFile utf8 = FileOf("Åsa München €\r\n");
    EXPECT_EQ(utf8.Lines.at(0), "Åsa München €");
    // Line by line: one old line does not turn the correct UTF-8 lines into mojibake.
    const DataFile mixed = FileOf("Åsa\r\nM\xFCnchen\nRøde €\r");
    EXPECT_EQ(mixed.Lines, (std::vector<std::string> { "Åsa", "München", "Røde €" }));
}

TEST(DataFile, ControlCharactersAreReadAsBlanksAndTheFirstPlaceIsKept)
{
    // The third line is Windows-1252 whose byte 0x81 has no character: a C1 control.
    DataFile in = FileOf("[Teams]\r\n2\r\nCaf\xE9\x81\r\nRed\tRovers\r\n");
    in.ReadSection("Teams");
    in.ReadInteger();
    // Nothing is recorded until a line holding a control character is read, even though the text
    // already holds one.
    EXPECT_EQ(in.ControlCharactersPlace(), "");
    EXPECT_EQ(in.ReadString(), "Café ");
    EXPECT_EQ(in.ReadString(), "Red Rovers");
    // The first place is kept, so the tab on the fourth line does not replace it; the text starts
    // with a blank so it can follow a sentence.
    EXPECT_EQ(in.ControlCharactersPlace(), " (line 3, in the [Teams] block)");
}

TEST(DataFile, SaveReplacesTheFileWhole)
{
    // The old contents are longer than the new ones, so a save that only overwrote in place would
    // leave a tail.
    const TempFile target("old contents that are longer than the new ones\r\n");
    DataFile out;
    out.WriteString("Tallivoranda");
    out.SaveToFile(target.Path());
    std::ifstream in(target.Path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "Tallivoranda\r\n");
    // No file with .part appended to the path is left behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(target.Path() + ".part"));
    // A folder that does not exist makes saving a FileError.
    EXPECT_THROW(out.SaveToFile("/nonexistent/folder/league.tvd"), FileError);
}
