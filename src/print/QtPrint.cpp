/*
 * Connects the page-drawing code to Qt. QtPrintCanvas turns canvas calls into QPainter calls, and
 * QtPrintDocument keeps a painter open on a paged device for its lifetime and reports the page
 * size in device pixels. PrintScheduleToPdf points a PDF writer at an in-memory buffer, lays the
 * pages out through SchedulePages and PagePrinter on a QtPrintDocument, and writes the buffer to
 * the path only once the painter has ended without failure. ToQFont and FromQFont map the
 * program's font choice to and from QFont, keeping the size at 1 point or more.
 */
#include "print/QtPrint.h"

#include "base/Exceptions.h"
#include "base/ReplaceFile.h"
#include "document/ScheduleDocument.h"
#include "document/ScheduleFilter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>

namespace tallivoranda::print {

namespace {

QString Text(const std::string& text)
{
    // The program's strings are UTF-8; passing the size reads exactly text.size() bytes, embedded
    // NULs included.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A printer's usual unprintable edge, kept on PDF pages too so that the right margin, one
// column unit wide, does not run to the paper's edge.
constexpr double PdfMarginMillimetres = 6.35;

} // namespace

QFont ToQFont(const FontChoice& font)
{
    QFont result(Text(font.Family));
    // A size of 0 or below becomes 1 point.
    result.setPointSize(std::max(font.Size, 1));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    return result;
}

FontChoice FromQFont(const QFont& font)
{
    FontChoice result;
    result.Family = font.family().toStdString();
    // pointSize returns -1 for a font sized in pixels; the max keeps the result at 1 or more.
    result.Size = std::max(1, font.pointSize());
    result.Bold = font.bold();
    result.Italic = font.italic();
    result.Underline = font.underline();
    result.StrikeOut = font.strikeOut();
    return result;
}

QtPrintCanvas::QtPrintCanvas(QPainter& painter)
    : m_painter(painter)
{
}

void QtPrintCanvas::SetFont(const FontChoice& font)
{
    m_painter.setFont(ToQFont(font));
    // Text and rules in black; a rule about as thick as a screen pixel at any resolution.
    const int dpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 96;
    m_painter.setPen(QPen(Qt::black, std::max(1, dpi / 96)));
}

int QtPrintCanvas::TextWidth(const std::string& text)
{
    return m_painter.fontMetrics().horizontalAdvance(Text(text));
}

int QtPrintCanvas::TextHeight(const std::string&)
{
    // Every line gets the font's full height whatever its text, so rows stay even.
    return m_painter.fontMetrics().height();
}

void QtPrintCanvas::TextOut(int x, int y, const std::string& text)
{
    // Callers give the top of the text, but QPainter draws at the baseline, so the ascent is
    // added. Empty text draws nothing.
    if (!text.empty())
        m_painter.drawText(x, y + m_painter.fontMetrics().ascent(), Text(text));
}

void QtPrintCanvas::Line(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}

QtPrintDocument::QtPrintDocument(QPagedPaintDevice& device)
    : m_device(device)
    , m_canvas(m_painter)
{
    // m_painter is declared before m_canvas, so it already exists when the canvas takes its
    // reference. A failed begin throws from the constructor, and no painter is left to end.
    if (!m_painter.begin(&device))
        throw FileError(
            translate("Printing", "The schedule could not be printed: the printer is not ready."));
}

QtPrintDocument::~QtPrintDocument()
{
    // End may already have closed the painter; the isActive check keeps it from being ended twice.
    if (m_painter.isActive())
        m_painter.end();
}

int QtPrintDocument::PageWidth()
{
    // paintRectPixels gives the printable area with the margins taken off, at the device's
    // resolution, in the same pixels the painter draws in.
    return m_device.pageLayout().paintRectPixels(m_device.logicalDpiX()).width();
}

int QtPrintDocument::PageHeight()
{
    return m_device.pageLayout().paintRectPixels(m_device.logicalDpiY()).height();
}

void QtPrintDocument::NewPage()
{
    m_device.newPage();
}

bool QtPrintDocument::End()
{
    // Only the first call can report a failure; once the painter is inactive, End returns true.
    return !m_painter.isActive() || m_painter.end();
}

void PrintScheduleToPdf(ScheduleDocument& data, ScheduleFilter& filter,
    const std::vector<std::string>& teams, const PdfPrintOptions& options, const std::string& path)
{
    // The PDF is built in memory first, so a failure before the write leaves any existing file
    // untouched.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the document before the writer and the writer before the buffer
        // is read, so the PDF is complete when it is written out.
        QPdfWriter writer(&bytes);
        writer.setCreator(QStringLiteral("Tallivoranda"));
        writer.setTitle(
            Text(data.ScheduleName.empty() ? std::string("Schedule") : data.ScheduleName));
        writer.setPageLayout(
            QPageLayout(QPageSize(options.Letter ? QPageSize::Letter : QPageSize::A4),
                options.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres, PdfMarginMillimetres,
                    PdfMarginMillimetres),
                QPageLayout::Millimeter));
        QtPrintDocument document(writer);
        PrintMetrics utils;
        SchedulePages page(data, utils);
        page.PageNumbers = options.PageNumbers;
        page.PrintDate = options.PrintDate;
        PagePrinter printing(utils, page);
        printing.PrintSheets(
            document, filter, teams, options.FirstPage, options.LastPage, options.Font);
        // Ending the painter is where the writer reports a failure; throwing here means the file
        // is never written.
        if (!document.End())
            throw FileError("Cannot create file \"" + path + "\". The PDF could not be written.");
    }
    ReplaceFile(path, std::string_view(bytes.data().constData(), bytes.data().size()));
}

} // namespace tallivoranda::print
