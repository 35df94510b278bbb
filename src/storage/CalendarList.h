#pragma once

class TTallivorandaData;

// The calendar block of the schedule file, through the open DataFile: the dates window's
// ToList and FromList.
void CalendarToList(TTallivorandaData& data);
// Reads each period into EditPeriod and files it by appending and posting a calendar row, so
// that the calendar rules take it into the period list and rebuild the playing dates.
void CalendarFromList(TTallivorandaData& data);
