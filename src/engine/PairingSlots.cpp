/*
 * Builds the plain slot order: teams 1 and 2, 3 and 4, and so on take partner slots.
 */
#include "engine/PairingSlots.h"

#include "base/Exceptions.h"

namespace tallivoranda::engine {

PairingSlots FillSlots(const GameStore& games)
{
    const int n = games.TeamCount;
    if (n > MaxTeams || games.GamesPerRound + n / 2 > MaxTeams)
        throw RangeError();
    PairingSlots slots;
    int j = 1;
    int k = games.GamesPerRound + 1;
    // Six teams and three games per round: slots 1..3 get teams 1, 3, 5, and slots 4..6 get 2, 4,
    // 6.
    for (int t = 1; t < n; t += 2) {
        slots.Team[j++] = static_cast<uint8_t>(t);
        slots.Team[k++] = static_cast<uint8_t>(t + 1);
    }
    return slots;
}

} // namespace tallivoranda::engine
