/*
 * Maps the document's playing times to one editable text column, passing each edit to the document
 * by list row. A typed time is handed to CheckTimeText before it is written.
 */
#include "ui/TimesModel.h"

#include "document/ScheduleDocument.h"

namespace tallivoranda::ui {

TimesModel::TimesModel(ScheduleDocument& document, QObject* parent)
    : RowListModelOf<TimeRow>(document.Times, parent)
    , m_document(document)
{
    SetColumns({ { tr("Time"), 160, TimeTextSize } });
    SetErrorPrompt(&document.Ports().Prompt);
}

QString TimesModel::ListText(int listRow, int) const
{
    return QString::fromStdString(List()[listRow].Text);
}

void TimesModel::SetListText(int listRow, int, const QString& text)
{
    m_document.SetTimeText(listRow, text.toStdString());
}

// The column is ignored; the raw text goes to the check unchanged.
void TimesModel::CheckNewCell(int, const QString& text)
{
    m_document.CheckTimeText(text.toStdString());
}

void TimesModel::InsertListRow(int listRow, const std::vector<QString>& cells)
{
    // An insert with no cells passes an empty time text.
    m_document.InsertTime(listRow, cells.empty() ? std::string() : cells.front().toStdString());
}

void TimesModel::RemoveListRow(int listRow)
{
    m_document.DeleteTime(listRow);
}

} // namespace tallivoranda::ui
