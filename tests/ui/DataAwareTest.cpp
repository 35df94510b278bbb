#include "ModelTesterLog.h"

#include "base/DateTime.h"
#include "base/Values.h"
#include "support/DocumentFixture.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBNavigator.h"
#include "ui/DataSetModel.h"
#include "ui/QtConvert.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tallivoranda::base;
using namespace tallivoranda::ui;

namespace {

constexpr const char* TimeFormatMessage = "Enter times as hh:mm e.g. 17:00 or 5:00pm";

// A table of times whose field refuses, through the document's time check, a text that does not
// read as a time: the grid's refusals over a table that checks what is typed.
struct CheckedTimes {
    TMemDataSet Table { "CheckedTimes" };
    TField* Time = nullptr;
    TDataSource Source;

    CheckedTimes(ScheduleDocument& data, const std::initializer_list<const char*> times)
    {
        Table.SetFieldsDefinitionItems({ "TimeID;14;0;0", "TimeValue;1;20;0" });
        Table.AddField("TimeID", ftAutoInc);
        Time = &Table.AddField("TimeValue", ftString, 20);
        Table.Open();
        for (const char* time : times) {
            Table.Append();
            Time->SetAsString(time);
            Table.Post();
        }
        Time->OnValidate = [&data](TField& field) { data.CheckTimeText(field.AsString()); };
        Table.ErrorPrompt = &data.Ports().Prompt;
        Source.DataSet = &Table;
    }
};

} // namespace

class DataAware : public DocumentFixture {
protected:
    // Goes after the grid that shows it.
    std::unique_ptr<CheckedTimes> Checked;
    std::unique_ptr<TDBGrid> Grid;

    CheckedTimes& MakeCheckedTimes(std::initializer_list<const char*> times)
    {
        Checked = std::make_unique<CheckedTimes>(Data, times);
        return *Checked;
    }

    TDBGrid& ShowGrid(TDataSource& source, std::vector<TDBColumn> columns = {})
    {
        Grid = std::make_unique<TDBGrid>();
        Grid->SetDataSource(&source);
        if (!columns.empty())
            Grid->SetColumns(std::move(columns));
        Grid->resize(360, 220);
        Grid->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Grid.get()));
        Grid->activateWindow();
        Grid->setFocus();
        return *Grid;
    }

    // Types into the current cell: the first key opens the editor, the rest go into it.
    void Type(const QString& text)
    {
        QTest::keyClick(Grid.get(), text.at(0).toLatin1());
        ASSERT_NE(Grid->Editor(), nullptr);
        QTest::keyClicks(Grid->Editor(), text.mid(1));
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = Grid->Editor() ? Grid->Editor() : Grid.get();
        QTest::keyClick(target, key, modifiers);
    }

    QString Cell(int row, int column = 0) const
    {
        return Grid->Model()->index(row, column).data().toString();
    }
};

// ---- the model

TEST_F(DataAware, ModelMapsEachNotificationToOneModelChange)
{
    AddTeams({ "A", "B", "C" });
    TDataSetModel model(Data.TeamsSource);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy current(&model, &TDataSetModel::CurrentRowChanged);
    const int teamColumn = model.ColumnOfField(Data.FTeam);
    ASSERT_GE(teamColumn, 0);
    const auto rowsOf = [](const QSignalSpy& spy) {
        std::vector<int> rows;
        for (const QList<QVariant>& signal : spy)
            rows.push_back(signal[1].toInt());
        return rows;
    };

    // A field change is that one cell; the post is that row, in place.
    Data.TeamsData.SetRecNo(2);
    Data.TeamsData.Edit();
    changed.clear();
    Data.FTeam->SetAsString("Bee");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, teamColumn));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, teamColumn));
    EXPECT_EQ(model.index(1, teamColumn).data().toString(), "Bee");
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "I");
    changed.clear();
    Data.TeamsData.Post();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 0));

    // A new row is inserted where it shows and goes again; a deleted row goes.
    Data.TeamsData.Insert();
    EXPECT_EQ(rowsOf(inserted), std::vector<int>({ 1 }));
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "*");
    EXPECT_EQ(model.index(2, teamColumn).data().toString(), "Bee");
    Data.TeamsData.Cancel();
    Data.TeamsData.Last();
    Data.TeamsData.Delete();
    EXPECT_EQ(rowsOf(removed), std::vector<int>({ 1, 2 }));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(current.last()[0].toInt(), 1);

    // Under an order a posted record moves to its place.
    Data.TeamsData.SetOrderBy("TeamValue");
    EXPECT_EQ(resets.count(), 1);
    Data.TeamsData.First();
    Data.TeamsData.Edit();
    Data.FTeam->SetAsString("Z");
    Data.TeamsData.Post();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][1].toInt(), 0);
    EXPECT_EQ(moved[0][4].toInt(), 2); // before row 2 as counted before the move
    EXPECT_EQ(model.index(1, teamColumn).data().toString(), "Z");
    EXPECT_EQ(current.last()[0].toInt(), 1);

    // A scroll only moves the current row.
    resets.clear();
    current.clear();
    Data.TeamsData.First();
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].toInt(), 0);

    // A bulk refill between DisableControls and EnableControls is one reset.
    inserted.clear();
    Data.TeamsData.DisableControls();
    for (int i = 0; i < 20; ++i)
        AddTeams({ "X" });
    Data.TeamsData.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 22);
    Data.TeamsData.EmptyTable();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(inserted.count(), 0);

    // Closing empties the model.
    AddTeams({ "A" });
    Data.TeamsData.Close();
    EXPECT_EQ(model.rowCount(), 0);
    Data.TeamsData.Open();
    EXPECT_EQ(model.rowCount(), 1);
}

// Qt's model tester watches the grid's model through editing, appending, inserting, deleting,
// sorting and filtering; only the order and the filter reset the model.
TEST_F(DataAware, TheGridsModelPassesTheModelTesterThroughTheEditCycle)
{
    ModelTesterLog log;
    AddTeams({ "Delta", "Alpha", "Charlie" });
    Data.TeamsData.First();
    ShowGrid(Data.TeamsSource, { { "TeamValue", "Teams", 259 } });
    TDataSetModel& model = *Grid->Model();
    QAbstractItemModelTester tester(
        &model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const auto rows = [&] {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << Cell(row);
        return texts;
    };
    const auto followsTheTable
        = [&] { return Grid->currentIndex().row() == Data.TeamsData.RecNo() - 1; };

    Type("Bravo");
    Key(Qt::Key_Return);
    Data.TeamsData.Last();
    Key(Qt::Key_Down);
    Type("Echo");
    Key(Qt::Key_Down);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Insert);
    Key(Qt::Key_Escape);
    Data.TeamsData.SetRecNo(2);
    Key(Qt::Key_Insert);
    Type("Foxtrot");
    Key(Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList({ "Bravo", "Foxtrot", "Alpha", "Charlie", "Echo" }));
    EXPECT_TRUE(followsTheTable());
    User.Prompts.Script({ true });
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(rows(), QStringList({ "Bravo", "Alpha", "Charlie", "Echo" }));
    EXPECT_TRUE(followsTheTable());
    EXPECT_EQ(resets.count(), 0);

    // Sorted, an edited row moves to its place and the grid goes with it.
    Data.TeamsData.SetOrderBy("TeamValue");
    EXPECT_EQ(rows(), QStringList({ "Alpha", "Bravo", "Charlie", "Echo" }));
    Data.TeamsData.First();
    Type("Delta");
    Key(Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList({ "Bravo", "Charlie", "Delta", "Echo" }));
    EXPECT_EQ(Grid->currentIndex().row(), 2);
    EXPECT_TRUE(followsTheTable());
    Key(Qt::Key_Insert);
    Type("Able");
    Key(Qt::Key_Down);
    EXPECT_EQ(Cell(0), "Able");
    EXPECT_TRUE(followsTheTable());
    Key(Qt::Key_Escape);

    // Filtered, a row that no longer passes goes.
    Data.TeamsData.OnFilterRecord
        = [this](TMemDataSet&, bool& accept) { accept = !Data.FTeam->AsString().starts_with("x"); };
    Data.TeamsData.SetFiltered(true);
    Data.TeamsData.SetRecNo(2);
    Type("xBravo");
    Key(Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList({ "Able", "Charlie", "Delta", "Echo" }));
    EXPECT_TRUE(followsTheTable());
    EXPECT_EQ(resets.count(), 2);
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

TEST_F(DataAware, DisabledSourceIsFollowedAgainWithOneResetOnceEnabled)
{
    AddTeams({ "A" });
    ShowGrid(Data.TeamsSource);
    TDataSetModel& model = *Grid->Model();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    {
        DetachedGrid detached(Data.TeamsSource);
        EXPECT_FALSE(Grid->isEnabled());
        {
            DetachedGrid nested(Data.TeamsSource);
        }
        EXPECT_FALSE(Data.TeamsSource.Enabled());
        AddTeams({ "B", "C" });
        Data.TeamsData.First();
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(inserted.count(), 0);
        EXPECT_EQ(model.rowCount(), 1);
    }
    // The source tells its links at once: one reset, and the grid takes input again.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(Grid->isEnabled());

    // Attached again whatever happens; without a missed notification there is nothing to do.
    try {
        DetachedGrid detached(Data.TeamsSource);
        throw OperationCancelled();
    } catch (const OperationCancelled&) {
    }
    EXPECT_TRUE(Data.TeamsSource.Enabled());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(Grid->isEnabled());
}

TEST_F(DataAware, ModelShowsConfiguredColumnsOnly)
{
    // Configured columns: own titles and widths, fields left out are hidden.
    TDataSetModel teams(Data.TeamsSource);
    teams.SetColumns({ { "TeamValue", "Teams", 259 } });
    EXPECT_EQ(teams.columnCount(), 1);
    EXPECT_EQ(teams.headerData(0, Qt::Horizontal).toString(), "Teams");
    EXPECT_EQ(teams.ColumnWidth(0), 259);
    EXPECT_FALSE(teams.flags(teams.index(0, 0)).testFlag(Qt::ItemIsEditable)); // no rows
    EXPECT_EQ(TDataSetModel(Data.TeamsSource).ColumnOfField(Data.FTeamID), 0);
}

// ---- the grid

TEST_F(DataAware, TypingEditsTheCellAndEnterPostsIt)
{
    AddTeams({ "Alpha", "Gamma" });
    Data.TeamsData.First();
    Data.Modified = false;
    Data.ClearChangeFlags();
    ShowGrid(Data.TeamsSource, { { "TeamValue", "Teams", 259 } });
    EXPECT_EQ(Grid->columnWidth(0), 259);
    EXPECT_EQ(Grid->currentIndex().row(), 0);

    Type("Beta");
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Edit);
    EXPECT_EQ(Data.FTeam->AsString(), "Alpha"); // written when the cell is left
    Key(Qt::Key_Return);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_EQ(Cell(0), "Beta");
    EXPECT_TRUE(Data.TeamsChanged);

    // Leaving the row posts too, and the grid and the table stay on the same row.
    Type("Bravo");
    Key(Qt::Key_Down);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(Cell(0), "Bravo");
    EXPECT_EQ(Data.TeamsData.RecNo(), 2);
    EXPECT_EQ(Grid->currentIndex().row(), 1);
    EXPECT_TRUE(Grid->hasFocus());

    // A click on another row moves the table's cursor; a move of the table moves the grid.
    const QRect first = Grid->visualRect(Grid->Model()->index(0, 0));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(Data.TeamsData.RecNo(), 1);
    Data.TeamsData.Last();
    EXPECT_EQ(Grid->currentIndex().row(), 1);
    EXPECT_TRUE(User.Prompts.Errors().empty());
}

TEST_F(DataAware, RefusedTimeKeepsTheEditorOpenWithTheMessage)
{
    CheckedTimes& times = MakeCheckedTimes({ "17:00" });
    ShowGrid(times.Source, { { "TimeValue", "Time", 160 } });

    Type("25:00");
    Key(Qt::Key_Return);
    ASSERT_EQ(User.Prompts.Errors(), std::vector<std::string>({ TimeFormatMessage }));
    ASSERT_NE(Grid->Editor(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Grid->Editor())->text(), "25:00");
    EXPECT_EQ(times.Time->AsString(), "17:00");
    EXPECT_EQ(times.Table.State(), TDataSetState::Edit);

    // Neither leaving the row nor a post from elsewhere lets it through.
    Key(Qt::Key_Down);
    EXPECT_EQ(User.Prompts.Errors().size(), 2u);
    EXPECT_NE(Grid->Editor(), nullptr);
    EXPECT_EQ(times.Table.RecordCount(), 1);
    EXPECT_THROW(times.Table.Post(), OperationCancelled);
    EXPECT_EQ(User.Prompts.Errors().size(), 3u);
    EXPECT_EQ(times.Time->AsString(), "17:00");

    // Escape gives the old value back.
    Key(Qt::Key_Escape);
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_EQ(times.Table.State(), TDataSetState::Browse);
    EXPECT_EQ(Cell(0), "17:00");

    // A time the parser reads is taken as typed.
    Type("5:00pm");
    Key(Qt::Key_Return);
    EXPECT_EQ(Cell(0), "5:00pm");
    EXPECT_EQ(User.Prompts.Errors().size(), 3u);
}

TEST_F(DataAware, NewRowsComeFromTheDownArrowAndInsertAndGoWhenUntouched)
{
    AddTeams({ "A", "B" });
    Data.TeamsData.Last();
    ShowGrid(Data.TeamsSource, { { "TeamValue", "Teams", 259 } });

    // Down on the last row appends; Down again on the untouched row adds nothing; Up drops it.
    Key(Qt::Key_Down);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Insert);
    EXPECT_EQ(Grid->Model()->rowCount(), 3);
    EXPECT_EQ(Grid->currentIndex().row(), 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(Grid->Model()->rowCount(), 3);
    Key(Qt::Key_Up);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(Grid->Model()->rowCount(), 2);
    EXPECT_EQ(Data.TeamsData.RecNo(), 2);

    // A typed new row is posted by the next Down, which starts another.
    Key(Qt::Key_Down);
    Type("C");
    Key(Qt::Key_Down);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 3);
    EXPECT_EQ(Cell(2), "C");
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Insert);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Grid->Model()->rowCount(), 3);

    // Insert puts a row before the current one; Escape takes it away again.
    Data.TeamsData.First();
    Key(Qt::Key_Insert);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Insert);
    EXPECT_EQ(Cell(0), "");
    EXPECT_EQ(Cell(1), "A");
    Type("Z");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 3);
    EXPECT_EQ(Cell(0), "A");

    // Clicking a row below an untouched new row lands on the row clicked.
    Key(Qt::Key_Insert);
    const QRect third = Grid->visualRect(Grid->Model()->index(3, 0));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(Data.TeamsData.RecordCount(), 3);
    EXPECT_EQ(Data.FTeam->AsString(), "C");
}

TEST_F(DataAware, TypingIntoAnEmptyGridStartsTheFirstRecord)
{
    ShowGrid(Data.TeamsSource, { { "TeamValue", "Teams", 259 } });
    Type("First");
    Key(Qt::Key_Return);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 1);
    EXPECT_EQ(Cell(0), "First");
}

TEST_F(DataAware, CtrlDeleteAsksBeforeDeleting)
{
    AddTeams({ "A", "B", "C" });
    Data.TeamsData.SetRecNo(2);
    ShowGrid(Data.TeamsSource);
    Grid->setCurrentIndex(Grid->Model()->index(1, 1)); // the names, not the keys

    User.Prompts.Script({ false, true });
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(User.Prompts.Warnings(), std::vector<std::string>({ "Delete record?" }));
    EXPECT_EQ(Data.TeamsData.RecordCount(), 3);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(User.Prompts.Warnings().size(), 2u);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 2);
    EXPECT_EQ(Cell(1, 1), "C");
    EXPECT_EQ(Grid->currentIndex().row(), 1);

    // From inside an editor as well; the typed text goes with the record.
    Type("Q");
    User.Prompts.Script({ true });
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Data.TeamsData.RecordCount(), 1);
    EXPECT_EQ(Cell(0, 1), "A");
}

TEST_F(DataAware, LookupColumnsChooseANameAndStoreItsKey)
{
    AddTeams({ "Ants", "Bees" });
    // A table of team keys with the team's name looked up beside each.
    TMemDataSet picks("PicksData");
    picks.SetFieldsDefinitionItems({ "TeamID;3;0;0", "TeamValue;1;20;0", "Note;1;20;0" });
    TField& teamId = picks.AddField("TeamID", ftInteger);
    TField& team
        = picks.AddLookupField("TeamValue", 40, Data.TeamsData, "TeamID", "TeamValue", "TeamID");
    team.DisplayLabel = "Team";
    picks.AddField("Note", ftString, 20);
    picks.Open();
    picks.Append();
    teamId.SetAsInteger(1);
    picks.FieldByName("Note").SetAsString("first");
    picks.Post();
    TDataSource source;
    source.DataSet = &picks;
    ShowGrid(source, { { "TeamValue", "", 170 }, { "Note", "Note", 170 } });
    Grid->SetAlwaysShowEditor(true);
    EXPECT_EQ(Grid->Model()->headerData(0, Qt::Horizontal).toString(), "Team");
    EXPECT_EQ(Cell(0, 0), "Ants");
    EXPECT_EQ(Cell(0, 1), "first");

    auto* combo = qobject_cast<QComboBox*>(Grid->Editor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), "Ants");
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(picks.State(), TDataSetState::Edit);
    Key(Qt::Key_Return);
    EXPECT_EQ(picks.State(), TDataSetState::Browse);
    EXPECT_EQ(teamId.AsInteger(), 2);
    EXPECT_EQ(Cell(0, 0), "Bees");
    Grid.reset();
}

TEST_F(DataAware, DoubleClickAndTitleClickAreSignalled)
{
    AddTeams({ "A" });
    ShowGrid(Data.TeamsSource);
    QSignalSpy doubleClicks(Grid.get(), &TDBGrid::DblClick);
    QSignalSpy titles(Grid.get(), &TDBGrid::TitleClick);
    const QRect cell = Grid->visualRect(Grid->Model()->index(0, 1));
    QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(Grid->Editor(), nullptr);
    QHeaderView* header = Grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_EQ(titles.count(), 1);
    EXPECT_EQ(titles[0][0].toInt(), 1);
}

// ---- the navigator

TEST_F(DataAware, NavigatorButtonsFollowTheTable)
{
    TDBNavigator navigator;
    navigator.SetDataSource(&Data.TeamsSource);
    auto enabled = [&] {
        std::string flags;
        for (int b = nbFirst; b <= nbCancel; ++b)
            flags += navigator.Button(static_cast<TNavigateBtn>(b))->isEnabled() ? '1' : '0';
        return flags;
    };
    // first prior next last insert delete post cancel
    EXPECT_EQ(enabled(), "00001000");
    AddTeams({ "A", "B", "C" });
    Data.TeamsData.First();
    EXPECT_EQ(enabled(), "00111100");
    Data.TeamsData.Next();
    EXPECT_EQ(enabled(), "11111100");
    Data.TeamsData.Last();
    EXPECT_EQ(enabled(), "11001100");
    Data.TeamsData.Edit();
    EXPECT_EQ(enabled(), "11001111");
    navigator.BtnClick(nbCancel);
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Browse);
    EXPECT_EQ(navigator.Button(nbFirst)->objectName(), "btnFirst");
    EXPECT_TRUE(navigator.Button(nbFirst)->autoRaise());

    // Deleting asks first, as Ctrl+Delete in the grid does; a click runs the table operation.
    User.Prompts.Script({ false, true });
    navigator.Button(nbDelete)->click();
    EXPECT_EQ(Data.TeamsData.RecordCount(), 3);
    navigator.Button(nbDelete)->click();
    EXPECT_EQ(Data.TeamsData.RecordCount(), 2);
    EXPECT_EQ(User.Prompts.Warnings(), std::vector<std::string>(2, "Delete record?"));
    navigator.SetConfirmDelete(false);
    navigator.Button(nbDelete)->click();
    EXPECT_EQ(Data.TeamsData.RecordCount(), 1);
    EXPECT_EQ(User.Prompts.Warnings().size(), 2u);
    navigator.Button(nbFirst)->click();
    EXPECT_EQ(Data.TeamsData.RecNo(), 1);
    navigator.Button(nbInsert)->click();
    EXPECT_EQ(Data.TeamsData.State(), TDataSetState::Insert);
    Data.FTeam->SetAsString("New");
    navigator.Button(nbPost)->click();
    EXPECT_EQ(Data.TeamsData.RecordCount(), 2);
    Data.TeamsData.Close();
    EXPECT_EQ(enabled(), "00000000");
    Data.TeamsData.Open();
}

TEST_F(DataAware, NavigatorPostWritesWhatTheGridEditorHolds)
{
    CheckedTimes& times = MakeCheckedTimes({ "17:00" });
    ShowGrid(times.Source);
    TDBNavigator navigator;
    navigator.SetDataSource(&times.Source);
    Grid->setCurrentIndex(Grid->Model()->index(0, 1));
    Type("18:00");
    EXPECT_TRUE(navigator.Button(nbPost)->isEnabled());
    navigator.BtnClick(nbPost);
    EXPECT_EQ(times.Time->AsString(), "18:00");
    EXPECT_EQ(Grid->Editor(), nullptr);

    Type("99:99");
    navigator.BtnClick(nbPost);
    EXPECT_EQ(User.Prompts.Errors(), std::vector<std::string>({ TimeFormatMessage }));
    EXPECT_NE(Grid->Editor(), nullptr);
    navigator.BtnClick(nbCancel);
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_EQ(Cell(0, 1), "18:00");
}

// ---- the lookup combo box

TEST_F(DataAware, LookupComboHoldsAKeyAndShowsItsName)
{
    AddTeams({ "Ants", "Bees", "Cats" });
    TDBLookupComboBox box;
    box.SetListSource(&Data.TeamsSource);
    box.SetKeyField("TeamID");
    box.SetListField("TeamValue");
    EXPECT_TRUE(VarIsNull(box.KeyValue()));
    EXPECT_EQ(box.Text(), "");

    box.SetKeyValue(2);
    EXPECT_EQ(box.Text(), "Bees");
    EXPECT_EQ(box.KeyAsInteger(), 2);
    box.SetKeyValue(-1);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.KeyAsInteger(), -1);

    // A choice of the user sets the key.
    box.SetKeyValue(1);
    QSignalSpy chosen(&box, &TDBLookupComboBox::KeyValueChanged);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(box.KeyAsInteger(), 2);

    // The names follow the table; a key whose record goes is kept but shows nothing.
    Data.TeamsData.SetRecNo(2);
    Data.TeamsData.Edit();
    Data.FTeam->SetAsString("Bats");
    Data.TeamsData.Post();
    EXPECT_EQ(box.Text(), "Bats");
    Data.TeamsData.Delete();
    // A hidden box rebuilds its items when it is read or shown, not on every change.
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.KeyAsInteger(), 2);
    EXPECT_EQ(Data.TeamsData.RecNo(), 2); // the box never moves the cursor
    AddTeams({ "Dogs" });
    box.show();
    EXPECT_EQ(box.count(), 3);
    box.hide();
}

// ---- the Qt platform

TEST(QtPlatform, BusyCursorNestsAndIgnoresAnUnmatchedEnd)
{
    QtBusyCursor cursor;
    cursor.EndBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    cursor.BeginBusy();
    cursor.BeginBusy();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    cursor.EndBusy();
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    cursor.EndBusy();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
