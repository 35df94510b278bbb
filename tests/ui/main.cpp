#include "support/TestClock.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

// GUI tests run with a real QApplication on the offscreen platform.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
        qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    SetClock(&TestClock());
    QApplication app(argc, argv);
    // Every test starts from the same locale, whatever the machine's; a test that needs another
    // sets it for its own time (DefaultLocale.h).
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
