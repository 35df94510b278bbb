#pragma once

#include "document/LocationRow.h"
#include "ui/RowListModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The team locations of a document as two choice columns, "Team" and "Location": each cell shows
// the name its key has (a team's in the teams list, a location's in the locations list) and is
// chosen from the names in their list's order. A chosen name is written as the key of the first
// row that has it; the document asks first when the change deletes the games.
class TeamLocationsModel final : public RowListModelOf<PreferenceRow> {
    Q_OBJECT

public:
    explicit TeamLocationsModel(ScheduleDocument& document, QObject* parent = nullptr);
    ~TeamLocationsModel() override;

    QStringList ChoiceItems(int column) const override;

protected:
    QString ListText(int listRow, int column) const override;
    void SetListText(int listRow, int column, const QString& text) override;
    // A new row asks about the games as it begins, as the Insert key always did.
    void CheckNewRow() override;
    void InsertListRow(int listRow, const std::vector<QString>& cells) override;
    void RemoveListRow(int listRow) override;

private:
    // The key of the first team or location with the name; 0 for a team, NoLocationChosen for a
    // location, when none has it.
    int TeamKeyOfName(const QString& name) const;
    int LocationKeyOfName(const QString& name) const;

    // The team names follow the teams list and the location names the locations list while the
    // model shows them.
    class NamesListener final : public document::RowListener {
    public:
        NamesListener(TeamLocationsModel& model, int column)
            : m_model(model)
            , m_column(column)
        {
        }
        void RowsChanging(const document::RowChange&) override { }
        void RowsChanged(const document::RowChange&) override { m_model.NamesChanged(m_column); }

    private:
        TeamLocationsModel& m_model;
        int m_column;
    };
    void NamesChanged(int column);

    ScheduleDocument& m_document;
    NamesListener m_teamsListener { *this, 0 };
    NamesListener m_locationsListener { *this, 1 };
};

} // namespace tallivoranda::ui
