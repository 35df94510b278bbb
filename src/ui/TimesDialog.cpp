#include "ui/TimesDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/DBGrid.h"

namespace tallivoranda::ui {

TimesDialog::TimesDialog(ScheduleDocument& document, QWidget* parent)
    : TablesDialog(parent)
{
    setObjectName(QStringLiteral("TimeForm"));
    setWindowTitle(QStringLiteral("Times"));
    setProperty("helpContext", HelpContext);
    resize(320, 260);
    // The key column stays hidden: only the name is shown and edited.
    TablesGrid->SetColumns({ { "TimeValue", "Time", 160 } });
    Bind(document.TimesSource, "TimeValue", "TimeID", QStringLiteral("Times"));
}

} // namespace tallivoranda::ui
