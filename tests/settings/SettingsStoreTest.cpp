/*
 * Tests SettingsStore, which reads settings from an INI file into its own fields, the document's
 * schedule columns and window records, and writes them back when it is destroyed. Each fixture
 * test has a schedule document and a settings file in a temporary folder. Store writes raw values
 * between runs, and a new store is built to read them. The tests cover first-run defaults, the
 * written key names, lenient parsing of yes/no and integer texts, ranges that fall back to
 * defaults, and how window places and sizes are restored and stored.
 */
#include "settings/SettingsStore.h"

#include "base/Values.h"
#include "document/ScheduleDocument.h"
#include "support/ProgressRecorder.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace tallivoranda::base;
using namespace tallivoranda::document;
using namespace tallivoranda::settings;

namespace tallivoranda::settings {

// Lets gtest print a WindowRecord field by field when a comparison fails. It sits in the record's
// namespace so argument-dependent lookup finds it.
void PrintTo(const WindowRecord& record, std::ostream* out)
{
    *out << "{ top " << record.Top << ", left " << record.Left << ", height " << record.Height
         << ", width " << record.Width << " }";
}

} // namespace tallivoranda::settings

namespace {

// A schedule document and a settings file of its own in a temporary folder.
class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir Folder;
    // Declared after Folder, so the temporary folder exists when the path is built.
    QString FileName = Folder.filePath(QStringLiteral("settings.ini"));
    FakeUser User;
    // Declared after User because the document is built from the user's ports.
    ScheduleDocument Data { User.Ports() };

    std::unique_ptr<QSettings> OpenFile()
    {
        // Each call opens a separate QSettings, so values pass between stores only through the
        // file.
        return std::make_unique<QSettings>(FileName, QSettings::IniFormat);
    }
    // Writes raw values as a user or an earlier version may have left them.
    void Store(const QString& name, const QVariant& value)
    {
        // The QSettings is destroyed when the function returns, which writes the value to the file
        // before the next store opens it.
        auto settings = OpenFile();
        settings->setValue(name, value);
    }
};

TEST_F(SettingsStoreTest, FirstRunGivesTheDefaults)
{
    // The short date format serves as the date style when the file has none.
    Data.Formats.ShortDate = "yyyy-mm-dd";
    auto settings = OpenFile();
    SettingsStore store(Data, *settings);
    // XPStyleMenus is set false first to show that ReadSettings puts back its default of true.
    store.XPStyleMenus = false;
    store.ReadSettings();

    EXPECT_TRUE(store.ScheduleDirectory.isEmpty());
    EXPECT_TRUE(store.ExportDirectory.isEmpty());
    EXPECT_TRUE(store.OverviewDirectory.isEmpty());
    EXPECT_EQ(store.DateStyle, "yyyy-mm-dd");
    EXPECT_TRUE(store.XPStyleMenus);
    for (const char* prefix : SettingsStore::WindowPrefixes)
        EXPECT_EQ(store.Window(QString::fromLatin1(prefix)), WindowRecord {}) << prefix;

    using enum ScheduleField;
    const ScheduleField fields[]
        = { Status, RoundNo, GameNo, Day, Date, Time, Location, HomeTeam, AwayTeam };
    const char* labels[] = { "Status", "Round", "Game", "Day", "Date", "Time", "Location",
        "Home Team", "Away Team" };
    // The expected default label, visibility and width of each column, in the same order as the
    // fields.
    const int widths[] = { 6, 5, 4, 3, 9, 7, 20, 20, 20 };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Data.ScheduleColumnOf(fields[i]).Label, labels[i]);
        EXPECT_TRUE(Data.ScheduleColumnOf(fields[i]).Visible) << labels[i];
        EXPECT_EQ(Data.ScheduleColumnOf(fields[i]).DisplayWidth, widths[i]) << labels[i];
    }

    // A record of zeros leaves the window to the window system and its layout.
    QWidget window;
    // An empty prefix selects the main record, which the write test shows stored under keys such
    // as "Setting/Top".
    store.RestoreWindow(window, QString());
    // Neither attribute is set, so a zero record neither moved nor resized the window.
    EXPECT_FALSE(window.testAttribute(Qt::WA_Moved));
    EXPECT_FALSE(window.testAttribute(Qt::WA_Resized));
}

TEST_F(SettingsStoreTest, WritesEverySettingAtTheEndAndReadsItBack)
{
    {
        auto settings = OpenFile();
        SettingsStore store(Data, *settings);
        // The schedule file name is written, but as the read below shows, a new store does not
        // take it back.
        store.ScheduleFileName = QStringLiteral("/home/ann/Spring.tvd");
        store.ScheduleDirectory = QStringLiteral("/home/ann/leagues");
        store.ExportDirectory = QStringLiteral("/home/ann/exports");
        store.OverviewDirectory = QStringLiteral("/home/ann/reports");
        store.DateStyle = "d mmmm yyyy";
        // A record lists top, left, height and width, so this one has Top 10 and Width 400.
        store.Window(QString()) = { 10, 20, 300, 400 };
        store.Window(QStringLiteral("TimeSummary")) = { 1, 2, 3, 4 };
        Data.ScheduleColumnOf(ScheduleField::HomeTeam).Label = "Hosts";
        Data.ScheduleColumnOf(ScheduleField::HomeTeam).Visible = false;
        Data.ScheduleColumnOf(ScheduleField::Date).DisplayWidth = 14;
        store.XPStyleMenus = false;
        // Nothing is written before the store goes away.
        EXPECT_FALSE(OpenFile()->contains(QStringLiteral("Options/Date Style")));
    }

    auto raw = OpenFile();
    // Window records go under Setting, with a named prefix put before the field name. Columns go
    // under Fields: the label under the column's name, visibility under a "v" before it, and width
    // under a "w" before the default name.
    EXPECT_EQ(raw->value("Schedule/Schedule Name").toString(), "/home/ann/Spring.tvd");
    EXPECT_EQ(raw->value("Setting/Top").toInt(), 10);
    EXPECT_EQ(raw->value("Setting/TimeSummaryWidth").toInt(), 4);
    EXPECT_EQ(raw->value("Fields/Home Team").toString(), "Hosts");
    // Visibility is written as the text yes or no, and an untouched column is written too.
    EXPECT_EQ(raw->value("Fields/vHome Team").toString(), "no");
    EXPECT_EQ(raw->value("Fields/vAway Team").toString(), "yes");
    EXPECT_EQ(raw->value("Fields/wDate").toInt(), 14);
    EXPECT_EQ(raw->value("Options/XP Styles").toString(), "no");

    ScheduleDocument fresh(User.Ports());
    // The constructor alone reads every setting into the new store and the fresh document.
    SettingsStore store(fresh, *raw);
    EXPECT_TRUE(store.ScheduleFileName.isEmpty());
    EXPECT_EQ(store.ScheduleDirectory, "/home/ann/leagues");
    EXPECT_EQ(store.ExportDirectory, "/home/ann/exports");
    EXPECT_EQ(store.OverviewDirectory, "/home/ann/reports");
    EXPECT_EQ(store.DateStyle, "d mmmm yyyy");
    EXPECT_EQ(store.Window(QString()), (WindowRecord { 10, 20, 300, 400 }));
    EXPECT_EQ(store.Window(QStringLiteral("TimeSummary")), (WindowRecord { 1, 2, 3, 4 }));
    EXPECT_EQ(fresh.ScheduleColumnOf(ScheduleField::HomeTeam).Label, "Hosts");
    EXPECT_FALSE(fresh.ScheduleColumnOf(ScheduleField::HomeTeam).Visible);
    EXPECT_EQ(fresh.ScheduleColumnOf(ScheduleField::Date).DisplayWidth, 14);
    // The time column was never changed, so its default width of 7 comes back.
    EXPECT_EQ(fresh.ScheduleColumnOf(ScheduleField::Time).DisplayWidth, 7);
    EXPECT_FALSE(store.XPStyleMenus);
}

TEST_F(SettingsStoreTest, ReadsYesNoTexts)
{
    struct Case {
        const char* Text;
        bool Visible;
    };
    // Matching ignores case and surrounding blanks, and an empty text counts as yes. Any other
    // text, even "1", counts as no.
    const Case cases[] = { { "No", false }, { "NO", false }, { " yes ", true }, { "", true },
        { "YES", true }, { "maybe", false }, { "1", false } };
    for (const auto& c : cases) {
        Store("Fields/vDate", QString::fromLatin1(c.Text));
        auto settings = OpenFile();
        SettingsStore store(Data, *settings);
        EXPECT_EQ(Data.ScheduleColumnOf(ScheduleField::Date).Visible, c.Visible)
            << '"' << c.Text << '"';
    }
}

TEST_F(SettingsStoreTest, ReadsIntegersFromTextAndIgnoresWhatIsNoNumber)
{
    struct Case {
        const char* Text;
        int Width; // the date column's, 9 by design
        int Top; // the dates window's, 0 by default
    };
    // Blanks around a number are allowed, while words, empty texts and decimals are ignored. A
    // width must be positive, so "0" and "-3" keep 9, but a top may be negative and reads as -3.
    const Case cases[] = { { "12", 12, 12 }, { " 15 ", 15, 15 }, { "abc", 9, 0 }, { "", 9, 0 },
        { "0", 9, 0 }, { "-3", 9, -3 }, { "4.5", 9, 0 } };
    for (const auto& c : cases) {
        // The width is reset for each case because every store reads into the shared document, and
        // an ignored text must show the 9 set here.
        Data.ScheduleColumnOf(ScheduleField::Date).DisplayWidth = 9;
        Store("Fields/wDate", QString::fromLatin1(c.Text));
        Store("Setting/CalendarTop", QString::fromLatin1(c.Text));
        auto settings = OpenFile();
        SettingsStore store(Data, *settings);
        EXPECT_EQ(Data.ScheduleColumnOf(ScheduleField::Date).DisplayWidth, c.Width)
            << '"' << c.Text << '"';
        EXPECT_EQ(store.Window(QStringLiteral("Calendar")).Top, c.Top) << '"' << c.Text << '"';
    }
}

// A value damaged or edited by hand cannot shrink a window to a pixel, overflow a width or ask
// for an impossible event length: outside its range it reads as its default.
TEST_F(SettingsStoreTest, NumbersOutOfRangeReadAsTheirDefaults)
{
    using Reader = QVariant (*)(SettingsStore & store, ScheduleDocument & data);
    // Each reader takes one value from a freshly read store or the document as a QVariant, so
    // cases of different types share one table.
    const Reader height = [](SettingsStore& store, ScheduleDocument&) {
        return QVariant(store.Window(QString()).Height);
    };
    const Reader width = [](SettingsStore& store, ScheduleDocument&) {
        return QVariant(store.Window(QString()).Width);
    };
    const Reader top = [](SettingsStore& store, ScheduleDocument&) {
        return QVariant(store.Window(QString()).Top);
    };
    const Reader left = [](SettingsStore& store, ScheduleDocument&) {
        return QVariant(store.Window(QString()).Left);
    };
    const Reader column = [](SettingsStore&, ScheduleDocument& data) {
        return QVariant(data.ScheduleColumnOf(ScheduleField::Location).DisplayWidth);
    };
    const Reader duration
        = [](SettingsStore& store, ScheduleDocument&) { return QVariant(store.ExportDuration); };
    const Reader style = [](SettingsStore& store, ScheduleDocument&) {
        return QVariant(QString::fromStdString(store.DateStyle));
    };
    struct Case {
        const char* Name;
        QVariant Stored;
        Reader Read;
        QVariant Expected; // the stored value, or the default
    };
    // 100 characters is the longest date style kept; one more falls back to the short date format.
    const QString longest(100, QLatin1Char('d'));
    // The cases mark the bounds. A width of 32767 is kept and 32768 is not. A left of -32767 is
    // kept and -40000 is not. A column width of 1000 is kept and 1001 is not. An export duration
    // of 1440 is kept while 0 and 1441 read as 90.
    const Case cases[] = {
        { "Setting/Height", -1, height, 0 },
        { "Setting/Width", QStringLiteral("-1"), width, 0 },
        { "Setting/Width", 32767, width, 32767 },
        { "Setting/Width", 32768, width, 0 },
        { "Setting/Top", -1, top, -1 },
        { "Setting/Top", 2147483647, top, 0 },
        { "Setting/Left", -32767, left, -32767 },
        { "Setting/Left", -40000, left, 0 },
        { "Fields/wLocation", 2147483647, column, 20 },
        { "Fields/wLocation", 1000, column, 1000 },
        { "Fields/wLocation", 1001, column, 20 },
        { "Options/Export Duration", 0, duration, 90 },
        { "Options/Export Duration", 1440, duration, 1440 },
        { "Options/Export Duration", 1441, duration, 90 },
        { "Options/Date Style", longest, style, longest },
        { "Options/Date Style", longest + QLatin1Char('d'), style, "dd/mm/yyyy" },
    };
    Data.Formats.ShortDate = "dd/mm/yyyy";
    for (const Case& c : cases) {
        // The trace names the key and its stored value, since one loop runs every case.
        SCOPED_TRACE(c.Name + (" = " + c.Stored.toString().toStdString()));
        Store(QString::fromLatin1(c.Name), c.Stored);
        // The location width is reset so a refused value shows the default of 20 instead of what
        // the previous case left.
        Data.ScheduleColumnOf(ScheduleField::Location).DisplayWidth = 20;
        auto settings = OpenFile();
        SettingsStore store(Data, *settings);
        // Values are compared as text so numbers and strings share one check.
        EXPECT_EQ(c.Read(store, Data).toString(), c.Expected.toString());
    }
}

TEST_F(SettingsStoreTest, EmptyDateStyleReadsAsTheShortDateFormat)
{
    // An empty date style is replaced by the document's short date format instead of being kept
    // empty.
    Store("Options/Date Style", QString());
    auto settings = OpenFile();
    SettingsStore store(Data, *settings);
    EXPECT_EQ(store.DateStyle, Data.Formats.ShortDate);
}

TEST_F(SettingsStoreTest, UnknownWindowPrefixIsRefused)
{
    auto settings = OpenFile();
    SettingsStore store(Data, *settings);
    // Window throws std::out_of_range for a prefix it does not know.
    EXPECT_THROW(store.Window(QStringLiteral("Teamz")), std::out_of_range);
}

// Sizeable windows get place and size back; fixed-size dialogs only their place.
TEST(RestoreWindow, AppliesTheSizeOnlyToSizeableWindows)
{
    QWidget sizeable;
    sizeable.resize(200, 100);
    QDialog fixed;
    fixed.setFixedSize(200, 100);
    QDialog laidOut;
    auto* layout = new QVBoxLayout(&laidOut);
    // A layout with a fixed size constraint also makes the dialog not sizeable, though it sets no
    // fixed size directly.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const WindowRecord record { 70, 60, 333, 444 };
    SettingsStore::RestoreWindow(sizeable, record);
    SettingsStore::RestoreWindow(fixed, record);
    SettingsStore::RestoreWindow(laidOut, record);
    // The record 70, 60, 333, 444 becomes the position x 60, y 70 and the size 444 by 333.
    EXPECT_EQ(sizeable.pos(), QPoint(60, 70));
    EXPECT_EQ(sizeable.size(), QSize(444, 333));
    EXPECT_EQ(fixed.pos(), QPoint(60, 70));
    EXPECT_EQ(fixed.size(), QSize(200, 100));
    EXPECT_EQ(laidOut.pos(), QPoint(60, 70));
    // The laid-out dialog was moved but never resized by the program.
    EXPECT_FALSE(laidOut.testAttribute(Qt::WA_Resized));

    // A record holding only a left edge moves the window sideways and keeps its height.
    QWidget partly;
    partly.move(5, 8);
    partly.resize(200, 100);
    // Zero fields are skipped one by one: only the left edge of 30 is applied, while the top stays
    // at 8 and the size is unchanged.
    SettingsStore::RestoreWindow(partly, { 0, 30, 0, 0 });
    EXPECT_EQ(partly.pos(), QPoint(30, 8));
    EXPECT_EQ(partly.size(), QSize(200, 100));
}

TEST_F(SettingsStoreTest, MaximisedWindowKeepsItsEarlierRecord)
{
    auto settings = OpenFile();
    SettingsStore store(Data, *settings);
    const WindowRecord earlier { 70, 60, 300, 400 };
    store.Window(QString()) = earlier;

    QWidget window;
    // The window is restored to the earlier record and shown before it is maximised, so it has a
    // normal size to leave.
    store.RestoreWindow(window, QString());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.showMaximized();
    // Only a window that has taken the screen's size shows that its size is not kept.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return window.size() != QSize(earlier.Width, earlier.Height); }));
    // Storing a maximised window leaves the earlier record as it was.
    store.StoreWindow(window, QString());
    EXPECT_EQ(store.Window(QString()), earlier);

    window.showMinimized();
    // A minimised window likewise leaves the record untouched.
    store.StoreWindow(window, QString());
    EXPECT_EQ(store.Window(QString()), earlier);

    window.showNormal();
    window.move(90, 80);
    window.resize(320, 240);
    store.StoreWindow(window, QString());
    // Back in its normal state, the window's new place and size are recorded in top, left, height,
    // width order.
    EXPECT_EQ(store.Window(QString()), (WindowRecord { 80, 90, 240, 320 }));
}

} // namespace
