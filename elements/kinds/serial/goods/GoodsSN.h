#pragma once
// The goods number element: an order or goods number drawn from one of the ten
// database counters after every print: StarStr, today's date "yyyyMMdd" when
// BoPrintDate is set, and the counter's value padded with zeros to SNLength digits. It
// prints as one text item, optionally followed by the date and time of printing. Its
// property object is GoodsSNDesigned.h, its print adapter GoodsSNPrintData.h;
// TKivoGoodsSN is the registered class.
//
// The number only changes when its counter advanced: a counter that cannot be read or
// advanced leaves the number as it was and the failure is reported (the print run
// stops, and the next print is refused until the counter has moved on, so the number
// is not printed twice).
#include "elements/base/ElementBase.h"
#include "elements/kinds/numbers/NumberTextDesigned.h"
#include "foundation/controls/standard/XLabeledEdit.h"
#include "foundation/controls/standard/XStandard.h"  // TXLabel, the caption label

#include <QString>

#include <optional>

class TPCostomGoodsSN : public TKivoElementControl<TXLabeledEdit>, public TNumberTextLook {
public:
    // The widest number the element pads to.
    static constexpr int MaxSNLength = 100;

    explicit TPCostomGoodsSN(QWidget* parent = nullptr);

    // Hint, ShowHint, then TextStyle, ID, BoAppendDate, BoAppendTime, AppendTimeSec,
    // RandAppendTimeSec, AutoEmpty, SNLength, StarStr, BoPrintDate, PaperIndex,
    // PrevText, SNIdIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Published fields ---------------------------------------------------------------
    bool BoAppendDate() const { return boAppendDate_; }
    void SetBoAppendDate(bool value) { boAppendDate_ = value; }
    bool BoAppendTime() const { return boAppendTime_; }
    void SetBoAppendTime(bool value) { boAppendTime_ = value; }
    // Seconds added to the moment of printing.
    int AppendTimeSec() const { return appendTimeSec_; }
    void SetAppendTimeSec(int value) { appendTimeSec_ = value; }
    // The exclusive upper bound of further random seconds; a negative bound is refused.
    int RandAppendTimeSec() const { return randAppendTimeSec_; }
    void SetRandAppendTimeSec(int value);
    // Stored without effect.
    bool AutoEmpty() const { return autoEmpty_; }
    void SetAutoEmpty(bool value) { autoEmpty_ = value; }
    // Digits of the counter value, 6 at creation; a negative length is refused and a
    // longer one than MaxSNLength is kept as MaxSNLength.
    int SNLength() const { return snLength_; }
    void SetSNLength(int value);
    QString StarStr() const { return starStr_; }
    void SetStarStr(const QString& value);
    bool BoPrintDate() const { return boPrintDate_; }
    void SetBoPrintDate(bool value) { boPrintDate_ = value; }
    QString PrevText() const { return prevText_; }
    void SetPrevText(const QString& text);
    // The counter, 0 .. 9; other values are moved into that range.
    int SNIdIndex() const { return snIdIndex_; }
    void SetSNIdIndex(int value);

    // A blank, over-long or used ID is refused.
    bool SetControlId(const QString& id);
    // The number; an over-long text is refused (logged, old kept).
    bool SetNumberText(const QString& text);

    // ---- After a print ----------------------------------------------------------------
    // PrevText takes the number; the counter advances by one and the new number is
    // shown. When an earlier advance failed, the counter is read first: one that moved
    // past the number shown already is not advanced again. False when the counter
    // could not be read or advanced: the number stays and LastAdvanceError() (also in
    // the error log) says why, until an advance succeeds.
    bool AdvanceNumber();
    QString LastAdvanceError() const { return lastAdvanceError_; }
    bool AdvancePending() const { return !lastAdvanceError_.isEmpty(); }

    // The number of a counter value: StarStr, today when BoPrintDate, the padded value.
    QString NumberText(qint64 value) const;

protected:
    void ApplyLook() override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    bool boAppendDate_ = false;
    bool boAppendTime_ = false;
    int appendTimeSec_ = 0;
    int randAppendTimeSec_ = 0;
    bool autoEmpty_ = false;
    int snLength_ = 6;
    QString starStr_;
    bool boPrintDate_ = true;
    QString prevText_;
    int snIdIndex_ = 0;
    // The counter value the shown number carries; nothing before the first advance.
    std::optional<qint64> shownValue_;
    QString lastAdvanceError_;
};

// The registered goods number class.
class TKivoGoodsSN final : public TPCostomGoodsSN {
public:
    using TPCostomGoodsSN::TPCostomGoodsSN;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
