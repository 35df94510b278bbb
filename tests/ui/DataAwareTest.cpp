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

// A small detail table of the test's own for the grids, the navigator and the lookup boxes: an
// autoinc key and a name of 40 characters, its errors shown through the document's prompt.
struct NameTable {
    TMemDataSet Table { "Names" };
    TField* ID = nullptr;
    TField* Name = nullptr;
    TDataSource Source;
    // Set by every post.
    bool Posted = false;

    explicit NameTable(ScheduleDocument& data)
    {
        Table.SetFieldsDefinitionItems({ "TeamID;14;0;0", "TeamValue;1;40;0" });
        ID = &Table.AddField("TeamID", ftAutoInc);
        Name = &Table.AddField("TeamValue", ftString, 40);
        Table.Open();
        Table.ErrorPrompt = &data.Ports().Prompt;
        Table.AfterPost = [this](TMemDataSet&) { Posted = true; };
        Source.DataSet = &Table;
    }
};

} // namespace

class DataAware : public DocumentFixture {
protected:
    // Go after the grid that shows them.
    NameTable Names { Data };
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

    void AddNames(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            Names.Table.Append();
            Names.Name->SetAsString(name);
            Names.Table.Post();
        }
    }

    QString Cell(int row, int column = 0) const
    {
        return Grid->Model()->index(row, column).data().toString();
    }
};

// ---- the model

TEST_F(DataAware, ModelMapsEachNotificationToOneModelChange)
{
    AddNames({ "A", "B", "C" });
    TDataSetModel model(Names.Source);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy current(&model, &TDataSetModel::CurrentRowChanged);
    const int teamColumn = model.ColumnOfField(Names.Name);
    ASSERT_GE(teamColumn, 0);
    const auto rowsOf = [](const QSignalSpy& spy) {
        std::vector<int> rows;
        for (const QList<QVariant>& signal : spy)
            rows.push_back(signal[1].toInt());
        return rows;
    };

    // A field change is that one cell; the post is that row, in place.
    Names.Table.SetRecNo(2);
    Names.Table.Edit();
    changed.clear();
    Names.Name->SetAsString("Bee");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, teamColumn));
    EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, teamColumn));
    EXPECT_EQ(model.index(1, teamColumn).data().toString(), "Bee");
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "I");
    changed.clear();
    Names.Table.Post();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 0));

    // A new row is inserted where it shows and goes again; a deleted row goes.
    Names.Table.Insert();
    EXPECT_EQ(rowsOf(inserted), std::vector<int>({ 1 }));
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "*");
    EXPECT_EQ(model.index(2, teamColumn).data().toString(), "Bee");
    Names.Table.Cancel();
    Names.Table.Last();
    Names.Table.Delete();
    EXPECT_EQ(rowsOf(removed), std::vector<int>({ 1, 2 }));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(current.last()[0].toInt(), 1);

    // Under an order a posted record moves to its place.
    Names.Table.SetOrderBy("TeamValue");
    EXPECT_EQ(resets.count(), 1);
    Names.Table.First();
    Names.Table.Edit();
    Names.Name->SetAsString("Z");
    Names.Table.Post();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][1].toInt(), 0);
    EXPECT_EQ(moved[0][4].toInt(), 2); // before row 2 as counted before the move
    EXPECT_EQ(model.index(1, teamColumn).data().toString(), "Z");
    EXPECT_EQ(current.last()[0].toInt(), 1);

    // A scroll only moves the current row.
    resets.clear();
    current.clear();
    Names.Table.First();
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current[0][0].toInt(), 0);

    // A bulk refill between DisableControls and EnableControls is one reset.
    inserted.clear();
    Names.Table.DisableControls();
    for (int i = 0; i < 20; ++i)
        AddNames({ "X" });
    Names.Table.EnableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 22);
    Names.Table.EmptyTable();
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(inserted.count(), 0);

    // Closing empties the model.
    AddNames({ "A" });
    Names.Table.Close();
    EXPECT_EQ(model.rowCount(), 0);
    Names.Table.Open();
    EXPECT_EQ(model.rowCount(), 1);
}

// Qt's model tester watches the grid's model through editing, appending, inserting, deleting,
// sorting and filtering; only the order and the filter reset the model.
TEST_F(DataAware, TheGridsModelPassesTheModelTesterThroughTheEditCycle)
{
    ModelTesterLog log;
    AddNames({ "Delta", "Alpha", "Charlie" });
    Names.Table.First();
    ShowGrid(Names.Source, { { "TeamValue", "Teams", 259 } });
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
        = [&] { return Grid->currentIndex().row() == Names.Table.RecNo() - 1; };

    Type("Bravo");
    Key(Qt::Key_Return);
    Names.Table.Last();
    Key(Qt::Key_Down);
    Type("Echo");
    Key(Qt::Key_Down);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Insert);
    Key(Qt::Key_Escape);
    Names.Table.SetRecNo(2);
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
    Names.Table.SetOrderBy("TeamValue");
    EXPECT_EQ(rows(), QStringList({ "Alpha", "Bravo", "Charlie", "Echo" }));
    Names.Table.First();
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
    Names.Table.OnFilterRecord
        = [this](TMemDataSet&, bool& accept) { accept = !Names.Name->AsString().starts_with("x"); };
    Names.Table.SetFiltered(true);
    Names.Table.SetRecNo(2);
    Type("xBravo");
    Key(Qt::Key_Return);
    EXPECT_EQ(rows(), QStringList({ "Able", "Charlie", "Delta", "Echo" }));
    EXPECT_TRUE(followsTheTable());
    EXPECT_EQ(resets.count(), 2);
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}

TEST_F(DataAware, DisabledSourceIsFollowedAgainWithOneResetOnceEnabled)
{
    AddNames({ "A" });
    ShowGrid(Names.Source);
    TDataSetModel& model = *Grid->Model();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    {
        DetachedGrid detached(Names.Source);
        EXPECT_FALSE(Grid->isEnabled());
        {
            DetachedGrid nested(Names.Source);
        }
        EXPECT_FALSE(Names.Source.Enabled());
        AddNames({ "B", "C" });
        Names.Table.First();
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
        DetachedGrid detached(Names.Source);
        throw OperationCancelled();
    } catch (const OperationCancelled&) {
    }
    EXPECT_TRUE(Names.Source.Enabled());
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(Grid->isEnabled());
}

TEST_F(DataAware, ModelShowsConfiguredColumnsOnly)
{
    // Configured columns: own titles and widths, fields left out are hidden.
    TDataSetModel teams(Names.Source);
    teams.SetColumns({ { "TeamValue", "Teams", 259 } });
    EXPECT_EQ(teams.columnCount(), 1);
    EXPECT_EQ(teams.headerData(0, Qt::Horizontal).toString(), "Teams");
    EXPECT_EQ(teams.ColumnWidth(0), 259);
    EXPECT_FALSE(teams.flags(teams.index(0, 0)).testFlag(Qt::ItemIsEditable)); // no rows
    EXPECT_EQ(TDataSetModel(Names.Source).ColumnOfField(Names.ID), 0);
}

// ---- the grid

TEST_F(DataAware, TypingEditsTheCellAndEnterPostsIt)
{
    AddNames({ "Alpha", "Gamma" });
    Names.Table.First();
    Names.Posted = false;
    ShowGrid(Names.Source, { { "TeamValue", "Teams", 259 } });
    EXPECT_EQ(Grid->columnWidth(0), 259);
    EXPECT_EQ(Grid->currentIndex().row(), 0);

    Type("Beta");
    EXPECT_EQ(Names.Table.State(), TDataSetState::Edit);
    EXPECT_EQ(Names.Name->AsString(), "Alpha"); // written when the cell is left
    Key(Qt::Key_Return);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Browse);
    EXPECT_EQ(Grid->Editor(), nullptr);
    EXPECT_EQ(Cell(0), "Beta");
    EXPECT_TRUE(Names.Posted);

    // Leaving the row posts too, and the grid and the table stay on the same row.
    Type("Bravo");
    Key(Qt::Key_Down);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Browse);
    EXPECT_EQ(Cell(0), "Bravo");
    EXPECT_EQ(Names.Table.RecNo(), 2);
    EXPECT_EQ(Grid->currentIndex().row(), 1);
    EXPECT_TRUE(Grid->hasFocus());

    // A click on another row moves the table's cursor; a move of the table moves the grid.
    const QRect first = Grid->visualRect(Grid->Model()->index(0, 0));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(Names.Table.RecNo(), 1);
    Names.Table.Last();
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
    AddNames({ "A", "B" });
    Names.Table.Last();
    ShowGrid(Names.Source, { { "TeamValue", "Teams", 259 } });

    // Down on the last row appends; Down again on the untouched row adds nothing; Up drops it.
    Key(Qt::Key_Down);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Insert);
    EXPECT_EQ(Grid->Model()->rowCount(), 3);
    EXPECT_EQ(Grid->currentIndex().row(), 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(Grid->Model()->rowCount(), 3);
    Key(Qt::Key_Up);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Browse);
    EXPECT_EQ(Grid->Model()->rowCount(), 2);
    EXPECT_EQ(Names.Table.RecNo(), 2);

    // A typed new row is posted by the next Down, which starts another.
    Key(Qt::Key_Down);
    Type("C");
    Key(Qt::Key_Down);
    EXPECT_EQ(Names.Table.RecordCount(), 3);
    EXPECT_EQ(Cell(2), "C");
    EXPECT_EQ(Names.Table.State(), TDataSetState::Insert);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Grid->Model()->rowCount(), 3);

    // Insert puts a row before the current one; Escape takes it away again.
    Names.Table.First();
    Key(Qt::Key_Insert);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Insert);
    EXPECT_EQ(Cell(0), "");
    EXPECT_EQ(Cell(1), "A");
    Type("Z");
    Key(Qt::Key_Escape);
    EXPECT_EQ(Names.Table.RecordCount(), 3);
    EXPECT_EQ(Cell(0), "A");

    // Clicking a row below an untouched new row lands on the row clicked.
    Key(Qt::Key_Insert);
    const QRect third = Grid->visualRect(Grid->Model()->index(3, 0));
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(Names.Table.RecordCount(), 3);
    EXPECT_EQ(Names.Name->AsString(), "C");
}

TEST_F(DataAware, TypingIntoAnEmptyGridStartsTheFirstRecord)
{
    ShowGrid(Names.Source, { { "TeamValue", "Teams", 259 } });
    Type("First");
    Key(Qt::Key_Return);
    EXPECT_EQ(Names.Table.RecordCount(), 1);
    EXPECT_EQ(Cell(0), "First");
}

TEST_F(DataAware, CtrlDeleteAsksBeforeDeleting)
{
    AddNames({ "A", "B", "C" });
    Names.Table.SetRecNo(2);
    ShowGrid(Names.Source);
    Grid->setCurrentIndex(Grid->Model()->index(1, 1)); // the names, not the keys

    User.Prompts.Script({ false, true });
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(User.Prompts.Warnings(), std::vector<std::string>({ "Delete record?" }));
    EXPECT_EQ(Names.Table.RecordCount(), 3);
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(User.Prompts.Warnings().size(), 2u);
    EXPECT_EQ(Names.Table.RecordCount(), 2);
    EXPECT_EQ(Cell(1, 1), "C");
    EXPECT_EQ(Grid->currentIndex().row(), 1);

    // From inside an editor as well; the typed text goes with the record.
    Type("Q");
    User.Prompts.Script({ true });
    Key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Names.Table.RecordCount(), 1);
    EXPECT_EQ(Cell(0, 1), "A");
}

TEST_F(DataAware, LookupColumnsChooseANameAndStoreItsKey)
{
    AddNames({ "Ants", "Bees" });
    // A table of team keys with the team's name looked up beside each.
    TMemDataSet picks("PicksData");
    picks.SetFieldsDefinitionItems({ "TeamID;3;0;0", "TeamValue;1;20;0", "Note;1;20;0" });
    TField& teamId = picks.AddField("TeamID", ftInteger);
    TField& team
        = picks.AddLookupField("TeamValue", 40, Names.Table, "TeamID", "TeamValue", "TeamID");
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
    AddNames({ "A" });
    ShowGrid(Names.Source);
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
    navigator.SetDataSource(&Names.Source);
    auto enabled = [&] {
        std::string flags;
        for (int b = nbFirst; b <= nbCancel; ++b)
            flags += navigator.Button(static_cast<TNavigateBtn>(b))->isEnabled() ? '1' : '0';
        return flags;
    };
    // first prior next last insert delete post cancel
    EXPECT_EQ(enabled(), "00001000");
    AddNames({ "A", "B", "C" });
    Names.Table.First();
    EXPECT_EQ(enabled(), "00111100");
    Names.Table.Next();
    EXPECT_EQ(enabled(), "11111100");
    Names.Table.Last();
    EXPECT_EQ(enabled(), "11001100");
    Names.Table.Edit();
    EXPECT_EQ(enabled(), "11001111");
    navigator.BtnClick(nbCancel);
    EXPECT_EQ(Names.Table.State(), TDataSetState::Browse);
    EXPECT_EQ(navigator.Button(nbFirst)->objectName(), "btnFirst");
    EXPECT_TRUE(navigator.Button(nbFirst)->autoRaise());

    // Deleting asks first, as Ctrl+Delete in the grid does; a click runs the table operation.
    User.Prompts.Script({ false, true });
    navigator.Button(nbDelete)->click();
    EXPECT_EQ(Names.Table.RecordCount(), 3);
    navigator.Button(nbDelete)->click();
    EXPECT_EQ(Names.Table.RecordCount(), 2);
    EXPECT_EQ(User.Prompts.Warnings(), std::vector<std::string>(2, "Delete record?"));
    navigator.SetConfirmDelete(false);
    navigator.Button(nbDelete)->click();
    EXPECT_EQ(Names.Table.RecordCount(), 1);
    EXPECT_EQ(User.Prompts.Warnings().size(), 2u);
    navigator.Button(nbFirst)->click();
    EXPECT_EQ(Names.Table.RecNo(), 1);
    navigator.Button(nbInsert)->click();
    EXPECT_EQ(Names.Table.State(), TDataSetState::Insert);
    Names.Name->SetAsString("New");
    navigator.Button(nbPost)->click();
    EXPECT_EQ(Names.Table.RecordCount(), 2);
    Names.Table.Close();
    EXPECT_EQ(enabled(), "00000000");
    Names.Table.Open();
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
    AddNames({ "Ants", "Bees", "Cats" });
    TDBLookupComboBox box;
    box.SetListSource(&Names.Source);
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
    Names.Table.SetRecNo(2);
    Names.Table.Edit();
    Names.Name->SetAsString("Bats");
    Names.Table.Post();
    EXPECT_EQ(box.Text(), "Bats");
    Names.Table.Delete();
    // A hidden box rebuilds its items when it is read or shown, not on every change.
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.KeyAsInteger(), 2);
    EXPECT_EQ(Names.Table.RecNo(), 2); // the box never moves the cursor
    AddNames({ "Dogs" });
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
