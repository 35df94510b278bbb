/*
 * Runs the operation and returns true only if it returns normally. A cancellation returns false
 * quietly. Other exceptions show their text through the prompt when one is given.
 */
#include "ui/ShowErrors.h"

#include "base/Exceptions.h"

#include <exception>

namespace tallivoranda::ui {

bool RunShowingErrors(Prompter* prompt, const std::function<void()>& operation)
{
    try {
        operation();
        return true;
    } catch (const OperationCancelled&) {
    } catch (const Error& e) {
        if (prompt)
            prompt->ErrorBox(e.Shown());
    } catch (const std::exception& e) {
        if (prompt)
            prompt->ErrorBox(e.what());
    }
    return false;
}

} // namespace tallivoranda::ui
