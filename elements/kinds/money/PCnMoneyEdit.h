#pragma once
// The Chinese-capital money edit: a whole amount of yuan (0 to 99999) typed into a small
// number box and shown digit by digit in capitals in five read-only cells, right-aligned,
// with "￥" in the cell before the highest digit, as on the collection-on-delivery boxes
// of an express waybill (代收货款). It is a cell edit (PZipCodeEdit.h): the cells print
// like those of the other cell edits; the amount in digits can print as one more item at
// an offset of its own. Its property object is PCnMoneyEditDesigned.h, its print adapter
// PCnMoneyEditPrintData.h; TKivoCnMoneyEdit is the registered class.
//
// The cells always mirror the number box: whatever puts a value into the element (the
// operator, a binding, a stored value) goes through the number box, whose change writes
// the cells.
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/reflection/ClassInfo.h"

#include <QString>

class TKivoBaseEdit;
class TXLabel;

class TCustomCnMoneyEdit : public TPCustomZipCodeEdit {
public:
    static constexpr int kCellCount = 5;
    static constexpr int kMaxAmount = 99999;
    static constexpr int kDefaultStoreFlag = 1101;

    explicit TCustomCnMoneyEdit(QWidget* parent = nullptr);
    ~TCustomCnMoneyEdit() override;

    // The cell edit's, then BoShowMoneyEditRight, BoPrintSmallMoney,
    // PrintSmallMoneyOffSetX, PrintSmallMoneyOffSetY, UiMoneyOffSetX, OnMoneyChange.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TKivoBaseEdit* NumberBox() const { return numberBox_; }
    TXLabel* CaptionLabel() const { return caption_; }

    // Caption and number box on the line of the cells instead of below them.
    bool BoShowMoneyEditRight() const { return showRight_; }
    void SetBoShowMoneyEditRight(bool value);
    bool CaptionShown() const;
    void SetCaptionShown(bool shown);
    bool BoPrintSmallMoney() const { return printSmallMoney_; }
    void SetBoPrintSmallMoney(bool value) { printSmallMoney_ = value; }
    int PrintSmallMoneyOffSetX() const { return smallOffSetX_; }
    void SetPrintSmallMoneyOffSetX(int value) { smallOffSetX_ = value; }
    int PrintSmallMoneyOffSetY() const { return smallOffSetY_; }
    void SetPrintSmallMoneyOffSetY(int value) { smallOffSetY_ = value; }
    // Added to the number box's left at the next placing.
    int UiMoneyOffSetX() const { return uiOffSetX_; }
    void SetUiMoneyOffSetX(int value) { uiOffSetX_ = value; }
    // Called with the element first on every change of the number box.
    TNotifyEvent OnMoneyChange;

    // The amount as the number box holds it.
    int Amount() const;
    // Places caption and number box beside or below the cells.
    void PlaceInputs();

    // ---- Cell edit ------------------------------------------------------------------------
    int GetCellCount() const override { return kCellCount; }
    QString GetPickerHint() const override { return QStringLiteral("货币输入"); }
    // The number box takes the text read as a number ("." or ","; 0 when it is none).
    void SetCellsText(const QString& text) override;
    int GetStoreFlag() const override { return storeFlag_; }
    void SetStoreFlag(int flag) override { storeFlag_ = flag; }
    // The amount in digits.
    QString GetValueText() const override;

protected:
    // Read-only, any character, no key handling: only the number box writes the cells.
    void PrepareCell(TXEdit* cell) override;
    void CellsPlaced() override { PlaceInputs(); }
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void CnMoneyChanged();

    TKivoBaseEdit* numberBox_ = nullptr;  // child of the control
    TXLabel* caption_ = nullptr;          // child of the control
    bool showRight_ = false;
    bool printSmallMoney_ = false;
    int smallOffSetX_ = 0;
    int smallOffSetY_ = 0;
    int uiOffSetX_ = 0;
    int storeFlag_ = kDefaultStoreFlag;
};

// The registered Chinese-capital money class.
class TKivoCnMoneyEdit final : public TCustomCnMoneyEdit {
public:
    using TCustomCnMoneyEdit::TCustomCnMoneyEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
