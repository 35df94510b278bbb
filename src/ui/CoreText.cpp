/*
 * Connects the core's Text to Qt translation: a Translator built on QCoreApplication::translate,
 * and a helper that returns the result as a QString.
 */
#include "ui/CoreText.h"

#include <QCoreApplication>

namespace tallivoranda::ui {

Translator QtTranslator()
{
    return [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    };
}

QString Translated(const Text& text)
{
    return QString::fromStdString(text.Translated(QtTranslator()));
}

} // namespace tallivoranda::ui
