/*
 * Builds round-robin rounds by the circle method: a slot table is chosen once by location method,
 * and each round's pairs are worked out from its place in the cycle, with the home side following
 * the round's parity.
 */
#include "engine/Pairing.h"

#include "document/ScheduleDocument.h"
#include "engine/SharedSlots.h"

namespace tallivoranda::engine {

void PairRound(GameStore& games, const PairingSlots& slots, int r)
{
    const int n = games.TeamCount;
    const int h = games.GamesPerRound;
    if (n < 2)
        return;
    // With n = 4, round 5 has p = 4 % 3 + 1 = 2, so it repeats round 2's pairs, with home and away
    // swapped since 5 is odd.
    const int p = (r - 1) % (n - 1) + 1; // the round's place in its cycle
    int i = (p + 1) / 2;
    for (int g = 1; g <= h; ++g) {
        if (i == n)
            i = 1;
        int x = p - i;
        if (x < 1)
            x += n - 1;
        // The one position whose partner formula lands on itself meets slot n instead.
        if (x == i)
            x = n;
        Game& game = games(r, g);
        if (r % 2 != 0)
            GameStore::InitGame(game, slots[i], slots[x]);
        else
            GameStore::InitGame(game, slots[x], slots[i]);
        ++i;
    }
}

PairingSlots FillRoundSlots(GameStore& games, const SlotFiller& sharedSlots)
{
    if (games.GenerateSettings.LocationType != LocationAssignment::Shared || !sharedSlots)
        return FillSlots(games);
    return sharedSlots();
}

void PairRound(GameStore& games, int round, const SlotFiller& sharedSlots)
{
    PairRound(games, FillRoundSlots(games, sharedSlots), round);
}

void PairAllRounds(GameStore& games, const SlotFiller& sharedSlots)
{
    // The slots are the same for every round of one generation, so they are filled once.
    const PairingSlots slots = FillRoundSlots(games, sharedSlots);
    const int rounds = games.StoredRounds();
    for (int r = 1; r <= rounds; ++r)
        PairRound(games, slots, r);
}

void PairAllRounds(ScheduleDocument& data)
{
    PairAllRounds(data.Games, [&data] { return FillSharedSlots(data); });
}

} // namespace tallivoranda::engine
