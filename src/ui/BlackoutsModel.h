#pragma once

#include "document/BlackoutRow.h"
#include "ui/RowListModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The blackout dates of a document in three columns: "Team or Location", chosen from the team
// names and then the location names, and the "From" and "To" days, typed as YYYY-MM-DD. A name
// that is both a team's and a location's means the team. A row given only one day covers that
// day; a day that does not read, or a To before the From, is refused.
class BlackoutsModel final : public RowListModelOf<BlackoutRow> {
    Q_OBJECT

public:
    explicit BlackoutsModel(ScheduleDocument& document, QObject* parent = nullptr);
    ~BlackoutsModel() override;

    QStringList ChoiceItems(int column) const override;

protected:
    QString ListText(int listRow, int column) const override;
    void SetListText(int listRow, int column, const QString& text) override;
    void CheckNewCell(int column, const QString& text) override;
    void InsertListRow(int listRow, const std::vector<QString>& cells) override;
    void RemoveListRow(int listRow) override;

private:
    // The row with the cell's text written into it; throws the refusal of a text that does not
    // read.
    BlackoutRow WithText(BlackoutRow row, int column, const QString& text) const;

    // The names follow the teams and the locations lists while the model shows them.
    class NamesListener final : public document::RowListener {
    public:
        explicit NamesListener(BlackoutsModel& model)
            : m_model(model)
        {
        }
        void RowsChanging(const document::RowChange&) override { }
        void RowsChanged(const document::RowChange&) override { m_model.NamesChanged(); }

    private:
        BlackoutsModel& m_model;
    };
    void NamesChanged();

    ScheduleDocument& m_document;
    NamesListener m_namesListener { *this };
};

// The refusal of a day that does not read.
inline constexpr const char* BlackoutDayMessage = "Enter the day as YYYY-MM-DD, e.g. 2026-05-03.";

} // namespace tallivoranda::ui
