#pragma once
// The one entry point through which the program shows a message box.
#include "foundation/MessageBoxBackend.h"

#include <QString>

class QWidget;

// Shows the message box with text, caption and the Windows message-box flags (icon,
// buttons, default button) and returns the answer (IDOK, IDYES, IDNO ...). The owner
// only places the box.
int AppMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags);
