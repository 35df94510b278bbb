/*
 * Sets up the locations editor: a ListEditor over a window-owned model of the document's
 * locations.
 */
#include "ui/LocationsDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/LocationsModel.h"

namespace tallivoranda::ui {

LocationsDialog::LocationsDialog(ScheduleDocument& document, QWidget* parent)
    : ListEditor(parent)
    , m_locations(new LocationsModel(document, this))
{
    setObjectName(QStringLiteral("LocationForm"));
    setWindowTitle(tr("Locations"));
    setProperty("helpContext", HelpContext);
    resize(410, 300);
    // Last, so that a stored size replaces the design size set above.
    Bind(*m_locations, QStringLiteral("Locations"));
}

} // namespace tallivoranda::ui
