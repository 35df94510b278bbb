#pragma once

#include "document/ScheduleDocument.h"
#include "settings/SettingsStore.h"
#include "support/ProgressRecorder.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

using namespace tallivoranda::document;
using namespace tallivoranda::settings;

// A settings store on an INI file in a folder of the test's own, installed as the program's
// store for as long as it lives, so that windows restore and keep their places in it.
class InstalledStore {
public:
    InstalledStore() { TheSettingsStore = &Store; }
    ~InstalledStore() { TheSettingsStore = nullptr; }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    QTemporaryDir Folder;
    QSettings Settings { Folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat };
    FakeUser User;
    ScheduleDocument Data { User.Ports() };
    SettingsStore Store { Data, Settings };
};
