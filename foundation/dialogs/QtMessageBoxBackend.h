#pragma once
// The windowed message-box backend: Qt message boxes with the Windows buttons and
// answers, the program's input box, Qt's file and printer choosers.
#include "foundation/messages/MessageBoxBackend.h"

#include <memory>

std::unique_ptr<TMessageBoxBackend> NewQtMessageBoxBackend();
// Makes the windowed backend the built-in one (start-up does this first).
void InstallQtMessageBoxBackend();
