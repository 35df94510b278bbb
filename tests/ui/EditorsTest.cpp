#include "ModelTesterLog.h"

#include "document/DetailLookups.h"
#include "support/DocumentFixture.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/LocationsDialog.h"
#include "ui/RowListModel.h"
#include "ui/RowListView.h"
#include "ui/TeamPreferencesDialog.h"
#include "ui/TeamsDialog.h"
#include "ui/TimesDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

const std::string TimeMessage = "Enter times as hh:mm e.g. 17:00 or 5:00pm";
const std::string TeamWarning
    = "Adding or deleting a team will delete all games in the existing schedule";

QWidget* GridOf(TablesDialog& form)
{
    return form.TablesGrid;
}

QWidget* GridOf(ListEditor& form)
{
    return form.Grid;
}

// Shows the editor as the main window does (modal) without entering its event loop.
template <class Form> void ShowEditor(Form& form)
{
    form.open();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Typing goes to the grid from the start, not to the OK button.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == GridOf(form) || GridOf(form)->isAncestorOf(focus))
        << (focus ? focus->objectName().toStdString() : "no focus");
}

// Types text as the user would: each key goes to the widget that has the focus, so the grid's
// cell editor receives the keys once the first one has opened it.
template <class Form> void Type(Form& form, const QString& text)
{
    for (const QChar ch : text) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClicks(target ? target : GridOf(form), QString(ch));
    }
}

} // namespace

class Editors : public DocumentFixture { };

TEST_F(Editors, ShowTheirListUnderTheirCaptionColumnsAndHelp)
{
    struct Case {
        std::unique_ptr<TablesDialog> Form;
        const char* Caption;
        int HelpContext;
        std::vector<std::pair<const char*, int>> Columns;
    };
    Case cases[] = {
        { std::make_unique<TeamsDialog>(Data), "Teams", 42, { { "Teams", 259 } } },
        { std::make_unique<LocationsDialog>(Data), "Locations", 44, { { "Locations", 348 } } },
        { std::make_unique<TeamPreferencesDialog>(Data), "Team Locations", 46,
            { { "Team", 170 }, { "Location", 170 } } },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        TablesDialog& form = *c.Form;
        EXPECT_EQ(form.windowTitle(), QLatin1String(c.Caption));
        EXPECT_EQ(form.property("helpContext").toInt(), c.HelpContext);
        TDataSetModel& model = *form.TablesGrid->Model();
        ASSERT_EQ(model.columnCount(), static_cast<int>(c.Columns.size()));
        for (int column = 0; column < model.columnCount(); ++column) {
            EXPECT_EQ(model.ColumnTitle(column), QLatin1String(c.Columns[column].first));
            EXPECT_EQ(form.TablesGrid->columnWidth(column), c.Columns[column].second);
        }
        const QRect ok = form.btnOK->geometry().translated(form.pnlTop->pos());
        EXPECT_GE(form.minimumWidth(), ok.right() + 1 + 16);
    }
    TimesDialog times(Data);
    EXPECT_EQ(times.windowTitle(), "Times");
    EXPECT_EQ(times.property("helpContext").toInt(), 45);
    ASSERT_EQ(times.Model()->columnCount(), 1);
    EXPECT_EQ(times.Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Time");
    EXPECT_EQ(times.Grid->columnWidth(0), 160);
    EXPECT_GE(times.minimumWidth(),
        times.btnOK->geometry().translated(times.pnlTop->pos()).right() + 1 + 16);

    TeamsDialog teams(Data);
    EXPECT_EQ(teams.ds, &Data.TeamsData);
    EXPECT_EQ(teams.minimumWidth(),
        teams.btnOK->geometry().translated(teams.pnlTop->pos()).right() + 1 + 16);
    TeamPreferencesDialog preferences(Data);
    EXPECT_NE(preferences.ds, &Data.PreferencesData);
    EXPECT_EQ(preferences.size(), QSize(515, 252));
    EXPECT_GE(preferences.minimumWidth(), 265);
    EXPECT_EQ(preferences.minimumHeight(), 135);
}

TEST_F(Editors, ATeamBeingTypedIsKeptWhenTheWindowIsClosed)
{
    AddTeams({ "Ants" });
    TeamsDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.TablesGrid, Qt::Key_Down); // appends a row after the last
    Type(form, QStringLiteral("Bees"));
    ASSERT_EQ(Data.TeamsData.State(), TDataSetState::Insert);

    form.close();

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam), (std::vector<std::string> { "Ants", "Bees" }));
    EXPECT_TRUE(Data.TeamsChanged);
}

TEST_F(Editors, DoubleClickClosesAsOkExceptInTheTeamLocations)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Hall" });
    TeamsDialog teams(Data);
    ShowEditor(teams);
    const QRect cell = teams.TablesGrid->visualRect(teams.TablesGrid->Model()->index(1, 0));
    QTest::mouseDClick(teams.TablesGrid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(teams.isVisible());
    EXPECT_EQ(teams.result(), QDialog::Accepted);

    AddPreference(1, 1);
    TeamPreferencesDialog preferences(Data);
    ShowEditor(preferences);
    const QRect row
        = preferences.TablesGrid->visualRect(preferences.TablesGrid->Model()->index(0, 0));
    QTest::mouseDClick(preferences.TablesGrid->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(preferences.isVisible());
}

TEST_F(Editors, TheTeamLocationsEditorPostsOnlyOnOk)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Hall", "Park" });
    TeamPreferencesDialog form(Data);
    ShowEditor(form);
    form.Navigator->BtnClick(nbInsert);
    Data.TeamIDPref->SetAsInteger(2);
    Data.LocationIDPref->SetAsInteger(1);

    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Data.PreferencesData.State(), TDataSetState::Insert);

    ShowEditor(form);
    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Data.PreferencesData.State(), TDataSetState::Browse);
    ASSERT_EQ(Data.PreferencesData.RecordCount(), 1);
    EXPECT_EQ(Data.PreferredLocation(2), 1);
    EXPECT_EQ(Data.TeamPref->AsString(), "Bees");
}

TEST_F(Editors, AddingATeamUnderAScheduleAsksFirst)
{
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Data.ResetDocument();
        AddTeams({ "Ants", "Bees" });
        Data.SetScheduleExists(true);
        User.Prompts.Script({ ok });
        const std::size_t asked = User.Prompts.Warnings().size();
        TeamsDialog form(Data);
        ShowEditor(form);

        QTest::keyClick(form.TablesGrid, Qt::Key_Insert);

        ASSERT_EQ(User.Prompts.Warnings().size(), asked + 1);
        EXPECT_EQ(User.Prompts.Warnings().back(), TeamWarning);
        if (ok) {
            Type(form, QStringLiteral("Cats"));
            form.btnOK->click();
            EXPECT_FALSE(form.isVisible());
            EXPECT_FALSE(Data.ScheduleExists);
            EXPECT_EQ(Data.TeamsData.RecordCount(), 3);
        } else {
            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(Data.ScheduleExists);
            EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
            EXPECT_EQ(
                Column(Data.TeamsData, *Data.FTeam), (std::vector<std::string> { "Ants", "Bees" }));
            form.close();
        }
    }
}

TEST_F(Editors, TheNavigatorsDeleteAsksFirst)
{
    struct Case {
        std::unique_ptr<TablesDialog> Form;
        TMemDataSet& Table;
    };
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Oval", "Park" });
    AddTimes({ "17:00", "18:00" });
    Case cases[] = {
        { std::make_unique<TeamsDialog>(Data), Data.TeamsData },
        { std::make_unique<LocationsDialog>(Data), Data.LocationsData },
    };
    for (Case& c : cases) {
        TablesDialog& form = *c.Form;
        SCOPED_TRACE(form.windowTitle().toStdString());
        ShowEditor(form);
        const std::size_t asked = User.Prompts.Warnings().size();
        User.Prompts.Script({ false, true });

        QTest::mouseClick(form.Navigator->Button(nbDelete), Qt::LeftButton);
        ASSERT_EQ(User.Prompts.Warnings().size(), asked + 1);
        EXPECT_EQ(User.Prompts.Warnings().back(), "Delete record?");
        EXPECT_EQ(c.Table.RecordCount(), 2) << "Cancel keeps the row";
        QTest::mouseClick(form.Navigator->Button(nbDelete), Qt::LeftButton);
        EXPECT_EQ(User.Prompts.Warnings().size(), asked + 2);
        EXPECT_EQ(c.Table.RecordCount(), 1);
        form.close();
    }

    TimesDialog times(Data);
    ShowEditor(times);
    const std::size_t asked = User.Prompts.Warnings().size();
    User.Prompts.Script({ false, true });
    QTest::mouseClick(times.btnDelete, Qt::LeftButton);
    ASSERT_EQ(User.Prompts.Warnings().size(), asked + 1);
    EXPECT_EQ(User.Prompts.Warnings().back(), "Delete record?");
    EXPECT_EQ(Data.Times.Count(), 2) << "Cancel keeps the row";
    QTest::mouseClick(times.btnDelete, Qt::LeftButton);
    EXPECT_EQ(User.Prompts.Warnings().size(), asked + 2);
    EXPECT_EQ(Data.TimeTexts(), std::vector<std::string> { "18:00" });
    times.close();
}

TEST_F(Editors, ARefusedTimeKeepsTheRowEditing)
{
    AddTimes({ "17:00" });
    TimesDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.Grid, Qt::Key_Down);
    Type(form, QStringLiteral("abc"));

    form.btnOK->click();

    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().front(), TimeMessage);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Model()->HasNewRow());
    EXPECT_TRUE(Data.TimeTexts() == std::vector<std::string> { "17:00" }) << "not in the list yet";
    EXPECT_NE(form.Grid->Editor(), nullptr);

    // Corrected, the time is taken and the window closes.
    QLineEdit* editor = form.Grid->Editor();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(form, QStringLiteral("5:00pm"));
    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Data.TimeTexts(), (std::vector<std::string> { "17:00", "5:00pm" }));
    EXPECT_TRUE(Data.TimesChanged);
}

// A time typed over another renames it where it stands, keeping its key, and marks the times
// changed; a refused one leaves the list alone.
TEST_F(Editors, TypingOverATimeRenamesItInPlace)
{
    ModelTesterLog log;
    AddTimes({ "17:00", "18:00" });
    Data.Modified = false;
    Data.ClearChangeFlags();
    TimesDialog form(Data);
    QAbstractItemModelTester tester(
        form.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ShowEditor(form);
    form.Grid->setCurrentIndex(form.Model()->index(1, 0));
    Type(form, QStringLiteral("7:00pm"));
    QTest::keyClick(form.Grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Data.TimeTexts(), (std::vector<std::string> { "17:00", "7:00pm" }));
    EXPECT_EQ(Data.Times[1].Key, 2);
    EXPECT_TRUE(Data.Modified && Data.TimesChanged);

    Type(form, QStringLiteral("7pm later"));
    QTest::keyClick(form.Grid->Editor(), Qt::Key_Up);
    EXPECT_EQ(User.Prompts.Errors(), std::vector<std::string> { TimeMessage });
    EXPECT_EQ(form.Grid->currentIndex().row(), 1);
    QTest::keyClick(form.Grid->Editor(), Qt::Key_Escape);
    EXPECT_EQ(Data.TimeTexts(), (std::vector<std::string> { "17:00", "7:00pm" }));

    // A new time typed at the end joins the list where it stood, with the next key.
    QTest::keyClick(form.Grid, Qt::Key_Down);
    Type(form, QStringLiteral("20:00"));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Data.TimeTexts(), (std::vector<std::string> { "17:00", "7:00pm", "20:00" }));
    EXPECT_EQ(Data.Times[2].Key, 3);
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

// Midnight is the value of "no time": typed or pasted, it is refused with its own message,
// and a game could never be saved at it.
TEST_F(Editors, MidnightIsRefusedTypedOrPasted)
{
    AddTimes({ "17:00" });
    TimesDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.Grid, Qt::Key_Down);
    Type(form, QStringLiteral("0:00"));
    form.btnOK->click();
    ASSERT_EQ(User.Prompts.Errors().size(), 1u);
    EXPECT_EQ(User.Prompts.Errors().front(), MidnightTimeMessage);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Model()->HasNewRow());
    QTest::keyClick(form.Grid->Editor(), Qt::Key_Escape);
    EXPECT_FALSE(form.Model()->HasNewRow());

    QGuiApplication::clipboard()->setText(QStringLiteral("18:30\n12:00am\n19:00\n"));
    QTest::keyClick(form.Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Data.TimeTexts(), (std::vector<std::string> { "17:00", "18:30" }));
    ASSERT_EQ(User.Prompts.Errors().size(), 2u);
    EXPECT_EQ(User.Prompts.Errors().back(), MidnightTimeMessage);
    form.close();
}

// A list on the clipboard, pasted with Ctrl+V or Shift+Insert into the grid, or into a cell being
// typed when it holds several lines, appends one row per name.
TEST_F(Editors, PastingAListAppendsOneRowPerName)
{
    AddTeams({ "Ants" });
    TeamsDialog form(Data);
    ShowEditor(form);
    QGuiApplication::clipboard()->setText(QStringLiteral("Bees\r\n\nCats\n"));
    QTest::keyClick(form.TablesGrid, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("Dogs\tNorth\n"));
    QTest::keyClick(form.TablesGrid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam),
        (std::vector<std::string> { "Ants", "Bees", "Cats", "Dogs" }));

    // A cell being typed takes one name as text; a list posts the cell's row and follows it.
    QTest::keyClick(form.TablesGrid, Qt::Key_Down);
    Type(form, QStringLiteral("E"));
    auto* editor = qobject_cast<QLineEdit*>(form.TablesGrid->Editor());
    ASSERT_NE(editor, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("els\n"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("Eels")));
    editor->setText(QStringLiteral("Eels"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Flies\nGnats"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam),
        (std::vector<std::string> { "Ants", "Bees", "Cats", "Dogs", "Eels", "Flies", "Gnats" }));
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(form.TablesGrid->Model()->rowCount(), 7);
    EXPECT_TRUE(form.isVisible());
    form.close();

    // The team locations are chosen from lists, not pasted.
    AddLocations({ "Hall" });
    TeamPreferencesDialog preferences(Data);
    ShowEditor(preferences);
    QTest::keyClick(preferences.TablesGrid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Data.PreferencesData.RecordCount(), 0);
}

// A name pasted into a cell keeps no control character: they would reach the file, the
// exports and a terminal.
TEST_F(Editors, APastedNameCarriesNoControlCharacters)
{
    AddTeams({ "Ants" });
    TeamsDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.TablesGrid, Qt::Key_Down);
    Type(form, QStringLiteral("R"));
    auto* editor = qobject_cast<QLineEdit*>(form.TablesGrid->Editor());
    ASSERT_NE(editor, nullptr);
    editor->insert(QStringLiteral("ed\x1B]0;owned\x07\tRovers"));
    form.close();
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam),
        (std::vector<std::string> { "Ants", "Red ]0;owned  Rovers" }));
}

// A name holds 40 characters, whatever their bytes or UTF-16 units: typing stops there, and a
// pasted list says how many of its names were cut to it.
TEST_F(Editors, NamesStopAtFortyCharactersAndAPastedListSaysHowManyWereCut)
{
    TeamsDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.TablesGrid, Qt::Key_Down);
    Type(form, QStringLiteral("A"));
    auto* editor = qobject_cast<QLineEdit*>(form.TablesGrid->Editor());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QString(44, QLatin1Char('b')));
    EXPECT_EQ(editor->text(), QStringLiteral("A") + QString(39, QLatin1Char('b')));

    // A character beyond the basic plane is one character, though two UTF-16 units.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    editor->selectAll();
    editor->insert(clef.repeated(41));
    EXPECT_EQ(editor->text(), clef.repeated(40));
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_C);
    EXPECT_EQ(editor->text(), clef.repeated(40)) << "typing stops at the limit";
    EXPECT_TRUE(User.Prompts.Notices().empty());
    QTest::keyClick(editor, Qt::Key_Escape);

    QGuiApplication::clipboard()->setText(
        QString(41, QLatin1Char('x')) + QStringLiteral("\nShort\n") + clef.repeated(45));
    QTest::keyClick(form.TablesGrid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(User.Prompts.Notices().size(), 1u);
    EXPECT_EQ(User.Prompts.Notices().back(), ShortenedNamesText(2, 40));
    EXPECT_EQ(Column(Data.TeamsData, *Data.FTeam),
        (std::vector<std::string> {
            std::string(40, 'x'), "Short", clef.repeated(40).toStdString() }));
    form.close();
}

// A pasted time the check refuses stops there with its message; the times before it stay.
TEST_F(Editors, PastingTimesStopsAtARefusedOne)
{
    TimesDialog form(Data);
    ShowEditor(form);
    QGuiApplication::clipboard()->setText(QStringLiteral("17:00\n2:30pm\n25:00\n18:30\n"));
    QTest::keyClick(form.Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Data.TimeTexts(), (std::vector<std::string> { "17:00", "2:30pm" }));
    EXPECT_EQ(User.Prompts.Errors(), std::vector<std::string> { TimeMessage });
    EXPECT_FALSE(form.Model()->HasNewRow());
    EXPECT_EQ(form.Model()->rowCount(), 2);
    EXPECT_TRUE(form.isVisible());
}

// No name is cut while there is room: columns grow to their longest name, the window to its
// columns, and the last column fills what is left beside the others.
TEST_F(Editors, ColumnsShowWholeNamesAndFillTheWindow)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Oakfield Recreation Ground and Pavilion", "Hall" });
    AddPreference(1, 1);
    AddPreference(2, 2);
    TeamPreferencesDialog preferences(Data);
    ShowEditor(preferences);
    TDBGrid& grid = *preferences.TablesGrid;
    const QString venue = QStringLiteral("Oakfield Recreation Ground and Pavilion");
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(venue));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    EXPECT_EQ(grid.columnWidth(0), 170);
    preferences.close();

    // Names that need more than the window's width widen the window when it opens.
    const QString team = QStringLiteral("Wanderers of the Northern Riverside Club");
    Data.TeamsData.First();
    Data.TeamsData.Edit();
    Data.FTeam->SetAsString(team.toStdString());
    Data.TeamsData.Post();
    Data.RefreshPreferences();
    const int before = preferences.width();
    ShowEditor(preferences);
    EXPECT_GT(preferences.width(), before);
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(team));
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(venue));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    preferences.close();

    TeamsDialog teams(Data);
    ShowEditor(teams);
    const int narrow = teams.TablesGrid->viewport()->width();
    teams.resize(teams.width() + 150, teams.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return teams.TablesGrid->viewport()->width() > narrow; }));
    EXPECT_EQ(teams.TablesGrid->columnWidth(0), teams.TablesGrid->viewport()->width());
    EXPECT_GT(teams.TablesGrid->columnWidth(0), 259);
    // The window at its narrowest: the column never goes below its design width.
    const int wide = teams.TablesGrid->viewport()->width();
    teams.resize(teams.minimumWidth(), teams.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return teams.TablesGrid->viewport()->width() < wide; }));
    EXPECT_EQ(
        teams.TablesGrid->columnWidth(0), std::max(259, teams.TablesGrid->viewport()->width()));
}
