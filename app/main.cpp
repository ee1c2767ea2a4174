// Program entry: start the foundation's services and the print engine, open the
// database, show the main window, run the event loop, then shut the services down in
// order.
#include "app/ProgramStart.h"
#include "foundation/dialogs/QtMessageBoxBackend.h"
#include "foundation/lookup/PopupSearchBar.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/services/FoundationServices.h"
#include "printing/HeapTuning.h"
#include "printing/PrintEngine.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdlib>

int main(int argc, char** argv) {
    // Before anything allocates: print runs keep their heap between pages.
    TuneHeapForPrintRuns();
    // Without TZ, glibc looks at /etc/localtime again for every local time it converts,
    // which dominates reading dated rows from the database.
    setenv("TZ", ":/etc/localtime", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivo"));
    InstallQtMessageBoxBackend();
    InstallUnattendedMessageBoxesIfAsked();
    QuitOnTerminationSignals();

    StartFoundationServices();
    InstallPopupSearchBar();
    InstallPrintEngine();
    QString error;
    if (!OpenProgramDatabase(error)) {
        ShowErrorBox(error);
        StopFoundationServices();
        return 1;
    }
    int rc;
    {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("标签打印"));
        window.resize(1024, 700);
        window.show();
        rc = app.exec();
    }
    StopFoundationServices();
    return rc;
}
