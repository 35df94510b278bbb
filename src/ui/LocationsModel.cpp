/*
 * Maps the document's locations onto the one-column row list model: reads come straight from the
 * list, while every write, insert and delete goes through the document's own location methods.
 */
#include "ui/LocationsModel.h"

#include "document/ScheduleDocument.h"

namespace tallivoranda::ui {

LocationsModel::LocationsModel(ScheduleDocument& document, QObject* parent)
    : RowListModelOf<LocationRow>(document.Locations, parent)
    , m_document(document)
{
    SetColumns({ { tr("Locations"), 348, LocationNameSize } });
    SetErrorPrompt(&document.Ports().Prompt);
}

QString LocationsModel::ListText(int listRow, int) const
{
    return QString::fromStdString(List()[listRow].Name);
}

void LocationsModel::SetListText(int listRow, int, const QString& text)
{
    m_document.SetLocationName(listRow, text.toStdString());
}

void LocationsModel::InsertListRow(int listRow, const std::vector<QString>& cells)
{
    // A row inserted with no cells gets an empty name.
    m_document.InsertLocation(listRow, cells.empty() ? std::string() : cells.front().toStdString());
}

void LocationsModel::RemoveListRow(int listRow)
{
    m_document.DeleteLocation(listRow);
}

} // namespace tallivoranda::ui
