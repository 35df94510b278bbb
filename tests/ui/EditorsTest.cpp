#include "ModelTesterLog.h"

#include "support/DocumentFixture.h"
#include "ui/BlackoutsDialog.h"
#include "ui/BlackoutsModel.h"
#include "ui/LocationsDialog.h"
#include "ui/RowListModel.h"
#include "ui/RowListView.h"
#include "ui/TeamPreferencesDialog.h"
#include "ui/TeamsDialog.h"
#include "ui/TimesDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tallivoranda::document;
using namespace tallivoranda::ui;

namespace {

const std::string TimeMessage = "Enter times as hh:mm e.g. 17:00 or 5:00pm";
const std::string TeamWarning
    = "Adding or deleting a team will delete all games in the existing schedule";

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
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
    struct ListCase {
        std::unique_ptr<ListEditor> Form;
        const char* Caption;
        int HelpContext;
        std::vector<std::pair<const char*, int>> Columns;
    };
    ListCase lists[] = {
        { std::make_unique<TeamsDialog>(Data), "Teams", 42, { { "Teams", 259 } } },
        { std::make_unique<TimesDialog>(Data), "Times", 45, { { "Time", 160 } } },
        { std::make_unique<LocationsDialog>(Data), "Locations", 44, { { "Locations", 348 } } },
        { std::make_unique<TeamPreferencesDialog>(Data), "Team Locations", 46,
            { { "Team", 170 }, { "Location", 170 } } },
        { std::make_unique<BlackoutsDialog>(Data), "Blackout Dates", 48,
            { { "Team or Location", 170 }, { "From", 90 }, { "To", 90 } } },
    };
    for (ListCase& c : lists) {
        SCOPED_TRACE(c.Caption);
        ListEditor& form = *c.Form;
        EXPECT_EQ(form.windowTitle(), QLatin1String(c.Caption));
        EXPECT_EQ(form.property("helpContext").toInt(), c.HelpContext);
        ASSERT_EQ(form.Model()->columnCount(), static_cast<int>(c.Columns.size()));
        for (int column = 0; column < form.Model()->columnCount(); ++column) {
            EXPECT_EQ(form.Model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                QLatin1String(c.Columns[column].first));
            EXPECT_EQ(form.Grid->columnWidth(column), c.Columns[column].second);
        }
        EXPECT_GE(form.minimumWidth(),
            form.btnOK->geometry().translated(form.pnlTop->pos()).right() + 1 + 16);
        QAbstractItemModelTester tester(
            form.Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    TeamPreferencesDialog preferences(Data);
    EXPECT_EQ(preferences.size(), QSize(515, 252));
    EXPECT_GE(preferences.minimumWidth(), 265);
    EXPECT_EQ(preferences.minimumHeight(), 135);
}

TEST_F(Editors, ATeamBeingTypedIsKeptWhenTheWindowIsClosed)
{
    AddTeams({ "Ants" });
    TeamsDialog form(Data);
    ShowEditor(form);
    form.Grid->setCurrentIndex(form.Model()->index(0, 0));
    QTest::keyClick(form.Grid, Qt::Key_Down); // appends a row after the last
    Type(form, QStringLiteral("Bees"));
    ASSERT_TRUE(form.Model()->HasNewRow());
    EXPECT_EQ(Data.Teams.Count(), 1);

    form.close();

    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Model()->HasNewRow());
    EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Ants", "Bees" }));
    EXPECT_EQ(Data.TeamKeys(), (std::vector<int> { 1, 2 }));
    EXPECT_TRUE(Data.TeamsChanged);
}

TEST_F(Editors, DoubleClickClosesAsOkExceptInTheTeamLocations)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Hall" });
    TeamsDialog teams(Data);
    ShowEditor(teams);
    const QRect cell = teams.Grid->visualRect(teams.Model()->index(1, 0));
    QTest::mouseDClick(teams.Grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(teams.isVisible());
    EXPECT_EQ(teams.result(), QDialog::Accepted);

    AddPreference(1, 1);
    TeamPreferencesDialog preferences(Data);
    ShowEditor(preferences);
    const QRect row = preferences.Grid->visualRect(preferences.Model()->index(0, 0));
    QTest::mouseDClick(preferences.Grid->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(preferences.isVisible());
    preferences.close();
}

// Under shared locations a new team location asks about the games as its row begins: Cancel
// begins none, OK clears the schedule and begins it.
TEST_F(Editors, ANewTeamLocationUnderSharedLocationsAsksAsItsRowBegins)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Hall" });
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Shared;
    TeamPreferencesDialog form(Data);
    ShowEditor(form);
    for (const bool ok : { false, true }) {
        Data.SetScheduleExists(true);
        User.Prompts.Script({ ok });
        const std::size_t asked = User.Prompts.Warnings().size();
        form.btnInsert->click();
        ASSERT_EQ(User.Prompts.Warnings().size(), asked + 1);
        EXPECT_EQ(User.Prompts.Warnings().back(),
            "Changing team locations when using shared locations will delete all games in the "
            "existing schedule");
        EXPECT_EQ(form.Model()->HasNewRow(), ok);
        EXPECT_EQ(Data.ScheduleExists, !ok);
    }
    form.Model()->DropNewRow();
    form.close();
}

// A team location is chosen by name from lists in their order and stored by key: the first row
// of a name when two share it.
TEST_F(Editors, TheTeamLocationsAreChosenFromListsAndStoredByKey)
{
    AddTeams({ "Ants", "Bees" });
    ModelTesterLog log;
    AddLocations({ "Hall", "Park", "Hall" });
    Data.DeleteLocation(0); // keys no longer follow the rows
    TeamPreferencesDialog form(Data);
    QAbstractItemModelTester tester(
        form.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ShowEditor(form);
    form.btnInsert->click();
    ASSERT_TRUE(form.Model()->HasNewRow());
    form.Grid->setCurrentIndex(form.Model()->index(0, 0));
    form.Grid->edit(form.Model()->index(0, 0));
    auto* teams = qobject_cast<QComboBox*>(form.Grid->CellEditor());
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(Items(*teams), (QStringList { "Ants", "Bees" }));
    EXPECT_EQ(teams->currentIndex(), -1);
    teams->setCurrentIndex(1);
    QTest::keyClick(teams, Qt::Key_Tab);
    EXPECT_EQ(form.Model()->index(0, 0).data().toString(), "Bees");
    auto* locations = qobject_cast<QComboBox*>(form.Grid->CellEditor());
    ASSERT_NE(locations, nullptr);
    EXPECT_EQ(Items(*locations), (QStringList { "Park", "Hall" }));
    locations->setCurrentIndex(1);

    form.btnOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(Data.Preferences.Rows(), (std::vector<PreferenceRow> { { 2, 3 } }));
    EXPECT_EQ(Data.PreferredLocation(2), 3);
    EXPECT_TRUE(Data.PreferencesChanged);

    // Choosing again rewrites the row's key; the names follow the lists.
    ShowEditor(form);
    form.Grid->setCurrentIndex(form.Model()->index(0, 1));
    form.Grid->edit(form.Model()->index(0, 1));
    locations = qobject_cast<QComboBox*>(form.Grid->CellEditor());
    ASSERT_NE(locations, nullptr);
    EXPECT_EQ(locations->currentText(), "Hall");
    locations->setCurrentIndex(0);
    QTest::keyClick(locations, Qt::Key_Return);
    EXPECT_EQ(Data.Preferences[0], (PreferenceRow { 2, 2 }));
    Data.SetLocationName(0, "Park Lane");
    EXPECT_EQ(form.Model()->index(0, 1).data().toString(), "Park Lane");
    Data.SetTeamName(1, "Wasps");
    EXPECT_EQ(form.Model()->index(0, 0).data().toString(), "Wasps");
    form.close();
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

// A location typed over another renames it where it stands, keeping its key; deleting one under
// a schedule with shared locations asks first, and Cancel keeps it.
TEST_F(Editors, LocationsAreTypedInPlaceAndDeletedAfterTheScheduleWarning)
{
    ModelTesterLog log;
    AddLocations({ "Hall", "Park" });
    Data.Modified = false;
    Data.ClearChangeFlags();
    LocationsDialog form(Data);
    QAbstractItemModelTester tester(
        form.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ShowEditor(form);
    form.Grid->setCurrentIndex(form.Model()->index(1, 0));
    Type(form, QStringLiteral("Oval"));
    QTest::keyClick(form.Grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Data.LocationNames(), (std::vector<std::string> { "Hall", "Oval" }));
    EXPECT_EQ(Data.Locations[1].Key, 2);
    EXPECT_TRUE(Data.Modified && Data.LocationsChanged);

    Data.ScheduleExists = true;
    Data.Games.GenerateSettings.LocationType = LocationAssignment::Shared;
    User.Prompts.Script({ true, false });
    QTest::mouseClick(form.btnDelete, Qt::LeftButton);
    EXPECT_EQ(User.Prompts.Warnings().back(),
        "Deleting a location when using shared locations will delete all games in the existing "
        "schedule");
    EXPECT_EQ(Data.LocationNames(), (std::vector<std::string> { "Hall", "Oval" }));
    EXPECT_TRUE(Data.ScheduleExists);

    // A new location typed at the end joins the list with the next key.
    form.Grid->setCurrentIndex(form.Model()->index(1, 0));
    QTest::keyClick(form.Grid, Qt::Key_Down);
    Type(form, QStringLiteral("Green"));
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Data.LocationNames(), (std::vector<std::string> { "Hall", "Oval", "Green" }));
    EXPECT_EQ(Data.Locations[2].Key, 3);
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

// Under a schedule a new team asks as its row begins, before anything is typed, as does
// deleting one; OK clears the schedule (whether a team is typed then or not), Cancel begins no
// row and keeps the list and the schedule.
TEST_F(Editors, AddingOrDeletingATeamUnderAScheduleAsksFirst)
{
    ModelTesterLog log;
    for (const bool ok : { true, false }) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Data.ResetDocument();
        AddTeams({ "Ants", "Bees" });
        Data.SetScheduleExists(true);
        User.Prompts.Script({ ok });
        const std::size_t asked = User.Prompts.Warnings().size();
        TeamsDialog form(Data);
        QAbstractItemModelTester tester(
            form.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        ShowEditor(form);

        QTest::keyClick(form.Grid, Qt::Key_Insert);
        ASSERT_EQ(User.Prompts.Warnings().size(), asked + 1) << "asked at once";
        EXPECT_EQ(User.Prompts.Warnings().back(), TeamWarning);
        EXPECT_EQ(form.Model()->HasNewRow(), ok);
        EXPECT_EQ(Data.ScheduleExists, !ok);
        if (ok) {
            Type(form, QStringLiteral("Cats"));
            form.btnOK->click();
            EXPECT_EQ(User.Prompts.Warnings().size(), asked + 1) << "and only once";
            EXPECT_FALSE(form.isVisible());
            EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Cats", "Ants", "Bees" }));
        } else {
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Ants", "Bees" }));
            // Deleting asks after the grid's own question.
            Data.SetScheduleExists(true);
            User.Prompts.Script({ true, false });
            form.Grid->setCurrentIndex(form.Model()->index(0, 0));
            QTest::mouseClick(form.btnDelete, Qt::LeftButton);
            EXPECT_EQ(User.Prompts.Warnings().back(), TeamWarning);
            EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Ants", "Bees" }));
            EXPECT_TRUE(Data.ScheduleExists);
            form.close();
        }
    }
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

// A team typed over another renames it where it stands: its key stays, the games stay.
TEST_F(Editors, ATeamTypedOverIsRenamedWithoutAsking)
{
    AddTeams({ "Ants", "Bees" });
    Data.SetScheduleExists(true);
    Data.Modified = false;
    Data.ClearChangeFlags();
    TeamsDialog form(Data);
    ShowEditor(form);
    form.Grid->setCurrentIndex(form.Model()->index(1, 0));
    Type(form, QStringLiteral("Wasps"));
    QTest::keyClick(form.Grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Ants", "Wasps" }));
    EXPECT_EQ(Data.TeamKeys(), (std::vector<int> { 1, 2 }));
    EXPECT_TRUE(Data.Modified && Data.TeamsChanged);
    EXPECT_TRUE(Data.ScheduleExists);
    EXPECT_TRUE(User.Prompts.Warnings().empty());
    form.close();
}

// A full list refuses another team with its message as its row would begin, by Insert or by
// Down on the last row; the window stays open.
TEST_F(Editors, AFullTeamsListRefusesAnotherTeam)
{
    for (int t = 1; t <= 254; ++t)
        Data.AppendTeam("Team " + std::to_string(t));
    TeamsDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.Grid, Qt::Key_Insert);
    EXPECT_EQ(User.Prompts.Errors(), std::vector<std::string> { TeamsFullMessage });
    EXPECT_FALSE(form.Model()->HasNewRow());
    form.Grid->setCurrentIndex(form.Model()->index(253, 0));
    QTest::keyClick(form.Grid, Qt::Key_Down);
    EXPECT_EQ(User.Prompts.Errors().size(), 2u);
    EXPECT_FALSE(form.Model()->HasNewRow());
    EXPECT_EQ(Data.Teams.Count(), 254);
    EXPECT_TRUE(form.isVisible());
    form.close();
}

TEST_F(Editors, TheNavigatorsDeleteAsksFirst)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Oval", "Park" });
    AddTimes({ "17:00", "18:00" });

    struct ListCase {
        std::unique_ptr<ListEditor> Form;
        std::function<int()> Count;
    };
    ListCase lists[] = {
        { std::make_unique<TeamsDialog>(Data), [&] { return Data.Teams.Count(); } },
        { std::make_unique<TimesDialog>(Data), [&] { return Data.Times.Count(); } },
        { std::make_unique<LocationsDialog>(Data), [&] { return Data.Locations.Count(); } },
    };
    for (ListCase& c : lists) {
        ListEditor& form = *c.Form;
        SCOPED_TRACE(form.windowTitle().toStdString());
        ShowEditor(form);
        const std::size_t asked = User.Prompts.Warnings().size();
        User.Prompts.Script({ false, true });
        QTest::mouseClick(form.btnDelete, Qt::LeftButton);
        ASSERT_EQ(User.Prompts.Warnings().size(), asked + 1);
        EXPECT_EQ(User.Prompts.Warnings().back(), "Delete record?");
        EXPECT_EQ(c.Count(), 2) << "Cancel keeps the row";
        QTest::mouseClick(form.btnDelete, Qt::LeftButton);
        EXPECT_EQ(User.Prompts.Warnings().size(), asked + 2);
        EXPECT_EQ(c.Count(), 1);
        form.close();
    }
    EXPECT_EQ(Data.TeamNames(), std::vector<std::string> { "Bees" });
    EXPECT_EQ(Data.TimeTexts(), std::vector<std::string> { "18:00" });
    EXPECT_EQ(Data.LocationNames(), std::vector<std::string> { "Park" });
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
// typed when it holds several lines, appends one row per name: blank lines and the bye team,
// which the program adds and removes itself, add nothing.
TEST_F(Editors, PastingAListAppendsOneRowPerName)
{
    ModelTesterLog log;
    AddTeams({ "Ants" });
    TeamsDialog form(Data);
    QAbstractItemModelTester tester(
        form.Model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ShowEditor(form);
    QGuiApplication::clipboard()->setText(QStringLiteral("Bees\r\n\n  --bye--  \nCats\n"));
    QTest::keyClick(form.Grid, Qt::Key_V, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("Dogs\tNorth\n"));
    QTest::keyClick(form.Grid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Ants", "Bees", "Cats", "Dogs" }));

    // A cell being typed takes one name as text; a list posts the cell's row and follows it.
    form.Grid->setCurrentIndex(form.Model()->index(3, 0));
    QTest::keyClick(form.Grid, Qt::Key_Down);
    Type(form, QStringLiteral("E"));
    auto* editor = qobject_cast<QLineEdit*>(form.Grid->Editor());
    ASSERT_NE(editor, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("els\n"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(editor->text().startsWith(QStringLiteral("Eels")));
    editor->setText(QStringLiteral("Eels"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Flies\nGnats"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Data.TeamNames(),
        (std::vector<std::string> { "Ants", "Bees", "Cats", "Dogs", "Eels", "Flies", "Gnats" }));
    EXPECT_FALSE(form.Model()->HasNewRow());
    EXPECT_EQ(form.Model()->rowCount(), 7);
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();

    // The team locations are chosen from lists, not pasted.
    AddLocations({ "Hall" });
    TeamPreferencesDialog preferences(Data);
    ShowEditor(preferences);
    QTest::keyClick(preferences.Grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Data.Preferences.Empty());
    EXPECT_FALSE(preferences.Model()->HasNewRow());
}

// A name pasted into a cell keeps no control character: they would reach the file, the
// exports and a terminal.
TEST_F(Editors, APastedNameCarriesNoControlCharacters)
{
    AddTeams({ "Ants" });
    TeamsDialog form(Data);
    ShowEditor(form);
    form.Grid->setCurrentIndex(form.Model()->index(0, 0));
    QTest::keyClick(form.Grid, Qt::Key_Down);
    Type(form, QStringLiteral("R"));
    auto* editor = qobject_cast<QLineEdit*>(form.Grid->Editor());
    ASSERT_NE(editor, nullptr);
    editor->insert(QStringLiteral("ed\x1B]0;owned\x07\tRovers"));
    form.close();
    EXPECT_EQ(Data.TeamNames(), (std::vector<std::string> { "Ants", "Red ]0;owned  Rovers" }));
}

// A name holds 40 characters, whatever their bytes or UTF-16 units: typing stops there, and a
// pasted list says how many of its names were cut to it.
TEST_F(Editors, NamesStopAtFortyCharactersAndAPastedListSaysHowManyWereCut)
{
    TeamsDialog form(Data);
    ShowEditor(form);
    QTest::keyClick(form.Grid, Qt::Key_Insert);
    Type(form, QStringLiteral("A"));
    auto* editor = qobject_cast<QLineEdit*>(form.Grid->Editor());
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
    QTest::keyClick(form.Grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(User.Prompts.Notices().size(), 1u);
    EXPECT_EQ(User.Prompts.Notices().back(), ShortenedNamesText(2, 40));
    EXPECT_EQ(Data.TeamNames(),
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
    RowListView& grid = *preferences.Grid;
    const QString venue = QStringLiteral("Oakfield Recreation Ground and Pavilion");
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(venue));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    EXPECT_EQ(grid.columnWidth(0), 170);
    preferences.close();

    // Names that need more than the window's width widen the window when it opens.
    const QString team = QStringLiteral("Wanderers of the Northern Riverside Club");
    Data.SetTeamName(0, team.toStdString());
    const int before = preferences.width();
    ShowEditor(preferences);
    EXPECT_GT(preferences.width(), before);
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(team));
    EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance(venue));
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    preferences.close();

    TeamsDialog teams(Data);
    ShowEditor(teams);
    const int narrow = teams.Grid->viewport()->width();
    teams.resize(teams.width() + 150, teams.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return teams.Grid->viewport()->width() > narrow; }));
    EXPECT_EQ(teams.Grid->columnWidth(0), teams.Grid->viewport()->width());
    EXPECT_GT(teams.Grid->columnWidth(0), 259);
    // The window at its narrowest: the column never goes below its design width.
    const int wide = teams.Grid->viewport()->width();
    teams.resize(teams.minimumWidth(), teams.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return teams.Grid->viewport()->width() < wide; }));
    EXPECT_EQ(teams.Grid->columnWidth(0), std::max(259, teams.Grid->viewport()->width()));
}

// A blackout row names a team or a location, chosen from both lists, and its days typed as
// YYYY-MM-DD: one day alone covers that day, a day that does not read or a To before the From is
// refused with its message, and the name follows the lists.
TEST_F(Editors, TheBlackoutDatesNameATeamOrALocationAndTheirDays)
{
    AddTeams({ "Ants", "Bees" });
    AddLocations({ "Hall" });
    ModelTesterLog log;
    BlackoutsDialog form(Data);
    RowListModel& model = *form.Model();
    QAbstractItemModelTester tester(
        &model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.ChoiceItems(0), (QStringList { "Ants", "Bees", "Hall" }));

    model.AppendText(0, QStringLiteral("Bees"));
    ASSERT_EQ(Data.Blackouts.Count(), 1);
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral("2026-05-03")));
    const DateTime may3 = EncodeDate(2026, 5, 3);
    EXPECT_EQ(Data.Blackouts[0], (BlackoutRow { BlackoutSubject::Team, 2, may3, may3 }));
    EXPECT_TRUE(model.setData(model.index(0, 2), QStringLiteral(" 2026-05-05 ")));
    EXPECT_EQ(model.index(0, 2).data().toString(), "2026-05-05");

    Data.Modified = false;
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("2026-05-01")));
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("3 May")));
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("2026-02-30")));
    EXPECT_EQ(User.Prompts.Errors(),
        (std::vector<std::string> {
            BlackoutBackwardsMessage(), BlackoutDayMessage, BlackoutDayMessage }));
    EXPECT_EQ(Data.Blackouts[0], (BlackoutRow { BlackoutSubject::Team, 2, may3, may3 + 2 }));
    EXPECT_FALSE(Data.Modified);

    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("Hall")));
    EXPECT_EQ(Data.Blackouts[0], (BlackoutRow { BlackoutSubject::Location, 1, may3, may3 + 2 }));
    Data.SetLocationName(0, "Big Hall");
    EXPECT_EQ(model.index(0, 0).data().toString(), "Big Hall");
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}
