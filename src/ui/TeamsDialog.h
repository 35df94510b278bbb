#pragma once

#include "ui/ListEditor.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

class TeamsModel;

// The editor of the teams list. The document's rules ask before adding or deleting a team
// while a schedule exists, as that deletes the games.
class TeamsDialog : public ListEditor {
    Q_OBJECT

public:
    static constexpr int HelpContext = 42;

    explicit TeamsDialog(ScheduleDocument& document, QWidget* parent = nullptr);

private:
    TeamsModel* m_teams;
};

} // namespace tallivoranda::ui
