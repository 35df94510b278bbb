#pragma once

#include "ui/Namespace.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace tallivoranda::ui {

// Where the windows' language comes from, first to last: `--lang xx` (or `--lang=xx`) on the
// command line, the first entry of the LANGUAGE variable, the desktop's locale.
struct LanguageChoice {
    QString Language; // a locale name: "de", "de_AT", "en"
    bool Explicit = false; // named on the command line or in LANGUAGE, not the desktop's locale
};

// The language the arguments or LANGUAGE (given as it is, empty when unset) name, or the
// system locale's.
LanguageChoice ChooseLanguage(
    const QStringList& arguments, const QString& languageVariable, const QLocale& system);

// The arguments without `--lang xx` and `--lang=xx`, so that the rest are the files to open.
QStringList WithoutLanguageOption(const QStringList& arguments);

// The program's translators of one language: every :/i18n/tallivoranda*_<lang>.qm (the windows',
// the core's texts) and Qt's own qtbase_<lang>.qm and qt_help_<lang>.qm for its standard
// dialogs, buttons and the help's search. A language
// the program has no translation of, English among them, installs none, so the texts stay as the
// sources write them. The translators stay installed while the object lives.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the translators of the language into the application, in place of any this object
    // installed before; true when the program has a translation of it.
    bool Install(const QString& language);
    // Takes the translators out of the application again.
    void Remove();

    // The program's own .qm files of the language, as resource paths.
    static QStringList ProgramFiles(const QString& language);

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
};

// Chooses the language from the command line, LANGUAGE and the desktop, installs its translators
// and makes its locale the default one (dates, numbers, day and month names) when the choice was
// explicit; a language chosen from the desktop's locale keeps that locale as it is. Returns the
// arguments without the language option.
QStringList ApplyLanguage(Translations& translations, const QStringList& arguments);

} // namespace tallivoranda::ui
