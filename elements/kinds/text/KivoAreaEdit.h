#pragma once
// The destination-area edit: the text entry with its pick button shown on a light-blue
// background and three settings that templates store for the rest of the program
// (ShowParaName, ShowTown, LetterId; nothing here acts on them). Its property object is
// PAreaEditDesigned.h; TKivoAreaEdit is the registered class.
#include "elements/kinds/text/EditTypes.h"
#include "elements/kinds/text/KivoEdit.h"

class TPCostomAreaEdit : public TPCostomEdit {
public:
    // The area edit's background, $FCCEB6.
    static constexpr TColor AreaColor = 0xFCCEB6;

    explicit TPCostomAreaEdit(QWidget* parent = nullptr);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    bool ShowParaName() const { return showParaName_; }
    void SetShowParaName(bool value) { showParaName_ = value; }
    bool ShowTown() const { return showTown_; }
    void SetShowTown(bool value) { showTown_ = value; }
    TKIVOLETTERID LetterId() const { return letterId_; }
    void SetLetterId(TKIVOLETTERID value);

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;

private:
    bool showParaName_ = false;
    bool showTown_ = false;
    TKIVOLETTERID letterId_ = TKIVOLETTERID::LI_Common;
};

// The registered area edit class.
class TKivoAreaEdit : public TPCostomAreaEdit {
public:
    using TPCostomAreaEdit::TPCostomAreaEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
