#pragma once

#include "document/GameStore.h"
#include "engine/Namespace.h"

#include <array>
#include <cstdint>

namespace tallivoranda::engine {

// The slot order the circle method pairs from: team numbers by slot position 1..TeamCount.
// Slot s of the first half (1..GamesPerRound) and slot s + GamesPerRound of the second half are
// partners: in every round exactly one of them is at home, or they meet each other. Positions
// no filler reaches hold 0.
struct PairingSlots {
    std::array<uint8_t, MaxTeams + 1> Team {}; // Team[0] is unused

    uint8_t operator[](int position) const { return Team[static_cast<std::size_t>(position)]; }
};

// Plain order: odd team numbers in the first half, even ones in the second.
PairingSlots FillSlots(const GameStore& games);

} // namespace tallivoranda::engine
