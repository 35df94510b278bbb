#pragma once

#include "engine/PairingSlots.h"

// Round-robin pairing by the circle method over a table of slot positions.

// Replaces the slot order of the Shared location method (FillSharedSlots) by another filler, for
// tests; nullptr puts FillSharedSlots back.
using TSlotFiller = TPairingSlots (*)();
void SetSharedSlotFiller(TSlotFiller filler);

// The slots in the order that the location method asks for.
TPairingSlots FillRoundSlots(GameStore& games);

// Pairs one round into the store from the slots, clearing everything but the teams of its games.
void PairRound(GameStore& games, const TPairingSlots& slots, int round);
// The same with the slots the location method asks for.
void PairRound(GameStore& games, int round);

// Pairs rounds 1..StoredRounds, the rest of the last cycle included.
void PairAllRounds(GameStore& games);
