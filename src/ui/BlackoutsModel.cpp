/*
 * Presents the document's blackout list as an editable three-column table: a name resolved to a
 * team or location key, then two days. Reading goes through ListText, which turns keys back into
 * current names and dates into YYYY-MM-DD text. Writing goes through WithText, which parses a cell
 * into a copy of the row before the document's SetBlackout, InsertBlackout or DeleteBlackout takes
 * it. One listener on both the team and the location lists refreshes the name column when either
 * list changes.
 */
#include "ui/BlackoutsModel.h"

#include "base/DateTime.h"
#include "base/Exceptions.h"
#include "document/ScheduleDocument.h"

#include <cstdio>

namespace tallivoranda::ui {

namespace {

// The To column is 2, the one neither constant names; ListText and WithText treat any column other
// than these two as To.
constexpr int NameColumn = 0;
constexpr int FromColumn = 1;

QString DayText(DateTime date)
{
    // A zero date means an unset day and shows as an empty cell.
    if (date == 0)
        return {};
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return QString::fromLatin1(text);
}

// 0 for an empty text; throws the refusal of one that does not read.
DateTime ReadDay(const QString& typed)
{
    const std::string text = typed.trimmed().toStdString();
    if (text.empty())
        return 0;
    int year = 0, month = 0, day = 0;
    char tail = 0;
    DateTime date = 0;
    // The text must be exactly ten characters, read as exactly three numbers, and form a date
    // TryEncodeDate accepts. "2026-5-3" fails the length check. "2026-5-03x" is ten characters,
    // but the trailing %c matches the x, so sscanf returns 4 and the text is refused.
    if (text.size() != 10
        || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3
        || !TryEncodeDate(year, month, day, date))
        throw Error(BlackoutDayMessage);
    return date;
}

} // namespace

BlackoutsModel::BlackoutsModel(ScheduleDocument& document, QObject* parent)
    : RowListModelOf<BlackoutRow>(document.Blackouts, parent)
    , m_document(document)
{
    SetColumns({ { tr("Team or Location"), 170, 0, true }, { tr("From"), 90, 10, false },
        { tr("To"), 90, 10, false } });
    // Refusals thrown while a cell is edited are shown through the document's prompt.
    SetErrorPrompt(&document.Ports().Prompt);
    // The same listener sits on both lists; the destructor takes it off both, so neither list
    // calls into a destroyed model.
    document.Teams.AddListener(&m_namesListener);
    document.Locations.AddListener(&m_namesListener);
}

BlackoutsModel::~BlackoutsModel()
{
    m_document.Locations.RemoveListener(&m_namesListener);
    m_document.Teams.RemoveListener(&m_namesListener);
}

void BlackoutsModel::NamesChanged()
{
    // Only the name column is refreshed: the stored keys are unchanged, but the names they map to
    // may have been renamed or removed.
    if (rowCount() > 0)
        emit dataChanged(index(0, NameColumn), index(rowCount() - 1, NameColumn),
            { Qt::DisplayRole, Qt::EditRole });
}

QStringList BlackoutsModel::ChoiceItems(int column) const
{
    QStringList items;
    if (column != NameColumn)
        return items;
    // Teams come first, then locations, the same order WithText searches in.
    for (const TeamRow& team : m_document.Teams)
        items.append(QString::fromStdString(team.Name));
    for (const LocationRow& location : m_document.Locations)
        items.append(QString::fromStdString(location.Name));
    return items;
}

QString BlackoutsModel::ListText(int listRow, int column) const
{
    const BlackoutRow& row = List()[listRow];
    if (column == NameColumn)
        return QString::fromStdString(row.Subject == BlackoutSubject::Team
                ? m_document.TeamNameOfKey(row.Key)
                : m_document.LocationNameOfKey(row.Key));
    return DayText(column == FromColumn ? row.From : row.To);
}

BlackoutRow BlackoutsModel::WithText(BlackoutRow row, int column, const QString& text) const
{
    // The row starts as a team with key 0, so a name that matches nothing leaves a team row with
    // no key.
    if (column == NameColumn) {
        const std::string name = text.toStdString();
        row.Subject = BlackoutSubject::Team;
        row.Key = 0;
        for (const TeamRow& team : m_document.Teams)
            if (!name.empty() && team.Name == name) {
                row.Key = team.Key;
                return row;
            }
        for (const LocationRow& location : m_document.Locations)
            if (!name.empty() && location.Name == name) {
                row.Subject = BlackoutSubject::Location;
                row.Key = location.Key;
                return row;
            }
        return row;
    }
    // ReadDay throws before the row copy is changed, so a day that does not read leaves the stored
    // row untouched.
    const DateTime day = ReadDay(text);
    // A row given one day covers that day alone until the other is typed.
    if (column == FromColumn) {
        // Typing 2026-05-03 as From on a row with no To gives From = To = that day; a later To of
        // 2026-05-07 then widens the row to five days.
        row.From = day;
        if (row.To == 0)
            row.To = day;
    } else {
        row.To = day;
        if (row.From == 0)
            row.From = day;
    }
    return row;
}

void BlackoutsModel::SetListText(int listRow, int column, const QString& text)
{
    // The edited copy is handed to the document whole, and the document does the storing.
    m_document.SetBlackout(listRow, WithText(List()[listRow], column, text));
}

void BlackoutsModel::CheckNewCell(int column, const QString& text)
{
    // For a new row the day is read only so a bad day is refused at once; the date itself is
    // dropped.
    if (column != NameColumn)
        ReadDay(text);
}

void BlackoutsModel::InsertListRow(int listRow, const std::vector<QString>& cells)
{
    BlackoutRow row;
    // At most three cells are read, in column order, so the name is set before the days; empty
    // cells keep the row's defaults.
    for (int column = 0; column < static_cast<int>(cells.size()) && column < 3; ++column)
        if (!cells[column].isEmpty())
            row = WithText(row, column, cells[column]);
    m_document.InsertBlackout(listRow, row);
}

void BlackoutsModel::RemoveListRow(int listRow)
{
    m_document.DeleteBlackout(listRow);
}

} // namespace tallivoranda::ui
