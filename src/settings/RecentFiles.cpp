/*
 * Keeps the recent-files list and mirrors it into a Reopen menu. AddFile, SetMaximum and
 * LoadFromRegistry change the entries and then call RebuildMenu, which reuses, adds or hides
 * actions to match. SaveToRegistry writes the entries back. A click on an action reaches Click,
 * which passes the action's stored path to ItemCommand.
 */
#include "settings/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace tallivoranda::settings {

namespace {

QMenu* FindReopen(const QList<QAction*>& actions)
{
    // Depth first: a menu's submenus are searched before the actions after it in the bar.
    for (QAction* action : actions) {
        QMenu* menu = action->menu();
        if (!menu)
            continue;
        // The main window names its menu; a menu without the name is known by its English title.
        if (menu->objectName() == QLatin1String("mnuReopen")
            || menu->title().contains(QStringLiteral("Reopen")))
            return menu;
        if (QMenu* found = FindReopen(menu->actions()))
            return found;
    }
    return nullptr;
}

QString FileValueName(int number)
{
    return QStringLiteral("File") + QString::number(number);
}

} // namespace

RecentFiles::RecentFiles(QMenu* reopenMenu, QObject* parent)
    : QObject(parent)
    , m_reopenMenu(reopenMenu)
{
    RebuildMenu();
}

QMenu* RecentFiles::FindReopenMenu(const QMenuBar& menuBar)
{
    return FindReopen(menuBar.actions());
}

QString RecentFiles::CanonicalPath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so such a path is kept in its
    // cleaned absolute form instead.
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

int RecentFiles::IndexOf(const QString& path) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].compare(path, m_caseSensitivity) == 0)
            return i;
    return -1;
}

void RecentFiles::SetMaximum(uint8_t n)
{
    if (n == m_maximum)
        return;
    m_maximum = n;
    // Only a maximum below the current count drops entries; a maximum of 0 empties the list.
    if (m_entries.size() > n) {
        m_entries.resize(n);
        RebuildMenu();
    }
}

void RecentFiles::AddFile(const QString& path)
{
    if (path.isEmpty())
        return;
    // An equal entry moves to the front rather than repeating; equality follows the list's case
    // sensitivity and compares the path as given, not in canonical form.
    if (const int index = IndexOf(path); index >= 0)
        m_entries.removeAt(index);
    m_entries.prepend(path);
    if (m_entries.size() > m_maximum)
        m_entries.resize(m_maximum);
    RebuildMenu();
}

void RecentFiles::LoadFromRegistry(QSettings& settings, const QString& key)
{
    m_entries.clear();
    settings.beginGroup(key);
    // A missing or relative value is skipped without ending the walk, so File3 is still read when
    // File2 is empty.
    for (int i = 1; i <= m_maximum; ++i) {
        const QString stored = settings.value(FileValueName(i)).toString();
        if (stored.isEmpty() || QDir::isRelativePath(stored))
            continue;
        // Absolute paths only: a path of a file that is missing now (a drive not mounted)
        // keeps its entry.
        const QString path = CanonicalPath(stored);
        if (IndexOf(path) < 0)
            m_entries.append(path);
    }
    settings.endGroup();
    RebuildMenu();
}

void RecentFiles::SaveToRegistry(QSettings& settings, const QString& key)
{
    // The group is removed first so that values left by a longer list do not come back on the next
    // load.
    settings.remove(key);
    settings.beginGroup(key);
    for (int i = 0; i < m_entries.size(); ++i)
        settings.setValue(FileValueName(i + 1), m_entries[i]);
    settings.endGroup();
    settings.sync();
}

void RecentFiles::Click(const QAction& action)
{
    if (ItemCommand)
        ItemCommand(action.data().toString());
}

void RecentFiles::RebuildMenu()
{
    if (!m_reopenMenu)
        return;
    // Actions destroyed elsewhere are dropped before counting, so new ones replace them.
    m_items.removeIf([](const QPointer<QAction>& item) { return item.isNull(); });
    while (m_items.size() < m_entries.size()) {
        QAction* action = m_reopenMenu->addAction(QString());
        // The list as context: a click after the list is gone does nothing.
        connect(action, &QAction::triggered, this, [this, action] { Click(*action); });
        m_items.append(action);
    }
    for (int i = 0; i < m_items.size(); ++i) {
        QAction* action = m_items[i];
        const bool used = i < m_entries.size();
        if (used) {
            const QString& path = m_entries[i];
            // "&&" shows a path's own ampersand instead of making it a mnemonic.
            QString shown = path;
            shown.replace(u'&', QStringLiteral("&&"));
            // Entries are numbered from 0, so the newest shows as "&0: " with 0 as its mnemonic.
            action->setText(
                QStringLiteral("&") + QString::number(i) + QStringLiteral(": ") + shown);
            action->setData(path);
        }
        action->setVisible(used);
    }
    m_reopenMenu->menuAction()->setEnabled(!m_entries.isEmpty());
}

} // namespace tallivoranda::settings
