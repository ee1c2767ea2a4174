#pragma once
// The waybill number element: an express waybill number that advances after every
// print and is archived in Config.ini [LetterSN] under the element's ID. It prints
// nothing itself; the program stores its number with the printed record (its value
// store). Its property object is PLetterSNDesigned.h, its print adapter
// PLetterSNPrintData.h; TKivoLetterSN is the registered class.
//
// A number is never issued twice nor skipped without a trace: the advance writes the
// archive entry first and shows the new number only once the entry is written. When the
// entry cannot be written the number stays as it was and the advance reports the
// failure, so the print run can stop.
#include "elements/base/ElementBase.h"
#include "elements/kinds/numbers/LetterSNRules.h"
#include "elements/kinds/numbers/NumberTextDesigned.h"
#include "foundation/controls/standard/XLabeledEdit.h"
#include "foundation/controls/standard/XStandard.h"  // TXLabel, the caption label

#include <QString>

class TPCostomLetterSN : public TKivoElementControl<TXLabeledEdit>, public TNumberTextLook {
public:
    explicit TPCostomLetterSN(QWidget* parent = nullptr);

    // Hint, ShowHint, then TextStyle, ID, BoAppendDate, BoAppendTime, AppendTimeSec,
    // RandAppendTimeSec, AutoEmpty, SNLength, BoAbc, PaperIndex, LetterSNType.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Published fields ---------------------------------------------------------------
    // Stored without effect: the element prints nothing.
    bool BoAppendDate() const { return boAppendDate_; }
    void SetBoAppendDate(bool value) { boAppendDate_ = value; }
    bool BoAppendTime() const { return boAppendTime_; }
    void SetBoAppendTime(bool value) { boAppendTime_ = value; }
    int AppendTimeSec() const { return appendTimeSec_; }
    void SetAppendTimeSec(int value) { appendTimeSec_ = value; }
    int RandAppendTimeSec() const { return randAppendTimeSec_; }
    void SetRandAppendTimeSec(int value) { randAppendTimeSec_ = value; }
    int SNLength() const { return snLength_; }
    void SetSNLength(int value) { snLength_ = value; }
    // After a print the text is cleared instead of advanced.
    bool AutoEmpty() const { return autoEmpty_; }
    void SetAutoEmpty(bool value) { autoEmpty_ = value; }
    // The number may hold letters: it is not advanced; the edit takes any character.
    bool BoAbc() const { return boAbc_; }
    void SetBoAbc(bool value);
    TLetterSNType LetterSNType() const { return type_; }
    // Also shows the rule in the caption label and the hint.
    void SetLetterSNType(TLetterSNType type);

    // A blank, over-long or used ID is refused.
    bool SetControlId(const QString& id);
    // The number; a text longer than the caption limit is refused (logged, old kept).
    bool SetNumberText(const QString& text);

    // ---- After a print ----------------------------------------------------------------
    // With AutoEmpty the text is cleared; with BoAbc nothing happens; otherwise the
    // numbering rule gives the next number, which is written to Config.ini [LetterSN]
    // under the upper-cased, trimmed ID and then shown. False when the entry could not
    // be written: the text stays as it was and LastAdvanceError() (also in the error
    // log) says why.
    bool AdvanceNumber();
    QString LastAdvanceError() const { return lastAdvanceError_; }

    // The Config.ini section of the archive.
    static const QString& ArchiveSection();

protected:
    void ApplyLook() override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void ApplyInputRule();

    bool boAppendDate_ = false;
    bool boAppendTime_ = false;
    int appendTimeSec_ = 0;
    int randAppendTimeSec_ = 0;
    int snLength_ = 0;
    bool autoEmpty_ = false;
    bool boAbc_ = false;
    TLetterSNType type_ = LSTStd;
    QString lastAdvanceError_;
};

// The registered waybill number class.
class TKivoLetterSN final : public TPCostomLetterSN {
public:
    using TPCostomLetterSN::TPCostomLetterSN;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
