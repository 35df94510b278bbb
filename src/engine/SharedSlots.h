#pragma once

#include "engine/PairingSlots.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::engine {

// The slot order of the Shared location method: two teams that share a location take partner
// slots, so that they are never both at home in the same round. Reads the team locations in
// location order and sets the store's SharedPairCount. A team joins only the first pair it is
// found in.
PairingSlots FillSharedSlots(ScheduleDocument& data);

} // namespace tallivoranda::engine
