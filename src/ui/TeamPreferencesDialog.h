#pragma once

#include "ui/TablesDialog.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The editor of the team locations: each row pairs a team with its location, both chosen from
// drop-down lists of names. It edits the document's table through its grid only; its ds stays
// the window's own empty table, so closing the window does not post a pending row: only OK
// does.
class TeamPreferencesDialog : public TablesDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 46;

    explicit TeamPreferencesDialog(ScheduleDocument& document, QWidget* parent = nullptr);

public slots:
    // Posts the team location being edited or added and closes with the OK result; a refused
    // row keeps the window open.
    void AcceptChanges() override;

private:
    ScheduleDocument& m_data;
};

} // namespace tallivoranda::ui
