#pragma once
// The label element: a fixed text, printed as one text item, optionally followed by the
// date and time of printing shifted by a fixed and a random number of seconds. Its
// property object is PLabelDesigned.h, its print adapter PLabelPrintData.h; TKIVOLabel
// is the registered class (its class name is the element's node name in the template
// XML).
//
// The font and colour the label prints with are its own (Font, FontColor). The link
// look at run time (IsLink: blue and underlined under the mouse) is only shown: it never
// changes them, so a label printed after the mouse passed over it keeps its colour.
#include "elements/base/ElementBase.h"
#include "foundation/controls/standard/XStandard.h"

#include <QFont>
#include <QString>

class QEnterEvent;
class QEvent;

class TPCostomLabel : public TKivoElementControl<TXLabel> {
public:
    explicit TPCostomLabel(QWidget* parent = nullptr);

    // Hint, ShowHint; Caption; then TextStyle, ID, BoAppendDate, BoAppendTime,
    // AppendTimeSec, RandAppendTimeSec, PaperIndex, IsLink.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Look -----------------------------------------------------------------------------
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    // The caption; a text longer than the caption limit is refused (logged, old kept).
    bool SetCaptionText(const QString& caption);

    // ---- Published fields -------------------------------------------------------------------
    // 1 left, 2 centre, 3 right; any other value is kept and shows left.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value);
    bool PrintFlag() const { return printFlag_; }
    void SetPrintFlag(bool value) { printFlag_ = value; }
    bool BoAppendDate() const { return boAppendDate_; }
    void SetBoAppendDate(bool value) { boAppendDate_ = value; }
    bool BoAppendTime() const { return boAppendTime_; }
    void SetBoAppendTime(bool value) { boAppendTime_ = value; }
    int AppendTimeSec() const { return appendTimeSec_; }
    void SetAppendTimeSec(int value) { appendTimeSec_ = value; }
    // The exclusive upper bound of the random seconds; a negative bound is refused.
    int RandAppendTimeSec() const { return randAppendTimeSec_; }
    bool SetRandAppendTimeSec(int value);
    bool IsLink() const { return isLink_; }
    void SetIsLink(bool value);

    // A blank or over-long ID, or one another live element has, is refused.
    bool SetControlId(const QString& id);

    // The control lives on the designer's page.
    bool IsDesigning() const;
    // The link look is showing.
    bool ShowsLinkLook() const { return linkLook_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void ApplyLook();

    QFont font_;
    TColor fontColor_ = clBlack;
    int textStyle_ = 1;
    bool printFlag_ = true;
    bool boAppendDate_ = false;
    bool boAppendTime_ = false;
    int appendTimeSec_ = 0;
    int randAppendTimeSec_ = 0;
    bool isLink_ = false;
    bool linkLook_ = false;
};

// The registered label class.
class TKIVOLabel final : public TPCostomLabel {
public:
    using TPCostomLabel::TPCostomLabel;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
