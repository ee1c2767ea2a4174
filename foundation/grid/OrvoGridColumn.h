#pragma once
// A column of a DB grid: the field it shows, its title, width, visibility and
// alignments.
#include "foundation/dataset/OrvoFieldType.h"

#include <QString>

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TOrvoGridColumn {
    QString FieldName;
    QString Title;
    int Width = 64;  // pixels
    bool Visible = true;
    TAlignment Alignment = taLeftJustify;
    TAlignment TitleAlignment = taLeftJustify;
    int TitleFontSize = 0;  // points; 0 takes the grid's title font

    bool operator==(const TOrvoGridColumn&) const = default;
};

// How a field of the type lines up by default: numbers to the right, the rest left.
TAlignment DefaultFieldAlignment(TFieldType type);
