#pragma once

// A fixture for the time pass's tests: teams and pairings set by hand on the document's game
// store, without generating.

#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "support/DocumentFixture.h"
#include "support/NumberedName.h"

#include <utility>
#include <vector>

using Pairing = std::pair<int, int>;
using Rounds = std::vector<std::vector<Pairing>>;

class HandMadeLeague : public DocumentFixture {
protected:
    ~HandMadeLeague() override
    {
        Data.Periods().FreeEditPeriod();
        Data.Games.Clear();
        Data.Games.GenerateSettings = GenerationSettings {};
    }

    // Teams "T1".."Tn", and the bye team after them when n is odd.
    void SetTeams(int count)
    {
        for (int t = 1; t <= count; ++t)
            Data.AppendTeam(NumberedName('T', t));
        if (count % 2 != 0)
            Data.AppendTeam(ByeTeamName);
        Data.Games.TeamCount = Data.Teams.Count();
        Data.Games.GamesPerRound = Data.Games.TeamCount / 2;
    }

    // Hand-made pairings, one list of games per round.
    void SetRounds(const Rounds& rounds)
    {
        Data.Games.RoundCount = static_cast<int>(rounds.size());
        for (int r = 1; r <= Data.Games.RoundCount; ++r)
            for (int g = 1; g <= Data.Games.GamesPerRound; ++g)
                GameStore::InitGame(
                    Data.Games(r, g), rounds[r - 1][g - 1].first, rounds[r - 1][g - 1].second);
    }
};
