#pragma once
#include "ui/Namespace.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class TDataSetModel;

// Marks in the schedule grid that the schedule table does not hold, so that exports and printed
// pages stay as they are: a double-booked game's Location cell is drawn on DoubleBookedColour
// with the tool tip DoubleBookedTip. The model shows the schedule table of data, which outlives
// it.
void ShowDoubleBookings(TDataSetModel& model, ScheduleDocument& data);

inline constexpr const char* DoubleBookedTip = "Double booked";
// An orange that the selection colour and the grid's white and silver do not hide.
inline constexpr unsigned DoubleBookedColour = 0xFFC080;

} // namespace tallivoranda::ui
