/*
 * Picks the interface language and installs the matching translators. ChooseLanguage looks at the
 * command line first, then the first entry of LANGUAGE, then the system locale.
 * WithoutLanguageOption strips the option so that the remaining arguments can be read as files.
 * Translations owns the QTranslator objects it installs, and it removes them before installing
 * others and when it is destroyed. ApplyLanguage runs these steps in that order.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tallivoranda::ui {

namespace {

const QString LanguageOption = QStringLiteral("--lang");

// "de_DE.UTF-8" and "de-DE" as "de_DE"; "C" and "POSIX" mean no language.
QString LocaleName(QString text)
{
    // Cuts at the first '.' and then the first '@', so "de_DE.UTF-8@euro" keeps "de_DE", and
    // "de-AT" becomes "de_AT".
    text = text.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).trimmed();
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (text == QLatin1String("C") || text == QLatin1String("POSIX"))
        return QString();
    return text;
}

// The names a translation file of the locale may carry, the most specific first: "de_AT", "de".
QStringList FileLanguages(const QString& language)
{
    const QString name = LocaleName(language);
    if (name.isEmpty())
        return {};
    QStringList names { name };
    // For "de_AT" the base is "de" and both are tried; for "de" the base equals the name, so it is
    // listed once.
    const QString base = name.section(QLatin1Char('_'), 0, 0);
    if (base != name)
        names << base;
    return names;
}

} // namespace

LanguageChoice ChooseLanguage(
    const QStringList& arguments, const QString& languageVariable, const QLocale& system)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A trailing "--lang" with no value is ignored and the scan goes on; the first option
        // found wins.
        if (argument == LanguageOption && i + 1 < arguments.size())
            return { LocaleName(arguments[i + 1]), true };
        if (argument.startsWith(LanguageOption + QLatin1Char('=')))
            return { LocaleName(argument.mid(LanguageOption.size() + 1)), true };
    }
    // LANGUAGE is a colon list such as "de_AT:de"; only its first entry counts.
    const QString first = LocaleName(languageVariable.section(QLatin1Char(':'), 0, 0));
    if (!first.isEmpty())
        return { first, true };
    // The system locale's name is returned as it is, without LocaleName.
    return { system.name(), false };
}

QStringList WithoutLanguageOption(const QStringList& arguments)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Skips the option and the value after it; a trailing "--lang" on its own is dropped as
        // well.
        if (arguments[i] == LanguageOption) {
            ++i;
            continue;
        }
        if (!arguments[i].startsWith(LanguageOption + QLatin1Char('=')))
            rest << arguments[i];
    }
    return rest;
}

Translations::Translations() = default;

Translations::~Translations()
{
    Remove();
}

QStringList Translations::ProgramFiles(const QString& language)
{
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString& name : FileLanguages(language)) {
        // The most specific name with any matching files wins and the search stops, so "de" files
        // are read only when no "de_AT" file exists.
        const QStringList files = folder.entryList(
            { QStringLiteral("tallivoranda*_%1.qm").arg(name) }, QDir::Files, QDir::Name);
        if (files.isEmpty())
            continue;
        QStringList paths;
        for (const QString& file : files)
            paths << folder.filePath(file);
        return paths;
    }
    return {};
}

bool Translations::Install(const QString& language)
{
    // Earlier translators go first, so a second Install replaces them rather than stacking on top.
    Remove();
    const QStringList files = ProgramFiles(language);
    // Without program files, Qt's own translations are not loaded either, and the whole interface
    // stays in its source language.
    if (files.isEmpty())
        return false;
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is skipped, and the rest still install.
        if (translator->load(file))
            m_installed.push_back(std::move(translator));
    }
    // Qt's own texts: the buttons of message boxes, the file and printer dialogs, and the help
    // window's search.
    for (const QString& module : { QStringLiteral("qtbase"), QStringLiteral("qt_help") }) {
        auto qt = std::make_unique<QTranslator>();
        // This QTranslator::load overload tries qtbase_de_AT.qm and then less specific names such
        // as qtbase_de.qm in Qt's translations folder.
        if (qt->load(QLocale(LocaleName(language)), module, QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            m_installed.push_back(std::move(qt));
    }
    // Only translators that loaded are ever registered.
    for (const auto& translator : m_installed)
        QCoreApplication::installTranslator(translator.get());
    // True when any translator loaded, including only Qt's own.
    return !m_installed.empty();
}

void Translations::Remove()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
    // Each translator is taken out of the application before its object is destroyed, so the
    // application keeps no pointer to a deleted translator.
    m_installed.clear();
}

QStringList ApplyLanguage(Translations& translations, const QStringList& arguments)
{
    const LanguageChoice choice
        = ChooseLanguage(arguments, qEnvironmentVariable("LANGUAGE"), QLocale::system());
    if (choice.Explicit && !choice.Language.isEmpty())
        QLocale::setDefault(QLocale(choice.Language));
    translations.Install(choice.Language);
    return WithoutLanguageOption(arguments);
}

} // namespace tallivoranda::ui
