/*
 * Small conversions between the core's values and Qt's: UTF-8 text, dates through DecodeDate and
 * EncodeDate, the date pickers' display format and a character width used for sizing.
 */
#include "ui/QtConvert.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>

namespace tallivoranda::ui {

QString FromUtf8(const std::string& text)
{
    // Passing the length makes the whole std::string count, with no reliance on a terminating
    // zero.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QDate ToQDate(DateTime value)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    return QDate(year, month, day);
}

DateTime FromQDate(const QDate& date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

QString PickerFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    qsizetype start = 0;
    // Every run of y is widened to exactly yyyy, so "d/M/yy" becomes "d/M/yyyy", and a run that is
    // already four long stays as it is. Skipping 4 moves past the run that now stands there.
    while ((start = format.indexOf(QLatin1Char('y'), start)) >= 0) {
        qsizetype end = start;
        while (end < format.size() && format[end] == QLatin1Char('y'))
            ++end;
        if (end - start != 4)
            format.replace(start, end - start, QStringLiteral("yyyy"));
        start += 4;
    }
    return format;
}

int CharWidth()
{
    // The width of one "X" in the application's default font, not in any widget's own font.
    return QFontMetrics(QGuiApplication::font()).horizontalAdvance(QLatin1Char('X'));
}

} // namespace tallivoranda::ui
