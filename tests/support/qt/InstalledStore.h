#pragma once

#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "support/ProgressRecorder.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

// A settings store on an INI file in a folder of the test's own, installed as the program's
// store for as long as it lives, so that windows restore and keep their places in it.
class TInstalledStore {
public:
    TInstalledStore() { TheSettingsStore = &Store; }
    ~TInstalledStore() { TheSettingsStore = nullptr; }
    TInstalledStore(const TInstalledStore&) = delete;
    TInstalledStore& operator=(const TInstalledStore&) = delete;

    QTemporaryDir Folder;
    QSettings Settings { Folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat };
    TFakeUser User;
    ScheduleDocument Data { User.Ports() };
    SettingsStore Store { Data, Settings };
};
