#pragma once

#include "ui/TablesDialog.h"

namespace tallivoranda::document {
class ScheduleDocument;
}

namespace tallivoranda::ui {

// The editor of the teams list. The document's rules ask before adding or deleting a team
// while a schedule exists, as that deletes the games.
class TeamsDialog : public TablesDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 42;

    explicit TeamsDialog(ScheduleDocument& document, QWidget* parent = nullptr);
};

} // namespace tallivoranda::ui
