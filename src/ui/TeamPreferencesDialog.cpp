#include "ui/TeamPreferencesDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/TeamLocationsModel.h"

#include <algorithm>

namespace tallivoranda::ui {

TeamPreferencesDialog::TeamPreferencesDialog(ScheduleDocument& document, QWidget* parent)
    : ListEditor(parent)
    , m_preferences(new TeamLocationsModel(document, this))
{
    setObjectName(QStringLiteral("TeamPreferencesForm"));
    setWindowTitle(tr("Team Locations"));
    setProperty("helpContext", HelpContext);
    // The base window's rule (the OK button's right edge + 16) wins when it asks for more.
    setMinimumSize(std::max(minimumWidth(), 265), 135);
    resize(515, 252);
    SetCloseOnDoubleClick(false);
    Bind(*m_preferences, QStringLiteral("TeamPreferences"), true);
}

} // namespace tallivoranda::ui
