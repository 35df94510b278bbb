/*
 * Puts a callback on the data-set model that draws the Location cell of a double-booked game in
 * colour and gives it a tool tip. The callback keeps references to the model and the document, so
 * both must stay alive for as long as the model can call it.
 */
#include "ui/ScheduleMarks.h"

#include "base/TextUtils.h"
#include "document/GameStore.h"
#include "document/ScheduleDocument.h"
#include "ui/DataSetModel.h"

#include <QBrush>
#include <QColor>

namespace tallivoranda::ui {

void ShowDoubleBookings(TDataSetModel& model, ScheduleDocument& data)
{
    model.CellDecoration = [&model, &data](int recNo, const TField& field, int role) -> QVariant {
        // Only the Location field gets marks, and only for background and tool-tip requests.
        if (&field != data.SchedLocation || (role != Qt::BackgroundRole && role != Qt::ToolTipRole))
            return {};
        // The row finds its game by its numbers; a row of no game of the store has no mark.
        TMemDataSet& table = *model.DataSet();
        int round = 0;
        int game = 0;
        // Round and game numbers are read from the row's display text. Text that is not a number,
        // or numbers outside the store's 1-based range, give no mark.
        if (!TryStrToInt(table.DisplayTextAt(recNo, *data.SchedRoundNo), round)
            || !TryStrToInt(table.DisplayTextAt(recNo, *data.SchedGameNo), game) || round < 1
            || round > data.Games.RoundCount || game < 1 || game > data.Games.GamesPerRound
            || !data.Games(round, game).DoubleBooked)
            return {};
        if (role == Qt::ToolTipRole)
            return QString::fromUtf8(DoubleBookedTip);
        return QBrush(QColor::fromRgb(DoubleBookedColour));
    };
}

} // namespace tallivoranda::ui
