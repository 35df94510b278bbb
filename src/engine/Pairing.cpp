#include "engine/Pairing.h"

#include "engine/SharedSlots.h"

namespace {

TSlotFiller sharedSlotFiller = nullptr;

} // namespace

void PairRound(const TPairingSlots& slots, int r)
{
    const int n = TeamCount;
    const int h = GamesPerRound;
    if (n < 2)
        return;
    const int p = (r - 1) % (n - 1) + 1; // the round's place in its cycle
    int i = (p + 1) / 2;
    for (int g = 1; g <= h; ++g) {
        if (i == n)
            i = 1;
        int x = p - i;
        if (x < 1)
            x += n - 1;
        if (x == i)
            x = n;
        TGame& game = Games(r, g);
        if (r % 2 != 0)
            InitGame(game, slots[i], slots[x]);
        else
            InitGame(game, slots[x], slots[i]);
        ++i;
    }
}

void SetSharedSlotFiller(TSlotFiller filler)
{
    sharedSlotFiller = filler;
}

TPairingSlots FillRoundSlots()
{
    if (GenerateSettings.LocationType != ltShared)
        return FillSlots();
    if (sharedSlotFiller)
        return sharedSlotFiller();
    return FillSharedSlots();
}

void PairRound(int round)
{
    PairRound(FillRoundSlots(), round);
}

void PairAllRounds()
{
    // The slots are the same for every round of one generation, so they are filled once.
    const TPairingSlots slots = FillRoundSlots();
    const int rounds = StoredRounds();
    for (int r = 1; r <= rounds; ++r)
        PairRound(slots, r);
}
