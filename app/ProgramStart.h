#pragma once
// Start-up steps of the program that stand between the foundation's services and the
// main window.
#include <QString>

// Opens the program's database (db/KIVO_DATA3.FDB below the program folder), creating
// it when the file is missing. On failure returns false with the message in error:
// it names the file and the reason, and the file is left as it was.
bool OpenProgramDatabase(QString& error);

// With KIVO_MESSAGE_BOXES=stderr in the environment, message boxes are written to
// stderr and answered with their default button instead of being shown: for running
// the program unattended (scripts, tests) without a box that nobody can close.
void InstallUnattendedMessageBoxesIfAsked();

// SIGTERM and SIGINT end the event loop in order (the window closes, services stop,
// logs are flushed) instead of killing the process mid-write.
void QuitOnTerminationSignals();
