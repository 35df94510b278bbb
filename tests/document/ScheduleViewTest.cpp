/*
 * Tests ScheduleView, a row list with orders, a filter and a current row, by driving it through
 * seeded random histories and through one scripted sequence. One test folds the shown rows and the
 * current row after each step into a chained hash and compares it with a recorded value per
 * history. Another records the before and after notices a listener gets. The last keeps a mirror
 * built only from notices in step with the view, and checks that a descending order turns the runs
 * of equal keys round. The fixture's helpers share one random stream, so the order of every draw
 * fixes what the histories contain.
 */
#include "document/ScheduleView.h"

#include "base/DateTime.h"
#include "document/ScheduleOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace tallivoranda::base;
using namespace tallivoranda::document;

namespace {

// The fields an order is drawn from in the random histories; Pick(9) indexes all nine.
const char* const OrderFields[]
    = { "Status", "RoundNo", "GameNo", "Day", "Date", "Time", "Location", "HomeTeam", "AwayTeam" };
// A round order, registered by name with its semicolon field list before any rows exist, in half
// of the histories.
const char* const RoundOrderFields = "RoundNo;Date;IntTime";
const char* const RoundOrderName = "@ORDERBY_RoundNo_Date_IntTime";

// Random histories of writes, orders, filters and current rows over rows with few distinct
// values, so that equal keys abound: where the grid's orders could part from what they always
// showed. The expected rows of every step were recorded from the grid's earlier table, which
// kept its orders by the same rules, as one hash per history.
class ScheduleViewHistories : public ::testing::Test {
protected:
    ScheduleViewHistories() { Begin(); }

    // Starts a history over with a fresh view and filter test; the random stream is not reset, so
    // each history continues from where the last one left it.
    void Begin()
    {
        View = ScheduleView();
        // A row passes when Team plays in it. Otherwise Calls counts it and every third such row
        // passes too, since || stops before ++Calls once a team matches. Team and Calls are read
        // through this at each call, so changing Team changes what a later filtering keeps.
        View.SetFilterTest([this](const ScheduleRow& row) {
            return row.HomeTeam == Team || row.AwayTeam == Team || ++Calls % 3 == 0;
        });
    }

    ScheduleRow RandomRow(int round, int game)
    {
        // Repeated entries make some values likelier and leave few distinct ones, so sort keys
        // often tie.
        static const char* const statuses[] = { "", "", "!", "M", "!M" };
        static const char* const times[] = { "17:00", "18:30", "17:00", "" };
        static const char* const grounds[] = { "North", "South", "", "North" };
        static const char* const teams[] = { "Ajax", "Borussia", "Celtic", "--bye--", "Dynamo" };
        ScheduleRow row;
        row.Status = statuses[Pick(5)];
        row.RoundNo = round;
        row.GameNo = game;
        // Offset 0 names the day Sat, offset 1 Sun, and 2 leaves the row without a date. The week
        // Pick in the ternary is drawn only when there is a date, adding 0, 7 or 14 days, so
        // dateless rows consume one draw fewer.
        const int day = Pick(3);
        row.Date = day == 2 ? 0 : EncodeDate(2027, 3, 6) + 7 * Pick(3) + day;
        row.Day = row.Date == 0 ? std::string() : std::string(day == 0 ? "Sat" : "Sun");
        row.Time = times[Pick(4)];
        row.Location = grounds[Pick(4)];
        row.HomeTeam = teams[Pick(5)];
        row.AwayTeam = teams[Pick(5)];
        return row;
    }

    // Replaces all rows with rounds times games new ones appended round by round: Fill(3, 2)
    // writes 1.1 1.2 2.1 2.2 3.1 3.2. The histories use 2 to 9 rounds of 1 to 4 games.
    void Fill(int rounds, int games)
    {
        View.Clear();
        for (int r = 1; r <= rounds; ++r)
            for (int g = 1; g <= games; ++g)
                View.Append(RandomRow(r, g));
    }
    void Filter(bool on)
    {
        // Calls restarts from zero each time filtering is set, so the every-third rule admits the
        // same rows for the same stored rows and Team.
        Calls = 0;
        View.SetFiltered(on);
    }
    // The current row modified as the modify dialog does.
    void ModifyCurrent()
    {
        // Returns before View.Current() would index an empty view.
        if (View.Count() == 0)
            return;
        const ScheduleRow& current = View[View.Current()];
        // Keeping the round and game keeps the row findable under the same pair, while its other
        // fields, and so its place in the order, may change.
        ScheduleRow row = RandomRow(current.RoundNo, current.GameNo);
        if (Pick(2) == 0)
            row.Status = "M";
        View.Replace(View.Current(), row);
    }
    // Every row written again in the order written, as the grid's refresh does.
    void Refresh()
    {
        // Order and filter are saved and dropped first so that StoredRow and ReplaceStored walk
        // the stored rows in written order. Both are restored afterwards and the current row is
        // set back to the first.
        const std::string order = View.OrderBy();
        const bool filtered = View.Filtered();
        Filter(false);
        View.SetOrderBy("");
        for (int i = 0; i < View.StoredCount(); ++i) {
            ScheduleRow row = View.StoredRow(i);
            // Only Location and Time are redrawn, to common values, so rows ordered by those
            // fields can change places.
            if (Pick(3) == 0)
                row.Location = Pick(2) == 0 ? "North" : "South";
            if (Pick(4) == 0)
                row.Time = Pick(2) == 0 ? "17:00" : "18:30";
            View.ReplaceStored(i, row);
        }
        View.SetOrderBy(order);
        Filter(filtered);
        if (View.Count() > 0)
            View.SetCurrent(0);
    }

    // The view's rows as "round.game" and its current row.
    std::string Rows()
    {
        // Two rows shown with the second one current give "1.1 2.1 at 1".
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
    // Folds each byte in by xor, then a multiply by the 64-bit FNV prime, so all of a history's
    // strings chain into one value from the basis set in the test.
    static uint64_t Fnv(uint64_t hash, const std::string& text)
    {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
        return hash;
    }

    // Every random choice comes from this one stream seeded with 7, so adding, removing or
    // reordering any Pick changes all later draws and the recorded hashes with them.
    int Pick(int count) { return static_cast<int>(Random() % static_cast<unsigned>(count)); }

    std::mt19937 Random { 7 };
    ScheduleView View;
    // Rows the filter test has seen without Team since filtering was last set.
    int Calls = 0;
    // The team the filter keeps; histories switch it between Ajax and Celtic before toggling the
    // filter.
    std::string Team = "Ajax";
};

} // namespace

TEST_F(ScheduleViewHistories, ShowTheRowsTheGridAlwaysShowed)
{
    // One hash per history, indexed by run.
    const uint64_t expected[] = {
        8044201307873977289ull,
        3925112328005361377ull,
        14906369330211994102ull,
        6587751776789629394ull,
        11859238527581813132ull,
        13482959281143387510ull,
        17957463296287863953ull,
        3678156689033171732ull,
        18404586245286977578ull,
        13956517736146545992ull,
        11457500848241802857ull,
        16013857903941246459ull,
        8284106062931208983ull,
        6494024403217010304ull,
        6720049332125097755ull,
        12958708929146234234ull,
        10549675249413483018ull,
        8226283740895018091ull,
        8599432538726776710ull,
        11523825832850446993ull,
        16124701781228319772ull,
        6696945889580541718ull,
        7698602831489331229ull,
        17052593076712544792ull,
        13801612423728395695ull,
        15071147057278912712ull,
        11385040882167123870ull,
        2855061469191884709ull,
        10616471228380361130ull,
        16798834978994624748ull,
        1534089675431328728ull,
        3743520470337256799ull,
        188756549648656651ull,
        2571949347398292553ull,
        118237557284776898ull,
        16097776400063090873ull,
        15531467966256599763ull,
        9209404721272599529ull,
        12999034234546843969ull,
        1469606702914464382ull,
    };
    for (int run = 0; run < 40; ++run) {
        Begin();
        // Each history hashes its first fill and then the rows after each of its 60 steps, 61
        // strings in all.
        uint64_t hash = 14695981039346656037ull;
        // Half the histories make the round order first, over no rows, as the first
        // generation does.
        if (run % 2 == 0)
            View.AddOrder(RoundOrderName, RoundOrderFields);
        Fill(2 + Pick(8), 1 + Pick(4));
        hash = Fnv(hash, Rows());
        for (int step = 0; step < 60; ++step) {
            // Eight equally likely steps. Three in eight change the order, a sixth of those
            // clearing it. The rest modify the current row, move it, toggle the filter, refresh or
            // refill.
            switch (Pick(8)) {
            case 0:
            case 1:
            case 2: {
                const char* field = OrderFields[Pick(9)];
                View.SetOrderBy(Pick(6) == 0 ? std::string() : ScheduleOrderForField(field));
                break;
            }
            case 3:
                ModifyCurrent();
                break;
            case 4:
                if (View.Count() > 0)
                    View.SetCurrent(Pick(View.Count()));
                break;
            case 5:
                Team = Pick(2) == 0 ? "Ajax" : "Celtic";
                Filter(!View.Filtered());
                break;
            case 6:
                Refresh();
                break;
            case 7:
                Fill(2 + Pick(8), 1 + Pick(4));
                break;
            }
            hash = Fnv(hash, Rows());
        }
        EXPECT_EQ(hash, expected[run]) << "history " << run;
    }
}

// What a view is told, change by change: the model of the grid relays exactly this.
TEST(ScheduleView, TellsItsViewsWhatChanged)
{
    // Records each notice as text, e.g. a move of row 0 to row 1 as "move 0>1"; a reset carries no
    // row.
    struct Recorder : RowListener {
        std::vector<std::string> told;
        void RowsChanging(const RowChange& c) override { told.push_back("before " + Text(c)); }
        void RowsChanged(const RowChange& c) override { told.push_back("after " + Text(c)); }
        static std::string Text(const RowChange& c)
        {
            // The names follow the Kind values in order, as the cast to int indexes them.
            static const char* const kinds[] = { "insert", "remove", "move", "update", "reset" };
            std::string text = kinds[static_cast<int>(c.What)];
            if (c.What != RowChange::Kind::Reset) {
                text += ' ';
                text += std::to_string(c.First);
            }
            if (c.What == RowChange::Kind::Move) {
                text += '>';
                text += std::to_string(c.To);
            }
            return text;
        }
    } views;
    ScheduleView view;
    view.AddListener(&views);
    const auto game = [](int round, const char* ground) {
        ScheduleRow row;
        row.RoundNo = round;
        row.GameNo = 1;
        row.Location = ground;
        return row;
    };
    view.Append(game(1, "North"));
    view.Append(game(2, "South"));
    // Ordering by Location keeps North before South and is told as a reset.
    view.SetOrderBy("Location");
    // Told as a move from 0 to 1 with before and after, then as an update of the row at its new
    // place, told only after.
    view.Replace(0, game(1, "West")); // North to West: after South
    view.Replace(1, game(1, "Wood")); // stays the last row
    {
        // Inside the batch, the clear and the append are told as just one reset pair.
        const ScheduleView::Batch batch(view);
        view.Clear();
        view.Append(game(1, "North"));
    }
    // The append after removal is not recorded, yet the order still holds: South lands at row 1,
    // and row 1 is current.
    view.RemoveListener(&views);
    view.Append(game(2, "South"));
    EXPECT_EQ(views.told,
        (std::vector<std::string> { "before insert 0", "after insert 0", "before insert 1",
            "after insert 1", "before reset", "after reset", "before move 0>1", "after move 0>1",
            "after update 1", "after update 1", "before reset", "after reset" }));
    EXPECT_EQ(view.Current(), 1);
    EXPECT_EQ(view[1].Location, "South");
}

namespace {

// The rows of a view as "round.game", kept up only by what the view tells.
struct MirrorRows : RowListener {
    const ScheduleView& view;
    std::vector<std::string> rows;
    explicit MirrorRows(const ScheduleView& shown)
        : view(shown)
    {
        // Read once here, then kept up only by notices, so a missing notice or one with a wrong
        // row shows as a difference from Read.
        rows = Read(view);
        view.AddListener(this);
    }
    ~MirrorRows() override { view.RemoveListener(this); }
    // Copying is deleted because the listener is registered by its address and removed again in
    // the destructor.
    MirrorRows(const MirrorRows&) = delete;
    MirrorRows& operator=(const MirrorRows&) = delete;

    static std::string Key(const ScheduleRow& row)
    {
        return std::to_string(row.RoundNo) + '.' + std::to_string(row.GameNo);
    }
    static std::vector<std::string> Read(const ScheduleView& view)
    {
        std::vector<std::string> keys;
        for (int row = 0; row < view.Count(); ++row)
            keys.push_back(Key(view[row]));
        return keys;
    }
    void RowsChanging(const RowChange& change) override
    {
        // Removes are applied before the change, while the mirror's index still names the row to
        // drop.
        if (change.What == RowChange::Kind::Remove)
            rows.erase(rows.begin() + change.First);
        // A move drops the row first and holds it in moving, so To is its place once it has been
        // taken out. For two rows, move 0>1 erases row 0 and inserts at 1, the end.
        if (change.What == RowChange::Kind::Move) {
            moving = rows[static_cast<std::size_t>(change.First)];
            rows.erase(rows.begin() + change.First);
        }
    }
    void RowsChanged(const RowChange& change) override
    {
        switch (change.What) {
        case RowChange::Kind::Insert:
            // Inserts and updates are read from the view after the change, at the row told.
            rows.insert(rows.begin() + change.First, Key(view[change.First]));
            break;
        case RowChange::Kind::Move:
            rows.insert(rows.begin() + change.To, moving);
            break;
        case RowChange::Kind::Update:
            rows[static_cast<std::size_t>(change.First)] = Key(view[change.First]);
            break;
        case RowChange::Kind::Reset:
            rows = Read(view);
            break;
        case RowChange::Kind::Remove:
            // Already applied before the change.
            break;
        }
    }
    std::string moving;
};

// Whether two rows have the same keys in an order's field list.
bool SameKeys(const ScheduleRow& a, const ScheduleRow& b, const std::string& fields)
{
    std::string field;
    // The appended ';' makes the last field end like the others. For "RoundNo;Date;IntTime" the
    // rows are compared on those three fields, and the first difference returns false.
    for (const char c : fields + ';') {
        if (c != ';') {
            field += c;
            continue;
        }
        bool same = true;
        switch (static_cast<ScheduleField>(ScheduleFieldIndex(field))) {
        case ScheduleField::Status:
            same = a.Status == b.Status;
            break;
        case ScheduleField::RoundNo:
            same = a.RoundNo == b.RoundNo;
            break;
        case ScheduleField::GameNo:
            same = a.GameNo == b.GameNo;
            break;
        case ScheduleField::Day:
            same = a.Day == b.Day;
            break;
        case ScheduleField::Date:
            same = a.Date == b.Date;
            break;
        case ScheduleField::Time:
            same = a.Time == b.Time;
            break;
        case ScheduleField::IntTime:
            same = a.IntTime == b.IntTime;
            break;
        case ScheduleField::Location:
            same = a.Location == b.Location;
            break;
        case ScheduleField::HomeTeam:
            same = a.HomeTeam == b.HomeTeam;
            break;
        case ScheduleField::AwayTeam:
            same = a.AwayTeam == b.AwayTeam;
            break;
        }
        if (!same)
            return false;
        field.clear();
    }
    return true;
}

} // namespace

// Descending shows the runs of equal keys of the ascending view last first, each run as the
// ascending view has it, through every write, order, filter and refresh, and tells its views
// each change at the rows they show.
TEST_F(ScheduleViewHistories, DescendingTurnsTheRunsOfEqualKeysRound)
{
    for (int run = 0; run < 30; ++run) {
        Begin();
        if (run % 2 == 0)
            View.AddOrder(RoundOrderName, RoundOrderFields);
        Fill(2 + Pick(8), 1 + Pick(4));
        // Built after the first fill, so it starts from the view's rows and then follows only
        // notices.
        const MirrorRows mirror(View);
        for (int step = 0; step < 60; ++step) {
            switch (Pick(8)) {
            case 0:
            case 1:
            case 2: {
                const char* field = OrderFields[Pick(9)];
                // Two in three order changes ask for descending.
                const bool descending = Pick(3) != 0;
                View.SetOrderBy(
                    Pick(8) == 0 ? std::string() : ScheduleOrderForField(field), descending);
                break;
            }
            case 3:
                ModifyCurrent();
                break;
            case 4:
                if (View.Count() > 0)
                    View.SetCurrent(Pick(View.Count()));
                break;
            case 5:
                Team = Pick(2) == 0 ? "Ajax" : "Celtic";
                Filter(!View.Filtered());
                break;
            case 6: {
                // Refresh restores only the order's text, so the saved direction is set again
                // after it.
                const bool descending = View.Descending();
                Refresh();
                View.SetOrderBy(View.OrderBy(), descending);
                break;
            }
            case 7:
                Fill(2 + Pick(8), 1 + Pick(4));
                break;
            }
            const std::string where = "history " + std::to_string(run) + " step "
                + std::to_string(step) + " order " + View.OrderBy();
            // ASSERT ends the history at its first mismatch, so one wrong step is reported alone.
            ASSERT_EQ(mirror.rows, MirrorRows::Read(View)) << where;
            if (!View.Descending())
                continue;

            // A copy set to ascending on the same fields, with the same rows shown, gives the runs
            // to compare against.
            ScheduleView ascending = View;
            ascending.SetOrderBy(View.OrderBy(), false);
            ASSERT_EQ(ascending.Count(), View.Count()) << where;
            std::vector<std::vector<std::string>> runs;
            for (int row = 0; row < ascending.Count(); ++row) {
                // A run starts at the first row and wherever a row's keys differ from those of the
                // row before it.
                if (row == 0 || !SameKeys(ascending[row - 1], ascending[row], View.OrderBy()))
                    runs.emplace_back();
                runs.back().push_back(MirrorRows::Key(ascending[row]));
            }
            // Runs are joined last first, each kept in its ascending order: ascending 1.1 1.2 2.1
            // by RoundNo gives 2.1 1.1 1.2.
            std::vector<std::string> expected;
            for (auto it = runs.rbegin(); it != runs.rend(); ++it)
                expected.insert(expected.end(), it->begin(), it->end());
            ASSERT_EQ(MirrorRows::Read(View), expected) << where;
            if (View.Count() > 0) {
                // Both directions keep the same game current, and Find by its round and game gives
                // back the current index.
                ASSERT_EQ(MirrorRows::Key(View[View.Current()]),
                    MirrorRows::Key(ascending[ascending.Current()]))
                    << where;
                const ScheduleRow& current = View[View.Current()];
                ASSERT_EQ(View.Find(current.RoundNo, current.GameNo), View.Current()) << where;
            }
        }
    }
}
