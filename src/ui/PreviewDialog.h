#pragma once

#include "base/Platform.h"
#include "ui/Namespace.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QToolBar;

namespace tallivoranda::ui {

class PrintDialog;

// The "Print Preview" window: the printed pages drawn by the same page code on an image the
// size of the printer's page on screen, with zoom and page navigation.
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int HelpContext = 38;
    static constexpr int DefaultWidth = 760;
    static constexpr int DefaultHeight = 640;
    // The zoom list's entries past the percentages.
    static constexpr int ZoomPageWidth = 6;
    static constexpr int ZoomWholePage = 7;
    static constexpr int ZoomDefault = 2; // 100%

    // Draws with the print window's printer, font and page objects. Restores its place and
    // size ("Preview").
    // The clock dates the pages.
    PreviewDialog(PrintDialog& print, ClockSource& clock, QWidget* parent = nullptr);
    // Stores its place and size.
    ~PreviewDialog() override;

    // What the print button does before the window closes (the main window's printing).
    std::function<void()> OnPrint;

    // Rebuilds the page image at the current zoom and draws the current page. Raises
    // Error when the page holds fewer than two rows.
    void Render();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    double Scale() const { return m_scale; }
    bool Fit() const { return m_fit; }
    const QImage& PageImage() const { return m_image; }

    QToolBar* const ToolBar;
    QComboBox* const cbxZoom;
    QScrollArea* const ScrollBox;
    QLabel* const imgPage;
    QFrame* const shpRight;
    QFrame* const shpBottom;
    QTimer* const PageTimer;
    QAction* ActionPrint = nullptr;
    QAction* ActionFirst = nullptr;
    QAction* ActionPrevious = nullptr;
    QAction* ActionNext = nullptr;
    QAction* ActionLast = nullptr;
    QAction* ActionClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Render for the window's own events: a page too small for two rows is told in a message
    // box, and the image stays blank.
    void RenderOrWarn();
    void DrawPage();
    void GoToPage(int page);

    PrintDialog& m_print;
    QWidget* const m_sheet; // the scrolled area's content: the image and its shadows
    QImage m_image;
    int m_currentPage = 1;
    double m_scale = 1.0;
    bool m_fit = false;
    ClockSource& m_clock;
};

} // namespace tallivoranda::ui
