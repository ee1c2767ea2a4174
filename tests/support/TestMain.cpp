// One QApplication per test program, and a fresh program folder (KIVO_HOME) and user
// configuration folder for every test process, so that no test sees another's files,
// the machine's locale or its settings.
#include "foundation/dialogs/QtMessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + "/kivo-test-XXXXXX");
    if (!home.isValid()) return 2;
    setenv("KIVO_HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit().constData(), 1);
    setenv("TZ", "UTC", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    // As the program does at start.
    InstallQtMessageBoxBackend();
    InstallConfigDebugLogSwitch();
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
