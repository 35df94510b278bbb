#pragma once

#include "document/ScheduleView.h"
#include "ui/RowRelayModel.h"

#include <vector>

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The schedule's view as a read-only table: one row per row of the view, one column per field
// it is given, titled by the document's column labels. It relays the view's changes one to one
// (rows inserted, moved or removed, a row changed, a reset). The vertical header points at the
// view's current row. A double-booked game's Location cell is drawn on DoubleBookedColour with
// the tool tip DoubleBookedTip, and a clashing game's Status cell (its "!") on ClashColour with
// ClashTip: marks the rows do not hold, so that exports and printed pages stay as they are. A
// locked game's Status cell shows a padlock (its decoration) and the tool tip LockedTip. A
// game on a day one of its teams cannot play, or at a location closed that day, has its Date
// cell drawn on BlackoutColour, with a tool tip line for each: "Blackout: <team> cannot play",
// "Closed: <location>".
class ScheduleModel : public RowRelayModel {
    Q_OBJECT

public:
    explicit ScheduleModel(ScheduleDocument& document, QObject* parent = nullptr);
    ~ScheduleModel() override;

    // The fields shown, in column order; the titles are read again.
    void SetColumns(std::vector<ScheduleField> fields);
    const std::vector<ScheduleField>& Columns() const { return m_fields; }
    ScheduleField ColumnField(int column) const { return m_fields.at(column); }
    // -1 when the field is not shown.
    int ColumnOfField(ScheduleField field) const;
    QString ColumnTitle(int column) const;
    // A stored column title or day name as the grid shows it: the program's own in the user's
    // language, one the user typed as it was typed.
    static QString ShownText(const std::string& text);

    // Moves the pointer of the vertical header to the view's current row.
    void ShowCurrentRow();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // The view's rows changed in any way, after the views of the model were told.
    void RowsSettled();

private:
    void ResetEnding() override;
    void ChangeRelayed() override;

    ScheduleDocument& m_document;
    const ScheduleView& m_view;
    std::vector<ScheduleField> m_fields;
    int m_indicated = -1; // the row the vertical header points at
};

inline constexpr const char* DoubleBookedTip = "Double booked";
// An orange that the selection colour and the grid's white and silver do not hide.
inline constexpr unsigned DoubleBookedColour = 0xFFC080;
inline constexpr const char* ClashTip
    = "Clash: a team has another game at this time, or its next game is too close";
// A light red, apart from the double booking's orange.
inline constexpr unsigned ClashColour = 0xFFA0A0;
inline constexpr const char* LockedTip = "Locked";
// The padlock's colour: a dark slate that reads on white, silver and the clash's red.
inline constexpr unsigned LockColour = 0x3C4A5A;
// A light violet, apart from the double booking's orange and the clash's red.
inline constexpr unsigned BlackoutColour = 0xD8C8FF;

} // namespace tallivoranda::ui
