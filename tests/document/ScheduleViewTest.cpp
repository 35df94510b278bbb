#include "document/ScheduleView.h"

#include "base/DateFormat.h"
#include "document/ScheduleOrder.h"
#include "support/DocumentFixture.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const OrderFields[]
    = { "Status", "RoundNo", "GameNo", "Day", "Date", "Time", "Location", "HomeTeam", "AwayTeam" };
const char* const RoundOrderFields = "RoundNo;Date;IntTime";
const char* const RoundOrderName = "@ORDERBY_RoundNo_Date_IntTime";

// The schedule view against the schedule table it replaces: the same writes, orders and
// filters given to both, step by step, must show the same rows in the same order with the same
// current row. Few distinct values make many equal keys, which is where the two could part.
class ScheduleViewAgainstTable : public DocumentFixture {
protected:
    ScheduleViewAgainstTable() { Begin(); }

    // A new document and a new view, alike.
    void Begin()
    {
        Doc = std::make_unique<ScheduleDocument>(User.Ports());
        View = ScheduleView();
        Doc->ScheduleFilterTest = [this](TMemDataSet&) { return Accept(TableRow(), TableCalls); };
        TestViewWithTheFilter();
    }
    void TestViewWithTheFilter()
    {
        View.SetFilterTest([this](const ScheduleRow& row) { return Accept(row, ViewCalls); });
    }

    ScheduleRow RandomRow(int round, int game)
    {
        static const char* const statuses[] = { "", "", "!", "M", "!M" };
        static const char* const times[] = { "17:00", "18:30", "17:00", "" };
        static const char* const grounds[] = { "North", "South", "", "North" };
        static const char* const teams[] = { "Ajax", "Borussia", "Celtic", "--bye--", "Dynamo" };
        ScheduleRow row;
        row.Status = statuses[Pick(5)];
        row.RoundNo = round;
        row.GameNo = game;
        const int day = Pick(3);
        row.Date = day == 2 ? 0 : EncodeDate(2027, 3, 6) + 7 * Pick(3) + day;
        row.Day = row.Date == 0 ? std::string() : std::string(day == 0 ? "Sat" : "Sun");
        row.Time = times[Pick(4)];
        row.Location = grounds[Pick(4)];
        row.HomeTeam = teams[Pick(5)];
        row.AwayTeam = teams[Pick(5)];
        return row;
    }

    // ---- both sides
    void Fill(int rounds, int games)
    {
        TMemDataSet& table = Doc->ScheduleData;
        table.EmptyTable();
        View.Clear();
        for (int r = 1; r <= rounds; ++r)
            for (int g = 1; g <= games; ++g) {
                const ScheduleRow row = RandomRow(r, g);
                table.Append();
                Write(row);
                table.Post();
                View.Append(row);
            }
    }
    void Order(const std::string& fields)
    {
        Doc->ScheduleData.SetOrderBy(fields);
        View.SetOrderBy(fields);
    }
    void Filter(bool on)
    {
        TableCalls = ViewCalls = 0;
        Doc->ScheduleData.SetFiltered(on);
        View.SetFiltered(on);
    }
    void Current(int row)
    {
        Doc->ScheduleData.SetRecNo(row + 1);
        View.SetCurrent(row);
    }
    // The current row modified as the modify dialog does.
    void ModifyCurrent()
    {
        TMemDataSet& table = Doc->ScheduleData;
        if (table.RecordCount() == 0)
            return;
        ScheduleRow row = RandomRow(TableRow().RoundNo, TableRow().GameNo);
        if (Pick(2) == 0)
            row.Status = "M";
        const int at = View.Current();
        table.Edit();
        Write(row);
        table.Post();
        View.Replace(at, row);
    }
    // Every row written again in the order written, as the grid's refresh does.
    void Refresh()
    {
        TMemDataSet& table = Doc->ScheduleData;
        const std::string order = table.OrderBy();
        const bool filtered = table.Filtered();
        Filter(false);
        Order("");
        table.First();
        for (int i = 0; i < View.StoredCount(); ++i) {
            ScheduleRow row = View.StoredRow(i);
            if (Pick(3) == 0)
                row.Location = Pick(2) == 0 ? "North" : "South";
            if (Pick(4) == 0)
                row.Time = Pick(2) == 0 ? "17:00" : "18:30";
            table.Edit();
            Write(row);
            table.Post();
            table.Next();
            View.ReplaceStored(i, row);
        }
        Order(order);
        Filter(filtered);
        table.First();
        if (View.Count() > 0)
            View.SetCurrent(0);
    }

    // The table's rows as "round.game" and its current row, and the view's.
    std::string TableRows()
    {
        TMemDataSet& table = Doc->ScheduleData;
        std::string rows;
        for (int row = 1; row <= table.RecordCount(); ++row) {
            rows += table.DisplayTextAt(row, *Doc->SchedRoundNo);
            rows += '.';
            rows += table.DisplayTextAt(row, *Doc->SchedGameNo);
            rows += ' ';
        }
        rows += "at ";
        rows += std::to_string(table.RecordCount() == 0 ? -1 : table.RecNo() - 1);
        return rows;
    }
    std::string ViewRows()
    {
        std::string rows;
        for (int row = 0; row < View.Count(); ++row) {
            rows += std::to_string(View[row].RoundNo);
            rows += '.';
            rows += std::to_string(View[row].GameNo);
            rows += ' ';
        }
        rows += "at ";
        rows += std::to_string(View.Current());
        return rows;
    }

    int Pick(int count) { return static_cast<int>(Random() % static_cast<unsigned>(count)); }

    std::unique_ptr<ScheduleDocument> Doc;
    std::mt19937 Random { 7 };
    ScheduleView View;
    int TableCalls = 0;
    int ViewCalls = 0;
    std::string Team = "Ajax";

private:
    void Write(const ScheduleRow& row)
    {
        Doc->SchedStatus->SetAsString(row.Status);
        Doc->SchedRoundNo->SetAsInteger(row.RoundNo);
        Doc->SchedGameNo->SetAsInteger(row.GameNo);
        Doc->SchedDay->SetAsString(row.Day);
        Doc->SchedDate->SetAsDateTime(row.Date);
        Doc->SchedTime->SetAsString(row.Time);
        Doc->SchedLocation->SetAsString(row.Location);
        Doc->SchedHomeTeam->SetAsString(row.HomeTeam);
        Doc->SchedAwayTeam->SetAsString(row.AwayTeam);
    }
    ScheduleRow TableRow()
    {
        ScheduleRow row;
        row.Status = Doc->SchedStatus->AsString();
        row.RoundNo = Doc->SchedRoundNo->AsInteger();
        row.GameNo = Doc->SchedGameNo->AsInteger();
        row.HomeTeam = Doc->SchedHomeTeam->AsString();
        row.AwayTeam = Doc->SchedAwayTeam->AsString();
        return row;
    }
    // A team's games, and every third row tested: the calls must come in the same order.
    bool Accept(const ScheduleRow& row, int& calls)
    {
        return row.HomeTeam == Team || row.AwayTeam == Team || ++calls % 3 == 0;
    }
};

} // namespace

TEST_F(ScheduleViewAgainstTable, ShowsTheTablesRowsThroughAnyHistoryOfWritesOrdersAndFilters)
{
    for (int run = 0; run < 40; ++run) {
        Begin();
        // Half the runs make the round order first, over no rows, as the first generation does.
        if (run % 2 == 0) {
            Doc->ScheduleData.AddIndex(RoundOrderName, RoundOrderFields, false, false);
            View.AddOrder(RoundOrderName, RoundOrderFields);
        }
        Fill(2 + Pick(8), 1 + Pick(4));
        ASSERT_EQ(ViewRows(), TableRows()) << "run " << run << " filled";
        for (int step = 0; step < 60; ++step) {
            std::string what;
            switch (Pick(8)) {
            case 0:
            case 1:
            case 2: {
                const char* field = OrderFields[Pick(9)];
                what = field;
                Order(Pick(6) == 0 ? std::string() : ScheduleOrderForField(field));
                break;
            }
            case 3:
                what = "modify";
                ModifyCurrent();
                break;
            case 4:
                what = "current";
                if (View.Count() > 0)
                    Current(Pick(View.Count()));
                break;
            case 5:
                what = "filter";
                Team = Pick(2) == 0 ? "Ajax" : "Celtic";
                Filter(!Doc->ScheduleData.Filtered());
                break;
            case 6:
                what = "refresh";
                Refresh();
                break;
            case 7:
                what = "fill";
                Fill(2 + Pick(8), 1 + Pick(4));
                break;
            }
            ASSERT_EQ(ViewRows(), TableRows()) << "run " << run << " step " << step << " " << what;
        }
    }
}
