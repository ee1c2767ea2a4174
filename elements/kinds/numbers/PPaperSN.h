#pragma once
// The page number element: a label that shows its page as "(%d/%d)页" (page index + 1
// of the page count) and prints that text as one text item, optionally followed by the
// date and time of printing. Its property object is PPaperSNDesigned.h, its print
// adapter PPaperSNPrintData.h; TKivoPaperSN is the registered class.
//
// Writing the page index or the page count rebuilds the text; a page count of 0 shows
// nothing. The page index is the element's own (not the zero every other element
// reports), so every page prints its own number.
#include "elements/base/ElementBase.h"
#include "elements/kinds/numbers/NumberTextDesigned.h"
#include "foundation/controls/standard/XStandard.h"

#include <QString>

class TPCostomPaperSN : public TKivoElementControl<TXLabel>, public TNumberTextLook {
public:
    explicit TPCostomPaperSN(QWidget* parent = nullptr);

    // Hint, ShowHint, then TextStyle, ID, BoAppendDate, BoAppendTime, AppendTimeSec,
    // RandAppendTimeSec, PaperIndex, PaperCount.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Published fields ---------------------------------------------------------------
    bool BoAppendDate() const { return boAppendDate_; }
    void SetBoAppendDate(bool value) { boAppendDate_ = value; }
    bool BoAppendTime() const { return boAppendTime_; }
    void SetBoAppendTime(bool value) { boAppendTime_ = value; }
    int AppendTimeSec() const { return appendTimeSec_; }
    void SetAppendTimeSec(int value) { appendTimeSec_ = value; }
    // The exclusive upper bound of the random seconds; a negative bound is refused.
    int RandAppendTimeSec() const { return randAppendTimeSec_; }
    bool SetRandAppendTimeSec(int value);
    // The page, from 0; a negative index is refused.
    int PaperIndex() const { return paperIndex_; }
    bool SetPaperIndex(int value);
    // The number of pages; a negative count is refused.
    int PaperCount() const { return paperCount_; }
    bool SetPaperCount(int value);
    bool PrintFlag() const { return printFlag_; }
    void SetPrintFlag(bool value) { printFlag_ = value; }

    // The caption; a text longer than the caption limit is refused (logged, old kept).
    bool SetCaptionText(const QString& caption);
    // A blank, over-long or used ID is refused.
    bool SetControlId(const QString& id);

    // "(index + 1/count)页", or empty for a count of 0.
    static QString PageText(int index, int count);

protected:
    void ApplyLook() override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void UpdatePageText();

    bool boAppendDate_ = false;
    bool boAppendTime_ = false;
    int appendTimeSec_ = 0;
    int randAppendTimeSec_ = 0;
    int paperIndex_ = 0;
    int paperCount_ = 0;
    bool printFlag_ = true;
};

// The registered page number class.
class TKivoPaperSN final : public TPCostomPaperSN {
public:
    using TPCostomPaperSN::TPCostomPaperSN;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
