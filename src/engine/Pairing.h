#pragma once

#include "engine/PairingSlots.h"

#include <functional>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {

// Round-robin pairing by the circle method over a table of slot positions.

// Fills the slot order of the Shared location method: FillSharedSlots over the document's team
// locations, or another order in tests.
using SlotFiller = std::function<PairingSlots()>;

// The slots in the order that the location method asks for; under the Shared method those of
// sharedSlots, the plain order when it is empty.
PairingSlots FillRoundSlots(GameStore& games, const SlotFiller& sharedSlots);

// Pairs one round into the store from the slots, clearing everything but the teams of its games.
void PairRound(GameStore& games, const PairingSlots& slots, int round);
// The same with the slots the location method asks for.
void PairRound(GameStore& games, int round, const SlotFiller& sharedSlots = {});

// Pairs rounds 1..StoredRounds, the rest of the last cycle included.
void PairAllRounds(GameStore& games, const SlotFiller& sharedSlots = {});
// The same for the document's store, the Shared method's slots read from its team locations.
void PairAllRounds(ScheduleDocument& data);

} // namespace tallivoranda::engine
