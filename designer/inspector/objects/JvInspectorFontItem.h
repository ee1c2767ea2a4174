#pragma once
// The row of a font: the font's own rows below it, and an edit button that opens the
// font dialog on a copy of the font; OK puts the chosen font in place.
#include "designer/inspector/objects/JvInspectorClassItem.h"

class QFont;
class QWidget;
class TFont;

// The dialog's font for a font, and the font that a dialog's choice makes of a font
// (the dialog chooses family, size and style; colour, character set and pitch stay).
QFont FontToQFont(const TFont& font);
void AssignQFont(TFont& font, const QFont& chosen);
// The font dialog (through the modal-dialog backend) on font; true after OK, when font
// holds the choice.
bool RunFontDialog(QWidget* owner, TFont& font);

class TJvInspectorFontItem : public TJvInspectorClassItem {
public:
    TJvInspectorFontItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorFontItem>("TJvInspectorFontItem");
    }
    const char* ClassName() const override { return "TJvInspectorFontItem"; }

    void Edit() override;
    void SetFlags(TInspectorItemFlags value) override;
};
