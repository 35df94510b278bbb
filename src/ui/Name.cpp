/*
 * A fixed-size naming dialog with one line edit and an OK button that accepts it. Its position is
 * restored from the registry data under "Name" when it is built and stored again when it is
 * destroyed. On each showing, the focus goes to the edit with its whole text selected, so typing
 * replaces the old name.
 */
#include "ui/Name.h"

#include "storage/qt/RegistryData.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString SettingsName = QStringLiteral("Name");

} // namespace

TfrmName::TfrmName(QWidget* parent)
    : QDialog(parent)
    , edtName(new QLineEdit)
    , btnOK(new QPushButton(QStringLiteral("&OK")))
{
    setObjectName(QStringLiteral("frmName"));
    setWindowTitle(QStringLiteral("Schedule Name"));
    setProperty("helpContext", HelpContext);

    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setFixedWidth(413);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(edtName);
    layout->addWidget(btnOK);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Both calls are skipped when there is no RegistryData, so the dialog still opens without
    // saved settings.
    if (RegistryData)
        RegistryData->RestoreWindow(*this, SettingsName);
}

TfrmName::~TfrmName()
{
    if (RegistryData)
        RegistryData->StoreWindow(*this, SettingsName);
}

void TfrmName::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtName->setFocus(Qt::OtherFocusReason);
    edtName->selectAll();
}
