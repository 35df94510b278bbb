/*
 * A separate window holding a read-only, unwrapped plain-text log that takes std::string messages.
 * Each message is inserted at the end of the document; warnings are red and carry a fixed "Warning
 * - " prefix. Every insertion and every clearing scrolls or empties the view and then lets the
 * event loop run, so the window repaints while the caller carries on with long work. Its place and
 * size are restored when it is made and stored when it is destroyed.
 */
#include "ui/Progress.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString SettingsName = QStringLiteral("Progress");

} // namespace

// The Qt::Window flag keeps it a window of its own even when it has a parent.
TfrmProgress::TfrmProgress(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , RichEdit(new QTextEdit)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Progress"));
    setProperty("helpContext", HelpContext);

    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setReadOnly(true);
    RichEdit->setAcceptRichText(false);
    // Long lines scroll sideways instead of wrapping, one message per visible line.
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit);

    resize(DefaultWidth, DefaultHeight);
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, SettingsName);
}

TfrmProgress::~TfrmProgress()
{
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, SettingsName);
}

void TfrmProgress::Insert(const QString& text, bool newLine, bool warning)
{
    // Always at the end, wherever the user clicked into the text.
    QTextCursor cursor(RichEdit->document());
    cursor.movePosition(QTextCursor::End);
    // Normal text takes the window's text colour; only warnings carry a colour of their own.
    QTextCharFormat format;
    if (warning)
        format.setForeground(QColor(Qt::red));
    // On an empty log no block is inserted, so the first message does not start with a blank line.
    if (newLine && !RichEdit->document()->isEmpty())
        cursor.insertBlock(QTextBlockFormat(), format);
    cursor.insertText(text, format);
    // Pinning the scroll bar to its maximum keeps the newest line in view.
    RichEdit->verticalScrollBar()->setValue(RichEdit->verticalScrollBar()->maximum());
    // Repaints the window before control returns to the caller's work.
    QCoreApplication::processEvents();
}

void TfrmProgress::AddMessage(const std::string& text)
{
    Insert(QString::fromStdString(text), true, false);
}

void TfrmProgress::AppendMessage(const std::string& text)
{
    Insert(QString::fromStdString(text), false, false);
}

void TfrmProgress::AddWarning(const std::string& text)
{
    // The prefix is a fixed English text; it is not translated.
    Insert(QStringLiteral("Warning - ") + QString::fromStdString(text), true, true);
}

void TfrmProgress::ClearMessages()
{
    // Processing events here shows the empty log at once.
    RichEdit->clear();
    QCoreApplication::processEvents();
}
