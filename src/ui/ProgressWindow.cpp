/*
 * The translated counterpart of the plain progress log: a separate window with a read-only,
 * unwrapped log into which Text messages are inserted in the user's language, warnings in red.
 * Every insertion scrolls to the end and runs the event loop, so the window repaints during long
 * work. Its default width is grown from 327 pixels by the widest ratio of a translated usual
 * progress line to its English form; a stored place and size, when there is one, then override it.
 */
#include "ui/ProgressWindow.h"

#include "engine/ProgressTexts.h"
#include "settings/SettingsStore.h"
#include "ui/CoreText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallivoranda::ui {

namespace {

const QString SettingsName = QStringLiteral("Progress");

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , RichEdit(new QTextEdit)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(tr("Progress"));
    setProperty("helpContext", HelpContext);

    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    RichEdit->setAcceptRichText(false);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit);

    // The computed size is set first, so a stored size restored next takes precedence.
    resize(DefaultWidthInLanguage(), DefaultHeight);
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

ProgressWindow::~ProgressWindow()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

int ProgressWindow::DefaultWidthInLanguage() const
{
    // Both texts are measured in the log's own font, so the ratio matches what the log shows.
    const QFontMetrics metrics(RichEdit->font());
    // Starting at 1 means the width never drops below DefaultWidth, even when every translation is
    // shorter.
    double ratio = 1;
    for (const Text& line : engine::UsualProgressLines()) {
        const int english = metrics.horizontalAdvance(QString::fromStdString(line.English()));
        // A line that is zero pixels wide in English is skipped to avoid dividing by zero.
        if (english > 0)
            ratio = std::max(ratio, metrics.horizontalAdvance(Translated(line)) / double(english));
    }
    return static_cast<int>(std::ceil(DefaultWidth * ratio));
}

void ProgressWindow::Insert(const QString& text, bool newLine, bool warning)
{
    // Always at the end, wherever the user clicked into the text.
    QTextCursor cursor(RichEdit->document());
    cursor.movePosition(QTextCursor::End);
    // Normal text takes the window's text colour; only warnings carry a colour of their own.
    QTextCharFormat format;
    if (warning)
        format.setForeground(QColor(Qt::red));
    // No block is inserted into an empty log, so the first line has no blank line above it.
    if (newLine && !RichEdit->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(text, format);
    RichEdit->verticalScrollBar()->setValue(RichEdit->verticalScrollBar()->maximum());
    // Lets the window repaint before control returns to the caller's work.
    QCoreApplication::processEvents();
}

void ProgressWindow::AddMessage(const Text& text)
{
    Insert(Translated(text), true, false);
}

void ProgressWindow::AppendMessage(const Text& text)
{
    Insert(Translated(text), false, false);
}

void ProgressWindow::AddWarning(const Text& text)
{
    // The %1 placeholder lets a translation put the warning text wherever its grammar needs.
    Insert(tr("Warning - %1").arg(Translated(text)), true, true);
}

void ProgressWindow::ClearMessages()
{
    RichEdit->clear();
    QCoreApplication::processEvents();
}

} // namespace tallivoranda::ui
