#pragma once

#include "document/LocationRow.h"
#include "ui/RowListModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The locations of a document as one column, "Locations", written through the document's rules:
// a name is cut to its size, deleting a location may ask before the games go.
class LocationsModel final : public RowListModelOf<LocationRow> {
    Q_OBJECT

public:
    explicit LocationsModel(ScheduleDocument& document, QObject* parent = nullptr);

protected:
    QString ListText(int listRow, int column) const override;
    void SetListText(int listRow, int column, const QString& text) override;
    void InsertListRow(int listRow, const std::vector<QString>& cells) override;
    void RemoveListRow(int listRow) override;

private:
    ScheduleDocument& m_document;
};

} // namespace tallivoranda::ui
