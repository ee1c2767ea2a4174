#pragma once
// The single-line entry box under the text entry elements and the number box of the
// money edit: the lookup box set up as a free-text edit. It takes typing (not read-only),
// checks no characters (dfNone) until its owner sets another display format, has no drop
// button until its owner turns it on (SetButtonVisible), and a change handler of its own
// that does nothing, so that a new edit notifies no one until its owner sets OnChange.
// Everything else (drop button, lookup popup, light variant on the design panel) is the
// lookup box's.
#include "foundation/lookup/OrvoSqlDbCombobox.h"

class TKivoBaseEdit : public TOrvoSqlDbCombobox {
    Q_OBJECT
public:
    explicit TKivoBaseEdit(QWidget* owner = nullptr);
};
