#pragma once

class TDataSetModel;

// Marks in the schedule grid that the schedule table does not hold, so that exports and printed
// pages stay as they are: a double-booked game's Location cell is drawn on DoubleBookedColour
// with the tool tip DoubleBookedTip.
void ShowDoubleBookings(TDataSetModel& model);

inline constexpr const char* DoubleBookedTip = "Double booked";
// An orange that the selection colour and the grid's white and silver do not hide.
inline constexpr unsigned DoubleBookedColour = 0xFFC080;
