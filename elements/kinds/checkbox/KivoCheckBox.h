#pragma once
// The check box element: a tick box the operator checks or clears on the run-time page;
// it prints "√" at its place when checked and an empty text when clear. Its checked
// state is its stored value (a Boolean). Its property object is PCheckBoxDesigned.h,
// its print adapter PCheckBoxPrintData.h; TKIVOCheckBox is the registered class (its
// class name is the element's node name in the template XML).
//
// Exclusive groups: boxes on the same page that share a positive CheckGroup behave
// like radio buttons; checking one clears the others. Subscribers: elements listed by
// id; every change of this box's state is passed to each subscriber that is a check
// box. Partners and subscribers are found in the live element registry at the moment
// of the change, never kept as pointers, so a destroyed box simply drops out.
#include "elements/base/ElementBase.h"
#include "foundation/controls/standard/XStandard.h"

#include <QFont>
#include <QString>
#include <QStringList>

class TPCostomCheckBox : public TKivoElementControl<TXCheckBox> {
public:
    explicit TPCostomCheckBox(QWidget* parent = nullptr);

    // Hint, ShowHint; Caption, Checked; then TextStyle, ID, CheckGroup, PaperIndex, Link.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Look -----------------------------------------------------------------------------
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    QString Caption() const { return text(); }
    // A text longer than the caption limit is refused (logged, old kept).
    bool SetCaptionText(const QString& caption);

    // ---- Published fields -------------------------------------------------------------------
    // Stored only.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }
    // Boxes of the same page with the same positive number are exclusive.
    int CheckGroup() const { return checkGroup_; }
    void SetCheckGroup(int value) { checkGroup_ = value; }
    // The number under which a print run stores the box's value.
    int DbStoreFlag() const { return dbStoreFlag_; }
    void SetDbStoreFlag(int value) { dbStoreFlag_ = value; }
    // A stored reference to another check box, kept by that box's ID: nullptr once no
    // live check box has it.
    TPCostomCheckBox* Link() const;
    void SetLink(const TPCostomCheckBox* box);

    // A blank or over-long ID, or one another live element has, is refused.
    bool SetControlId(const QString& id);

    // ---- Subscribers ------------------------------------------------------------------------
    const QStringList& Subscribers() const { return subscribers_; }
    // Appends the id unless it is listed already (letter case ignored).
    void AddSubscriber(const QString& id);
    // Removes the last entry equal to the id.
    void RemoveSubscriber(const QString& id);

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    // Runs on every change of the checked state, by the user or by code.
    void StateChanged(bool checked);
    void PassStateToSubscribers(bool checked);
    void ClearGroupPartners();
    void ApplyLook();

    QFont font_;
    TColor fontColor_ = clBlack;
    int textStyle_ = 0;
    int checkGroup_ = 0;
    int dbStoreFlag_ = 0;
    QString linkId_;
    QStringList subscribers_;
    // Set while this box clears its group partners: a partner's subscriber that reaches
    // back to this box changes it without another round of handling.
    bool clearingGroup_ = false;
};

// The registered check box class.
class TKIVOCheckBox final : public TPCostomCheckBox {
public:
    using TPCostomCheckBox::TPCostomCheckBox;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
