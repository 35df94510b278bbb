#include "ui/NameDialog.h"

#include "base/Utf8.h"
#include "settings/SettingsStore.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace tallivoranda::ui {

namespace {

const QString SettingsName = QStringLiteral("Name");

// The schedule name is no field of the document's tables, whose rule blanks control
// characters; the edit applies the same rule to what is typed or pasted, so that a pasted tab
// or escape sequence never reaches the caption, the file or a terminal.
class NameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        std::string text = input.toStdString();
        if (BlankControlCharacters(text) > 0)
            input = QString::fromStdString(text);
        return Acceptable;
    }
};

} // namespace

NameDialog::NameDialog(QWidget* parent)
    : QDialog(parent)
    , edtName(new QLineEdit)
    , btnOK(new QPushButton(tr("&OK")))
{
    setObjectName(QStringLiteral("frmName"));
    setWindowTitle(tr("Schedule Name"));
    setProperty("helpContext", HelpContext);

    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setFixedWidth(413);
    edtName->setValidator(new NameValidator(edtName));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(edtName);
    layout->addWidget(btnOK);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

NameDialog::~NameDialog()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void NameDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtName->setFocus(Qt::OtherFocusReason);
    edtName->selectAll();
}

} // namespace tallivoranda::ui
