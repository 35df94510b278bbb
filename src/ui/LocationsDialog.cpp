#include "ui/LocationsDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/DBGrid.h"

namespace tallivoranda::ui {

LocationsDialog::LocationsDialog(ScheduleDocument& document, QWidget* parent)
    : TablesDialog(parent)
{
    setObjectName(QStringLiteral("LocationForm"));
    setWindowTitle(QStringLiteral("Locations"));
    setProperty("helpContext", HelpContext);
    resize(410, 300);
    // The key column stays hidden: only the name is shown and edited.
    TablesGrid->SetColumns({ { "LocationValue", "Locations", 348 } });
    Bind(document.LocationsSource, "LocationValue", "LocationID", QStringLiteral("Locations"));
}

} // namespace tallivoranda::ui
