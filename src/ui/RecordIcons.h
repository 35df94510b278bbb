#pragma once

#include "ui/Namespace.h"

#include <QColor>
#include <QIcon>

namespace tallivoranda::ui {

// The glyphs of the buttons that move through a list and drive its editing, in the order of the
// navigator's buttons.
enum class RecordIcon { First, Prior, Next, Last, Insert, Delete, Post, Cancel };

// A glyph drawn on a 16 by 16 grid: triangles and bars for the moves, plus and minus, a tick and
// a cross.
QIcon RecordIconOf(RecordIcon button, const QColor& color);

} // namespace tallivoranda::ui
