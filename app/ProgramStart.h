#pragma once
// How the program runs outside a desktop session: unattended message boxes and an
// orderly end on termination signals.

// With KIVO_MESSAGE_BOXES=stderr in the environment, message boxes are written to
// stderr and answered with their default button instead of being shown, and each modal
// form is named on stderr ("[form] " and its title) and closed by its window button:
// for running the program unattended (scripts, tests, the start benchmark) without a
// window that nobody can close.
void InstallUnattendedMessageBoxesIfAsked();

// SIGTERM and SIGINT end the event loop in order (the window closes, services stop,
// logs are flushed) instead of killing the process mid-write.
void QuitOnTerminationSignals();
