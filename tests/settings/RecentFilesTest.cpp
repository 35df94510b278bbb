/*
 * Tests the recently opened files list: its newest-first order and maximum, letter-case
 * comparison, saving to and loading from a settings group, canonical paths, and keeping a Reopen
 * menu in step. Tests that touch settings use RecentFilesTest, which gives each test an INI file
 * in its own temporary folder. Menu tests build a real menu bar. They read only the captions of
 * visible actions, because the list hides surplus items instead of deleting them.
 */
#include "settings/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tallivoranda::settings;

namespace {

// Only visible actions are collected, since the list hides unused items. The ampersands in each
// caption are kept as set.
QStringList Captions(const QMenu& menu)
{
    QStringList captions;
    for (const QAction* action : menu.actions())
        if (action->isVisible())
            captions << action->text();
    return captions;
}

// Settings points into Folder, so it is declared after it and destroyed before the temporary
// folder is removed.
class RecentFilesTest : public ::testing::Test {
protected:
    QTemporaryDir Folder;
    std::unique_ptr<QSettings> Settings = std::make_unique<QSettings>(
        Folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
};

TEST(RecentFiles, PutsTheNewestFirstAndKeepsTheMaximum)
{
    RecentFiles list;
    // A new list holds at most nine entries.
    EXPECT_EQ(list.Maximum(), 9);
    list.SetMaximum(4);
    // Each add goes to the front, so adding d, c, b, a leaves them as a, b, c, d.
    for (const char* path : { "d", "c", "b", "a" })
        list.AddFile(QString::fromLatin1(path));
    EXPECT_EQ(list.Entries(), QStringList({ "a", "b", "c", "d" }));
    // Adding a path already listed moves it to the front instead of listing it twice.
    list.AddFile(QStringLiteral("c"));
    EXPECT_EQ(list.Entries(), QStringList({ "c", "a", "b", "d" }));
    // At the maximum of four, the new entry pushes out the oldest, d.
    list.AddFile(QStringLiteral("e"));
    EXPECT_EQ(list.Entries(), QStringList({ "e", "c", "a", "b" }));
    // An empty path is ignored.
    list.AddFile(QString());
    EXPECT_EQ(list.Entries(), QStringList({ "e", "c", "a", "b" }));

    // A smaller maximum keeps that many of the newest.
    list.SetMaximum(2);
    EXPECT_EQ(list.Entries(), QStringList({ "e", "c" }));
    // A maximum of zero empties the list, and a later add is not kept either.
    list.SetMaximum(0);
    list.AddFile(QStringLiteral("f"));
    EXPECT_TRUE(list.Entries().isEmpty());
}

TEST(RecentFiles, ComparesLetterCaseAsThePlatformsFileSystems)
{
#ifdef Q_OS_WIN
    EXPECT_EQ(RecentFiles().CaseSensitivity(), Qt::CaseInsensitive);
#else
    EXPECT_EQ(RecentFiles().CaseSensitivity(), Qt::CaseSensitive);
#endif
    struct Case {
        Qt::CaseSensitivity Sensitivity;
        QStringList Expected;
    };
    // The same path is added in lower case, then another path, then the first in capitals.
    // Compared without case, the third add moves the first entry to the front under its new
    // spelling. Compared with case, all three stay.
    const Case cases[] = {
        { Qt::CaseInsensitive, { "C:\\Leagues\\A.TVD", "d:\\b.tvd" } },
        { Qt::CaseSensitive, { "C:\\Leagues\\A.TVD", "d:\\b.tvd", "c:\\leagues\\a.tvd" } },
    };
    for (const auto& c : cases) {
        RecentFiles list;
        list.SetCaseSensitivity(c.Sensitivity);
        list.AddFile(QStringLiteral("c:\\leagues\\a.tvd"));
        list.AddFile(QStringLiteral("d:\\b.tvd"));
        list.AddFile(QStringLiteral("C:\\Leagues\\A.TVD"));
        EXPECT_EQ(list.Entries(), c.Expected) << c.Sensitivity;
    }
}

TEST_F(RecentFilesTest, SaveLeavesExactlyTheEntriesInTheGroup)
{
    // Nine old entries and an unrelated key are planted, so the save must remove them, not just
    // overwrite File1 and File2.
    Settings->beginGroup(MRUKey);
    for (int i = 1; i <= 9; ++i)
        Settings->setValue(QStringLiteral("File%1").arg(i), QStringLiteral("/old/%1.tvd").arg(i));
    Settings->setValue(QStringLiteral("Other"), 1);
    Settings->endGroup();

    RecentFiles list;
    list.AddFile(QStringLiteral("/b.tvd"));
    list.AddFile(QStringLiteral("/a.tvd"));
    list.SaveToRegistry(*Settings);

    QSettings reread(Settings->fileName(), QSettings::IniFormat);
    reread.beginGroup(MRUKey);
    // Only File1 and File2 remain, so Other and File3 to File9 were removed. File1 holds the
    // newest entry.
    EXPECT_EQ(reread.childKeys(), QStringList({ "File1", "File2" }));
    EXPECT_EQ(reread.value("File1").toString(), "/a.tvd");
    EXPECT_EQ(reread.value("File2").toString(), "/b.tvd");
}

TEST_F(RecentFilesTest, LoadSkipsGapsEmptyValuesAndRepeats)
{
    RecentFiles list;
    list.AddFile(QStringLiteral("/gone.tvd"));
    // Loading an empty group replaces what was added instead of merging with it.
    list.LoadFromRegistry(*Settings);
    EXPECT_TRUE(list.Entries().isEmpty());

    Settings->beginGroup(MRUKey);
    Settings->setValue("File1", "/a.tvd");
    Settings->setValue("File2", "");
    Settings->setValue("File3", "/a.tvd");
    // File2 is empty, File3 repeats File1 and File4 is missing; each is skipped, and reading goes
    // on past the gap to File5.
    Settings->setValue("File5", "/b.tvd");
    Settings->setValue("File6", "/c.tvd");
    Settings->endGroup();
    // With a maximum of 5 only File1 to File5 are read, so /c.tvd in File6 is never loaded even
    // though just two entries result.
    list.SetMaximum(5);
    list.LoadFromRegistry(*Settings);
    EXPECT_EQ(list.Entries(), QStringList({ "/a.tvd", "/b.tvd" }));
}

// Paths stored by earlier versions may be relative to a folder no longer known, or spell one
// file twice; each file is listed once, by its canonical path.
TEST_F(RecentFilesTest, LoadKeepsOneCanonicalPathForEachFileAndDropsRelativeOnes)
{
    // The folder's canonical form is taken first, because the temporary path may pass through a
    // link and the expected paths must match what the list computes.
    const QString folder = QFileInfo(Folder.path()).canonicalFilePath();
    QDir(folder).mkpath(QStringLiteral("leagues"));
    const QString league = folder + QStringLiteral("/leagues/a.tvd");
    // The file must exist for the dot-dot and linked spellings to resolve to the same canonical
    // path.
    QFile(league).open(QIODevice::WriteOnly);
    QFile::link(folder + QStringLiteral("/leagues"), folder + QStringLiteral("/link"));

    Settings->beginGroup(MRUKey);
    // The relative File1 and File5 are dropped. File2, File3 and File4 all resolve to league and
    // are kept once. File6 and File7 name a missing file and are cleaned to a single path.
    Settings->setValue("File1", "./a.tvd");
    Settings->setValue("File2", folder + "/leagues/../leagues/./a.tvd");
    Settings->setValue("File3", league);
    Settings->setValue("File4", folder + "/link/a.tvd");
    Settings->setValue("File5", "leagues/a.tvd");
    Settings->setValue("File6", "/gone//b.tvd");
    Settings->setValue("File7", "/gone/b.tvd");
    Settings->endGroup();
    RecentFiles list;
    list.LoadFromRegistry(*Settings);
    EXPECT_EQ(list.Entries(), QStringList({ league, "/gone/b.tvd" }));
}

TEST(RecentFiles, CanonicalPathIsAbsoluteAndClean)
{
    QTemporaryDir temporary;
    const QString folder = QFileInfo(temporary.path()).canonicalFilePath();
    const QString file = folder + QStringLiteral("/a.tvd");
    QFile(file).open(QIODevice::WriteOnly);
    const QString current = QDir::currentPath();
    // The working directory is switched so relative paths resolve inside the temporary folder,
    // then restored before the checks.
    ASSERT_TRUE(QDir::setCurrent(folder));
    const QString relative = RecentFiles::CanonicalPath(QStringLiteral("./a.tvd"));
    // Neither sub nor new.tvd exists, yet the path still comes back absolute with the dot-dot
    // removed.
    const QString missing = RecentFiles::CanonicalPath(QStringLiteral("sub/../new.tvd"));
    QDir::setCurrent(current);

    EXPECT_EQ(relative, file);
    EXPECT_EQ(missing, folder + QStringLiteral("/new.tvd")) << "a file not written yet";
    EXPECT_EQ(RecentFiles::CanonicalPath(folder + QStringLiteral("//./a.tvd")), file);
    // An empty path stays empty instead of becoming the current folder.
    EXPECT_EQ(RecentFiles::CanonicalPath(QString()), QString());
}

TEST(RecentFiles, RebuildsTheReopenMenu)
{
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open..."));
    file->addMenu(QStringLiteral("&Reopen"));
    // FindReopenMenu finds the submenu added under File in the bar, here the one titled "&Reopen".
    QMenu* reopen = RecentFiles::FindReopenMenu(bar);
    ASSERT_NE(reopen, nullptr);
    EXPECT_EQ(reopen->title(), "&Reopen");

    // Built on the menu, the list disables the submenu's own action while it has no entries.
    RecentFiles list(reopen);
    QStringList opened;
    // ItemCommand receives the path of whichever item is triggered.
    list.ItemCommand = [&](const QString& path) { opened << path; };
    EXPECT_FALSE(reopen->menuAction()->isEnabled());

    list.AddFile(QStringLiteral("/leagues/a.tvd"));
    list.AddFile(QStringLiteral("/leagues/R&D.tvd"));
    list.AddFile(QStringLiteral("/leagues/c.tvd"));
    EXPECT_TRUE(reopen->menuAction()->isEnabled());
    // Items are numbered from 0 as accelerators, and an ampersand in a path is doubled so it shows
    // as text instead of marking a mnemonic.
    EXPECT_EQ(Captions(*reopen),
        QStringList({ "&0: /leagues/c.tvd", "&1: /leagues/R&&D.tvd", "&2: /leagues/a.tvd" }));

    // Triggering the second item passes the path with its single ampersand, so the doubling exists
    // only in the caption.
    reopen->actions().at(1)->trigger();
    EXPECT_EQ(opened, QStringList({ "/leagues/R&D.tvd" }));

    // Fewer entries hide the surplus items instead of removing them.
    QTemporaryDir folder;
    QSettings empty(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Loading from an empty settings file empties the list and disables the submenu again.
    list.LoadFromRegistry(empty);
    EXPECT_EQ(reopen->actions().size(), 3);
    EXPECT_TRUE(Captions(*reopen).isEmpty());
    EXPECT_FALSE(reopen->menuAction()->isEnabled());
    // The first hidden item is reused for the new entry, so the action count stays at 3.
    list.AddFile(QStringLiteral("/x.tvd"));
    EXPECT_EQ(Captions(*reopen), QStringList({ "&0: /x.tvd" }));
    EXPECT_EQ(reopen->actions().size(), 3);
}

} // namespace
