/*
 * Tests the schedule table model against a fixture document holding three games, one per round, at
 * the North, South and North grounds. The fixture picks five columns, makes the first game current
 * and has the model show it. Each test then changes the document directly and checks what the
 * model reports: headers, cell text and alignment, tool tips and backgrounds for double bookings,
 * clashes and blackout days, and the exact signals that row changes and batches send. In the last
 * test a QAbstractItemModelTester and signal spies watch the model, and the log of its messages
 * must stay empty.
 */
#include "ModelTesterLog.h"

#include "document/GameStore.h"
#include "support/DocumentFixture.h"
#include "ui/ScheduleModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tallivoranda::ui;

namespace {

class ScheduleModelTest : public DocumentFixture {
protected:
    ScheduleModelTest()
    {
        using enum ScheduleField;
        // Column 1 is RoundNo, 2 is Date, 3 is Location and 4 is HomeTeam; Time is left out, so
        // ColumnOfField(Time) gives -1.
        Model.SetColumns({ Status, RoundNo, Date, Location, HomeTeam });
        for (const auto& [round, ground, home] : { std::tuple(1, "North", "Ajax"),
                 std::tuple(2, "South", "Celtic"), std::tuple(3, "North", "Dynamo") })
            Data.Schedule.Append(Game(round, ground, home));
        Data.Schedule.SetCurrent(0);
        // The vertical header's pointer moves to a new current row only after ShowCurrentRow, so
        // every SetCurrent here is followed by it.
        Model.ShowCurrentRow();
    }

    static ScheduleRow Game(int round, const char* ground, const char* home)
    {
        ScheduleRow row;
        row.RoundNo = round;
        // Each game is game 1 of its round, so Data.Games(round, 1) lines up with schedule row
        // round - 1.
        row.GameNo = 1;
        // Rounds fall a week apart: round 2 is 14 days after 6 Mar 2027, the "20 Mar 2027"
        // expected in row 1's Date cell.
        row.Date = EncodeDate(2027, 3, 6) + 7 * round;
        row.Location = ground;
        row.HomeTeam = home;
        return row;
    }
    QString Cell(int row, int column) const { return Model.index(row, column).data().toString(); }

    ScheduleModel Model { Data };
};

} // namespace

TEST_F(ScheduleModelTest, ShowsTheColumnsTitledAlignedAndMarked)
{
    ASSERT_EQ(Model.rowCount(), 3);
    ASSERT_EQ(Model.columnCount(), 5);
    Data.ScheduleColumnOf(ScheduleField::HomeTeam).Label = "Hosts";
    EXPECT_EQ(Model.headerData(1, Qt::Horizontal).toString(), "Round");
    EXPECT_EQ(Model.headerData(4, Qt::Horizontal).toString(), "Hosts");
    EXPECT_EQ(Cell(1, 1), "2");
    EXPECT_EQ(Cell(1, 2), "20 Mar 2027");
    EXPECT_EQ(Model.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(Model.index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
        Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(Model.ColumnOfField(ScheduleField::Time), -1);

    // The pointer follows the current row; a double-booked game's ground is marked.
    EXPECT_FALSE(Model.headerData(0, Qt::Vertical).toString().isEmpty());
    Data.Schedule.SetCurrent(2);
    Model.ShowCurrentRow();
    EXPECT_TRUE(Model.headerData(0, Qt::Vertical).toString().isEmpty());
    EXPECT_FALSE(Model.headerData(2, Qt::Vertical).toString().isEmpty());
    // The games table is sized so that Games(2, 1) exists; it belongs to row 1 (round 2), so only
    // that row's Location cell is marked. The Clear below keeps it from reaching the clash checks.
    Data.Games.TeamCount = 2;
    Data.Games.GamesPerRound = 1;
    Data.Games.RoundCount = 3;
    Data.Games(2, 1).DoubleBooked = true;
    EXPECT_EQ(Model.index(1, 3).data(Qt::ToolTipRole).toString(), DoubleBookedTip);
    EXPECT_TRUE(Model.index(1, 3).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(Model.index(1, 4).data(Qt::ToolTipRole).isValid());
    EXPECT_FALSE(Model.index(0, 3).data(Qt::ToolTipRole).isValid());
    Data.Games.Clear();

    // A clashing game's status ("!" before any other mark) is marked apart.
    for (const auto& [status, marked] : { std::pair("!", true), std::pair("!M", true),
             std::pair("M", false), std::pair("", false) }) {
        // The row is copied, changed and written back through Replace, so the model hears of each
        // status; "M" alone or an empty status stays unmarked.
        ScheduleRow row = Data.Schedule[0];
        row.Status = status;
        Data.Schedule.Replace(0, row);
        EXPECT_EQ(Model.index(0, 0).data(Qt::ToolTipRole).toString(),
            marked ? QString::fromUtf8(ClashTip) : QString())
            << status;
        EXPECT_EQ(Model.index(0, 0).data(Qt::BackgroundRole).isValid(), marked) << status;
    }
}

// A game on a blacked-out day has its Date cell marked, with a line for each reason; the
// displayed text is unchanged and the other cells stay unmarked.
TEST_F(ScheduleModelTest, MarksTheDateOfAGameOnABlackoutDay)
{
    AddTeams({ "Ajax", "Celtic" });
    AddLocations({ "North" });
    Data.Games.TeamCount = 2;
    Data.Games.GamesPerRound = 1;
    Data.Games.RoundCount = 3;
    for (int round = 1; round <= 3; ++round) {
        // One game a round between teams 1 and 2, dated as its schedule row and played at location
        // 1, so that the team and ground blackouts can match it.
        GameStore::InitGame(Data.Games(round, 1), 1, 2);
        Data.Games(round, 1).Date = Data.Schedule[round - 1].Date;
        Data.Games(round, 1).Location = 1;
    }
    const DateTime second = Data.Schedule[1].Date;
    const DateTime third = Data.Schedule[2].Date;
    Data.AppendBlackout({ BlackoutSubject::Team, 2, second, second });
    Data.AppendBlackout({ BlackoutSubject::Team, 1, third, third });
    // The closure runs from the day before the third game through its day. Row 2 therefore gets
    // two lines, Ajax's blackout then North's closure, while row 1 gets only Celtic's.
    Data.AppendBlackout({ BlackoutSubject::Location, 1, third - 1, third });

    struct Case {
        int row;
        QString tip;
    };
    const Case cases[] = {
        { 0, QString() },
        { 1, QStringLiteral("Blackout: Celtic cannot play") },
        { 2, QStringLiteral("Blackout: Ajax cannot play\nClosed: North") },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Model.index(c.row, 2).data(Qt::ToolTipRole).toString(), c.tip) << c.row;
        EXPECT_EQ(Model.index(c.row, 2).data(Qt::BackgroundRole).isValid(), !c.tip.isEmpty());
        EXPECT_FALSE(Model.index(c.row, 3).data(Qt::ToolTipRole).isValid()) << c.row;
    }
    EXPECT_EQ(Cell(1, 2), "20 Mar 2027");
    Data.Games.Clear();
}

// A rewritten row moves to its place in the order, or leaves a filtered view, as one exact
// change; a batch of changes is one reset.
TEST_F(ScheduleModelTest, RelaysEachChangeOfTheRowsExactly)
{
    const ModelTesterLog log;
    QAbstractItemModelTester tester(
        &Model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy moved(&Model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&Model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&Model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&Model, &QAbstractItemModel::modelReset);

    // Changing the order is one reset; the rows become North, North, South, which puts South in
    // row 2.
    Data.Schedule.SetOrderBy("Location;Date;IntTime");
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(Cell(2, 3), "South");
    // West sorts after South, so the rewritten row is one move plus one dataChanged, and the
    // current game goes with it to row 2.
    Data.Schedule.Replace(0, Game(1, "West", "Ajax")); // North, North, South: to the end
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Cell(2, 3), "West");
    EXPECT_EQ(Data.Schedule.Current(), 2);

    Data.ScheduleFilterTest = [](const ScheduleRow& row) { return row.HomeTeam != "Celtic"; };
    Data.Schedule.SetFiltered(true);
    ASSERT_EQ(Model.rowCount(), 2);
    // A row whose keys stay where they are stays shown, as the filter is not asked again.
    Data.Schedule.Replace(0, Game(3, "North", "Celtic"));
    EXPECT_EQ(Model.rowCount(), 2);
    // East changes the row's keys, so the filter is asked again and the Celtic row is removed.
    Data.Schedule.Replace(0, Game(3, "East", "Celtic"));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(Model.rowCount(), 1);

    const qsizetype resets = reset.count();
    {
        // The batch holds the model's signals until it is destroyed at the end of the block, where
        // the three changes come as one reset.
        const ScheduleView::Batch batch(Data.Schedule);
        Data.Schedule.SetFiltered(false);
        Data.Schedule.Clear();
        Data.Schedule.Append(Game(1, "North", "Ajax"));
    }
    EXPECT_EQ(reset.count(), resets + 1);
    EXPECT_EQ(Model.rowCount(), 1);
    EXPECT_TRUE(log.Messages().isEmpty()) << log.Messages().join('\n').toStdString();
}
