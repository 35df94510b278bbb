#include "ui/TeamPreferencesDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/DBGrid.h"

#include <algorithm>

namespace tallivoranda::ui {

TeamPreferencesDialog::TeamPreferencesDialog(ScheduleDocument& document, QWidget* parent)
    : TablesDialog(parent)
    , m_data(document)
{
    setObjectName(QStringLiteral("TeamPreferencesForm"));
    setWindowTitle(QStringLiteral("Team Locations"));
    setProperty("helpContext", HelpContext);
    // The base window's rule (the OK button's right edge + 16) wins when it asks for more.
    setMinimumSize(std::max(minimumWidth(), 265), 135);
    resize(515, 252);
    SetCloseOnDoubleClick(false);
    TablesGrid->SetAlwaysShowEditor(true);
    // The titles are the lookup fields' labels; the key columns stay hidden.
    TablesGrid->SetColumns({ { "TeamValue", "", 170 }, { "LocationValue", "", 170 } });
    BindControls(document.PreferencesSource);
    RestorePlace(QStringLiteral("TeamPreferences"), true);
}

void TeamPreferencesDialog::AcceptChanges()
{
    if (!PostPending() || !PostPendingOf(m_data.PreferencesData))
        return;
    accept();
}

} // namespace tallivoranda::ui
