#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "settings/Namespace.h"

#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QSettings;

namespace tallivoranda::settings {

// The group of the recent-files list in the settings store, beside the settings' own sections.
inline constexpr const char* MRUKey = "MRU";

// The recent-files list: full schedule paths, most recent first, shown as the sub-items of the
// File menu's Reopen item. Sub-items are added as the list grows and never removed; those beyond
// the current entries are hidden.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    // reopenMenu may be null (a list without a menu); the menu may be destroyed before the list.
    explicit RecentFiles(QMenu* reopenMenu = nullptr, QObject* parent = nullptr);

    // The first menu of the bar, at any depth, named "mnuReopen" or whose title contains "Reopen";
    // null when none.
    static QMenu* FindReopenMenu(const QMenuBar& menuBar);

    // Paths on Windows are compared without regard to letter case, elsewhere exactly as they
    // stand (two paths differing in case are two files on Linux).
    static constexpr Qt::CaseSensitivity PlatformCaseSensitivity =
#ifdef Q_OS_WIN
        Qt::CaseInsensitive;
#else
        Qt::CaseSensitive;
#endif
    Qt::CaseSensitivity CaseSensitivity() const
    {
        return m_caseSensitivity;
    }
    void SetCaseSensitivity(Qt::CaseSensitivity value)
    {
        m_caseSensitivity = value;
    }

    // The one spelling of a file's path the list keeps: absolute, without "." and "..", and
    // with links resolved while the file exists, so that one file is one entry from any folder.
    // The current folder completes a relative path.
    static QString CanonicalPath(const QString& path);

    // What a click on an entry runs, with the entry's path.
    std::function<void(const QString& path)> ItemCommand;

    const QStringList& Entries() const
    {
        return m_entries;
    }
    uint8_t Maximum() const
    {
        return m_maximum;
    }
    // Keeps at most n entries from now on, dropping the oldest ones beyond n.
    void SetMaximum(uint8_t n);
    // Puts the path first, removing an equal entry and the oldest one beyond the maximum;
    // an empty path is ignored.
    void AddFile(const QString& path);
    // Replaces the entries with the values "File1" .. "File" + maximum of the group key, skipping
    // empty values and repeated paths; a missing group gives an empty list. Stored paths are
    // taken in their canonical form; a relative one is dropped, since the folder it was
    // relative to is not known.
    void LoadFromRegistry(QSettings& settings, const QString& key = QString::fromLatin1(MRUKey));
    // Replaces the whole group with "File1" .. "File" + n for the n entries.
    void SaveToRegistry(QSettings& settings, const QString& key = QString::fromLatin1(MRUKey));
    // Runs the item command with the path of one of the menu's sub-items.
    void Click(const QAction& action);

private:
    // Runs on every change of the entries.
    void RebuildMenu();
    int IndexOf(const QString& path) const;

    QPointer<QMenu> m_reopenMenu;
    QList<QPointer<QAction>> m_items;
    QStringList m_entries;
    uint8_t m_maximum = 9;
    Qt::CaseSensitivity m_caseSensitivity = PlatformCaseSensitivity;
};

} // namespace tallivoranda::settings
