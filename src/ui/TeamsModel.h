#pragma once

#include "document/TeamRow.h"
#include "ui/RowListModel.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The teams of a document as one column, "Teams", written through the document's rules: a name
// is cut to its size, adding or deleting a team may ask before the games go, and a full list
// refuses another team. A pasted list skips the bye team, which the program adds and removes
// itself.
class TeamsModel final : public RowListModelOf<TeamRow> {
    Q_OBJECT

public:
    explicit TeamsModel(ScheduleDocument& document, QObject* parent = nullptr);

    bool SkipsPastedText(const QString& text) const override;

protected:
    QString ListText(int listRow, int column) const override;
    void SetListText(int listRow, int column, const QString& text) override;
    // A team is about to be typed: the room and the question come now, as the Insert key
    // has always asked them.
    void CheckNewRow() override;
    void InsertListRow(int listRow, const std::vector<QString>& cells) override;
    void RemoveListRow(int listRow) override;

private:
    ScheduleDocument& m_document;
};

} // namespace tallivoranda::ui
