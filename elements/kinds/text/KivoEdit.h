#pragma once
// The text entry element: the field the operator types into, picks from a dictionary,
// or that a data source, a formula or another element fills. It prints its text between
// an optional prefix and suffix, optionally wrapped over several lines. Its property
// object is PEditDesigned.h, its print adapter PEditPrintData.h; TKIVOEdit is the
// registered class (its class name is the element's node name in the template XML).
// The area edit (KivoAreaEdit.h) and the serial-number elements derive from it.
//
// Following: an entry follows another element by its ID (SetLinkId, the design
// object's DateLinkId). It joins that element's subscriber list, and the followed entry
// writes its text into the published Text of every subscriber on each change
// (DefaultOnEditChange). The followed element is kept by its instance id and looked up
// in the registry each time, so a link never outlives the element: once that is
// destroyed the follower reads as following nothing. An entry cannot follow itself.
// A change reaches each element at most once, so a follow cycle ends after one pass.
#include "elements/base/ElementBase.h"
#include "elements/kinds/KivoBaseEdit.h"

#include <QFont>
#include <QString>
#include <QStringList>

class TPEditDesigned;

class TPCostomEdit : public TKivoElementControl<TKivoBaseEdit> {
public:
    explicit TPCostomEdit(QWidget* parent = nullptr);
    ~TPCostomEdit() override;

    // Hint, ShowHint; the edit's Text, Color, ReadOnly, MaxLength; then TextStyle, ID,
    // Link, AutoWrapble, LineSapce, ForceShowEndText, TryNum, BoPrint, BoPrintZero,
    // DbStoreFlag, BoPrintMoney, GoodsLine, ClientId, ClientName, ClientPhone,
    // ClientMPhone, ClientFax, ClientAddr, StarStr, EndStr, PaperIndex,
    // DefaultOnEditChange, EnWrapble, DefaultStr, BindDirItemid, ShowRightQuickConfig,
    // BoReadFromRegName, PrintXOffSet, AutoWrapblePrintYOffSet.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPEditDesigned* Design();

    // ---- Look ---------------------------------------------------------------------------
    // The background (TColor; system colours stay symbolic until painted).
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    // The font that print lines are measured in: the control's.
    QFont MeasureFont() const { return font(); }

    // ---- The pick button ------------------------------------------------------------------
    bool ShowRightButton() const { return showRightButton_; }
    void SetShowRightButton(bool show);

    // ---- Published fields -----------------------------------------------------------------
    // Written into print items (1 left, 2 centre, 3 right; others print left); the text
    // on screen keeps its alignment.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }
    bool AutoWrapble() const { return autoWrapble_; }
    void SetAutoWrapble(bool value) { autoWrapble_ = value; }
    bool EnWrapble() const { return enWrapble_; }
    void SetEnWrapble(bool value) { enWrapble_ = value; }
    int LineSapce() const { return lineSapce_; }
    void SetLineSapce(int value) { lineSapce_ = value; }
    int PrintXOffSet() const { return printXOffSet_; }
    void SetPrintXOffSet(int value) { printXOffSet_ = value; }
    int AutoWrapblePrintYOffSet() const { return autoWrapblePrintYOffSet_; }
    void SetAutoWrapblePrintYOffSet(int value) { autoWrapblePrintYOffSet_ = value; }
    bool TryNum() const { return tryNum_; }
    void SetTryNum(bool value) { tryNum_ = value; }
    bool BoPrint() const { return boPrint_; }
    void SetBoPrint(bool value) { boPrint_ = value; }
    bool BoPrintZero() const { return boPrintZero_; }
    void SetBoPrintZero(bool value) { boPrintZero_ = value; }
    int DbStoreFlag() const { return dbStoreFlag_; }
    void SetDbStoreFlag(int value) { dbStoreFlag_ = value; }
    // Longer than the free-text limit: refused.
    QString StarStr() const { return starStr_; }
    void SetStarStr(const QString& value);
    QString EndStr() const { return endStr_; }
    void SetEndStr(const QString& value);
    int BindDirItemid() const { return bindDirItemid_; }
    void SetBindDirItemid(int value) { bindDirItemid_ = value; }
    bool ShowRightQuickConfig() const { return showRightQuickConfig_; }
    void SetShowRightQuickConfig(bool value) { showRightQuickConfig_ = value; }
    // Kept for the rest of the program; nothing here acts on them.
    bool ForceShowEndText() const { return forceShowEndText_; }
    void SetForceShowEndText(bool value) { forceShowEndText_ = value; }
    bool BoPrintMoney() const { return boPrintMoney_; }
    void SetBoPrintMoney(bool value) { boPrintMoney_ = value; }
    int GoodsLine() const { return goodsLine_; }
    void SetGoodsLine(int value) { goodsLine_ = value; }
    int ClientId() const { return clientId_; }
    void SetClientId(int value) { clientId_ = value; }
    QString DefaultStr() const { return defaultStr_; }
    void SetDefaultStr(const QString& value);
    bool BoReadFromRegName() const { return boReadFromRegName_; }
    void SetBoReadFromRegName(bool value) { boReadFromRegName_ = value; }
    // ClientName, ClientPhone, ClientMPhone, ClientFax, ClientAddr.
    enum ClientText { ctName, ctPhone, ctMPhone, ctFax, ctAddr, ClientTextCount };
    QString ClientTextOf(ClientText which) const { return clientTexts_[which]; }
    void SetClientText(ClientText which, const QString& value);

    // The bind kind as the design object last set it.
    int BindKindCopy() const { return bindKindCopy_; }
    void SetBindKindCopy(int kind) { bindKindCopy_ = kind; }

    // The printed text: StarStr, the text and EndStr joined.
    QString PrintText() const { return starStr_ + text() + endStr_; }

    // ---- ID and following -------------------------------------------------------------------
    // A new ID that another element already has is refused; a follower's subscription
    // moves to its new ID.
    bool SetControlId(const QString& id);
    // The live element this entry follows (any kind it could subscribe to); nullptr when
    // none.
    QWidget* FollowedElement() const;
    // The followed element when it is a text entry.
    TPCostomEdit* Link() const;
    // Leaves the element followed so far, then follows the live element with that ID
    // when it takes subscribers. An ID of no live element, or of this entry, follows
    // nothing.
    void SetLinkId(const QString& id);

    // The IDs of the followers, in the order they subscribed.
    const QStringList& Subscribers() const { return subscribers_; }
    // Appends the ID unless listed (letter case ignored).
    void AddSubscriber(const QString& id);
    // Deletes the last entry equal to the ID.
    void RemoveSubscriber(const QString& id);
    // Writes the text into each follower's published Text (only the number in it for a
    // follower whose TryNum is set) and refreshes it. A follower that is gone, has no
    // published Text or TryNum, or was already reached by this change is passed over;
    // one that fails is logged and the others still get the text.
    void DefaultOnEditChange();

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void Unsubscribe();

    TColor color_ = clWindow;
    TColor fontColor_ = clBlack;
    bool showRightButton_ = false;
    int textStyle_ = 0;
    bool autoWrapble_ = false;
    bool enWrapble_ = false;
    int lineSapce_ = 0;
    int printXOffSet_ = 0;
    int autoWrapblePrintYOffSet_ = 0;
    bool tryNum_ = false;
    bool boPrint_ = true;
    bool boPrintZero_ = false;
    int dbStoreFlag_ = 0;
    QString starStr_;
    QString endStr_;
    int bindDirItemid_ = -1;
    bool showRightQuickConfig_ = true;
    bool forceShowEndText_ = false;
    bool boPrintMoney_ = false;
    int goodsLine_ = -1;
    int clientId_ = -1;
    QString defaultStr_;
    bool boReadFromRegName_ = false;
    QString clientTexts_[ClientTextCount];
    int bindKindCopy_ = 0;

    QStringList subscribers_;
    // The instance id of the followed element; empty when none.
    QString followedInstance_;
};

// The registered text entry class.
class TKIVOEdit : public TPCostomEdit {
public:
    using TPCostomEdit::TPCostomEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
