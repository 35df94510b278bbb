#include "ui/ListEditor.h"

#include "base/Platform.h"
#include "base/TextUtils.h"
#include "base/Utf8.h"
#include "settings/SettingsStore.h"
#include "ui/RecordIcons.h"
#include "ui/RowListModel.h"
#include "ui/RowListView.h"
#include "ui/ShowErrors.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace tallivoranda::ui {

namespace {

// A list of more than one name: a single name (a spreadsheet cell comes with a line break
// after it) is pasted into the cell being typed as any text is.
bool SeveralLines(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char('\r'));
}

QToolButton* MakeButton(const char* name, const QString& hint, RecordIcon icon)
{
    auto* tool = new QToolButton;
    tool->setObjectName(QLatin1String(name));
    tool->setAutoRaise(true);
    tool->setFocusPolicy(Qt::NoFocus);
    tool->setIcon(RecordIconOf(icon, tool->palette().color(QPalette::ButtonText)));
    tool->setIconSize(QSize(16, 16));
    tool->setToolTip(hint);
    tool->setAccessibleName(hint);
    return tool;
}

} // namespace

std::string ShortenedNamesText(int count, int size)
{
    // Two sources, so that English keeps its singular without a translation installed.
    const QString text = count == 1
        ? QCoreApplication::translate(
            "ListEditor", "%n name was shortened to %1 characters.", nullptr, count)
        : QCoreApplication::translate(
            "ListEditor", "%n names were shortened to %1 characters.", nullptr, count);
    return text.arg(size).toStdString();
}

ListEditor::ListEditor(QWidget* parent)
    : QDialog(parent)
    , pnlTop(new QWidget)
    , btnInsert(MakeButton("btnInsert", tr("Insert record"), RecordIcon::Insert))
    , btnDelete(MakeButton("btnDelete", tr("Delete record"), RecordIcon::Delete))
    , btnPost(MakeButton("btnPost", tr("Post edit"), RecordIcon::Post))
    , btnCancel(MakeButton("btnCancel", tr("Cancel edit"), RecordIcon::Cancel))
    , btnOK(new QPushButton(tr("&OK")))
    , Grid(new RowListView)
{
    // A resizeable window without the "What's this" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(true);

    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter belongs to the view (it commits the row), not to a default button.
    btnOK->setAutoDefault(false);
    Grid->setObjectName(QStringLiteral("TablesGrid"));

    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(0);
    for (QToolButton* button : { btnInsert, btnDelete, btnPost, btnCancel })
        top->addWidget(button);
    top->addSpacing(8);
    top->addWidget(btnOK);
    top->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(Grid, 1);

    connect(btnInsert, &QToolButton::clicked, Grid, &RowListView::InsertRow);
    connect(btnDelete, &QToolButton::clicked, Grid, &RowListView::DeleteRow);
    connect(btnPost, &QToolButton::clicked, Grid, &RowListView::PostRow);
    connect(btnCancel, &QToolButton::clicked, Grid, &RowListView::CancelRow);
    for (QToolButton* button : { btnInsert, btnDelete, btnPost, btnCancel })
        connect(button, &QToolButton::clicked, this, &ListEditor::UpdateButtons);
    connect(btnOK, &QPushButton::clicked, this, &ListEditor::AcceptChanges);
    connect(Grid, &RowListView::DblClick, this, [this] {
        if (m_closeOnDoubleClick)
            AcceptChanges();
    });
    connect(Grid, &RowListView::EditingChanged, this, &ListEditor::UpdateButtons);
    // The view for the paste shortcut and its viewport for its size and for the cell editors
    // it creates, which take the shortcut while a cell is typed.
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);

    // The panel's row is laid out at its natural width, so the OK button's right edge is
    // known before the window is shown.
    layout->activate();
    pnlTop->adjustSize();
    const int okRight = btnOK->geometry().right() + 1 + pnlTop->x();
    setMinimumWidth(okRight + 16);
    UpdateButtons();
}

ListEditor::~ListEditor()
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

void ListEditor::Bind(RowListModel& model, const QString& settingsName, bool positionOnly)
{
    m_model = &model;
    Grid->SetListModel(&model);
    // A longer name typed or pasted widens its column.
    connect(&model, &QAbstractItemModel::modelReset, this, &ListEditor::FitColumns);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &ListEditor::FitColumns);
    connect(&model, &QAbstractItemModel::dataChanged, this, &ListEditor::FitColumns);
    connect(&model, &QAbstractItemModel::modelReset, this, &ListEditor::UpdateButtons);
    connect(&model, &QAbstractItemModel::rowsInserted, this, &ListEditor::UpdateButtons);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &ListEditor::UpdateButtons);
    m_settingsName = settingsName;
    m_positionOnly = positionOnly;
    if (TheSettingsStore) {
        WindowRecord record = TheSettingsStore->Window(m_settingsName);
        if (positionOnly)
            record.Height = record.Width = 0;
        SettingsStore::RestoreWindow(*this, record);
    }
    UpdateButtons();
}

void ListEditor::UpdateButtons()
{
    const bool rows = m_model && m_model->rowCount() > 0;
    const bool editing = Grid->EditorModified() || (m_model && m_model->HasNewRow());
    btnInsert->setEnabled(m_model != nullptr);
    btnDelete->setEnabled(rows);
    btnPost->setEnabled(editing);
    btnCancel->setEnabled(editing);
}

void ListEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Grid->setFocus(Qt::OtherFocusReason);
}

void ListEditor::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // The view's width as the window's present size gives it.
        if (layout())
            layout()->activate();
        const std::vector<int> widths = ContentWidths();
        // The view's chrome: the row indicator, the frame and room for a vertical scroll bar.
        const int needed = std::accumulate(widths.begin(), widths.end(), 0)
            + Grid->verticalHeader()->sizeHint().width() + 2 * Grid->frameWidth()
            + Grid->verticalScrollBar()->sizeHint().width();
        const int extra = needed - Grid->width();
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

bool ListEditor::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* viewport = Grid->viewport();
    if (watched == viewport && event->type() == QEvent::Resize) {
        FitColumns();
    } else if (watched == viewport && event->type() == QEvent::ChildAdded) {
        // A cell editor: the paste shortcut passes through here before the editor takes it, and
        // its typing moves the Post and Cancel buttons.
        auto* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
        if (auto* line = qobject_cast<QLineEdit*>(child))
            connect(line, &QLineEdit::textEdited, this, &ListEditor::UpdateButtons);
    } else if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        const QString text = QGuiApplication::clipboard()->text();
        if (watched == Grid || SeveralLines(text)) {
            PasteLines(text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ListEditor::PasteLines(const QString& text)
{
    // Names chosen from a list are not pasted.
    if (!m_model || m_model->columnCount() == 0 || m_model->Columns().front().Choice
        || !Grid->PostRow())
        return;
    const int size = m_model->Columns().front().MaxLength;
    int shortened = 0;
    const std::string all = text.toStdString();
    std::size_t start = 0;
    while (start < all.size()) {
        // CR LF, a lone LF and a lone CR all end a line.
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = all.size();
        const std::string line = all.substr(start, end - start);
        start = end + (all.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        const std::string name = Trim(line.substr(0, line.find('\t')));
        if (name.empty() || m_model->SkipsPastedText(QString::fromStdString(name)))
            continue;
        if (!RunShowingErrors(m_model->ErrorPrompt(),
                [this, &name] { m_model->AppendText(0, QString::fromStdString(name)); }))
            break;
        if (size > 0 && Utf8Length(name) > static_cast<std::size_t>(size))
            ++shortened;
    }
    // A name cut to fit is said, as a list may hold many of them.
    if (Prompter* prompt = m_model->ErrorPrompt(); shortened > 0 && prompt)
        prompt->WarningOk(ShortenedNamesText(shortened, size), 0);
    Grid->setFocus(Qt::OtherFocusReason);
}

std::vector<int> ListEditor::ContentWidths() const
{
    std::vector<int> widths;
    if (!m_model)
        return widths;
    // Around a cell's text: the item delegate's margins and the grid line.
    const int focusMargin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid);
    const int margin = 2 * (focusMargin + 1) + 2;
    const QFontMetrics metrics(Grid->font());
    for (const auto& column : m_model->Columns())
        widths.push_back(column.Width);
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // Nor narrower than the title, which other languages make longer.
        widths[c] = std::max(widths[c], Grid->horizontalHeader()->sectionSizeHint(c));
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QString text = m_model->data(m_model->index(row, c)).toString();
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(text) + margin);
        }
    }
    return widths;
}

void ListEditor::FitColumns()
{
    // Measuring every row's text costs as much as the list is long, and a hidden editor's list
    // may be filled row by row (opening a schedule): showing the window fits it anyway.
    if (!isVisible())
        return;
    std::vector<int> widths = ContentWidths();
    if (widths.empty())
        return;
    // A hidden view's viewport has no size of its own yet.
    if (Grid->isVisible()) {
        const int others = std::accumulate(widths.begin(), widths.end() - 1, 0);
        widths.back() = std::max(widths.back(), Grid->viewport()->width() - others);
    }
    for (int c = 0; c < static_cast<int>(widths.size()); ++c)
        if (Grid->columnWidth(c) != widths[c])
            Grid->setColumnWidth(c, widths[c]);
}

bool ListEditor::PostPending()
{
    return Grid->PostRow();
}

void ListEditor::AcceptChanges()
{
    accept();
}

void ListEditor::done(int result)
{
    if (!PostPending())
        return;
    QDialog::done(result);
}

} // namespace tallivoranda::ui
