#include "foundation/AppMessageBox.h"

int AppMessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    return MessageBoxBackend().MessageBox(owner, text, caption, flags);
}
