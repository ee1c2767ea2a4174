#pragma once
// How the designer turns a row of the property grid into its Chinese form: rows of
// properties that other tools edit are hidden, the rest get their caption, Booleans
// show as check boxes and a few captions are coloured. Kept apart from the grid so
// that any grid (or a test) can hand its rows through the same rules.
#include "elements/values/ColorValue.h"

#include <QString>

// The parts of a grid row that the designer sets as the row is created.
struct TPropertyRowLook {
    QString DisplayName;  // the property name when the row is made; the caption after
    bool Hidden = false;
    bool AutoUpdate = false;
    int SortKind = 0;
    bool ShowAsCheckbox = false;
    bool UseNameColor = false;
    TColor NameColor = clWindowText;
};

// The grid's class name of a Boolean row, which shows as a check box.
inline constexpr char BooleanItemClassName[] = "TJvInspectorBooleanItem";

// Applies the designer's rules to a new row. itemClassName is the class of the grid
// row; controlClassName is the class of the selected control, empty when none is.
void ApplyDesignerRowLook(TPropertyRowLook& row, const QString& itemClassName, const QString& controlClassName);

// The colour the rules give a caption, clNone when it gets none.
TColor DesignerNameColor(const QString& caption);
