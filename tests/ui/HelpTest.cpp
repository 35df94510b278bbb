/*
 * Tests the program's help against its built help collection. The first tests read the collection
 * directly: they open each topic's page, follow links and images from page to page, and check that
 * links in translated pages land in the page's language or in English. The ContextHelp fixture
 * then drives a HelpController through real dialogs, the main window, menus and message boxes,
 * checking which page each F1, context number or command shows and which widget owns the help
 * window. Broken or missing collections must answer every request without making a window, and the
 * installed-help test checks that the installed files are left exactly as copied.
 */
#include "DefaultLocale.h"

#include "document/CalendarPeriod.h"
#include "document/GameStore.h"
#include "engine/Generate.h"
#include "help/HelpController.h"
#include "help/HelpTopics.h"
#include "help/HelpWindow.h"
#include "presenters/GeneratePresenter.h"
#include "support/DocumentFixture.h"
#include "support/qt/TemporarySettings.h"
#include "ui/GenerateDialog.h"
#include "ui/MainWindow.h"
#include "ui/PlayingDaysDialog.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpSearchEngine>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tallivoranda::document;
using namespace tallivoranda::engine;
using namespace tallivoranda::presenters;
using namespace tallivoranda::help;
using namespace tallivoranda::ui;

namespace {

const QString Collection = QStringLiteral(TALLIVORANDA_HELP_COLLECTION);

// Builds a topic's page URL in Tallivoranda.qch under HelpNamespace from HelpTopicAddress and
// HelpPageUrl, so the tests compare shown pages and fetched data against these URLs.
QUrl PageOf(const char* topicName)
{
    return QUrl(QString::fromStdString(
        HelpPageUrl(HelpNamespace, HelpTopicAddress("Tallivoranda.qch", topicName))));
}

// Key clicks go to the focus widget, so the window must be active before F1 is sent. A failed
// ASSERT in this void helper returns only from the helper, not from the calling test.
void ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Presses F1 where the keyboard focus is in the window, as a user would.
void PressF1(QWidget& window)
{
    QWidget* focus = QApplication::focusWidget();
    // Falls back to the window itself when nothing has focus or the focus is in another window, so
    // the key still reaches this window.
    QTest::keyClick(focus && focus->window() == &window ? focus : &window, Qt::Key_F1);
}

} // namespace

TEST(HelpCollection, EveryTopicHasAPageAndEveryLinkAndImageOfThePagesResolves)
{
    QHelpEngineCore engine(Collection);
    // setupData fails on a missing or unreadable collection, and the namespace check makes sure
    // the program's documentation is registered before any page is fetched.
    ASSERT_TRUE(engine.setupData()) << Collection.toStdString();
    ASSERT_TRUE(engine.registeredDocumentations().contains(QLatin1String(HelpNamespace)));

    QList<QUrl> pending;
    for (const HelpTopic& topic : HelpTopics())
        pending << PageOf(topic.Name);
    // Unknown has no entry in HelpTopics, so it is added by hand; it is the page a context number
    // without a topic shows, as the 999 case below expects.
    pending << PageOf("Unknown");
    // A page counts as present when fileData returns bytes; empty data means the URL is not in the
    // collection.
    for (const QUrl& page : pending)
        EXPECT_FALSE(engine.fileData(page).isEmpty()) << page.toString().toStdString();

    // Every page reached from the topics, following the links between pages.
    const QRegularExpression reference(QStringLiteral(R"((?:href|src)="([^"#]+)(?:#[^"]*)?")"));
    // Breadth-first walk: seen keeps each page from being read twice, so pages that link to each
    // other still end the loop. The pattern stops the captured value before any #fragment, so
    // Teams.htm#byes and Teams.htm resolve to the same page.
    QSet<QUrl> seen;
    while (!pending.isEmpty()) {
        const QUrl page = pending.takeFirst();
        if (seen.contains(page))
            continue;
        seen.insert(page);
        const QString text = QString::fromUtf8(engine.fileData(page));
        for (auto match = reference.globalMatch(text); match.hasNext();) {
            // Relative links resolve against the linking page's URL; web links have another scheme
            // and are skipped, since only what lies inside the collection is checked.
            const QUrl target = page.resolved(QUrl(match.next().captured(1)));
            if (target.scheme() != QLatin1String("qthelp"))
                continue;
            EXPECT_FALSE(engine.fileData(target).isEmpty())
                << page.fileName().toStdString() << " refers to "
                << target.toString().toStdString();
            // Images and other files are only checked for data; only .htm targets are queued to be
            // read for further links.
            if (target.path().endsWith(QLatin1String(".htm")))
                pending << target;
        }
    }
    // A floor on the pages reached, so a walk that stops early, for instance on a broken
    // introduction, fails instead of passing on a handful of pages.
    EXPECT_GE(seen.size(), 34);
}

// The pages in other languages link to pages and images that may be in English only; each link
// finds its target in the page's language or in English.
TEST(HelpCollection, EveryLinkOfATranslatedPageResolvesInItsLanguageOrInEnglish)
{
    QHelpEngineCore engine(Collection);
    ASSERT_TRUE(engine.setupData());
    const QRegularExpression reference(QStringLiteral(R"((?:href|src)="([^"#]+)(?:#[^"]*)?")"));
    int translated = 0;
    for (const QUrl& page : engine.files(QLatin1String(HelpNamespace), QString(), "htm")) {
        // The language is the third path part from the end: /de/html/Introduction.htm gives de,
        // while English pages give doc.
        const QString language = page.path().section(QLatin1Char('/'), -3, -3);
        if (language == QLatin1String("doc"))
            continue; // an English page
        ++translated;
        const QString text = QString::fromUtf8(engine.fileData(page));
        for (auto match = reference.globalMatch(text); match.hasNext();) {
            const QUrl target = page.resolved(QUrl(match.next().captured(1)));
            if (target.scheme() != QLatin1String("qthelp"))
                continue;
            // Fails only when both the target in the page's language and its counterpart from
            // EnglishPage are empty.
            EXPECT_FALSE(engine.fileData(target).isEmpty()
                && engine.fileData(EnglishPage(target, language)).isEmpty())
                << page.toString().toStdString() << " refers to "
                << target.toString().toStdString();
        }
    }
    // At least one translated page must exist, or the loop above would have checked nothing.
    EXPECT_GE(translated, 1);
}

class ContextHelp : public DocumentFixture {
protected:
    // Without a TopicName mapping a context cannot become a page; MissingHelp's last test expects
    // a context to show nothing then.
    ContextHelp() { Help.TopicName = HelpTopicName; }

    QString ShownPage() const
    {
        HelpWindow* window = Help.Window();
        // Empty when no window was made or it is hidden, so a request that shows nothing reads as
        // an empty string.
        return window && window->isVisible() ? window->CurrentPage().fileName() : QString();
    }

    HelpController Help { Collection };
};

TEST_F(ContextHelp, F1InTheGenerateDialogOpensTheGeneratePage)
{
    AddTeams({ "Ajax", "Borussia", "Celtic", "Dynamo" });
    GeneratePresenter logic(Data, User.Prompts);
    GenerateDialog form;
    form.PrepareToShow(logic);
    ShowActive(form);
    PressF1(form);
    EXPECT_EQ(ShownPage(), QStringLiteral("Generate.htm"));
    // Checks the page against the topic table too, so the dialog's context and the Generate topic
    // agree.
    EXPECT_EQ(ShownPage(), PageOf("Generate").fileName());
    form.reject();
}

TEST_F(ContextHelp, F1InThePlayingDaysDialogOpensThePlayingDaysPage)
{
    // The playing-days dialog works on the document's edit period, so one is created first and
    // freed only after the dialog's scope has ended and it is destroyed.
    Data.Periods().CreateEditPeriod();
    {
        AddTimes({ "17:00" });
        CalendarPeriod period;
        PlayingDaysDialog dialog(Data, User.Prompts);
        ASSERT_TRUE(dialog.PrepareToShow(period));
        ShowActive(dialog);
        PressF1(dialog);
        EXPECT_EQ(ShownPage(), QStringLiteral("PlayingDays.htm"));
        dialog.reject();
    }
    Data.Periods().FreeEditPeriod();
}

TEST_F(ContextHelp, AWidgetTakesTheContextOfTheNearestHolderAndAMenuThatOfItsCommand)
{
    QWidget window;
    window.setProperty("helpContext", 43);
    // inner sits two levels down without a context, so it takes 43 from the window; once it has
    // its own 104, that wins over the holder's.
    QWidget* inner = new QWidget(new QWidget(&window));
    EXPECT_EQ(HelpController::HelpContextOf(inner), 43);
    inner->setProperty("helpContext", 104);
    EXPECT_EQ(HelpController::HelpContextOf(inner), 104);
    // The main window carries none: its F1 is the introduction.
    EXPECT_EQ(HelpController::HelpContextOf(new QWidget), 0);

    QMenu menu(&window);
    QAction* generate = menu.addAction(QStringLiteral("&Generate..."));
    generate->setObjectName(QStringLiteral("ActionGenerate"));
    // A menu with no highlighted action takes its holder's context; highlighting the action named
    // ActionGenerate gives 101 instead.
    EXPECT_EQ(HelpController::HelpContextOf(&menu), 43); // nothing highlighted
    menu.setActiveAction(generate);
    EXPECT_EQ(HelpController::HelpContextOf(&menu), 101);
}

TEST_F(ContextHelp, ContentsContextsAndTheHomePageShowTheirPages)
{
    // A contents request ignores the number and shows the introduction.
    EXPECT_TRUE(Help.HelpRequest(QStringLiteral("contents"), 0));
    EXPECT_EQ(ShownPage(), QStringLiteral("Introduction.htm"));
    // Context 2 maps to the introduction, 43 to the dates-and-times page, and 999, which no topic
    // has, to Unknown.htm.
    for (const auto& [context, page] : { std::pair { 2, "Introduction.htm" },
             std::pair { 43, "DatesTimes.htm" }, std::pair { 999, "Unknown.htm" } }) {
        EXPECT_TRUE(Help.HelpRequest(QStringLiteral("context"), context));
        EXPECT_EQ(ShownPage(), QLatin1String(page)) << context;
    }
    EXPECT_TRUE(Help.ShowTopic(QString::fromStdString(HelpTopicName(WebSiteHelpContext))));
    EXPECT_EQ(ShownPage(), QStringLiteral("WebSite.htm"));
    // Other commands show nothing new but are still handled.
    EXPECT_TRUE(Help.HelpRequest(QStringLiteral("popup"), 101));
    EXPECT_EQ(ShownPage(), QStringLiteral("WebSite.htm"));
    // The page is a real page, with its images.
    HelpBrowser* browser = Help.Window()->Browser();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("About Tallivoranda")));
    Help.ShowTopic(QStringLiteral("Generate"));
    // The image path is relative to the shown page, so ../images leaves the html folder; non-empty
    // data means the browser loaded it from the collection.
    EXPECT_FALSE(browser
                     ->loadResource(QTextDocument::ImageResource,
                         QUrl(QStringLiteral("../images/generate.png")))
                     .toByteArray()
                     .isEmpty());
}

// On a German desktop a page the help has in German shows in German, with the pictures and the
// style of the English pages; the others, and the links to them, show in English.
TEST_F(ContextHelp, InGermanAPageTranslatedShowsInGermanAndTheOthersInEnglish)
{
    // With German as the default locale, a contents request must land on the de copy of the
    // introduction.
    const DefaultLocale german { QLocale(QLocale::German, QLocale::Germany) };
    EXPECT_TRUE(Help.HelpRequest(QStringLiteral("contents"), 0));
    HelpBrowser* browser = Help.Window()->Browser();
    EXPECT_TRUE(
        Help.Window()->CurrentPage().path().endsWith(QLatin1String("/de/html/Introduction.htm")))
        << Help.Window()->CurrentPage().toString().toStdString();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Willkommen bei Tallivoranda")));
    // The German page's images and style sheet resolve from it and return data, matching the
    // English pictures and style the test's comment names.
    EXPECT_FALSE(browser
                     ->loadResource(QTextDocument::ImageResource,
                         QUrl(QStringLiteral("../images/main-window.png")))
                     .toByteArray()
                     .isEmpty());
    EXPECT_TRUE(
        browser->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("style.css")))
            .toString()
            .contains(QLatin1Char('{')));
    // A link of the German page to a page that is only in English.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("Teams.htm"))));
    // Teams.htm resolved against the German page points into the de folder; the English text shows
    // because the page exists only in English.
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("lists the teams")))
        << browser->toPlainText().left(200).toStdString();
    EXPECT_FALSE(browser->toPlainText().contains(QStringLiteral("Willkommen")));
    Help.ShowTopic(QStringLiteral("Generate"));
    EXPECT_EQ(Help.Window()->CurrentPage(), PageOf("Generate"));
    // The contents name the English page; it opens in German.
    emit Help.Window()->Engine()->contentWidget()->linkActivated(PageOf("Introduction"));
    // The contents emit the English URL; German text afterwards shows the controller opened the
    // translation instead.
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Willkommen bei Tallivoranda")));
}

TEST_F(ContextHelp, BackAndForwardWalkThePagesShown)
{
    Help.ShowTopic(QStringLiteral("Teams"));
    Help.ShowTopic(QStringLiteral("Locations"));
    HelpBrowser* browser = Help.Window()->Browser();
    // Two pages shown make a history of two, so back returns to Teams and forward to Locations.
    ASSERT_TRUE(browser->isBackwardAvailable());
    browser->backward();
    EXPECT_EQ(ShownPage(), QStringLiteral("Teams.htm"));
    browser->forward();
    EXPECT_EQ(ShownPage(), QStringLiteral("Locations.htm"));
}

TEST_F(ContextHelp, TheSearchFindsTheByePage)
{
    Help.ShowContents();
    HelpWindow* window = Help.Window();
    ASSERT_NE(window, nullptr);
    QHelpSearchEngine* search = window->Engine()->searchEngine();
    // The spy is made before the search starts so the signal cannot be missed; the count is
    // checked first because searching may already have finished, and indexing may take up to the
    // 20-second wait.
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    window->Search(QStringLiteral("bye"));
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    ASSERT_GT(search->searchResultCount(), 0);
    QStringList pages;
    for (const QHelpSearchResult& result : search->searchResults(0, search->searchResultCount()))
        pages << result.url().fileName();
    EXPECT_TRUE(pages.contains(QStringLiteral("Teams.htm"))) << pages.join(' ').toStdString();
}

TEST(MissingHelp, EveryRequestShowsNothingAndRaisesNothing)
{
    // Two bad collections are tried: a path that does not exist, and a file of plain text under
    // the collection's name.
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("Tallivoranda.qhc")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a help collection");
    broken.close();
    for (const QString& collection :
        { folder.filePath(QStringLiteral("missing/Tallivoranda.qhc")), broken.fileName() }) {
        HelpController help(collection);
        help.TopicName = HelpTopicName;
        // Requests still return true as handled, but ShowTopic returns false and no window is
        // made, even for F1 on a widget with a context.
        EXPECT_TRUE(help.HelpRequest(QStringLiteral("context"), 101));
        EXPECT_TRUE(help.HelpRequest(QStringLiteral("contents"), 0));
        help.ShowContents();
        EXPECT_FALSE(help.ShowTopic(QStringLiteral("WebSite")));
        EXPECT_EQ(help.Window(), nullptr);
        QWidget window;
        window.setProperty("helpContext", 101);
        QTest::keyClick(&window, Qt::Key_F1);
        EXPECT_EQ(help.Window(), nullptr);
    }
}

// The help installed with the program belongs to the package manager: it is read from a copy in
// the user's cache and never written to, even where its folder is writable (the program run as
// root), so that removing the package leaves nothing behind.
TEST(InstalledHelp, IsReadFromACopyInTheCacheAndLeftAsInstalled)
{
    TemporarySettings settings;
    QDir installed(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tallivoranda/help"));
    // The installed folder sits relative to the test binary and is cleared first, so files left by
    // an interrupted run cannot change the final listing.
    installed.removeRecursively();
    ASSERT_TRUE(installed.mkpath(QStringLiteral(".")));
    const QDir built = QFileInfo(Collection).absoluteDir();
    const QStringList files
        = { QStringLiteral("Tallivoranda.qch"), QStringLiteral("Tallivoranda.qhc") };
    for (const QString& name : files)
        ASSERT_TRUE(QFile::copy(built.filePath(name), installed.filePath(name)));
    QFile collection(installed.filePath(QStringLiteral("Tallivoranda.qhc")));
    ASSERT_TRUE(collection.open(QIODevice::ReadOnly));
    const QByteArray asInstalled = collection.readAll();
    collection.close();

    {
        HelpController help;
        // A controller made without a path must pick the installed collection; canonical paths
        // compare through the .. parts.
        EXPECT_EQ(QFileInfo(help.CollectionFile()).canonicalFilePath(),
            QFileInfo(collection).canonicalFilePath());
        help.ShowContents();
        HelpWindow* window = help.Window();
        ASSERT_NE(window, nullptr);
        // A search makes the engine write its index.
        QHelpSearchEngine* search = window->Engine()->searchEngine();
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        window->Search(QStringLiteral("bye"));
        ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
        EXPECT_GT(search->searchResultCount(), 0);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // The engine works on a collection file under the cache location, not on the installed
        // one.
        EXPECT_TRUE(window->Engine()->collectionFile().startsWith(cache))
            << window->Engine()->collectionFile().toStdString();
    }

    // Hidden entries are listed too, so an index or any other file written next to the installed
    // collection would make the list differ from the two copied names.
    EXPECT_EQ(installed.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(' ')
                  .toStdString(),
        files.join(' ').toStdString());
    ASSERT_TRUE(collection.open(QIODevice::ReadOnly));
    // Byte comparison against the content read before the controller ran.
    EXPECT_TRUE(collection.readAll() == asInstalled);
    collection.close();
    // Goes up two levels to the share folder and removes it with everything the test made there.
    QDir(installed.filePath(QStringLiteral("../.."))).removeRecursively();
}

TEST(MissingHelp, BeforeTheTopicsAreKnownAContextShowsNothing)
{
    // No TopicName is set on this controller, unlike the fixture's.
    HelpController help(Collection);
    EXPECT_TRUE(help.HelpRequest(QStringLiteral("context"), 101));
    EXPECT_EQ(help.Window(), nullptr);
}

TEST_F(ContextHelp, HelpShownOverAModalDialogStaysUpWhenTheDialogCloses)
{
    QWidget owner;
    owner.show();
    // Owner is the widget the help window returns to once the modal dialog is gone.
    Help.Owner = &owner;
    {
        QDialog dialog(&owner);
        dialog.setProperty("helpContext", 104);
        // open() shows the dialog window-modal without blocking, so the test keeps running while
        // it is up.
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_F1);
        ASSERT_NE(Help.Window(), nullptr);
        // Over the modal dialog, so that it takes input while the dialog is up.
        EXPECT_EQ(Help.Window()->parentWidget(), &dialog);
        dialog.accept();
    }
    // After the dialog closes, the help window must survive and move to the owner, still showing
    // Filter.htm for context 104.
    ASSERT_NE(Help.Window(), nullptr);
    EXPECT_EQ(Help.Window()->parentWidget(), &owner);
    EXPECT_EQ(ShownPage(), QStringLiteral("Filter.htm"));
    // Closed by the user, it stays closed when it next changes hands.
    Help.Window()->close();
    // An explicit topic request brings the closed window back with the new page.
    Help.ShowTopic(QStringLiteral("Teams"));
    EXPECT_EQ(ShownPage(), QStringLiteral("Teams.htm"));
}

TEST_F(ContextHelp, TheMainWindowSendsF1TheHelpButtonsAndTheHelpMenuHere)
{
    const TemporarySettings settings;
    // With TopicName cleared, the pages below can only come from a mapping the main window sets
    // up.
    Help.TopicName = nullptr;
    Data.Games.Clear();
    {
        MainWindow window(Data, Help, User.Ports());
        window.CreateWindows();
        ShowActive(window);
        PressF1(window);
        EXPECT_EQ(ShownPage(), QStringLiteral("Introduction.htm"));
        ContextHelpHandler(Help)(43); // the Help button of a box with that context
        EXPECT_EQ(ShownPage(), QStringLiteral("DatesTimes.htm"));
        ASSERT_TRUE(window.ActionHomePage->isEnabled());
        window.ActionHomePage->trigger();
        EXPECT_EQ(ShownPage(), QStringLiteral("WebSite.htm"));
        ASSERT_TRUE(window.ActionContents->isEnabled());
        window.ActionContents->trigger();
        EXPECT_EQ(ShownPage(), QStringLiteral("Introduction.htm"));
        EXPECT_EQ(Help.Window()->parentWidget(), &window);
    }
}

// The help window is freed while the settings store is there, so its size is kept.
TEST_F(ContextHelp, TheHelpWindowKeepsItsSizeBetweenRuns)
{
    // The settings store outlives both main windows, so the size written when the first is freed
    // is there for the second.
    const TemporarySettings settings;
    Data.Games.Clear();
    {
        MainWindow window(Data, Help, User.Ports());
        window.CreateWindows();
        ShowActive(window);
        window.ActionContents->trigger();
        ASSERT_NE(Help.Window(), nullptr);
        Help.Window()->resize(700, 500);
    }
    {
        // Reads the store directly to see that the size was written under Setting/HelpWidth and
        // Setting/HelpHeight.
        QSettings stored(QStringLiteral("Vostrel"), QStringLiteral("Tallivoranda"));
        EXPECT_EQ(stored.value(QStringLiteral("Setting/HelpWidth")).toInt(), 700);
        EXPECT_EQ(stored.value(QStringLiteral("Setting/HelpHeight")).toInt(), 500);
    }
    {
        MainWindow window(Data, Help, User.Ports());
        window.CreateWindows();
        ShowActive(window);
        window.ActionContents->trigger();
        ASSERT_NE(Help.Window(), nullptr);
        EXPECT_EQ(Help.Window()->size(), QSize(700, 500));
    }
}

// The Help button of the program's message boxes shows its topic in the context help that the
// program's ports were made with, and leaves the box open.
TEST_F(ContextHelp, TheProgramsPromptsShowHelpInTheContextHelpOfTheirPorts)
{
    // QtPorts makes the prompts over this controller. The prompt returns only once its box is
    // closed, so the timer plays the user from the box's event loop: every 10 ms it clicks Help
    // first, then OK, and stops after two steps. Reaching two steps shows the Help click left the
    // box open for OK.
    QtPorts ports(Help);
    QTimer user;
    int steps = 0;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || steps == 2)
            return;
        box->button(steps++ == 0 ? QMessageBox::Help : QMessageBox::Ok)->click();
    });
    user.start(10);
    ports.Ports().Prompt.WarningOk("Dates have not been entered yet.", 43);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ShownPage(), QStringLiteral("DatesTimes.htm"));
}
