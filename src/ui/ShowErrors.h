#pragma once

#include "base/Platform.h"
#include "ui/Namespace.h"

#include <functional>

namespace tallivoranda::ui {

// Runs an operation of a list for a widget: an exception from it is shown in an error box
// through the prompt (without one it is dropped), the silent abort shows nothing (its handler
// has already said what there was to say). Returns false when the operation failed.
bool RunShowingErrors(Prompter* prompt, const std::function<void()>& operation);

} // namespace tallivoranda::ui
