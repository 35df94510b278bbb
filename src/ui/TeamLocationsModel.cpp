/*
 * Shows the document's Preferences rows as a two-column table of team and location names, turning
 * each edited name back into a key before the whole row goes to the document. Reads, edits,
 * inserts and deletes all address the document by list row. Two listeners are registered on the
 * teams and locations lists in the constructor and removed in the destructor. They repaint one
 * column whenever those lists change, since each shown name is looked up from its key on every
 * read.
 */
#include "ui/TeamLocationsModel.h"

#include "document/ScheduleDocument.h"

namespace tallivoranda::ui {

namespace {

// Column 0 is the team; every other column is treated as the location.
constexpr int TeamColumn = 0;

} // namespace

TeamLocationsModel::TeamLocationsModel(ScheduleDocument& document, QObject* parent)
    : RowListModelOf<PreferenceRow>(document.Preferences, parent)
    , m_document(document)
{
    SetColumns({ { tr("Team"), 170, 0, true }, { tr("Location"), 170, 0, true } });
    SetErrorPrompt(&document.Ports().Prompt);
    // The listeners refer to this model, so the destructor must take them off both lists before
    // the model goes.
    document.Teams.AddListener(&m_teamsListener);
    document.Locations.AddListener(&m_locationsListener);
}

TeamLocationsModel::~TeamLocationsModel()
{
    m_document.Locations.RemoveListener(&m_locationsListener);
    m_document.Teams.RemoveListener(&m_teamsListener);
}

void TeamLocationsModel::NamesChanged(int column)
{
    // An empty list is skipped, since index(rowCount() - 1, column) would then ask for row -1.
    if (rowCount() > 0)
        emit dataChanged(
            index(0, column), index(rowCount() - 1, column), { Qt::DisplayRole, Qt::EditRole });
}

QStringList TeamLocationsModel::ChoiceItems(int column) const
{
    QStringList items;
    if (column == TeamColumn) {
        for (const TeamRow& team : m_document.Teams)
            items.append(QString::fromStdString(team.Name));
    } else {
        for (const LocationRow& row : m_document.Locations)
            items.append(QString::fromStdString(row.Name));
    }
    return items;
}

int TeamLocationsModel::TeamKeyOfName(const QString& name) const
{
    const std::string wanted = name.toStdString();
    // An empty name gives key 0 without a search; a name no team has gives 0 too. Among equal
    // names, the first team in list order wins.
    if (wanted.empty())
        return 0;
    for (const TeamRow& team : m_document.Teams)
        if (team.Name == wanted)
            return team.Key;
    return 0;
}

int TeamLocationsModel::LocationKeyOfName(const QString& name) const
{
    const std::string wanted = name.toStdString();
    if (wanted.empty())
        return NoLocationChosen;
    for (const LocationRow& row : m_document.Locations)
        if (row.Name == wanted)
            return row.Key;
    return NoLocationChosen;
}

QString TeamLocationsModel::ListText(int listRow, int column) const
{
    const PreferenceRow& row = List()[listRow];
    return QString::fromStdString(column == TeamColumn
            ? m_document.TeamNameOfKey(row.TeamKey)
            : m_document.LocationNameOfKey(row.LocationKey));
}

void TeamLocationsModel::SetListText(int listRow, int column, const QString& text)
{
    // Works on a copy, so the list changes only through SetPreference, and the other key is passed
    // on unchanged.
    PreferenceRow row = List()[listRow];
    if (column == TeamColumn)
        row.TeamKey = TeamKeyOfName(text);
    else
        row.LocationKey = LocationKeyOfName(text);
    m_document.SetPreference(listRow, row);
}

void TeamLocationsModel::CheckNewRow()
{
    m_document.CheckPreferenceInsert();
}

void TeamLocationsModel::InsertListRow(int listRow, const std::vector<QString>& cells)
{
    // Cells that are missing leave PreferenceRow's default keys; a paste of one cell sets only the
    // team.
    PreferenceRow row;
    if (cells.size() > 0)
        row.TeamKey = TeamKeyOfName(cells[0]);
    if (cells.size() > 1)
        row.LocationKey = LocationKeyOfName(cells[1]);
    m_document.InsertPreference(listRow, row);
}

void TeamLocationsModel::RemoveListRow(int listRow)
{
    m_document.DeletePreference(listRow);
}

} // namespace tallivoranda::ui
