// The rules of the blackout dates list, and the quick lookup the engine and the reports use.
#include "document/BlackoutRow.h"
#include "document/ScheduleDocument.h"

#include <algorithm>
#include <cmath>

namespace tallivoranda::document {

namespace {

// Drops the time of day, so every moment of a day maps to the same whole day number; comparisons
// below are made in whole days.
int DayOf(DateTime date)
{
    return static_cast<int>(std::floor(date));
}

} // namespace

BlackoutDays::BlackoutDays(const std::vector<BlackoutRow>& rows)
{
    for (const BlackoutRow& row : rows) {
        // Rows are grouped by subject and key; each key keeps a list of inclusive day ranges.
        auto& map = row.Subject == BlackoutSubject::Team ? m_teams : m_locations;
        map[row.Key].emplace_back(DayOf(row.From), DayOf(row.To));
    }
    for (auto* map : { &m_teams, &m_locations })
        for (auto& [key, ranges] : *map) {
            // After sorting, touching or overlapping ranges merge, so [3,5] and [6,8] become
            // [3,8], and [3,9] with [4,6] stays [3,9]. Each key's ranges end up sorted and
            // separated by at least one free day, which Covers relies on.
            std::sort(ranges.begin(), ranges.end());
            Ranges merged;
            for (const auto& range : ranges)
                if (!merged.empty() && range.first <= merged.back().second + 1)
                    merged.back().second = std::max(merged.back().second, range.second);
                else
                    merged.push_back(range);
            ranges = std::move(merged);
        }
}

bool BlackoutDays::Covers(const std::unordered_map<int, Ranges>& map, int key, DateTime date)
{
    // A date of 0 means no date, which no blackout covers.
    if (date == 0)
        return false;
    const auto found = map.find(key);
    if (found == map.end())
        return false;
    const int day = DayOf(date);
    const Ranges& ranges = found->second;
    // The first range that starts after the day; the one before it is the only candidate.
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), day,
        [](int value, const std::pair<int, int>& range) { return value < range.first; });
    // For ranges [3,8] and [12,14], day 10 finds [12,14] first; the range before it, [3,8], ends
    // at 8, so the day is not covered. Day 13 finds the end, and [12,14] covers it.
    return after != ranges.begin() && std::prev(after)->second >= day;
}

Text BlackoutBackwardsText()
{
    return translate("ScheduleDocument", "A blackout's To date cannot come before its From date.");
}

std::string BlackoutBackwardsMessage()
{
    return BlackoutBackwardsText().English();
}

void ScheduleDocument::CheckBlackout(const BlackoutRow& value)
{
    // Whole days are compared, so a row starting and ending on the same day passes whatever the
    // times of day.
    if (DayOf(value.To) < DayOf(value.From)) {
        m_ports.Prompt.ErrorBox(BlackoutBackwardsText());
        Abort();
    }
}

void ScheduleDocument::InsertBlackout(int row, BlackoutRow value)
{
    // A row outside 0 to the count is ignored without a message.
    if (row < 0 || row > Blackouts.Count())
        return;
    // The check runs before the insert, so a refused row leaves the list and the modified flag
    // unchanged.
    CheckBlackout(value);
    Blackouts.Insert(row, value);
    MarkModified();
}

void ScheduleDocument::SetBlackout(int row, BlackoutRow value)
{
    // Writing back an equal row changes nothing and leaves the document unmodified.
    if (Blackouts[row] == value)
        return;
    CheckBlackout(value);
    Blackouts.Update(row, value);
    MarkModified();
}

void ScheduleDocument::DeleteBlackout(int row)
{
    if (row < 0 || row >= Blackouts.Count())
        return;
    Blackouts.Remove(row);
    MarkModified();
}

void ScheduleDocument::DropBlackoutsOf(BlackoutSubject subject, int key)
{
    // Walks from the end so that removing a row does not shift the rows still to be visited.
    for (int row = Blackouts.Count() - 1; row >= 0; --row)
        if (Blackouts[row].Subject == subject && Blackouts[row].Key == key)
            DeleteBlackout(row);
}

const BlackoutDays& ScheduleDocument::BlackoutLookup() const
{
    // The lookup is rebuilt only when the rows differ from the copy it was built from; both
    // members are mutable so this const method can refresh them.
    if (m_blackoutDaysRows != Blackouts.Rows()) {
        m_blackoutDays = BlackoutDays(Blackouts.Rows());
        m_blackoutDaysRows = Blackouts.Rows();
    }
    return m_blackoutDays;
}

GameBlackouts ScheduleDocument::BlackoutsOfGame(const Game& game) const
{
    GameBlackouts result;
    if (Blackouts.Empty() || game.Date == 0)
        return result;
    const BlackoutDays& days = BlackoutLookup();
    for (const int team : { game.HomeTeam, game.AwayTeam })
        if (team != 0 && days.TeamOut(TeamKeyAt(team), game.Date))
            result.TeamsOut.push_back(TeamNameAt(team));
    result.LocationClosed = game.Location != 0 && days.LocationClosed(game.Location, game.Date);
    return result;
}

BlackoutConflicts ScheduleDocument::CountBlackoutConflicts() const
{
    BlackoutConflicts counts;
    if (Blackouts.Empty())
        return counts;
    const BlackoutDays& days = BlackoutLookup();
    // Maps team numbers 1 to 255 to their keys in one pass; any number not filled keeps -1.
    std::vector<int> keys(256, -1);
    for (int team = 1; team <= Teams.Count() && team < 256; ++team)
        keys[static_cast<std::size_t>(team)] = TeamKeyAt(team);
    for (int round = 1; round <= Games.RoundCount; ++round)
        for (int number = 1; number <= Games.GamesPerRound; ++number) {
            const Game& game = Games(round, number);
            if (!Games.IsCounted(round, number) || game.HomeTeam == 0 || game.AwayTeam == 0
                || game.Date == 0)
                continue;
            bool out = false;
            for (const int team : { game.HomeTeam, game.AwayTeam })
                if (days.TeamOut(keys[team], game.Date)) {
                    ++counts.PerTeam[team];
                    out = true;
                }
            // A game with both teams out counts once here, but once for each team in PerTeam.
            if (out)
                ++counts.TeamGames;
            if (game.Location != 0 && days.LocationClosed(game.Location, game.Date))
                ++counts.ClosedGames;
        }
    return counts;
}

} // namespace tallivoranda::document
