#pragma once

#include "ui/ListEditor.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class TeamLocationsModel;

// The editor of the team locations: each row pairs a team with its location, both chosen from
// drop-down lists of names. A double click does not close it; its size is its own, only its
// position is kept.
class TeamPreferencesDialog : public ListEditor {
    Q_OBJECT

public:
    static constexpr int HelpContext = 46;

    explicit TeamPreferencesDialog(ScheduleDocument& document, QWidget* parent = nullptr);

private:
    TeamLocationsModel* m_preferences;
};

} // namespace tallivoranda::ui
