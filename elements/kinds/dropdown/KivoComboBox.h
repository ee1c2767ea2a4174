#pragma once
// The drop-down list element: a combo box from which the operator picks an entry (no
// typing), printed as one text item with the picked entry's text. It binds, stores and
// follows nothing; the template keeps its position, size, font and ids, not its entries,
// which are whatever the running program puts into the box. Its property object is
// PComboBoxDesigned.h, its print adapter PComboBoxPrintData.h; TKIVOComboBox is the
// registered class (its class name is the element's node name in the template XML).
#include "elements/base/ElementBase.h"
#include "foundation/controls/standard/XStandard.h"

#include <QString>

class TPCostomComboBox : public TKivoElementControl<TXComboBox> {
public:
    explicit TPCostomComboBox(QWidget* parent = nullptr);

    // Hint, ShowHint; TextStyle, ID, PaperIndex; then the box's Text and ItemIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // Stored only (0 at creation): the printed item carries no alignment.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // A blank or over-long ID, or one another live element has, is refused.
    bool SetControlId(const QString& id);

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    int textStyle_ = 0;
    TColor fontColor_ = clBlack;
};

// The registered drop-down list class.
class TKIVOComboBox final : public TPCostomComboBox {
public:
    using TPCostomComboBox::TPCostomComboBox;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
