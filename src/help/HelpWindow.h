#pragma once

#include "help/Namespace.h"

#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace tallivoranda::help {

// The page of a help address in a language's folder beside the English pages
// ("qthelp://ns/doc/de/html/Generate.htm" for ".../doc/html/Generate.htm"), and back; empty when
// the address is not a help page, or (back) not in that language's folder.
QUrl PageInLanguage(const QUrl& url, const QString& language);
QUrl EnglishPage(const QUrl& url, const QString& language);

// The language of the help pages to look for first: the default locale's, none for English.
QString HelpLanguage();

// Shows the pages of the help collection: a browser that reads qthelp: addresses from the help
// engine and hands any other address to the desktop. A page of a language's folder that the help
// lacks is read from the English pages.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(QHelpEngine& engine, QWidget* parent);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void LinkClicked(const QUrl& link);

    QHelpEngine& m_engine;
};

// The help window: the contents, the index and the full-text search beside the page, with back
// and forward. Its place and size are kept in the settings store.
class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    // collectionFile must exist; Valid tells whether it holds any pages.
    explicit HelpWindow(const QString& collectionFile, QWidget* parent = nullptr);
    ~HelpWindow() override;

    bool Valid() const { return m_valid; }
    // Shows a page (a qthelp: address) and brings the window up, over the modal dialog that is
    // up (a window under a modal dialog takes no input) or else over owner. The page of the
    // user's language is shown where the help has one (PageInLanguage).
    void ShowPage(const QUrl& url, QWidget* owner = nullptr);
    // The contents beside the first page.
    void ShowContents(QWidget* owner = nullptr);
    // Runs a full-text search, building the search index first when it was never built; the
    // results show in the Search tab.
    void Search(const QString& text);

    QHelpEngine* Engine() const { return m_engine; }
    HelpBrowser* Browser() const { return m_browser; }
    QTabWidget* Tabs() const { return m_tabs; }
    QUrl CurrentPage() const;

    static constexpr const char* SettingsName = "Help";

protected:
    // A modal dialog the window was shown over going away hands the window back to its owner,
    // so that the page stays up (as a child of the dialog it would go with it).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Present(QWidget* owner);
    void SetParent(QWidget* parent);
    void EnsureSearchIndex();
    void RunSearch();
    void SyncContents(const QUrl& url);
    // The page in the user's language where the help has it, else the page itself.
    QUrl InLanguage(const QUrl& url) const;
    void Open(const QUrl& url) { m_browser->setSource(InLanguage(url)); }

    QHelpEngine* m_engine = nullptr;
    HelpBrowser* m_browser = nullptr;
    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QString m_language = HelpLanguage();
    QString m_pendingSearch;
    QPointer<QWidget> m_owner; // the window it belongs to while no modal dialog is up
    bool m_valid = false;
    bool m_closed = false; // closed by the user since it was last shown
    bool m_indexed = false;
    bool m_indexing = false;
};

} // namespace tallivoranda::help
