/*
 * Converts between TFont and Qt's QFont and lets an inspector row edit its font in a QFontDialog.
 * RunFontDialog makes the round trip for the caller's TFont: FontToQFont on the way in,
 * AssignQFont on the way back after OK. Edit hands it a scratch copy, so Cancel leaves the
 * referenced font as it was. After OK the font is assigned first, then the data is notified and
 * the row invalidated.
 */
#include "designer/inspector/objects/JvInspectorFontItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "elements/reflection/Font.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QFont>
#include <QFontDialog>

#include <algorithm>

namespace {
// Bits of TFontStyle.
constexpr std::uint64_t kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8;
}  // namespace

QFont FontToQFont(const TFont& font) {
    QFont f(font.Name());
    // QFont accepts only point sizes above zero, so a size of 0 or -8 becomes 1.
    f.setPointSize(std::max(1, font.Size()));
    f.setBold((font.Style() & kBold) != 0);
    f.setItalic((font.Style() & kItalic) != 0);
    f.setUnderline((font.Style() & kUnderline) != 0);
    f.setStrikeOut((font.Style() & kStrikeOut) != 0);
    return f;
}

void AssignQFont(TFont& font, const QFont& chosen) {
    font.SetName(chosen.family());
    // QFont reports -1 for the unit that was not used to set its size. If neither unit is above
    // zero, the font keeps its old size.
    if (chosen.pointSize() > 0)
        font.SetSize(chosen.pointSize());
    else if (chosen.pixelSize() > 0)
        font.SetHeight(-chosen.pixelSize());  // pixels of the 96-dpi reference
    std::uint64_t style = 0;
    if (chosen.bold()) style |= kBold;
    if (chosen.italic()) style |= kItalic;
    if (chosen.underline()) style |= kUnderline;
    if (chosen.strikeOut()) style |= kStrikeOut;
    font.SetStyle(style);
}

bool RunFontDialog(QWidget* owner, TFont& font) {
    QFontDialog dialog(FontToQFont(font), owner);
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (ExecModalDialog(dialog) != QDialog::Accepted) return false;
    AssignQFont(font, dialog.currentFont());
    return true;
}

TJvInspectorFontItem::TJvInspectorFontItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvInspectorClassItem(parent, data) {
    // The base constructor cannot reach this class's SetFlags, so it is run here once to add the
    // two forced bits.
    SetFlags(Flags());
}

void TJvInspectorFontItem::SetFlags(TInspectorItemFlags value) {
    TJvInspectorClassItem::SetFlags(value | iifEditButton | iifFixedEditor);
}

void TJvInspectorFontItem::Edit() {
    TJvCustomInspector* grid = Inspector();
    // A null reference, or one that is no TFont, skips the dialog but not the scroll-bar lines at
    // the end.
    if (auto* font = dynamic_cast<TFont*>(ReferencedObject())) {
        TFont copy;
        copy.Assign(*font);
        if (RunFontDialog(grid ? grid->window() : nullptr, copy)) {
            font->Assign(copy);
            Data()->NotifyValueChanged();
            InvalidateItem();
        }
    }
    if (grid) {
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}
