/*
 * Maps the document's teams list to one editable text column. Every rename, insert and delete is
 * passed to the document by list row.
 */
#include "ui/TeamsModel.h"

#include "document/GameStore.h"
#include "document/ScheduleDocument.h"

namespace tallivoranda::ui {

TeamsModel::TeamsModel(ScheduleDocument& document, QObject* parent)
    : RowListModelOf<TeamRow>(document.Teams, parent)
    , m_document(document)
{
    SetColumns({ { tr("Teams"), 259, TeamNameSize } });
    SetErrorPrompt(&document.Ports().Prompt);
}

bool TeamsModel::SkipsPastedText(const QString& text) const
{
    // Only an exact, case-sensitive match of ByeTeamName is skipped.
    return text == QLatin1String(ByeTeamName);
}

// The column argument is ignored, as there is only one column.
QString TeamsModel::ListText(int listRow, int) const
{
    return QString::fromStdString(List()[listRow].Name);
}

void TeamsModel::SetListText(int listRow, int, const QString& text)
{
    m_document.SetTeamName(listRow, text.toStdString());
}

void TeamsModel::CheckNewRow()
{
    m_document.CheckTeamInsert();
}

void TeamsModel::InsertListRow(int listRow, const std::vector<QString>& cells)
{
    // An insert with no cells passes an empty name.
    m_document.InsertTeam(listRow, cells.empty() ? std::string() : cells.front().toStdString());
}

void TeamsModel::RemoveListRow(int listRow)
{
    m_document.DeleteTeam(listRow);
}

} // namespace tallivoranda::ui
