/*
 * Sets up the lookup box for free typing, with a do-nothing change handler.
 */
#include "elements/kinds/KivoBaseEdit.h"

TKivoBaseEdit::TKivoBaseEdit(QWidget* owner) : TOrvoSqlDbCombobox(owner) {
    SetReadOnly(false);
    SetDisplayFormat(dfNone);
    SetDotNetHighlighting(true);
    SetButtonVisible(false);
    OnChange = [](QObject*) {};
}
