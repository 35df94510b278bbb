#pragma once

#include "base/Platform.h"
#include "ui/Namespace.h"

#include <QWidget>

class QTextEdit;

namespace tallivoranda::ui {

// The progress window: a read-only log that generation and the assignment passes write to while
// they run, warnings in red. Each call lets the toolkit process pending events before it returns,
// which is what repaints the windows during long work.
//
// The core reaches it as the progress of the main window's ports, through a tee that also feeds
// the trace file (MainWindow::Ports). The lines are shown in the user's language.
class ProgressWindow : public QWidget, public ProgressSink {
    Q_OBJECT

public:
    static constexpr int HelpContext = 101;
    static constexpr int DefaultWidth = 327;
    static constexpr int DefaultHeight = 340;

    // A window of its own even with a parent; restores its place and size ("Progress"). Without
    // a stored size it is DefaultWidth wide, widened by as much as the user's language writes a
    // run's usual lines longer than English (DefaultWidthInLanguage).
    explicit ProgressWindow(QWidget* parent = nullptr);
    // Stores its place and size.
    ~ProgressWindow() override;

    // A new line at the end.
    void AddMessage(const Text& text) override;
    // The text at the end of the last line.
    void AppendMessage(const Text& text) override;
    // A new red line "Warning - " + text at the end.
    void AddWarning(const Text& text) override;
    void ClearMessages() override;

    // DefaultWidth times the largest ratio of a usual progress line's width in the user's
    // language to its width in English, never less than DefaultWidth.
    int DefaultWidthInLanguage() const;

    QTextEdit* const RichEdit;

private:
    void Insert(const QString& text, bool newLine, bool warning);
};

} // namespace tallivoranda::ui
