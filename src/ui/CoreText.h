#pragma once

#include "base/Text.h"
#include "ui/Namespace.h"

#include <QString>

namespace tallivoranda::ui {

// The core's texts in the user's language: each template is looked up with
// QCoreApplication::translate under its own context, then filled with its arguments.

// The lookup as the core's text wants it.
Translator QtTranslator();

QString Translated(const Text& text);

} // namespace tallivoranda::ui
