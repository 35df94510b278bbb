/*
 * A dialog that edits a table in place through a navigator bar and a grid under one OK button.
 * Bind points ds at a source's table and restores the window's place; the destructor stores that
 * place again under the same settings name. Each lookup builds a fresh TDetailLookups over ds and
 * falls back to a default when ds is inactive. OK, a double click and closing all end in done,
 * which posts a pending row first and leaves the window open when posting fails.
 */
#include "ui/TablesForm.h"

#include "document/DMTable.h"
#include "document/Tables.h"
#include "storage/qt/RegistryData.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/DataLink.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Edit or Insert means a row has been typed but not yet posted.
bool Pending(const TMemDataSet& table)
{
    return table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert;
}

} // namespace

TTablesForm::TTablesForm(QWidget* parent)
    : QDialog(parent)
    , pnlTop(new QWidget)
    , Navigator(new TDBNavigator)
    , btnOK(new QPushButton(QStringLiteral("&OK")))
    , TablesGrid(new TDBGrid)
    , ds(&m_ownTable)
{
    // A resizeable window without the "What's this" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    Navigator->setObjectName(QStringLiteral("Navigator"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter belongs to the grid (it posts the row), not to a default button.
    btnOK->setAutoDefault(false);
    TablesGrid->setObjectName(QStringLiteral("TablesGrid"));

    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 4, 4, 4);
    top->addWidget(Navigator);
    top->addSpacing(8);
    top->addWidget(btnOK);
    top->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(TablesGrid, 1);

    connect(btnOK, &QPushButton::clicked, this, &TTablesForm::btnOKClick);
    connect(TablesGrid, &TDBGrid::DblClick, this, &TTablesForm::TablesGridDblClick);

    // The panel's row is laid out at its natural width, so the OK button's right edge is
    // known before the window is shown.
    layout->activate();
    pnlTop->adjustSize();
    // geometry().right() is the last pixel inside the button, so the +1 gives its outer edge. For
    // example, a right() of 199 with pnlTop at x 0 gives 200 and a minimum width of 216.
    const int okRight = btnOK->geometry().right() + 1 + pnlTop->x();
    setMinimumWidth(okRight + 16);
}

void TTablesForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    TablesGrid->setFocus(Qt::OtherFocusReason);
}

TTablesForm::~TTablesForm()
{
    // With no settings name (RestorePlace never ran) or no settings store, nothing is written.
    if (!RegistryData || m_settingsName.isEmpty())
        return;
    // The whole window is stored into a copy, and only its Top and Left go back to the record, so
    // the stored width and height stay as they were.
    if (m_positionOnly) {
        TWindowRecord& record = RegistryData->Window(m_settingsName);
        TWindowRecord taken = record;
        TRegistryData::StoreWindow(*this, taken);
        record.Top = taken.Top;
        record.Left = taken.Left;
    } else {
        RegistryData->StoreWindow(*this, m_settingsName);
    }
}

void TTablesForm::Bind(
    TDataSource& source, std::string valueField, std::string keyField, const QString& settingsName)
{
    BindControls(source);
    // From here on, the lookups and PostPending use the source's table instead of the form's own
    // empty one.
    ds = source.DataSet;
    m_valueField = std::move(valueField);
    m_keyField = std::move(keyField);
    RestorePlace(settingsName, false);
}

void TTablesForm::BindControls(TDataSource& source)
{
    Navigator->SetDataSource(&source);
    TablesGrid->SetDataSource(&source);
}

void TTablesForm::RestorePlace(const QString& settingsName, bool positionOnly)
{
    m_settingsName = settingsName;
    m_positionOnly = positionOnly;
    if (!RegistryData)
        return;
    TWindowRecord record = RegistryData->Window(m_settingsName);
    // Width and height are cleared in the copy, so only the stored position reaches RestoreWindow.
    if (positionOnly)
        record.Height = record.Width = 0;
    TRegistryData::RestoreWindow(*this, record);
}

int TTablesForm::Count() const
{
    return ds->Active() ? TDetailLookups(*ds, m_valueField, m_keyField).Count() : 0;
}

std::string TTablesForm::NameOfKey(int key) const
{
    return ds->Active() ? TDetailLookups(*ds, m_valueField, m_keyField).NameOfKey(key)
                        : std::string();
}

std::string TTablesForm::NameAt(int n)
{
    return ds->Active() ? TDetailLookups(*ds, m_valueField, m_keyField).NameAt(n) : std::string();
}

int TTablesForm::KeyAt(int n)
{
    // -1 when the table is inactive; PositionOfKey gives 0 and Count gives 0 in that case.
    return ds->Active() ? TDetailLookups(*ds, m_valueField, m_keyField).KeyAt(n) : -1;
}

int TTablesForm::PositionOfKey(int key)
{
    return ds->Active() ? TDetailLookups(*ds, m_valueField, m_keyField).PositionOfKey(key) : 0;
}

void TTablesForm::FillCombo(QComboBox& combo)
{
    combo.clear();
    if (!ds->Active()) {
        // An inactive table still gets one empty item.
        combo.addItem(QString());
        return;
    }
    for (const std::string& item : TDetailLookups(*ds, m_valueField, m_keyField).FillCombo())
        combo.addItem(QString::fromStdString(item));
}

bool TTablesForm::PostPendingOf(TMemDataSet& table)
{
    // With nothing pending there is nothing to post, so this succeeds.
    if (!Pending(table))
        return true;
    return RunShowingErrors([&table] { table.Post(); });
}

bool TTablesForm::PostPending()
{
    return PostPendingOf(*ds);
}

void TTablesForm::btnOKClick()
{
    // accept() goes through done, which posts the pending row first.
    accept();
}

void TTablesForm::done(int result)
{
    // When the post fails, the window stays open on the row.
    if (!PostPending())
        return;
    QDialog::done(result);
}

void TTablesForm::TablesGridDblClick()
{
    if (m_closeOnDoubleClick)
        accept();
}
