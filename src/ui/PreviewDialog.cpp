/*
 * Previews printing by drawing the print window's pages onto an image sized like the printer's
 * page on screen, shown in a scroll area with two black frames as a shadow. Render works out the
 * scale from the zoom list, lays out the print metrics at the unscaled page size, zooms them,
 * paginates and then calls DrawPage. DrawPage only repaints the current page into the existing
 * image, so page navigation is cheap, while changing the zoom or resizing a fit mode renders
 * again. A non-spontaneous show starts at page 1, and hiding drops the image.
 */
#include "ui/PreviewDialog.h"

#include "base/Exceptions.h"
#include "base/Platform.h"
#include "print/QtPrint.h"
#include "settings/SettingsStore.h"
#include "ui/PrintDialog.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace tallivoranda::ui {

namespace {

constexpr const char* SettingsName = "Preview";
// Indexed by the zoom list's first six entries, in the same order as the percentages added to
// cbxZoom.
constexpr std::array<double, 6> ZoomFactors { 2, 1.5, 1, 0.75, 0.5, 0.25 };
// Also the gap the shadows leave on the right and at the bottom of the sheet.
constexpr int Shadow = 4; // pixels, also the image's distance from the top and the left
constexpr int PageWidthMargin = 36; // the fit modes leave this much of the client area free
constexpr int WholePageMargin = 16;
// A single-shot timer restarted by each resize, so only the last resize of a burst triggers a
// render.
constexpr int ResizeDelayMs = 100;

} // namespace

PreviewDialog::PreviewDialog(PrintDialog& print, ClockSource& clock, QWidget* parent)
    : QDialog(parent)
    , ToolBar(new QToolBar)
    , cbxZoom(new QComboBox)
    , ScrollBox(new QScrollArea)
    , imgPage(new QLabel)
    , shpRight(new QFrame)
    , shpBottom(new QFrame)
    , PageTimer(new QTimer(this))
    , m_print(print)
    , m_sheet(new QWidget)
    , m_clock(clock)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Print Preview"));
    setProperty("helpContext", HelpContext);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    // Builds one action with a theme icon, sets its name, connects it and stores it in the given
    // member pointer.
    const auto make = [this](QAction*& action, const char* name, const QString& caption,
                          const char* icon, auto handler) {
        action = new QAction(QIcon::fromTheme(QString::fromLatin1(icon)), caption, this);
        action->setObjectName(QString::fromLatin1(name));
        // Tool buttons would drop the dots of "Print...".
        action->setIconText(QString(caption).remove(QLatin1Char('&')));
        connect(action, &QAction::triggered, this, handler);
    };
    // OnPrint is optional; the window closes either way.
    make(ActionPrint, "ActionPrint", tr("&Print..."), "document-print", [this] {
        if (OnPrint)
            OnPrint();
        close();
    });
    make(ActionFirst, "ActionFirst", tr("First"), "go-first", &PreviewDialog::FirstPage);
    make(ActionPrevious, "ActionPrevious", tr("Previous"), "go-previous",
        &PreviewDialog::PreviousPage);
    make(ActionNext, "ActionNext", tr("Next"), "go-next", &PreviewDialog::NextPage);
    make(ActionLast, "ActionLast", tr("Last"), "go-last", &PreviewDialog::LastPage);
    make(ActionClose, "ActionClose", tr("&Close"), "window-close", &QWidget::close);

    cbxZoom->setObjectName(QStringLiteral("cbxZoom"));
    cbxZoom->addItems({ tr("200%"), tr("150%"), tr("100%"), tr("75%"), tr("50%"), tr("25%"),
        tr("Page Width"), tr("Whole Page") });
    cbxZoom->setCurrentIndex(ZoomDefault);
    // activated fires only on the user's choice, so the programmatic setCurrentIndex above does
    // not render.
    connect(cbxZoom, &QComboBox::activated, this, [this] { RenderOrWarn(); });

    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addAction(ActionPrint);
    ToolBar->addSeparator();
    ToolBar->addWidget(cbxZoom);
    ToolBar->addSeparator();
    ToolBar->addActions({ ActionFirst, ActionPrevious, ActionNext, ActionLast });
    ToolBar->addSeparator();
    ToolBar->addAction(ActionClose);

    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // The sheet's size is set by Render, not by the scroll area.
    ScrollBox->setWidgetResizable(false);
    ScrollBox->setWidget(m_sheet);
    imgPage->setObjectName(QStringLiteral("imgPage"));
    imgPage->setParent(m_sheet);
    // The shadow frames are solid black and stay hidden until a render places them.
    for (QFrame* shadow : { shpRight, shpBottom }) {
        shadow->setParent(m_sheet);
        shadow->setAutoFillBackground(true);
        QPalette palette = shadow->palette();
        palette.setColor(QPalette::Window, Qt::black);
        shadow->setPalette(palette);
        shadow->hide();
    }
    shpRight->setObjectName(QStringLiteral("shpRight"));
    shpBottom->setObjectName(QStringLiteral("shpBottom"));

    PageTimer->setObjectName(QStringLiteral("PageTimer"));
    PageTimer->setSingleShot(true);
    PageTimer->setInterval(ResizeDelayMs);
    connect(PageTimer, &QTimer::timeout, this, [this] { RenderOrWarn(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar);
    layout->addWidget(ScrollBox, 1);

    resize(DefaultWidth, DefaultHeight);
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

PreviewDialog::~PreviewDialog()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

int PreviewDialog::PageCount() const
{
    return m_print.Page.PageCount();
}

void PreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show, such as a restore from minimised, keeps the current page and image; only
    // a shown call starts again at page 1.
    if (event->spontaneous())
        return;
    m_currentPage = 1;
    RenderOrWarn();
}

void PreviewDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    // Stops any pending render and frees the image while the window is hidden.
    PageTimer->stop();
    m_image = QImage();
    imgPage->clear();
}

void PreviewDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Drawing a page is slow next to a resize: one redraw after the last resize.
    if (m_fit)
        PageTimer->start();
}

void PreviewDialog::RenderOrWarn()
{
    try {
        Render();
    } catch (const OperationCancelled&) {
    } catch (const Error& error) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(error.Message()));
    }
}

void PreviewDialog::Render()
{
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
    shpRight->hide();
    shpBottom->hide();

    // The printer's page in screen pixels.
    QPrinter& printer = m_print.Printer();
    const int printerDpi = printer.resolution();
    const QRect page = printer.pageLayout().paintRectPixels(printerDpi);
    // Example: a page 6600 printer pixels tall at 600 dpi, on a 96-dpi screen, is 1056 screen
    // pixels tall.
    const double ps = double(page.height()) * logicalDpiY() / printerDpi;
    const double pw = double(page.width()) * logicalDpiX() / printerDpi;

    m_fit = false;
    int width = 0, height = 0;
    const int zoom = cbxZoom->currentIndex();
    if (zoom == ZoomPageWidth) {
        // Example: an 800-pixel viewport gives a width of 764. The height keeps the page's
        // proportions, and the width is at least 1.
        width = std::max(1, ScrollBox->viewport()->width() - PageWidthMargin);
        m_scale = width / pw;
        height = static_cast<int>(ps * width / pw);
        m_fit = true;
    } else if (zoom == ZoomWholePage) {
        // Bound by the height for an upright page, by the width for a landscape one in a
        // window of the usual shape.
        const int room = std::max(1, ScrollBox->viewport()->height() - WholePageMargin);
        const int roomAcross = std::max(1, ScrollBox->viewport()->width() - WholePageMargin);
        // The smaller of the two ratios, so the whole page fits both ways.
        m_scale = std::min(room / ps, roomAcross / pw);
        height = std::min(room, static_cast<int>(ps * m_scale));
        width = std::min(roomAcross, static_cast<int>(pw * m_scale));
        m_fit = true;
    } else {
        // Clamped to 0–5, so any other index still picks a percentage.
        m_scale = ZoomFactors[static_cast<std::size_t>(std::clamp(zoom, 0, 5))];
        height = static_cast<int>(ps * m_scale);
        width = static_cast<int>(pw * m_scale);
    }
    // Never smaller than 1 by 1, so the image is never null.
    m_image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    // Points on the image are screen points, as on the printer they are the printer's.
    m_image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    m_image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));

    const int clientWidth = ScrollBox->viewport()->width();
    // Centred in the viewport, but never closer than Shadow to the left edge.
    const int left = std::max(Shadow, (clientWidth - m_image.width()) / 2);
    imgPage->setGeometry(left, Shadow, m_image.width(), m_image.height());
    m_sheet->resize(
        std::max(clientWidth, left + m_image.width() + 2 * Shadow), m_image.height() + 3 * Shadow);

    {
        QPainter painter(&m_image);
        QtPrintCanvas canvas(painter);
        PrintMetrics& utils = m_print.PrintUtils;
        utils.Setup(canvas, m_print.PrintFont);
        // Columns and rows are fitted at the unscaled page size and only then zoomed, so every
        // zoom lays the page out the same way.
        utils.Layout(static_cast<int>(pw), static_cast<int>(ps));
        utils.FitColumns(m_print.Page.ColumnUnits(), m_print.Page.RowEndText(),
            static_cast<int>(pw), static_cast<int>(ps));
        CheckRowsPerPage(utils);
        utils.Zoom(m_scale);
        // Cleared before the local canvas is destroyed, so the metrics hold no pointer to it.
        utils.Canvas = nullptr;
    }
    SchedulePages& pages = m_print.Page;
    pages.PageNumbers = m_print.PageNumbers();
    pages.PrintDate = m_clock.Now();
    // Page numbers and print date are set before Paginate, which runs before the first page is
    // drawn.
    pages.Paginate();
    DrawPage();
    shpRight->setGeometry(left + m_image.width(), 2 * Shadow, Shadow, m_image.height());
    shpBottom->setGeometry(left + Shadow, Shadow + m_image.height(), m_image.width(), Shadow);
    shpRight->show();
    shpBottom->show();
}

void PreviewDialog::DrawPage()
{
    // A null image (after hide, or before any render) means there is nothing to draw on.
    if (m_image.isNull())
        return;
    // The window colour of the page image is that of edit fields and lists (white in most
    // themes), so the page looks like paper against the dialog's face.
    m_image.fill(palette().color(QPalette::Base));
    {
        QPainter painter(&m_image);
        QtPrintCanvas canvas(painter);
        PrintMetrics& utils = m_print.PrintUtils;
        utils.Canvas = &canvas;
        try {
            m_print.Page.PrintPage(m_currentPage);
        } catch (...) {
            utils.Canvas = nullptr;
            throw;
        }
        utils.Canvas = nullptr;
    }
    imgPage->setPixmap(QPixmap::fromImage(m_image));
}

void PreviewDialog::GoToPage(int page)
{
    // Only the lower bound is enforced here; NextPage and LastPage keep within PageCount.
    m_currentPage = std::max(1, page);
    DrawPage();
}

void PreviewDialog::FirstPage()
{
    GoToPage(1);
}

void PreviewDialog::PreviousPage()
{
    if (m_currentPage > 1)
        GoToPage(m_currentPage - 1);
}

void PreviewDialog::NextPage()
{
    if (m_currentPage < PageCount())
        GoToPage(m_currentPage + 1);
}

void PreviewDialog::LastPage()
{
    // Page 1 even when PageCount is 0.
    GoToPage(std::max(1, PageCount()));
}

} // namespace tallivoranda::ui
