#include "cli/Session.h"

#include "commands/DocumentCommands.h"
#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "engine/TimeAssigner.h"

#include <iostream>

namespace tallivoranda::cli {

Session::Session()
{
    Data.Periods().CreateEditPeriod();
    Data.ResetDocument();
}

Session::~Session()
{
    Output.Flush();
    Data.Periods().FreeEditPeriod();
}

void Session::Open(const std::string& path)
{
    OpenScheduleDocument(Data, path);
    RebuildScheduleTable(Data, *Engine.Times, m_cursor);
}

int RunGuarded(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const OperationCancelled&) {
        // The message box has been shown already.
        return 1;
    } catch (const Error& e) {
        ShowText(e.Message());
        return 1;
    } catch (const UsageError&) {
        // Wrong use found only once the file is read: still a usage error.
        throw;
    } catch (const std::bad_alloc&) {
        std::cerr << "Out of memory\n";
        return 1;
    } catch (const std::exception& e) {
        // A library failure that no check of ours turned into a message of its own: still a
        // message and status 1, never an abort.
        ShowText(std::string("Internal error: ") + e.what());
        return 1;
    } catch (...) {
        ShowText("Internal error: unknown exception");
        return 1;
    }
}

} // namespace tallivoranda::cli
