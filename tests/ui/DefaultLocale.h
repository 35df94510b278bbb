#pragma once

#include <QLocale>

// Makes a locale the default (the one new widgets and QLocale() take) for the lifetime of the
// object, then restores the previous default.
class TDefaultLocale {
public:
    explicit TDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TDefaultLocale() { QLocale::setDefault(m_previous); }
    TDefaultLocale(const TDefaultLocale&) = delete;
    TDefaultLocale& operator=(const TDefaultLocale&) = delete;

private:
    QLocale m_previous;
};
