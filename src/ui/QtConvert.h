#pragma once

#include "base/DateTime.h"
#include "ui/Namespace.h"

#include <QDate>
#include <QString>

#include <string>

namespace tallivoranda::ui {

// Conversions between the core's values (UTF-8 text, date-time days) and Qt's.

QString FromUtf8(const std::string& text);

// The date part of a date-time value, and back (no time of day).
QDate ToQDate(DateTime value);
DateTime FromQDate(const QDate& date);

// The locale's short date form with the whole year, so that no typed year falls outside the
// accepted range by its century: the display format of every date picker.
QString PickerFormat();

// Pixels per character when sizing grid columns: the width of "X" in the application's font.
int CharWidth();

} // namespace tallivoranda::ui
