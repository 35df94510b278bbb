// Orders that no view reads are brought up to date only when they are selected again. These
// tests hold the table against a model that keeps every order by placing each record after
// its equal keys, as a table that kept all its orders live would, ties included.

#include "MemDataSetTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

struct TModelRow {
    int A = 0;
    std::string B;
    int C = 0;
};

// The orders under test, each with its comparison over the model's rows.
struct TModelOrder {
    std::string Fields;
    std::vector<char> Keys; // 'A', 'B', 'C' in comparison order
};

const std::vector<TModelOrder> Orders = {
    { "A", { 'A' } },
    { "B;A", { 'B', 'A' } },
    { "C;B", { 'C', 'B' } },
    { "A;C", { 'A', 'C' } },
};

class TModel {
public:
    std::map<int, TModelRow> Rows; // by Id
    std::vector<std::vector<int>> Lists = std::vector<std::vector<int>>(Orders.size());

    int Compare(const TModelOrder& order, int x, int y) const
    {
        const TModelRow& a = Rows.at(x);
        const TModelRow& b = Rows.at(y);
        for (const char key : order.Keys) {
            int result = 0;
            if (key == 'A')
                result = (a.A > b.A) - (a.A < b.A);
            else if (key == 'C')
                result = (a.C > b.C) - (a.C < b.C);
            else
                result = a.B.compare(b.B) < 0 ? -1 : (a.B.compare(b.B) > 0 ? 1 : 0);
            if (result != 0)
                return result;
        }
        return 0;
    }

    // After every record with an equal key.
    void Place(std::size_t o, int id)
    {
        auto& list = Lists[o];
        const auto at = std::upper_bound(list.begin(), list.end(), id,
            [&](int x, int y) { return Compare(Orders[o], x, y) < 0; });
        list.insert(at, id);
    }

    void Add(int id, const TModelRow& row)
    {
        Rows[id] = row;
        for (std::size_t o = 0; o < Orders.size(); ++o)
            Place(o, id);
    }

    void Change(int id, const TModelRow& row)
    {
        const TModelRow old = Rows.at(id);
        Rows[id] = row;
        for (std::size_t o = 0; o < Orders.size(); ++o) {
            bool changed = false;
            for (const char key : Orders[o].Keys)
                changed = changed || (key == 'A' && old.A != row.A)
                    || (key == 'B' && old.B != row.B) || (key == 'C' && old.C != row.C);
            if (!changed)
                continue;
            auto& list = Lists[o];
            list.erase(std::find(list.begin(), list.end(), id));
            Place(o, id);
        }
    }

    void Remove(int id)
    {
        Rows.erase(id);
        for (auto& list : Lists)
            list.erase(std::find(list.begin(), list.end(), id));
    }
};

void SetRow(TMemDataSet& table, int id, const TModelRow& row)
{
    if (id != 0)
        table.FieldByName("Id").SetAsInteger(id);
    table.FieldByName("A").SetAsInteger(row.A);
    table.FieldByName("B").SetAsString(row.B);
    table.FieldByName("C").SetAsInteger(row.C);
}

// The ids the table shows under an order, the filter as it is.
std::vector<int> IdsUnder(TMemDataSet& table, const std::string& fields)
{
    table.SetOrderBy(fields);
    return IntColumn(table, "Id");
}

std::vector<int> Expected(const TModel& model, std::size_t o, bool filtered)
{
    std::vector<int> ids;
    for (const int id : model.Lists[o])
        if (!filtered || id % 3 != 0)
            ids.push_back(id);
    return ids;
}

class TStaleOrderRun {
public:
    explicit TStaleOrderRun(unsigned seed)
        : m_random(seed)
    {
        m_table = OpenTable({ "Id;3;0;0", "A;3;0;0", "B;1;4;0", "C;3;0;0" });
        m_table->OnFilterRecord = [](TMemDataSet& t, bool& accept) {
            accept = t.FieldByName("Id").AsInteger() % 3 != 0;
        };
        // Orders created over rows already there: their ties are the creation sort's, which
        // no stable sort reproduces and which the stale orders have to keep.
        for (int i = 0; i < 30; ++i)
            Append();
        for (std::size_t o = 0; o < Orders.size(); ++o)
            m_model.Lists[o] = IdsUnder(*m_table, Orders[o].Fields);
    }

    TModelRow RandomRow()
    {
        static const char* const texts[] = { "", "x", "y", "Z" };
        return { Pick(4), texts[Pick(4)], Pick(3) };
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void Append()
    {
        const TModelRow row = RandomRow();
        m_table->Append();
        SetRow(*m_table, ++m_lastId, row);
        m_table->Post();
        m_model.Add(m_lastId, row);
    }

    // One random step: a change, a check of one order, a filter or order switch.
    void Step()
    {
        const int kind = Pick(20);
        const int id = RandomId();
        if (kind < 6 || id == 0) {
            Append();
        } else if (kind < 8) {
            // An insert in the middle of the view: a different place in the natural order.
            ASSERT_TRUE(m_table->Locate("Id", id));
            const TModelRow row = RandomRow();
            m_table->Insert();
            SetRow(*m_table, ++m_lastId, row);
            m_table->Post();
            m_model.Add(m_lastId, row);
        } else if (kind < 13) {
            ASSERT_TRUE(m_table->Locate("Id", id));
            TModelRow row = m_model.Rows.at(id);
            // Often one field only, so that some orders keep the record where it is.
            switch (Pick(4)) {
            case 0:
                row.A = Pick(4);
                break;
            case 1:
                row.B = RandomRow().B;
                break;
            case 2:
                row.C = Pick(3);
                break;
            default:
                row = RandomRow();
            }
            m_table->Edit();
            SetRow(*m_table, 0, row);
            m_table->Post();
            m_model.Change(id, row);
        } else if (kind < 15) {
            ASSERT_TRUE(m_table->Locate("Id", id));
            m_table->Delete();
            m_model.Remove(id);
        } else if (kind < 17) {
            Check(static_cast<std::size_t>(Pick(static_cast<int>(Orders.size()))));
        } else if (kind < 19) {
            m_table->SetFiltered(!m_table->Filtered());
        } else {
            m_table->SetOrderBy("");
        }
    }

    void Check(std::size_t o)
    {
        ASSERT_EQ(IdsUnder(*m_table, Orders[o].Fields), Expected(m_model, o, m_table->Filtered()))
            << "order " << Orders[o].Fields << " after " << m_lastId << " rows";
    }

    void CheckAll()
    {
        for (std::size_t o = 0; o < Orders.size(); ++o)
            Check(o);
    }

    // A row the view shows (the filter hides every third id); 0 when there is none.
    int RandomId()
    {
        std::vector<int> ids;
        for (const auto& entry : m_model.Rows)
            if (!m_table->Filtered() || entry.first % 3 != 0)
                ids.push_back(entry.first);
        return ids.empty() ? 0 : ids[static_cast<std::size_t>(Pick(static_cast<int>(ids.size())))];
    }

    std::unique_ptr<TMemDataSet> m_table;
    TModel m_model;

private:
    std::mt19937 m_random;
    int m_lastId = 0;
};

} // namespace

TEST(MemDataSetStaleOrder, AStaleOrderComesBackAsPlacingWouldHaveKeptIt)
{
    for (const unsigned seed : { 1u, 2u, 3u, 4u }) {
        TStaleOrderRun run(seed);
        for (int step = 0; step < 600; ++step) {
            run.Step();
            if (testing::Test::HasFatalFailure())
                return;
        }
        run.CheckAll();
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(MemDataSetStaleOrder, RefillBringsAStaleOrderBackInPostingOrderAmongEqualKeys)
{
    auto table = OpenTable({ "Id;3;0;0", "Key;3;0;0", "Other;3;0;0" });
    for (int id = 1; id <= 7; ++id)
        AppendRow(*table, { { "Id", id }, { "Key", 7 }, { "Other", id } });
    table->SetOrderBy("Key");
    EXPECT_EQ(IntColumn(*table, "Id"), (std::vector<int> { 5, 6, 7, 4, 1, 2, 3 }));
    table->SetOrderBy("Other");
    // Emptied and filled again while "Key" is not read: equal keys stand as they were posted.
    table->EmptyTable();
    for (int id = 1; id <= 5; ++id)
        AppendRow(*table, { { "Id", id }, { "Key", id % 2 }, { "Other", -id } });
    EXPECT_EQ(IdsUnder(*table, "Key"), (std::vector<int> { 2, 4, 1, 3, 5 }));
    EXPECT_EQ(IdsUnder(*table, "Other"), (std::vector<int> { 5, 4, 3, 2, 1 }));
}

TEST(MemDataSetStaleOrder, SearchesUseAStaleOrderAsItWouldStand)
{
    // The search's second rule takes the first equal record of an order over the key fields.
    auto table = OpenTable({ "Id;3;0;0", "Key;3;0;0", "Other;3;0;0" });
    for (int id = 1; id <= 4; ++id)
        AppendRow(*table, { { "Id", id }, { "Key", 7 }, { "Other", id } });
    table->SetOrderBy("Key"); // 3, 4, 1, 2 by the creation sort
    table->SetOrderBy("Other");
    AppendRow(*table, { { "Id", 5 }, { "Key", 7 }, { "Other", 0 } });
    // Record 3 leaves the key and comes back: it now follows the other equal keys.
    for (const int key : { 8, 7 }) {
        ASSERT_TRUE(table->Locate("Id", 3));
        table->Edit();
        table->FieldByName("Key").SetAsInteger(key);
        table->Post();
    }
    EXPECT_EQ(table->Lookup("Key", 7, "Id"), TVariant(4));
    ASSERT_TRUE(table->Locate("Key", 7));
    EXPECT_EQ(table->FieldByName("Id").AsInteger(), 4);
    EXPECT_EQ(IdsUnder(*table, "Key"), (std::vector<int> { 4, 1, 2, 5, 3 }));
}

TEST(MemDataSetStaleOrder, SnapshotKeepsStaleOrdersAndTheirTies)
{
    TStaleOrderRun run(11);
    for (int step = 0; step < 200; ++step)
        run.Step();
    // Stale orders with ties from every kind of change, then a snapshot.
    run.m_table->SetFiltered(false);
    run.m_table->SetOrderBy("A");
    for (int step = 0; step < 40; ++step)
        run.Append();
    const auto snapshot = run.m_table->TakeSnapshot();
    const TModel saved = run.m_model;

    for (int step = 0; step < 100; ++step)
        run.Step();
    run.m_table->RestoreSnapshot(*snapshot);
    run.m_model = saved;
    EXPECT_EQ(run.m_table->OrderBy(), "A");
    EXPECT_FALSE(run.m_table->Filtered());
    // Changes after the restore meet the stale orders as they stood.
    for (int step = 0; step < 20; ++step)
        run.Append();
    run.CheckAll();
}
