#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// Sends the per-user settings of both formats to a folder of the test's own, so that a window
// reading or writing its settings never reaches the store of the user who runs the tests. Make
// it before the first window that reads settings.
class TemporarySettings {
public:
    TemporarySettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Folder.path());
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString Path() const { return Folder.path(); }

    QTemporaryDir Folder;
};
