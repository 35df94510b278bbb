/*
 * Builds the times editor: a dialog-owned TimesModel bound as "Times", with its title, help
 * context and a 320 by 260 starting size.
 */
#include "ui/TimesDialog.h"

#include "document/ScheduleDocument.h"
#include "ui/TimesModel.h"

namespace tallivoranda::ui {

TimesDialog::TimesDialog(ScheduleDocument& document, QWidget* parent)
    : ListEditor(parent)
    , m_times(new TimesModel(document, this))
{
    setObjectName(QStringLiteral("TimeForm"));
    setWindowTitle(tr("Times"));
    setProperty("helpContext", HelpContext);
    resize(320, 260);
    Bind(*m_times, QStringLiteral("Times"));
}

} // namespace tallivoranda::ui
