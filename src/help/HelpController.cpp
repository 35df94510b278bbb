/*
 * Opens the program's help on request and on F1 or Help key presses in any window, reading pages
 * from a help collection. A key press is traced to a help context number through the focus widget
 * or the highlighted menu command, the TopicName function turns the number into a topic name, and
 * HelpTopicAddress and HelpPageUrl turn that into a qthelp address for the help window. The window
 * is made on first use from the collection found at construction, read from a cache copy when the
 * original sits in the installed or an unwritable folder. A collection that is missing or that the
 * window cannot read is remembered, so later requests return at once and show nothing.
 */
#include "help/HelpController.h"

#include "help/HelpTopics.h"
#include "help/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <QUrl>

namespace tallivoranda::help {

namespace {

// UsableCollection copies both files, and ShowTopic builds the compiled file's path from the
// collection's folder.
constexpr const char* CollectionName = "Tallivoranda.qhc";
constexpr const char* HelpFileName = "Tallivoranda.qch";

// The help contexts of the main window's commands, for F1 on a highlighted menu item.
constexpr struct {
    const char* action;
    int helpContext;
} CommandContexts[] = {
    { "ActionNew", 31 },
    { "ActionOpen", 32 },
    { "ActionPrint", 33 },
    { "ActionSave", 34 },
    { "ActionSaveAs", 35 },
    { "ActionExport", 36 },
    { "ActionExit", 37 },
    { "ActionPrintPreview", 38 },
    { "ActionOptions", 40 },
    { "ActionName", 41 },
    { "ActionTeams", 42 },
    { "ActionDates", 43 },
    { "ActionLocations", 44 },
    { "ActionTimes", 45 },
    { "ActionPreferences", 46 },
    { "ActionOverview", 47 },
    { "ActionGenerate", 101 },
    { "ActionModify", 102 },
    { "ActionSummariseSchedule", 103 },
    { "ActionFilter", 104 },
    { "ActionSummariseLocation", 112 },
    { "ActionSummariseTime", 113 },
    { "ActionContents", 0 },
    { "ActionHomePage", 3 },
    { "ActionAbout", 2 },
};

// A "helpContext" property on the action wins over the table, which is looked up by object name.
// The result is -1 when neither applies, because 0 is a real context (ActionContents), so
// HelpContextOf can tell an unknown command from the contents.
int CommandContext(const QAction& action)
{
    const QVariant own = action.property("helpContext");
    if (own.isValid())
        return own.toInt();
    for (const auto& command : CommandContexts)
        if (action.objectName() == QLatin1String(command.action))
            return command.helpContext;
    return -1;
}

// Where the help is installed with the program: share/tallivoranda/help beside its bin folder.
QDir InstalledHelpFolder()
{
    // The ".." stays in the path until canonicalPath resolves it in UsableCollection.
    return QDir(QDir(QCoreApplication::applicationDirPath())
                    .filePath(QStringLiteral("../share/tallivoranda/help")));
}

// The search index is written beside the collection, and the help engine writes to the
// collection itself. An installed collection belongs to the package manager, which would find
// it changed and could not remove the index, even where its folder is writable (the program run
// as root); it is read from a copy in the user's cache, as is any collection in a folder the
// user cannot write, the compiled pages with it (the collection names them by a relative path).
QString UsableCollection(const QString& collectionFile)
{
    const QFileInfo info(collectionFile);
    // canonicalPath resolves ".." and links so both folders compare as real paths; it is empty for
    // a folder that does not exist, which the exists check rules out first.
    const bool installed = InstalledHelpFolder().exists()
        && QDir(info.absolutePath()).canonicalPath() == InstalledHelpFolder().canonicalPath();
    // A collection kept outside the installed folder, in a folder the user can write, is used
    // where it lies.
    if (!installed && QFileInfo(info.absolutePath()).isWritable())
        return collectionFile;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // If no cache folder can be made, the original path is returned and the engine reads it where
    // it is.
    if (cache.isEmpty() || !QDir().mkpath(cache + QStringLiteral("/help")))
        return collectionFile;
    const QDir target(cache + QStringLiteral("/help"));
    for (const QString& name :
        { QString::fromLatin1(CollectionName), QString::fromLatin1(HelpFileName) }) {
        const QFileInfo source(info.absoluteDir().filePath(name));
        const QFileInfo copy(target.filePath(name));
        // A copy is kept when it has the same size and is not older than the source; any other
        // copy is replaced.
        if (copy.exists() && copy.size() == source.size()
            && copy.lastModified() >= source.lastModified())
            continue;
        // QFile::copy does not overwrite an existing file, so the stale copy is removed first.
        QFile::remove(copy.filePath());
        if (!QFile::copy(source.filePath(), copy.filePath()))
            return collectionFile;
        // Gives the owner write access so the help engine can write to the copy and a later
        // refresh can replace it.
        QFile(copy.filePath())
            .setPermissions(
                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return target.filePath(QString::fromLatin1(CollectionName));
}

} // namespace

// qApp may be null (no application object yet), and then no key presses are watched.
HelpController::HelpController(const QString& collectionFile)
    : m_collectionFile(collectionFile.isEmpty() ? FindCollection() : collectionFile)
{
    if (qApp)
        qApp->installEventFilter(this);
}

HelpController::~HelpController()
{
    if (qApp)
        qApp->removeEventFilter(this);
    // QPointer is null once the window has been deleted elsewhere, and deleting null does nothing.
    delete m_window.data();
}

HelpWindow* HelpController::Window() const
{
    return m_window;
}

void HelpController::FreeWindow()
{
    // The QPointer clears itself on deletion, so OpenWindow makes a new window next time;
    // m_missing stays as it was.
    delete m_window.data();
}

bool HelpController::HelpRequest(const QString& command, int data)
{
    if (command == QLatin1String("contents")) {
        ShowContents();
    } else if (command == QLatin1String("context")) {
        // Without a TopicName function the topic is empty and nothing is shown, yet the request
        // still counts as handled.
        const std::string topic = TopicName ? TopicName(data) : std::string();
        if (!topic.empty())
            ShowTopic(QString::fromStdString(topic));
    }
    return true;
}

void HelpController::ShowContents()
{
    if (HelpWindow* window = OpenWindow())
        window->ShowContents(Owner);
}

bool HelpController::ShowTopic(const QString& topicName)
{
    HelpWindow* window = OpenWindow();
    if (!window)
        return false;
    const QString helpFile
        = QFileInfo(m_collectionFile).absoluteDir().filePath(QString::fromLatin1(HelpFileName));
    const std::string address = HelpTopicAddress(helpFile.toStdString(), topicName.toStdString());
    window->ShowPage(QUrl(QString::fromStdString(HelpPageUrl(HelpNamespace, address))), Owner);
    return true;
}

int HelpController::HelpContextOf(QObject* object)
{
    // For a menu, the active action decides; a command without a context falls through to the
    // widget chain, starting at the menu itself.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        if (const QAction* action = menu->activeAction()) {
            const int context = CommandContext(*action);
            if (context >= 0)
                return context;
        }
    }
    // parentWidget crosses window borders, so a dialog without its own context takes that of the
    // window it opened over.
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        const QVariant context = widget->property("helpContext");
        if (context.isValid())
            return context.toInt();
    }
    return 0;
}

QString HelpController::FindCollection()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // The build folder is checked before the installed help folder.
    const QString candidates[] = {
        programFolder.filePath(QString::fromLatin1(CollectionName)),
        InstalledHelpFolder().filePath(QString::fromLatin1(CollectionName)),
    };
    for (const QString& candidate : candidates)
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    return QString();
}

bool HelpController::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only F1 or Help with no modifier besides the keypad flag opens help, so Shift+F1 or Ctrl+F1
    // passes through.
    if ((key->key() != Qt::Key_F1 && key->key() != Qt::Key_Help)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys inside the help window pass on, so F1 there does not start a new request; returning
    // true below consumes the press, so the parent widgets it would propagate to do not handle it
    // again.
    if (!widget || (m_window && widget->window() == m_window))
        return false;
    HelpRequest(QStringLiteral("context"), HelpContextOf(widget));
    return true;
}

HelpWindow* HelpController::OpenWindow()
{
    if (m_window)
        return m_window;
    // A collection once found missing or unreadable is not tried again during the run.
    if (m_missing)
        return nullptr;
    if (m_collectionFile.isEmpty() || !QFileInfo::exists(m_collectionFile)) {
        m_missing = true;
        return nullptr;
    }
    auto* window = new HelpWindow(UsableCollection(m_collectionFile));
    // A window that cannot read the collection is deleted, and the collection is marked missing.
    if (!window->Valid()) {
        delete window;
        m_missing = true;
        return nullptr;
    }
    m_window = window;
    return window;
}

} // namespace tallivoranda::help
