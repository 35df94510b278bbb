#include "ui/OverviewWindow.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "base/ReplaceFile.h"
#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "ui/CoreText.h"
#include "ui/MenuStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolBar>
#include <QVBoxLayout>

#include <sstream>

namespace tallivoranda::ui {

namespace {

const QString SettingsName = QStringLiteral("Overview");

// The report's font; on screen 13 pixels high, on paper the same 10 points whatever the
// printer's resolution, so that twelve characters fill an inch as the layout assumes.
QFont ReportFont()
{
    QFont font(QString::fromLatin1(OverviewFontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// An image from the desktop's icon theme, or the one bundled with the program when there is.
QIcon ReportIcon(const char* name)
{
    const QString themeName = QString::fromLatin1(name);
    const QString bundled = QStringLiteral(":/icons/") + themeName + QStringLiteral(".svg");
    return QFile::exists(bundled) ? QIcon::fromTheme(themeName, QIcon(bundled))
                                  : QIcon::fromTheme(themeName);
}

// The save dialog's entries, rich text first, from the filter's "description|pattern|" pairs.
QStringList SaveFilters()
{
    const QStringList parts = QString::fromLatin1(OverviewSaveFilter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    return filters;
}

void FillDocument(QTextDocument& document, const ReportLines& lines)
{
    document.clear();
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor cursor(&document);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(QTextBlockFormat(), normal);
        cursor.insertText(QString::fromStdString(lines[i].Text), lines[i].Bold ? bold : normal);
    }
}

// The printing rectangle on the printer's current page, in the painter's pixels (which start
// at the printable area's corner).
PageRect PrinterPageRect(const QPrinter& printer)
{
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    return OverviewPageRect(
        paper.width(), paper.height(), dpi, dpi, printable.left(), printable.top());
}

} // namespace

OverviewWindow::OverviewWindow(ScheduleDocument& document, VenueAssigner& locations,
    TimeAssigner& times, Prompter& prompt, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ToolBar(new QToolBar)
    , RichEdit(new QTextEdit)
    , PopupMenu(new QMenu(this))
    , m_data(document)
    , m_locations(locations)
    , m_times(times)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
    , m_prompt(prompt)
{
    setObjectName(QStringLiteral("frmOverview"));
    setWindowTitle(tr("Overview"));
    setProperty("helpContext", HelpContext);

    const auto make = [this](QAction*& action, const char* name, const QString& caption,
                          const char* icon, void (OverviewWindow::*handler)()) {
        action = new QAction(ReportIcon(icon), caption, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        ToolBar->addAction(action);
        PopupMenu->addAction(action);
    };
    make(ActionSaveAs, "ActionSaveAs", tr("&Save As..."), "document-save", &OverviewWindow::SaveAs);
    make(ActionPrintSetup, "ActionPrintSetup", tr("Print &Setup..."), "document-page-setup",
        &OverviewWindow::PrintSetup);
    make(ActionPrint, "ActionPrint", tr("&Print"), "document-print", &OverviewWindow::Print);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    // Images alone would leave the page set-up without one on most desktops.
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));

    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    RichEdit->setUndoRedoEnabled(false);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = ReportFont();
    font.setPixelSize(OverviewFontHeight);
    RichEdit->setFont(font);
    RichEdit->document()->setDefaultFont(font);
    RichEdit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& at) { PopupMenu->popup(RichEdit->viewport()->mapToGlobal(at)); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(RichEdit);

    resize(DefaultWidth, DefaultHeight);
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

OverviewWindow::~OverviewWindow()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void OverviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    SetStyles();
    // A window restored from the task bar shows what it showed; only opening it rebuilds.
    if (!event->spontaneous())
        Build();
}

void OverviewWindow::SetStyles()
{
    SetMenuStyle(!TheSettingsStore || TheSettingsStore->XPStyleMenus, { ToolBar, PopupMenu });
}

int OverviewWindow::CharsPerLine() const
{
    return OverviewCharsPerLine(PrinterPageRect(*m_printer), m_printer->resolution());
}

void OverviewWindow::Build()
{
    RichEdit->setEnabled(false);
    const auto enable = qScopeGuard([this] { RichEdit->setEnabled(true); });
    // The window shows and prints the report in the user's language; saved to a file, it stays
    // English, like every file the program writes.
    m_lines = BuildOverview(m_data, m_locations, m_times, CharsPerLine());
    m_shownLines = BuildOverview(m_data, m_locations, m_times, CharsPerLine(), QtTranslator());
    FillDocument(*RichEdit->document(), m_shownLines);
    RichEdit->moveCursor(QTextCursor::Start);
    RichEdit->ensureCursorVisible();
}

void OverviewWindow::SaveAs()
{
    const QStringList filters = SaveFilters();
    QFileDialog dialog(this, QString::fromLatin1(OverviewSaveTitle));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    dialog.setDefaultSuffix(QString::fromStdString(OverviewDefaultExt(1)));
    if (TheSettingsStore) {
        // No folder yet: the dialog starts in the working folder, not in the list of drives.
        if (!TheSettingsStore->ExportDirectory.isEmpty())
            dialog.setDirectory(TheSettingsStore->ExportDirectory);
        dialog.selectFile(QFileInfo(TheSettingsStore->ScheduleFileName).completeBaseName());
    }
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(QString::fromStdString(
            OverviewDefaultExt(static_cast<int>(filters.indexOf(filter)) + 1)));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    const bool plainText = filters.indexOf(dialog.selectedNameFilter()) == 1;
    if (TheSettingsStore)
        TheSettingsStore->ExportDirectory = QFileInfo(path).absolutePath();
    try {
        SaveToFile(path, plainText);
    } catch (const Error& error) {
        m_prompt.ErrorBox(error.Shown());
    }
}

void OverviewWindow::SaveToFile(const QString& path, bool plainText) const
{
    std::ostringstream text;
    if (plainText)
        WriteOverviewText(text, m_lines);
    else
        WriteOverviewRtf(text, m_lines);
    ReplaceFile(path.toStdString(), text.str());
}

double OverviewWindow::PageWidth() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Point).width();
}

void OverviewWindow::PrintSetup()
{
    const double before = PageWidth();
    QPageSetupDialog dialog(m_printer.get(), this);
    dialog.exec();
    PageSetupDone(before);
}

void OverviewWindow::PageSetupDone(double pageWidth)
{
    if (PageWidth() != pageWidth)
        Build();
}

void OverviewWindow::Print()
{
    const double before = PageWidth();
    QPrintDialog dialog(m_printer.get(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Paper chosen in the print dialog counts as a page set-up: the summaries are laid out
    // again for the printed line before they go to paper.
    PageSetupDone(before);
    PrintTo(*m_printer);
}

void OverviewWindow::PrintTo(QPrinter& printer) const
{
    printer.setDocName(QString::fromLatin1(OverviewPrintTitle));
    printer.setCreator(QStringLiteral("Tallivoranda"));

    QTextDocument document;
    QFont font = ReportFont();
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    FillDocument(document, m_shownLines);

    const PageRect rect = PrinterPageRect(printer);
    const QSizeF page(rect.Right - rect.Left, rect.Bottom - rect.Top);
    document.setPageSize(page);

    QPainter painter;
    if (!painter.begin(&printer))
        throw FileError(
            tr("The overview could not be printed: the printer is not ready.").toStdString());
    painter.setPen(Qt::black);
    painter.translate(rect.Left, rect.Top);
    // Line by line rather than block by block: pagination moves a line that would cross the
    // foot of a page onto the next one, while its block still begins on the page before.
    int current = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout& text = *block.layout();
        for (int i = 0; i < text.lineCount(); ++i) {
            const QTextLine line = text.lineAt(i);
            const int number = static_cast<int>((bounds.top() + line.y() + 0.5) / page.height());
            for (; current < number; ++current)
                printer.newPage();
            line.draw(&painter, QPointF(bounds.left(), bounds.top() - number * page.height()));
        }
    }
    painter.end();
}

} // namespace tallivoranda::ui
