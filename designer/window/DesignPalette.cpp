/*
 * Holds the table of palette buttons and works out where each button sits for a given palette
 * width.
 */
#include "designer/window/DesignPalette.h"

#include "elements/page/ElementClasses.h"

#include <algorithm>

const std::array<TPaletteEntry, 9>& PaletteEntries() {
    static const std::array<TPaletteEntry, 9> entries{{
        {"PlineBtn", "直线", &LineClassName},
        {"PShapeBtn", "多边型", &ShapeClassName},
        {"LabelBtn", "标签", &LabelClassName},
        {"EditBtn", "编辑框 ", &EditClassName},
        {"ImageBtn", " 图片  ", &ImageClassName},
        {"DateTimeBtn", "日期", &DateEditClassName},
        {"CheckBoxBtn", "选择框", &CheckBoxClassName},
        {"ProductSerialBtn", "产品编号", &ProductSerialClassName},
        {"PKivo1dCodeBtn", "1维条码", &BarCode1dClassName},
    }};
    return entries;
}

TPalettePlace PalettePlace(int index, int paletteWidth) {
    // A width of 86 gives 86 / 66 = 1 column, so index 2 sits at left 2, top 121. A width of 140
    // gives 2 columns, and index 3 sits at left 61, top 63.
    const int columns = std::max(1, paletteWidth / (PaletteButtonSize + 10));
    return {(index % columns) * (PaletteButtonSize + 3) + 2, (index / columns) * (PaletteButtonSize + 2) + 5};
}
