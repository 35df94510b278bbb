/*
 * Keeps an owned copy of a schedule document and lays it back over the live document for undo and
 * redo. Restore first records what belongs to the user: the grid's order, direction and filter,
 * the current game, the date formats and the midnight setting. It then replaces the document with
 * the copy and puts those back.
 */
#include "commands/DocumentState.h"

#include "document/ScheduleDocument.h"

#include <string>

namespace tallivoranda::commands {

DocumentState::DocumentState(const ScheduleDocument& data)
    : m_copy(std::make_unique<ScheduleDocument>(data))
{
}

DocumentState::~DocumentState() = default;

void DocumentState::Restore(ScheduleDocument& data) const
{
    ScheduleView& view = data.Schedule;
    const std::string order = view.OrderBy();
    const bool descending = view.Descending();
    const bool filtered = view.Filtered();
    int round = 0;
    int game = 0;
    // With no current row, round and game stay 0 for the lookup after the restore.
    if (view.Current() >= 0) {
        round = view[view.Current()].RoundNo;
        game = view[view.Current()].GameNo;
    }
    // The date forms are the user's; the time form follows the schedule's times.
    const DisplayFormats formats = data.Formats;
    const bool midnight = data.AcceptMidnightTimes;

    {
        // The grid hears one reset for all of it.
        const ScheduleView::Batch batch(view);
        // view still names data.Schedule, which now holds the copy's rows; the user's grid
        // settings are then laid over them.
        data = *m_copy;
        data.Formats.Date = formats.Date;
        data.Formats.ShortDate = formats.ShortDate;
        data.AcceptMidnightTimes = midnight;
        view.SetFiltered(false);
        view.SetOrderBy(order, descending);
        view.SetFiltered(filtered);
        const int row = view.Find(round, game);
        // When the game is not among the restored rows, or the filter hides it, the first row
        // becomes current.
        view.SetCurrent(row >= 0 ? row : 0);
    }
}

} // namespace tallivoranda::commands
