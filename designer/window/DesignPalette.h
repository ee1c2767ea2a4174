#pragma once
// The designer's palette: the element kinds a user can place, in the order of their
// buttons, each with its caption and the class getter of the element class table.
#include <QString>

#include <array>

class QWidget;

struct TPaletteEntry {
    const char* ObjectName;  // of the button
    const char* Caption;
    QString (*ClassName)();
};

inline constexpr int PaletteButtonSize = 56;
const std::array<TPaletteEntry, 9>& PaletteEntries();

// The position of button index in a palette of the given width: as many columns as
// buttons of size + 10 fit (at least one), 3 px apart across and 2 px down.
struct TPalettePlace {
    int Left;
    int Top;
};
TPalettePlace PalettePlace(int index, int paletteWidth);
