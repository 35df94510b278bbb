#include "DefaultLocale.h"

#include "engine/ProgressTexts.h"
#include "help/HelpWindow.h"
#include "support/DocumentFixture.h"
#include "support/qt/NoHelp.h"
#include "support/qt/TemporarySettings.h"
#include "ui/ExportDialog.h"
#include "ui/GenerateDialog.h"
#include "ui/ListEditor.h"
#include "ui/LocaleFormats.h"
#include "ui/MainWindow.h"
#include "ui/OptionsDialog.h"
#include "ui/ProgressWindow.h"
#include "ui/QtPlatform.h"
#include "ui/ScheduleGrid.h"
#include "ui/Translations.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

using namespace tallivoranda::document;
using namespace tallivoranda::help;
using namespace tallivoranda::ui;

namespace {

// Every text a window tree shows, keyed by where it shows: the path of object names (or class
// names and places among siblings) and the kind of text.
using ShownTexts = std::map<QString, QString>;

QString PlaceOf(const QObject& object)
{
    if (!object.objectName().isEmpty())
        return object.objectName();
    const QObject* parent = object.parent();
    const qsizetype index = parent ? parent->children().indexOf(&object) : 0;
    return QString::fromLatin1(object.metaObject()->className()) + QLatin1Char('#')
        + QString::number(index);
}

void CollectActions(const QList<QAction*>& actions, const QString& path, ShownTexts& texts)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QString key = path + QLatin1Char('/') + PlaceOf(*action);
        texts[key + QStringLiteral(":text")] = action->text();
        texts[key + QStringLiteral(":tip")] = action->statusTip();
        if (QMenu* menu = action->menu())
            CollectActions(menu->actions(), key, texts);
    }
}

void CollectHeader(const QAbstractItemView& view, const QString& path, ShownTexts& texts)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        texts[path + QStringLiteral(":column") + QString::number(column)]
            = model->headerData(column, Qt::Horizontal).toString();
}

// The texts of a widget and everything in it: window titles, tool tips, labels, buttons, group
// boxes, combo box items, tabs, column titles, and the actions of menus and tool bars.
void Collect(QWidget& widget, const QString& path, ShownTexts& texts)
{
    const QString here = path + QLatin1Char('/') + PlaceOf(widget);
    if (widget.isWindow())
        texts[here + QStringLiteral(":title")] = widget.windowTitle();
    texts[here + QStringLiteral(":tooltip")] = widget.toolTip();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        texts[here + QStringLiteral(":label")] = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        texts[here + QStringLiteral(":button")] = button->text();
    if (auto* box = qobject_cast<QGroupBox*>(&widget))
        texts[here + QStringLiteral(":group")] = box->title();
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        for (int i = 0; i < combo->count(); ++i)
            texts[here + QStringLiteral(":item") + QString::number(i)] = combo->itemText(i);
    if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts[here + QStringLiteral(":tab") + QString::number(i)] = tabs->tabText(i);
    auto* view = qobject_cast<QAbstractItemView*>(&widget);
    if (view && !qobject_cast<QHeaderView*>(view))
        CollectHeader(*view, here, texts);
    if (auto* menu = qobject_cast<QMenu*>(&widget))
        texts[here + QStringLiteral(":menu")] = menu->title();
    CollectActions(widget.actions(), here, texts);
    for (QObject* child : widget.children())
        if (auto* inner = qobject_cast<QWidget*>(child))
            Collect(*inner, here, texts);
}

// The mnemonic letters of texts, lower case, one for each text that has one ("&&" is an
// ampersand of the text itself).
QStringList Mnemonics(const QStringList& texts)
{
    QStringList letters;
    for (const QString& text : texts) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&')
                continue;
            if (text[i + 1] != u'&') {
                letters << text[i + 1].toLower();
                break;
            }
            ++i;
        }
    }
    return letters;
}

QStringList Duplicates(QStringList letters)
{
    letters.sort();
    QStringList twice;
    for (qsizetype i = 1; i < letters.size(); ++i)
        if (letters[i] == letters[i - 1] && !twice.contains(letters[i]))
            twice << letters[i];
    return twice;
}

// The texts of a dialog's own controls, not those of the windows it owns.
QStringList ControlTexts(QWidget& dialog)
{
    QStringList texts;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->window() != &dialog)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts << box->title();
    }
    return texts;
}

bool HasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// Texts that read the same in German on purpose.
const std::set<QString> SameInGerman = {
    QStringLiteral("OK"), // the buttons' own word in German too
    QStringLiteral("&OK"),
    QStringLiteral("Status"), // the modify dialog's label
    QStringLiteral("Name"), // the schedule name's hint
    QStringLiteral("&Name..."),
    QStringLiteral("&Index"), // the help window's index tab
    QStringLiteral("Navigation"), // the help window's tool bar
    QStringLiteral("iCalendar (*.ics)"), // a format's name
    QStringLiteral("Tallivoranda"), // the program's name
    QStringLiteral("Tallivoranda[*]"),
};

// Places whose texts are not the windows' own: the date formats offered as examples, the
// folders of the export dialog, the maker's web address and the version number.
bool IsOtherThanWindowText(const QString& key)
{
    return key.contains(QStringLiteral("/cboDateFormat:item"))
        || key.contains(QStringLiteral("/lookInCombo:item"))
        || key.contains(QStringLiteral("/lblWebAddress:label"))
        || key.contains(QStringLiteral("/lblVersion:label"));
}

// The main window with every other window of the program made, as the program makes them.
class ProgramWindows : public DocumentFixture {
protected:
    ShownTexts WindowTexts()
    {
        ShownTexts texts;
        MainWindow window(Data, Help, User.Ports());
        window.CreateWindows();
        Collect(window, QString(), texts);
        ExportDialog exportDialog(
            &window, QStringLiteral("schedule.csv"), ExportType::Csv, 90, false);
        Collect(exportDialog, QString(), texts);
        HelpWindow help(QStringLiteral(TALLIVORANDA_HELP_COLLECTION));
        Collect(help, QString(), texts);
        return texts;
    }

    // The title and the button captions of the prompt's warning box with Yes, No and Cancel.
    static QStringList WarningBoxTexts()
    {
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown << box->windowTitle();
            for (QMessageBox::StandardButton button :
                { QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel })
                shown << box->button(button)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QtPrompt prompt;
        prompt.WarningYesNoCancel("?");
        return shown;
    }

    TemporarySettings Settings;
    NoHelp Help;
};

} // namespace

TEST(LanguageChoice, TheCommandLineThenLanguageThenTheDesktopsLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct {
        QStringList Arguments;
        QString LanguageVariable;
        QString Language;
        bool Explicit;
    } cases[] = {
        { { QStringLiteral("--lang"), QStringLiteral("de") }, QStringLiteral("fr"),
            QStringLiteral("de"), true },
        { { QStringLiteral("a.tvd"), QStringLiteral("--lang=en") }, QString(), QStringLiteral("en"),
            true },
        { {}, QStringLiteral("de_AT.UTF-8:en"), QStringLiteral("de_AT"), true },
        { {}, QStringLiteral(":en"), QStringLiteral("de_DE"), false },
        { { QStringLiteral("a.tvd") }, QString(), QStringLiteral("de_DE"), false },
        // An option without its value is not a choice.
        { { QStringLiteral("--lang") }, QString(), QStringLiteral("de_DE"), false },
    };
    for (const auto& c : cases) {
        const LanguageChoice choice = ChooseLanguage(c.Arguments, c.LanguageVariable, german);
        EXPECT_EQ(choice.Language, c.Language) << c.Arguments.join(' ').toStdString();
        EXPECT_EQ(choice.Explicit, c.Explicit) << c.Arguments.join(' ').toStdString();
    }
    EXPECT_EQ(WithoutLanguageOption({ QStringLiteral("--lang"), QStringLiteral("de"),
                  QStringLiteral("a b.tvd"), QStringLiteral("--lang=fr") }),
        QStringList { QStringLiteral("a b.tvd") });
}

TEST(LanguageChoice, TheChosenLanguageSetsTheLocaleOfDatesAndNumbers)
{
    const DefaultLocale previous { QLocale() };
    Translations translations;
    const QStringList rest = ApplyLanguage(
        translations, { QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("a.tvd") });
    EXPECT_EQ(rest, QStringList { QStringLiteral("a.tvd") });
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("QtPrompt", "Warning"), "Warnung");
    // The schedule's short dates follow the locale.
    DisplayFormats formats;
    ApplyLocaleFormats(formats);
    EXPECT_EQ(formats.ShortDate, "dd.mm.yy");
}

TEST(LanguageChoice, FindsTheProgramsGermanAndNothingForEnglish)
{
    EXPECT_FALSE(Translations::ProgramFiles(QStringLiteral("de")).isEmpty());
    EXPECT_EQ(Translations::ProgramFiles(QStringLiteral("de_CH")),
        Translations::ProgramFiles(QStringLiteral("de")));
    EXPECT_TRUE(Translations::ProgramFiles(QStringLiteral("en")).isEmpty());
    EXPECT_TRUE(Translations::ProgramFiles(QStringLiteral("en_GB")).isEmpty());
    Translations translations;
    EXPECT_FALSE(translations.Install(QStringLiteral("en")));
    EXPECT_FALSE(translations.Install(QStringLiteral("xx")));
}

TEST_F(ProgramWindows, EnglishShowsTheSourcesTexts)
{
    Translations translations;
    ASSERT_FALSE(translations.Install(QStringLiteral("en_GB")));
    MainWindow window(Data, Help, User.Ports());
    window.CreateWindows();
    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, QStringList({ "&File", "&Edit", "&Details", "&Schedule", "&View", "&Help" }));
    EXPECT_EQ(window.generateDialog->windowTitle(), "Generate Schedule");
    EXPECT_EQ(window.generateDialog->lblRoundOrder->text(), "Round order:");
    EXPECT_EQ(WarningBoxTexts(), QStringList({ "Warning", "&Yes", "&No", "Cancel" }));
}

TEST_F(ProgramWindows, GermanShowsGermanTexts)
{
    const DefaultLocale locale { QLocale(QLocale::German, QLocale::Germany) };
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    MainWindow window(Data, Help, User.Ports());
    window.CreateWindows();
    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus,
        QStringList({ "&Datei", "&Bearbeiten", "De&tails", "&Spielplan", "&Ansicht", "&Hilfe" }));
    EXPECT_EQ(window.ActionUndo->text(), "&Rückgängig");
    EXPECT_EQ(window.ActionTeams->text(), "&Mannschaften...");
    // The grid's own column titles; a title given in Options shows as typed.
    QAbstractItemModel& grid = *window.grdSchedule->model();
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal).toString(), "Runde");
    EXPECT_EQ(grid.headerData(8, Qt::Horizontal).toString(), "Gastmannschaft");
    GenerateDialog& generate = *window.generateDialog;
    EXPECT_EQ(generate.windowTitle(), "Spielplan erstellen");
    EXPECT_EQ(generate.lblRounds->text(), "Runden:");
    EXPECT_EQ(generate.btnCancel->text(), "&Abbrechen");
    EXPECT_EQ(generate.cbxRoundOrder->itemText(0), "Wenigste Serien");
    // Qt's own buttons come from Qt's German.
    EXPECT_EQ(WarningBoxTexts(), QStringList({ "Warnung", "&Ja", "&Nein", "Abbrechen" }));
    // Each menu and each dialog keeps its mnemonics apart.
    QStringList titles;
    for (QAction* action : window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(Duplicates(Mnemonics(titles)), QStringList()) << "the menu bar";
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        QStringList captions;
        for (QAction* action : menu->actions())
            captions << action->text();
        EXPECT_EQ(Duplicates(Mnemonics(captions)), QStringList()) << menu->title().toStdString();
    }
    for (QDialog* dialog : window.findChildren<QDialog*>())
        EXPECT_EQ(Duplicates(Mnemonics(ControlTexts(*dialog))), QStringList())
            << dialog->windowTitle().toStdString();
    // A count in the text takes its plural form.
    EXPECT_EQ(ShortenedNamesText(1, 40), "1 Name wurde auf 40 Zeichen gekürzt.");
    EXPECT_EQ(ShortenedNamesText(3, 40), "3 Namen wurden auf 40 Zeichen gekürzt.");
}

TEST_F(ProgramWindows, GermanLeavesNoWindowTextInEnglish)
{
    const ShownTexts english = WindowTexts();
    const DefaultLocale locale { QLocale(QLocale::German, QLocale::Germany) };
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    const ShownTexts german = WindowTexts();

    QStringList untranslated;
    int compared = 0;
    for (const auto& [place, text] : english) {
        const auto found = german.find(place);
        if (found == german.end() || !HasLetters(text) || IsOtherThanWindowText(place))
            continue;
        ++compared;
        if (found->second == text && !SameInGerman.contains(text))
            untranslated << place + QStringLiteral(" = ") + text;
    }
    // The walk reached the windows: menus, dialogs and their controls.
    EXPECT_GT(compared, 250);
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join('\n').toStdString();
}

// The Options dialog edits the grid's column titles: the program's own show in German and stay
// stored as the program's own, so that the file and other languages never see the German; a
// title typed there is stored as typed.
TEST_F(ProgramWindows, OptionsShowTheProgramsOwnTitlesInGermanAndStoreWhatWasTyped)
{
    const DefaultLocale locale { QLocale(QLocale::German, QLocale::Germany) };
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    MainWindow window(Data, Help, User.Ports());
    window.CreateWindows();
    OptionsDialog& options = *window.optionsDialog;
    QStringList shown;
    QTimer::singleShot(0, &options, [&] {
        for (int row = 0; row < options.listTitles->rowCount(); ++row)
            shown << options.listTitles->item(row, 0)->text();
        options.listTitles->item(8, 0)->setText(QStringLiteral("Gäste"));
        options.btnOK->click();
    });
    window.ActionOptions->trigger();
    ASSERT_EQ(shown.size(), 9);
    EXPECT_EQ(shown[1], "Runde");
    EXPECT_EQ(shown[7], "Heimmannschaft");
    EXPECT_TRUE(options.TitlesChanged());
    EXPECT_EQ(Data.ScheduleLabel(ScheduleField::HomeTeam), "Home Team");
    EXPECT_EQ(Data.ScheduleLabel(ScheduleField::AwayTeam), "Gäste");
    const QAbstractItemModel& grid = *window.grdSchedule->model();
    EXPECT_EQ(grid.headerData(7, Qt::Horizontal).toString(), "Heimmannschaft");
    EXPECT_EQ(grid.headerData(8, Qt::Horizontal).toString(), "Gäste");
    Data.SetModified(false);
}

// The progress log does not wrap its lines; its window opens as much wider as German writes a
// run's usual lines longer, so that they fit as they do in English.
TEST_F(ProgramWindows, TheProgressWindowFitsARunsUsualLinesInGermanAsInEnglish)
{
    // The horizontal room a run's usual lines lack in a new window, in pixels.
    const auto lacking = [] {
        ProgressWindow window;
        for (const tallivoranda::base::Text& line : tallivoranda::engine::UsualProgressLines())
            window.AddMessage(line);
        window.show();
        QApplication::processEvents();
        return std::pair { window.width(), window.RichEdit->horizontalScrollBar()->maximum() };
    };
    const auto [englishWidth, englishLacking] = lacking();
    EXPECT_EQ(englishWidth, ProgressWindow::DefaultWidth);
    const DefaultLocale locale { QLocale(QLocale::German, QLocale::Germany) };
    Translations translations;
    ASSERT_TRUE(translations.Install(QStringLiteral("de")));
    const auto [germanWidth, germanLacking] = lacking();
    EXPECT_GT(germanWidth, ProgressWindow::DefaultWidth);
    EXPECT_EQ(englishLacking, 0);
    EXPECT_EQ(germanLacking, 0);
}

TEST(HelpLanguage, GermanPagesLiveBesideTheEnglishOnes)
{
    const QUrl english(QStringLiteral("qthelp://com.vostrel.tallivoranda/doc/html/Generate.htm"));
    const QUrl german(QStringLiteral("qthelp://com.vostrel.tallivoranda/doc/de/html/Generate.htm"));
    EXPECT_EQ(PageInLanguage(english, QStringLiteral("de")), german);
    EXPECT_EQ(EnglishPage(german, QStringLiteral("de")), english);
    // English itself has no folder, other addresses have no translation, and an English page is
    // not in a language's folder.
    EXPECT_TRUE(PageInLanguage(english, QString()).isEmpty());
    EXPECT_TRUE(
        PageInLanguage(QUrl(QStringLiteral("https://vostrel.example/")), QStringLiteral("de"))
            .isEmpty());
    EXPECT_TRUE(EnglishPage(english, QStringLiteral("de")).isEmpty());

    const DefaultLocale locale { QLocale(QLocale::German, QLocale::Austria) };
    EXPECT_EQ(HelpLanguage(), "de");
    const DefaultLocale british { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    EXPECT_EQ(HelpLanguage(), QString());
}
