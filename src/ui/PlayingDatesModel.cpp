/*
 * Presents the document's playing-date list as a flat two-column table model: the day's name, then
 * the date in the document's date format. The model registers itself as a listener on that list
 * for its whole lifetime, and the relay base passes the list's changes on to attached views.
 */
#include "ui/PlayingDatesModel.h"

#include <QCoreApplication>

#include "base/DateFormat.h"
#include "base/TextUtils.h"
#include "document/ScheduleDocument.h"
#include "ui/ScheduleModel.h"

namespace tallivoranda::ui {

PlayingDatesModel::PlayingDatesModel(const ScheduleDocument& document, QObject* parent)
    : RowRelayModel(parent)
    , m_document(document)
    , m_dates(document.PlayingDates)
{
    // Both members refer into the document, so the document must outlive the model. The destructor
    // unregisters from the same list.
    m_dates.AddListener(this);
}

PlayingDatesModel::~PlayingDatesModel()
{
    m_dates.RemoveListener(this);
}

int PlayingDatesModel::rowCount(const QModelIndex& parent) const
{
    // Reports no rows while Resetting() is true, so views do not read a list that is being
    // replaced. Child parents also get no rows, because the table is flat.
    return parent.isValid() || Resetting() ? 0 : m_dates.Count();
}

int PlayingDatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PlayingDatesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    const DateTime date = m_dates[index.row()].Date;
    if (index.column() == DayColumn)
        return ScheduleModel::ShownText(DayName(date)); // the grid's day names

    return QString::fromStdString(FormatDateTime(m_document.Formats.Date, date));
}

QVariant PlayingDatesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == DayColumn ? QStringLiteral(" ")
                                : QCoreApplication::translate("PlayingDatesModel", "Game Dates");
}

} // namespace tallivoranda::ui
