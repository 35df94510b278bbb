#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "help/Namespace.h"

#include <functional>
#include <string>

namespace tallivoranda::help {

class HelpWindow;

// The program's context help, one for the whole run: the program's main makes it and hands it to
// the main window and to the Help buttons of the message boxes. Help requests (F1 in any window,
// the Help buttons of message boxes, the Help menu) name a help context number or the contents; the
// topic-name function turns the number into a page of the help collection, which the help window
// shows. Without a help collection every request shows nothing and reports no error.
class HelpController : public QObject {
    Q_OBJECT

public:
    // The collection file to show; empty finds the one that came with the program
    // (FindCollection); a file that does not exist gives a context help that shows nothing.
    // Watches F1 in every window of the application.
    explicit HelpController(const QString& collectionFile = QString());
    ~HelpController() override;

    // Maps a help context number to a topic name; empty until the main window sets it.
    std::function<std::string(int helpContext)> TopicName;
    // The window the help window belongs to while no modal dialog is up (the main window), so
    // that it closes with the program.
    QPointer<QWidget> Owner;

    // "contents" shows the table of contents, "context" the topic of the help context in data;
    // anything else shows nothing. Always reports the request as handled.
    bool HelpRequest(const QString& command, int data);
    void ShowContents();
    // False when there was nothing to show it in (no help collection).
    bool ShowTopic(const QString& topicName);

    // The help context that F1 asks for in a widget: the "helpContext" property of the widget or
    // of the nearest widget holding it, across the windows it opens over; for a menu, the command
    // under the mouse. 0 (the introduction) when none carries one.
    static int HelpContextOf(QObject* object);

    // The help collection beside the program (the build folder), else the one installed with it
    // in share/tallivoranda/help; empty when neither exists.
    static QString FindCollection();
    QString CollectionFile() const { return m_collectionFile; }

    // The help window, null until a request has shown it.
    HelpWindow* Window() const;
    // Frees the help window, which stores its place and size as it goes; the main window calls
    // it while the settings store is still there. The next request opens a new one.
    void FreeWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window, created on first use; null when the collection is missing or unreadable.
    HelpWindow* OpenWindow();

    QString m_collectionFile;
    QPointer<HelpWindow> m_window;
    bool m_missing = false; // tried once and found nothing to show
};

} // namespace tallivoranda::help
