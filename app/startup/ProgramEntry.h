#pragma once
// The program's start and end: the services in their order, the start record, the main
// window with its database, the login, and the message loop; afterwards the services
// stop in order and a backup or restore asked for by the user starts.
#include <QWidget>

#include <functional>
#include <memory>

class TFrmMain;

struct TProgramStart {
    std::unique_ptr<TFrmMain> MainWindow;
    // True when the message loop is to run; otherwise the program ends with ExitCode.
    bool Running = false;
    int ExitCode = 0;
};

// What the start does between the main window's creation and the message loop, for the
// rooms that fill the window (the template tree loads its nodes and opens the first
// template). Empty: nothing.
extern std::function<void(TFrmMain& window)> LoadTemplateTree;

// Starts the services, records the start, creates the main window (which opens the
// database and loads its settings) and shows the login. On a failed database open the
// program is to end with a non-zero code; when nobody logged in, at once with 0
// (nothing further is loaded). Otherwise the window is shown maximised with its
// template tree. Needs the application object.
TProgramStart StartProgram();

// StartProgram, the message loop, then the shutdown steps; returns the exit code.
int ProgramEntry();

// The end of a run: the database closed, the services stopped, then the outside tool
// that a backup or restore asked for is started.
void StopProgram();
