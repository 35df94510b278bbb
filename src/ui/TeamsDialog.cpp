#include "ui/TeamsDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/DBGrid.h"

namespace tallivoranda::ui {

TeamsDialog::TeamsDialog(ScheduleDocument& document, QWidget* parent)
    : TablesDialog(parent)
{
    setObjectName(QStringLiteral("TeamForm"));
    setWindowTitle(QStringLiteral("Teams"));
    setProperty("helpContext", HelpContext);
    resize(320, 320);
    // The key column stays hidden: only the name is shown and edited.
    TablesGrid->SetColumns({ { "TeamValue", "Teams", 259 } });
    Bind(document.TeamsSource, "TeamValue", "TeamID", QStringLiteral("Teams"));
}

} // namespace tallivoranda::ui
