#pragma once

#include "print/Namespace.h"
#include "reports/PrintPage.h"

#include <QPainter>

#include <climits>
#include <string>
#include <vector>

class QFont;
class QPagedPaintDevice;
class QPageLayout;

namespace tallivoranda::document {
class ScheduleFilter;
}

namespace tallivoranda::print {

// The printed pages drawn with Qt: the same page code on a printer, a PDF file or the preview's
// page image.

QFont ToQFont(const FontChoice& font);
FontChoice FromQFont(const QFont& font);

// Draws on a painter that is already active; fonts in points follow the painter's device.
class QtPrintCanvas : public PrintCanvas {
public:
    explicit QtPrintCanvas(QPainter& painter);

    void SetFont(const FontChoice& font) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Line(int x1, int y1, int x2, int y2) override;

private:
    QPainter& m_painter;
};

// A printer document open on a printer or a PDF writer for as long as the object lives. The
// page is the device's printable rectangle, whose corner is the painter's origin.
class QtPrintDocument : public PrintDocument {
public:
    // Raises FileError when the device cannot be painted on (no printer, a file that cannot
    // be created).
    explicit QtPrintDocument(QPagedPaintDevice& device);
    ~QtPrintDocument() override;
    QtPrintDocument(const QtPrintDocument&) = delete;
    QtPrintDocument& operator=(const QtPrintDocument&) = delete;

    int PageWidth() override;
    int PageHeight() override;
    PrintCanvas& Canvas() override { return m_canvas; }
    void NewPage() override;
    // Closes the document; false when the device reports a failure.
    bool End();

private:
    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QtPrintCanvas m_canvas;
};

// What the command-line tool prints to a PDF file.
struct PdfPrintOptions {
    FontChoice Font;
    bool Letter = false; // A4 otherwise
    bool Landscape = false;
    bool PageNumbers = false;
    DateTime PrintDate = 0;
    int FirstPage = 1;
    int LastPage = INT_MAX;
};

// Prints the schedule (teams empty) or the team sheets as a PDF file, replacing the file all
// or nothing, so that a failure leaves an existing file as it was. Needs a QGuiApplication.
void PrintScheduleToPdf(ScheduleDocument& data, ScheduleFilter& filter,
    const std::vector<std::string>& teams, const PdfPrintOptions& options, const std::string& path);

} // namespace tallivoranda::print
