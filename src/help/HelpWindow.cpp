/*
 * Shows the help pages from a help engine in a browser, with tabs for contents, index and
 * full-text search beside it. Pages are addressed by English qthelp URLs under "/doc/";
 * PageInLanguage and EnglishPage move a URL into and out of a language folder, so the window opens
 * the translated page where it exists, and the browser falls back to English resources for what a
 * translated page lacks. Present places the window over any active modal dialog and brings it back
 * to its owner when that dialog hides or closes. The search index is built on first use of the
 * search, and a query made meanwhile waits until indexing finishes. The window's place and size
 * are restored when it is built and stored when it is destroyed.
 */
#include "help/HelpWindow.h"

#include "help/HelpTopics.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tallivoranda::help {

namespace {

// These follow the order of the addTab calls in the constructor.
constexpr int ContentsTab = 0;
constexpr int IndexTab = 1;
constexpr int SearchTab = 2;

// The path is escaped because it goes into HTML.
QString MissingPage(const QUrl& url)
{
    return QStringLiteral("<html><body><h1>%1</h1><p>%2</p></body></html>")
        .arg(QCoreApplication::translate("HelpWindow", "Page not found"),
            QCoreApplication::translate("HelpWindow", "The help has no page %1.")
                .arg(url.path().toHtmlEscaped()));
}

QUrl TopicUrl(const char* topicName)
{
    return QUrl(QString::fromStdString(
        HelpPageUrl(HelpNamespace, HelpTopicAddress(std::string(), topicName))));
}

const QString DocumentRoot = QStringLiteral("/doc/");

} // namespace

// With language "de", the path "/doc/html/Generate.htm" becomes "/doc/de/html/Generate.htm". The
// result is empty for no language, another scheme, or a path outside "/doc/".
QUrl PageInLanguage(const QUrl& url, const QString& language)
{
    if (language.isEmpty() || url.scheme() != QLatin1String("qthelp")
        || !url.path().startsWith(DocumentRoot))
        return {};
    QUrl page(url);
    page.setPath(DocumentRoot + language + QLatin1Char('/') + url.path().mid(DocumentRoot.size()));
    return page;
}

// Undoes PageInLanguage, "/doc/de/html/x.htm" becoming "/doc/html/x.htm"; the result is empty
// unless the path lies in that language's folder.
QUrl EnglishPage(const QUrl& url, const QString& language)
{
    const QString folder = DocumentRoot + language + QLatin1Char('/');
    if (language.isEmpty() || url.scheme() != QLatin1String("qthelp")
        || !url.path().startsWith(folder))
        return {};
    QUrl page(url);
    page.setPath(DocumentRoot + url.path().mid(folder.size()));
    return page;
}

// An English or C locale gives an empty language, which turns translation off in both functions
// above; otherwise the part before "_" is used, so "de_AT" gives "de".
QString HelpLanguage()
{
    const QLocale locale;
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QString();
    return locale.name().section(QLatin1Char('_'), 0, 0);
}

HelpBrowser::HelpBrowser(QHelpEngine& engine, QWidget* parent)
    : QTextBrowser(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("HelpBrowser"));
    // The browser does not follow links by itself; LinkClicked decides where each one goes.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::LinkClicked);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // Relative links in a page are resolved against the page on show.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != QLatin1String("qthelp"))
        return QTextBrowser::loadResource(type, url);
    QByteArray content = m_engine.fileData(url);
    if (content.isEmpty()) {
        // A translated page links to pages and images that may exist in English only.
        const QUrl english = EnglishPage(url, HelpLanguage());
        if (!english.isEmpty())
            content = m_engine.fileData(english);
    }
    // A missing HTML page shows MissingPage. Style sheets come as text, possibly empty, and other
    // resources such as images come as raw bytes, empty when not found.
    switch (type) {
    case QTextDocument::HtmlResource:
        return content.isEmpty() ? MissingPage(url) : QString::fromUtf8(content);
    case QTextDocument::StyleSheetResource:
        return QString::fromUtf8(content);
    default:
        return content;
    }
}

void HelpBrowser::LinkClicked(const QUrl& link)
{
    const QUrl url = link.isRelative() ? source().resolved(link) : link;
    // Help pages stay in the browser, and any other link opens outside the program.
    if (url.scheme() == QLatin1String("qthelp"))
        setSource(url);
    else
        QDesktopServices::openUrl(url);
}

HelpWindow::HelpWindow(const QString& collectionFile, QWidget* parent)
    : QMainWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Tallivoranda Help"));
    resize(1120, 700);

    m_engine = new QHelpEngine(collectionFile, this);
    m_engine->setReadOnly(true);
    m_engine->setUsesFilterEngine(true);
    // The window counts as valid only when the engine sets up and registers at least one
    // documentation.
    m_valid = m_engine->setupData() && !m_engine->registeredDocumentations().isEmpty();

    m_browser = new HelpBrowser(*m_engine, this);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("HelpTabs"));
    m_tabs->addTab(m_engine->contentWidget(), tr("&Contents"));

    auto* index = new QWidget;
    auto* indexLayout = new QVBoxLayout(index);
    indexLayout->setContentsMargins(4, 4, 4, 4);
    auto* indexLabel = new QLabel(tr("&Look for:"));
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("edtIndex"));
    m_indexFilter->setClearButtonEnabled(true);
    indexLabel->setBuddy(m_indexFilter);
    indexLayout->addWidget(indexLabel);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_engine->indexWidget());
    m_tabs->addTab(index, tr("&Index"));

    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    search->queryWidget()->setCompactMode(true);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget(), 1);
    m_tabs->addTab(searchPage, tr("&Search"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 260, 860 });
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("HelpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"),
        m_browser, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("ActionBack"));
    back->setShortcut(QKeySequence::Back);
    // Both stay off until the browser reports history in that direction.
    back->setEnabled(false);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
        tr("&Forward"), m_browser, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("ActionForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"), this,
        [this] { ShowContents(parentWidget()); });
    home->setObjectName(QStringLiteral("ActionHome"));
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Every page change marks its entry in the contents.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::SyncContents);
    connect(m_browser, &QTextBrowser::sourceChanged, statusBar(), &QStatusBar::clearMessage);
    connect(m_browser, &QTextBrowser::highlighted, this, [this](const QUrl& link) {
        statusBar()->showMessage(link.isEmpty() ? QString() : link.toString());
    });

    // The contents are read in the background; once there, the chapters show and the page on
    // show is marked.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        m_engine->contentWidget()->expandToDepth(0);
        // A page shown before the contents existed could not be marked, so it is marked now.
        SyncContents(m_browser->source());
    });
    // The contents and the index name the English pages; each opens in the user's language
    // where the help has it.
    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, m_browser,
        [this](const QUrl& url) { Open(url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentActivated, m_browser,
        [this](const QHelpLink& document, const QString&) { Open(document.url); });
    connect(m_engine->indexWidget(), &QHelpIndexWidget::documentsActivated, m_browser,
        [this](const QList<QHelpLink>& documents, const QString&) {
            if (!documents.isEmpty())
                Open(documents.first().url);
        });
    connect(m_indexFilter, &QLineEdit::textChanged, this,
        [this](const QString& text) { m_engine->indexWidget()->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, m_engine->indexWidget(),
        &QHelpIndexWidget::activateCurrentItem);

    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, this, [this] {
        // The query is kept as pending so that RunSearch can hold it while an index is built.
        m_pendingSearch = m_engine->searchEngine()->queryWidget()->searchInput();
        RunSearch();
    });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, m_browser,
        [this](const QUrl& url) { m_browser->setSource(url); });
    // The engine may index on its own as well (after setting up); runs never overlap, and a
    // search waits for the run in progress.
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] { m_indexing = true; });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_indexing = false;
        m_indexed = true;
        // The query made during indexing runs now that the index is there.
        if (!m_pendingSearch.isEmpty())
            RunSearch();
    });
    // The search index is built the first time the search is used in a run.
    // Each tab takes the keyboard at its text box.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == IndexTab) {
            m_indexFilter->setFocus();
        } else if (tab == SearchTab) {
            m_engine->searchEngine()->queryWidget()->setFocus();
            EnsureSearchIndex();
        }
    });

    // There may be no settings store, and then the window keeps its default size.
    if (TheSettingsStore)
        TheSettingsStore->RestoreWindow(*this, QString::fromLatin1(SettingsName));
}

HelpWindow::~HelpWindow()
{
    // Storing needs the settings store, which is why the controller frees the window while the
    // store still exists.
    if (TheSettingsStore)
        TheSettingsStore->StoreWindow(*this, QString::fromLatin1(SettingsName));
}

void HelpWindow::Present(QWidget* owner)
{
    m_owner = owner;
    // Parenting to the active modal dialog keeps the help window above it and usable while the
    // dialog is up.
    QWidget* modal = QApplication::activeModalWidget();
    SetParent(modal && modal != this ? modal : owner);
    // A window the user closed is reopened here, so its closed mark is cleared.
    m_closed = false;
    show();
    raise();
    activateWindow();
}

void HelpWindow::SetParent(QWidget* parent)
{
    if (parent == parentWidget())
        return;
    // The filter is removed only from a modal parent; the owner never gets one.
    if (QWidget* previous = parentWidget(); previous && previous != m_owner)
        previous->removeEventFilter(this);
    // setParent hides the widget and may move it, so its place is saved and put back once it has
    // been shown before.
    const QRect place = geometry();
    const bool placed = testAttribute(Qt::WA_WState_Created);
    setParent(parent, Qt::Window);
    if (placed)
        setGeometry(place);
    // A filter on the modal parent lets the help window notice when that dialog goes.
    if (parent && parent != m_owner)
        parent->installEventFilter(this);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // When the modal parent hides or closes, the help window goes back to its owner and shows
    // again, unless the user closed it.
    if (watched == parentWidget() && watched != m_owner
        && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        SetParent(m_owner);
        if (!m_closed)
            show();
    }
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    // The mark keeps eventFilter from showing a window the user closed.
    m_closed = true;
    QMainWindow::closeEvent(event);
}

void HelpWindow::ShowPage(const QUrl& englishUrl, QWidget* owner)
{
    Present(owner);
    // The user's language first, where the help has the page in it.
    const QUrl url = InLanguage(englishUrl);
    // The page already on show is reloaded instead of set again.
    if (m_browser->source() == url)
        m_browser->reload();
    else
        m_browser->setSource(url);
}

void HelpWindow::ShowContents(QWidget* owner)
{
    m_tabs->setCurrentIndex(ContentsTab);
    // The contents page is the introduction topic.
    ShowPage(TopicUrl("Introduction"), owner);
    m_engine->contentWidget()->setFocus();
}

QUrl HelpWindow::CurrentPage() const
{
    return m_browser->source();
}

void HelpWindow::Search(const QString& text)
{
    m_tabs->setCurrentIndex(SearchTab);
    m_engine->searchEngine()->queryWidget()->setSearchInput(text);
    m_pendingSearch = text;
    RunSearch();
}

void HelpWindow::EnsureSearchIndex()
{
    // Nothing happens once the index is done, while a run is under way, or without a valid
    // collection.
    if (m_indexed || m_indexing || !m_valid)
        return;
    // Indexes what is not indexed yet, or was indexed from an older help file.
    m_indexing = true;
    m_engine->searchEngine()->scheduleIndexDocumentation();
}

void HelpWindow::RunSearch()
{
    EnsureSearchIndex();
    // During indexing the query stays pending, and indexingFinished runs it later.
    if (m_indexing || m_pendingSearch.isEmpty())
        return;
    const QString text = m_pendingSearch;
    // The query is cleared before it runs, so it runs only once.
    m_pendingSearch.clear();
    m_engine->searchEngine()->search(text);
}

QUrl HelpWindow::InLanguage(const QUrl& url) const
{
    const QUrl own = PageInLanguage(url, m_language);
    // The translated page is used only when the engine has data for it; otherwise the English URL
    // is kept.
    return !own.isEmpty() && !m_engine->fileData(own).isEmpty() ? own : url;
}

void HelpWindow::SyncContents(const QUrl& url)
{
    QHelpContentWidget* contents = m_engine->contentWidget();
    // A translated page is marked at its English entry.
    const QUrl english = EnglishPage(url, m_language);
    // An English page has no English counterpart, so its own URL is looked up.
    const QModelIndex index = contents->indexOf(english.isEmpty() ? url : english);
    // A page not found in the contents, or found before they exist, leaves the mark as it was.
    if (index.isValid())
        contents->setCurrentIndex(index);
}

} // namespace tallivoranda::help
