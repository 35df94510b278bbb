#include "ui/TablesDialog.h"

#include "base/Platform.h"
#include "document/DetailLookups.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "ui/DBGrid.h"
#include "ui/DBNavigator.h"
#include "ui/DataLink.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace tallivoranda::ui {

namespace {

bool Pending(const TMemDataSet& table)
{
    return table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert;
}

// A list of more than one name: a single name (a spreadsheet cell comes with a line break
// after it) is pasted into the cell being typed as any text is.
bool SeveralLines(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char('\r'));
}

} // namespace

TablesDialog::TablesDialog(QWidget* parent)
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

    connect(btnOK, &QPushButton::clicked, this, &TablesDialog::AcceptChanges);
    connect(TablesGrid, &TDBGrid::DblClick, this, &TablesDialog::GridDoubleClicked);
    // The grid for the paste shortcut and its viewport for its size and for the cell editors
    // it creates, which take the shortcut while a cell is typed.
    TablesGrid->installEventFilter(this);
    TablesGrid->viewport()->installEventFilter(this);
    // A longer name typed or pasted widens its column.
    const TDataSetModel* model = TablesGrid->Model();
    connect(model, &QAbstractItemModel::modelReset, this, &TablesDialog::FitColumns);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TablesDialog::FitColumns);
    connect(model, &QAbstractItemModel::dataChanged, this, &TablesDialog::FitColumns);

    // The panel's row is laid out at its natural width, so the OK button's right edge is
    // known before the window is shown.
    layout->activate();
    pnlTop->adjustSize();
    const int okRight = btnOK->geometry().right() + 1 + pnlTop->x();
    setMinimumWidth(okRight + 16);
}

void TablesDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    TablesGrid->setFocus(Qt::OtherFocusReason);
}

void TablesDialog::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The grid's width as the window's present size gives it.
        if (layout())
            layout()->activate();
        const std::vector<int> widths = ContentWidths();
        // The grid's chrome: the row indicator, the frame and room for a vertical scroll bar.
        const int needed = std::accumulate(widths.begin(), widths.end(), 0)
            + TablesGrid->verticalHeader()->sizeHint().width() + 2 * TablesGrid->frameWidth()
            + TablesGrid->verticalScrollBar()->sizeHint().width();
        const int extra = needed - TablesGrid->width();
        if (extra > 0) {
            const QScreen* shown = screen();
            const int room = shown ? shown->availableGeometry().width() : width() + extra;
            resize(std::min(width() + extra, room), height());
        }
    }
    QDialog::setVisible(visible);
    if (visible)
        FitColumns();
}

bool TablesDialog::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* viewport = TablesGrid->viewport();
    if (watched == viewport && event->type() == QEvent::Resize) {
        FitColumns();
    } else if (watched == viewport && event->type() == QEvent::ChildAdded) {
        // A cell editor: the paste shortcut passes through here before the editor takes it.
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::KeyPress && !m_valueField.empty()
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        const QString text = QGuiApplication::clipboard()->text();
        if (watched == TablesGrid || SeveralLines(text)) {
            PasteLines(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TablesDialog::PasteLines(const QString& text)
{
    if (m_valueField.empty())
        return;
    // A cell being typed is written first: appending posts its row.
    int shortened = 0;
    RunShowingErrors(ErrorPromptOf(ds), [this, &text, &shortened] {
        AppendLines(*ds, m_valueField, text.toStdString(), &shortened);
    });
    // A name cut to fit is said, as a list may hold many of them.
    if (Prompter* prompt = ErrorPromptOf(ds); shortened > 0 && prompt)
        prompt->WarningOk(ShortenedNamesText(shortened, ds->FieldByName(m_valueField).Size()), 0);
    TablesGrid->setFocus(Qt::OtherFocusReason);
}

std::vector<int> TablesDialog::ContentWidths()
{
    const TDataSetModel& model = *TablesGrid->Model();
    const int columns = model.columnCount();
    if (static_cast<int>(m_designWidths.size()) != columns) {
        m_designWidths.clear();
        for (int c = 0; c < columns; ++c)
            m_designWidths.push_back(model.ColumnWidth(c));
    }
    // Around a cell's text: the item delegate's margins and the grid line, and where the cell
    // editor is always shown, the frame and arrow of its drop-down list.
    const int focusMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, TablesGrid);
    int margin = 2 * (focusMargin + 1) + 2;
    if (TablesGrid->AlwaysShowEditor()) {
        QStyleOptionComboBox option;
        option.initFrom(TablesGrid);
        margin = std::max(margin,
            style()
                ->sizeFromContents(QStyle::CT_ComboBox, &option,
                    QSize(0, TablesGrid->fontMetrics().height()), TablesGrid)
                .width());
    }
    const QFontMetrics metrics(TablesGrid->font());
    std::vector<int> widths = m_designWidths;
    for (int c = 0; c < columns; ++c) {
        if (model.ColumnWidthSetByUser(c)) {
            widths[c] = model.ColumnWidth(c);
            continue;
        }
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString text = model.data(model.index(row, c)).toString();
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(text) + margin);
        }
    }
    return widths;
}

void TablesDialog::FitColumns()
{
    // Measuring every row's text costs as much as the table is long, and a hidden editor's
    // table may be filled row by row (opening a schedule): showing the window fits it anyway.
    if (!isVisible())
        return;
    std::vector<int> widths = ContentWidths();
    if (widths.empty())
        return;
    // A hidden grid's viewport has no size of its own yet.
    if (TablesGrid->isVisible()) {
        const int others = std::accumulate(widths.begin(), widths.end() - 1, 0);
        widths.back() = std::max(widths.back(), TablesGrid->viewport()->width() - others);
    }
    TablesGrid->Model()->SetConfiguredWidths(widths);
}

TablesDialog::~TablesDialog()
{
    if (!TheSettingsStore || m_settingsName.isEmpty())
        return;
    if (m_positionOnly) {
        WindowRecord& record = TheSettingsStore->Window(m_settingsName);
        WindowRecord taken = record;
        SettingsStore::StoreWindow(*this, taken);
        record.Top = taken.Top;
        record.Left = taken.Left;
    } else {
        TheSettingsStore->StoreWindow(*this, m_settingsName);
    }
}

void TablesDialog::Bind(
    TDataSource& source, std::string valueField, std::string keyField, const QString& settingsName)
{
    BindControls(source);
    ds = source.DataSet;
    m_valueField = std::move(valueField);
    m_keyField = std::move(keyField);
    RestorePlace(settingsName, false);
}

void TablesDialog::BindControls(TDataSource& source)
{
    Navigator->SetDataSource(&source);
    TablesGrid->SetDataSource(&source);
}

void TablesDialog::RestorePlace(const QString& settingsName, bool positionOnly)
{
    m_settingsName = settingsName;
    m_positionOnly = positionOnly;
    if (!TheSettingsStore)
        return;
    WindowRecord record = TheSettingsStore->Window(m_settingsName);
    if (positionOnly)
        record.Height = record.Width = 0;
    SettingsStore::RestoreWindow(*this, record);
}

int TablesDialog::Count() const
{
    return ds->Active() ? DetailLookups(*ds, m_valueField, m_keyField).Count() : 0;
}

std::string TablesDialog::NameOfKey(int key) const
{
    return ds->Active() ? DetailLookups(*ds, m_valueField, m_keyField).NameOfKey(key)
                        : std::string();
}

std::string TablesDialog::NameAt(int n)
{
    return ds->Active() ? DetailLookups(*ds, m_valueField, m_keyField).NameAt(n) : std::string();
}

int TablesDialog::KeyAt(int n)
{
    return ds->Active() ? DetailLookups(*ds, m_valueField, m_keyField).KeyAt(n) : -1;
}

int TablesDialog::PositionOfKey(int key)
{
    return ds->Active() ? DetailLookups(*ds, m_valueField, m_keyField).PositionOfKey(key) : 0;
}

void TablesDialog::FillCombo(QComboBox& combo)
{
    combo.clear();
    if (!ds->Active()) {
        combo.addItem(QString());
        return;
    }
    for (const std::string& item : DetailLookups(*ds, m_valueField, m_keyField).FillCombo())
        combo.addItem(QString::fromStdString(item));
}

bool TablesDialog::PostPendingOf(TMemDataSet& table)
{
    if (!Pending(table))
        return true;
    return RunShowingErrors(ErrorPromptOf(&table), [&table] { table.Post(); });
}

bool TablesDialog::PostPending()
{
    return PostPendingOf(*ds);
}

void TablesDialog::AcceptChanges()
{
    accept();
}

void TablesDialog::done(int result)
{
    if (!PostPending())
        return;
    QDialog::done(result);
}

void TablesDialog::GridDoubleClicked()
{
    if (m_closeOnDoubleClick)
        accept();
}

} // namespace tallivoranda::ui
