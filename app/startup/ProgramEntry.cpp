/*
 * Takes the program through its whole run: StartProgram brings up services, window and login in a
 * fixed order, ProgramEntry enters the message loop only if Running was set, and StopProgram
 * follows whether or not the loop ran. The window is owned by the TProgramStart that is handed
 * back, even when the start ends early.
 */
#include "app/startup/ProgramEntry.h"

#include "app/startup/StartRecord.h"

#include "app/login/FrmLogin.h"
#include "app/mainwindow/DatabaseTools.h"
#include "app/mainwindow/FrmMain.h"
#include "records/excel/ExcelRoute.h"

#include "printing/PrintEngine.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/lookup/PopupSearchBar.h"
#include "foundation/services/FoundationServices.h"
#include "foundation/settings/CommonState.h"

#include <QApplication>

std::function<void(TFrmMain& window)> LoadTemplateTree = [](TFrmMain& window) { window.LoadTemplateTree(); };

TProgramStart StartProgram() {
    TProgramStart start;
    // Settings and workers first, then the print engine's hooks, before any window.
    StartFoundationServices();
    InstallPopupSearchBar();
    InstallPrintEngine();

    RecordProgramStart();

    start.MainWindow = std::make_unique<TFrmMain>();
    if (!start.MainWindow->FormCreate()) {
        start.ExitCode = 1;
        return start;
    }
    if (!RunLogin(start.MainWindow.get()) || !LoginOk) {
        // Nobody logged in: nothing further is loaded and the window never shows.
        start.ExitCode = 0;
        return start;
    }
    start.MainWindow->setWindowState(start.MainWindow->windowState() | Qt::WindowMaximized);
    // Calling an empty std::function would throw, hence the test.
    if (LoadTemplateTree) LoadTemplateTree(*start.MainWindow);
    RegisterPdtFileType();
    start.MainWindow->show();
    start.Running = true;
    return start;
}

void StopProgram() {
    CloseFireBirdDb();
    StopFoundationServices();
    StartPendingOutsideTool();
}

int ProgramEntry() {
    int rc;
    {
        // The inner block destroys the window before StopProgram closes the database and the
        // services, so its destructor runs while they are still up.
        TProgramStart start = StartProgram();
        rc = start.Running ? QApplication::exec() : start.ExitCode;
    }
    StopProgram();
    return rc;
}
