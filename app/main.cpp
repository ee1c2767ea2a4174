// Program entry: the application object with its error sink, the message-box backend,
// the termination signals, then the start, the message loop and the orderly end.
#include "app/ProgramStart.h"
#include "app/startup/KivoApplication.h"
#include "app/startup/ProgramEntry.h"

#include "foundation/dialogs/QtMessageBoxBackend.h"
#include "printing/HeapTuning.h"

#include <cstdlib>

int main(int argc, char** argv) {
    // Before anything allocates: print runs keep their heap between pages.
    TuneHeapForPrintRuns();
    // Without TZ, glibc looks at /etc/localtime again for every local time it converts,
    // which dominates reading dated rows from the database.
    setenv("TZ", ":/etc/localtime", 0);
    TKivoApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kivo"));
    InstallQtMessageBoxBackend();
    InstallUnattendedMessageBoxesIfAsked();
    QuitOnTerminationSignals();
    return ProgramEntry();
}
