/*
 * Shows a waybill number in a labelled edit and moves it on after a print. The constructor sets
 * look, input rule and numbering rule; every look setter ends in ApplyLook(), which copies font,
 * colour and alignment to the edit. AdvanceNumber() takes the text shown, asks the rule table for
 * its successor, archives that in the ini file and only then shows it. Whether the number is
 * cleared, kept or advanced depends on two published flags.
 */
#include "elements/kinds/numbers/PLetterSN.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/numbers/PLetterSNDesigned.h"
#include "elements/kinds/numbers/PLetterSNPrintData.h"
#include "elements/reflection/Reflection.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/ConfigIni.h"

#include <QPalette>
#include <QRegularExpressionValidator>

using namespace property_limits;

namespace {

using C = TPCostomLetterSN;

const QString& ArchiveCaption() {
    static const QString text = QStringLiteral("快递单号存档");
    return text;
}

}  // namespace

const TClassInfo& TPCostomLetterSN::StaticClassType() {
    // The setter for ID drops the bool that SetControlId() returns, so code that loads properties
    // is not told of a refusal this way. PaperIndex has no field in this class; both directions go
    // through the stub functions.
    static const TClassInfo info(
        "TPCostomLetterSN", "PLetterSN", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>(
                "TextStyle", TypeInfoInteger(), [](const C& c) { return c.TextStyle(); },
                [](C& c, int v) { c.SetTextStyle(v); }),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, bool>("BoAppendDate", TypeInfoBoolean(), &C::BoAppendDate, &C::SetBoAppendDate),
            Published<C, bool>("BoAppendTime", TypeInfoBoolean(), &C::BoAppendTime, &C::SetBoAppendTime),
            Published<C, int>("AppendTimeSec", TypeInfoInteger(), &C::AppendTimeSec, &C::SetAppendTimeSec),
            Published<C, int>("RandAppendTimeSec", TypeInfoInteger(), &C::RandAppendTimeSec, &C::SetRandAppendTimeSec),
            Published<C, bool>("AutoEmpty", TypeInfoBoolean(), &C::AutoEmpty, &C::SetAutoEmpty),
            Published<C, int>("SNLength", TypeInfoInteger(), &C::SNLength, &C::SetSNLength),
            Published<C, bool>("BoAbc", TypeInfoBoolean(), &C::BoAbc, &C::SetBoAbc),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, TLetterSNType>("LetterSNType", TypeInfoTLetterSNType(), &C::LetterSNType, &C::SetLetterSNType),
        });
    return info;
}

const TClassInfo& TKivoLetterSN::StaticClassType() {
    static const TClassInfo info("TKivoLetterSN", "PrintControls", &TPCostomLetterSN::StaticClassType(), {});
    return info;
}

const QString& TPCostomLetterSN::ArchiveSection() {
    static const QString section = QStringLiteral("LetterSN");
    return section;
}

TPCostomLetterSN::TPCostomLetterSN(QWidget* parent) : TKivoElementControl<TXLabeledEdit>(parent) {
    // The label may be null, so each use of EditLabel() is guarded.
    if (TXLabel* label = EditLabel()) {
        label->SetCaption(ArchiveCaption());
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::blue));
        label->setPalette(p);
        label->SetTransparent(true);
    }
    SetHint(QStringLiteral("每次打印，单号自动+1"));
    SetShowHint(true);
    resize(120, 30);
    // The character set of the stored font (GB2312) has no counterpart here: Qt picks
    // glyphs by the text itself.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    // This and the next two setters each call ApplyLook(). During construction the call resolves
    // to the version in this class; an override in a subclass would not run yet.
    SetFont(f);
    SetFontColor(clBlack);
    SetTextStyle(1);
    ApplyInputRule();
    // Replaces the caption and the hint set above with texts that name the rule.
    SetLetterSNType(LSTStd);
    clear();
}

std::unique_ptr<TKivoBaseDesigned> TPCostomLetterSN::CreateDesign() {
    return std::make_unique<TPLetterSNDesigned>(this);
}

// Unlike the property object, the print adapter gets no pointer to the element.
std::unique_ptr<TKivoBasePrint> TPCostomLetterSN::CreatePrintData() { return std::make_unique<TPLetterSNPrintData>(); }

void TPCostomLetterSN::ApplyLook() {
    // Font, text colour and alignment are all applied again whichever one changed. The palette is
    // copied first so that its other colours stay.
    setFont(Font());
    QPalette p = palette();
    p.setColor(QPalette::Text, QColorOfColor(FontColor()));
    setPalette(p);
    setAlignment(HorizontalAlignmentOf(TextStyle()) | Qt::AlignVCenter);
}

void TPCostomLetterSN::ApplyInputRule() {
    if (boAbc_) {
        setValidator(nullptr);
        return;
    }
    // Typing is limited to digits; texts set by the program are taken as they are.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    // setValidator() does not take ownership, so the edit is given as parent and deletes the
    // validator with itself.
    setValidator(new QRegularExpressionValidator(digits, this));
}

void TPCostomLetterSN::SetBoAbc(bool value) {
    boAbc_ = value;
    ApplyInputRule();
}

void TPCostomLetterSN::SetLetterSNType(TLetterSNType type) {
    const TLetterSNRule& rule = LetterSNRule(type);
    // Takes the type from the row found, not from the argument: a value outside the enumeration,
    // say 7, gets the first row and is stored as LSTStd, so type_ always names an existing row.
    type_ = rule.Type;
    const QString caption = QString::fromUtf16(rule.Caption);
    if (TXLabel* label = EditLabel()) label->SetCaption(ArchiveCaption() + QStringLiteral("存档: 算法-->") + caption);
    SetHint(QStringLiteral("每次打印，单号自动生成 算法-->") + caption);
}

bool TPCostomLetterSN::SetControlId(const QString& id) {
    // The form of the ID is checked here; SetElementId() then decides, and its answer is passed
    // on.
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

bool TPCostomLetterSN::SetNumberText(const QString& text) {
    if (!Accepted(FitsCaption(text), ClassName(), "Text", text)) return false;
    setText(text);
    return true;
}

bool TPCostomLetterSN::AdvanceNumber() {
    // Cleared at the start so that an earlier failure is not reported after a later success.
    lastAdvanceError_.clear();
    // Tested before boAbc_, so with both flags set the text is cleared. This path does not touch
    // the archive entry.
    if (autoEmpty_) {
        clear();
        return true;
    }
    if (boAbc_) return true;
    // SF1234567899 splits into SF1234 and 567899 and gives SF1234567900; an empty text gives 1.
    const QString next = LetterSNRule(type_).Next(text());
    // Code that reads the entry back has to build the key the same way: an ID of " ab1 " is
    // archived under AB1.
    const QString key = GetID().trimmed().toUpper();
    TIniFile& ini = GetConfigIni();
    // The write has to come before setText(). In the other order a failed write would leave the
    // shown number ahead of the archive, and the old number would be lost from the edit.
    if (!ini.WriteString(ArchiveSection(), key, next)) {
        // Names the current and the next number, the file and the section; the system's reason
        // follows only when LastError() has one.
        lastAdvanceError_ = QStringLiteral("快递单号 %1 的下一个单号 %2 未能存档到 %3 [%4]%5，单号未前进")
                                .arg(text(), next, ini.FileName(), ArchiveSection(),
                                     ini.LastError().isEmpty() ? QString() : QStringLiteral("：") + ini.LastError());
        WriteErrorLog(lastAdvanceError_);
        return false;
    }
    setText(next);
    return true;
}
