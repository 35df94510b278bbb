/*
 * Builds the teams editor: a dialog-owned TeamsModel bound as "Teams", with its title, help
 * context and a 320 by 320 starting size.
 */
#include "ui/TeamsDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/TeamsModel.h"

namespace tallivoranda::ui {

TeamsDialog::TeamsDialog(ScheduleDocument& document, QWidget* parent)
    : ListEditor(parent)
    , m_teams(new TeamsModel(document, this))
{
    setObjectName(QStringLiteral("TeamForm"));
    setWindowTitle(tr("Teams"));
    setProperty("helpContext", HelpContext);
    resize(320, 320);
    Bind(*m_teams, QStringLiteral("Teams"));
}

} // namespace tallivoranda::ui
