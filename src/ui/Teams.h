#pragma once

#include "ui/TablesForm.h"

// The editor of the teams list. The document's rules ask before adding or deleting a team
// while a schedule exists, as that deletes the games.
class TTeamForm : public TTablesForm {
    Q_OBJECT

public:
    static constexpr int HelpContext = 42;

    explicit TTeamForm(QWidget* parent = nullptr);
};
