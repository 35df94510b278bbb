#pragma once

#include "base/Platform.h"
#include "document/GameStore.h"
#include "engine/TeamTotals.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {

// The location pass of the engine: gives the generated games of the store their locations by
// the method of the generation settings, then reports double-booked locations (two games at
// one location on one date at one time). Its totals, one row per team plus the all-teams row
// and one column per location number, also serve the location summary window.
//
// The main window owns one object for its whole life; between passes it keeps only the last
// double-booking count and the pool of the last Fair round.
class VenueAssigner {
public:
    explicit VenueAssigner(ScheduleDocument& data);
    ~VenueAssigner();
    VenueAssigner(const VenueAssigner&) = delete;
    VenueAssigner& operator=(const VenueAssigner&) = delete;

    // Called first in every pass; the GUI sets it to show its progress window.
    std::function<void()> OnShowProgress;

    // One whole pass over rounds 1..RoundCount: clears the locations of the Auto games, places
    // them by GenerateSettings.LocationType and checks for double bookings. Writes its own
    // progress lines and warnings and shows the busy cursor meanwhile. Expects the pairings
    // of every round and, for the double-booking check, their dates and times.
    void AssignLocations(const WorkPorts& ports);

    // Clears the totals and counts each game of rounds 1..lastRound, whatever its status and
    // byes included, whose location key belongs to a row of the locations list. The totals
    // must exist (CreateTotals).
    void CountLocations(int lastRound);

    // Adds amount in the column to the rows of the game's home and away teams and to row
    // N + 1, N being the current number of rows of the teams list (which is TeamCount
    // whenever the store matches the list).
    void AddGame(int round, int game, int amount, int column);

    // The totals of a pass or of a summary display: TeamCount + 1 rows, one column per row of
    // the locations list, all cells 0. Replaces totals that exist.
    TeamTotals& CreateTotals();
    // nullptr when none exist.
    TeamTotals* Totals() { return m_totals.get(); }
    void FreeTotals();

    // Double bookings found by the last pass; 0 when it had no locations to check.
    int DoubleBookings() const { return m_doubleBookings; }

    // After a pass of the Best method: every game beyond the first at one location, date and
    // time, and the fewest that any placement could have left (-1 after the other methods).
    int BestDoubleBookings() const { return m_bestDoubleBookings; }
    int FewestDoubleBookings() const { return m_fewestDoubleBookings; }

    // Checks the current store for double bookings as a pass does at its end, without assigning
    // anything, and returns their number (a schedule just opened, for instance).
    int CountDoubleBookings();

    // The warning for n double bookings: "1 location is double-booked.",
    // "3 locations are double-booked.".
    static Text DoubleBookingWarning(int count);
    // The same in English.
    static std::string DoubleBookingText(int count);

private:
    ScheduleDocument& m_data;
    GameStore& m_games; // the document's

    class Numbers; // location numbers and keys, read once per pass

    TeamTotals& RequireTotals();
    void CountRounds(const Numbers& numbers, int firstRound, int lastRound);
    void AssignHome();
    void AssignInOrder(const Numbers& numbers);
    void AssignBest();
    void RebalanceFair(const Numbers& numbers);
    void RebalanceFairByRule(const Numbers& numbers);
    bool FastFairApplies(const Numbers& numbers) const;
    void RebalanceFairFast(const Numbers& numbers);
    void CheckDoubleBookings();
    // Moves an Auto game from a location closed on its date to the first location of the list
    // that is open then and has no other game at that date and time; one without such a
    // location stays where it is. Nothing happens without closed dates.
    void AvoidClosedLocations(const Numbers& numbers);

    // The location numbers taken out of the current Fair round, by game number 1..G (0 empty).
    std::vector<int> m_pool;
    int m_doubleBookings = 0;
    int m_bestDoubleBookings = 0;
    int m_fewestDoubleBookings = -1;
    std::unique_ptr<TeamTotals> m_totals;
    std::array<bool, 256> m_byeTeam {}; // by team number, for the pass under way
};

// Sets every game's DoubleBooked mark: the games the double-booking check looks at (byes as
// SkipByes says, every status) that share their location, date and time of day with another of
// them. Every such game is marked, the first of a group too, where the check counts only the
// games after it. Without locations in the table nothing is marked. Called with MarkClashes
// before the schedule table is written; the grid shows the mark, the table does not hold it.
void MarkDoubleBookings(ScheduleDocument& data);

} // namespace tallivoranda::engine
