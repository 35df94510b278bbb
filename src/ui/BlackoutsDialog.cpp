#include "ui/BlackoutsDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/BlackoutsModel.h"

#include <algorithm>

namespace tallivoranda::ui {

BlackoutsDialog::BlackoutsDialog(ScheduleDocument& document, QWidget* parent)
    : ListEditor(parent)
    , m_blackouts(new BlackoutsModel(document, this))
{
    setObjectName(QStringLiteral("BlackoutsForm"));
    setWindowTitle(tr("Blackout Dates"));
    setProperty("helpContext", HelpContext);
    // The base window's rule (the OK button's right edge + 16) wins when it asks for more.
    setMinimumSize(std::max(minimumWidth(), 265), 135);
    resize(420, 252);
    SetCloseOnDoubleClick(false);
    Bind(*m_blackouts, QStringLiteral("Blackouts"), true);
}

} // namespace tallivoranda::ui
