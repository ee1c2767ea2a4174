/*
 * Keeps the look, the settings and the running number of the goods number element. Setters pass
 * values through Accepted or a clamp before storing them, so the later code can rely on their
 * ranges. After a print, AdvanceNumber saves the shown text in PrevText, draws the next value from
 * the serial store and shows what NumberText makes of it. The text of the last failure doubles as
 * state: while it is not empty an advance is pending, and the next call looks at the counter
 * before moving it.
 */
#include "elements/kinds/serial/goods/GoodsSN.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/serial/goods/GoodsSNDesigned.h"
#include "elements/kinds/serial/goods/GoodsSNPrintData.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/serial/store/SerialClock.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "elements/reflection/Reflection.h"
#include "foundation/log/FileLog.h"

#include <QPalette>
#include <QRegularExpressionValidator>

#include <algorithm>

using namespace property_limits;

namespace {

using C = TPCostomGoodsSN;

}  // namespace

// The table is built once, at the first call, and links to the class info of the base element. The
// ID setter drops the result of SetControlId, so a caller that writes through this table does not
// learn of a refusal.
const TClassInfo& TPCostomGoodsSN::StaticClassType() {
    static const TClassInfo info(
        "TPCostomGoodsSN", "PGoodsSN", &TKivoElementCore::StaticClassType(),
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
            Published<C, QString>("StarStr", TypeInfoString(), &C::StarStr, &C::SetStarStr),
            Published<C, bool>("BoPrintDate", TypeInfoBoolean(), &C::BoPrintDate, &C::SetBoPrintDate),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, QString>("PrevText", TypeInfoString(), &C::PrevText, &C::SetPrevText),
            Published<C, int>("SNIdIndex", TypeInfoInteger(), &C::SNIdIndex, &C::SetSNIdIndex),
        });
    return info;
}

const TClassInfo& TKivoGoodsSN::StaticClassType() {
    // The empty list adds no properties; those of TPCostomGoodsSN are reached through the parent
    // class info.
    static const TClassInfo info("TKivoGoodsSN", "PrintControls", &TPCostomGoodsSN::StaticClassType(), {});
    return info;
}

TPCostomGoodsSN::TPCostomGoodsSN(QWidget* parent) : TKivoElementControl<TXLabeledEdit>(parent) {
    if (TXLabel* label = EditLabel()) {
        label->SetCaption(QStringLiteral("单号"));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, QColor(Qt::blue));
        label->setPalette(p);
        label->SetTransparent(true);
    }
    SetHint(QStringLiteral("每次打印，单号自动+1"));
    SetShowHint(true);
    // Typing is limited to digits; the numbers the element makes are set as they are.
    static const QRegularExpression digits(QStringLiteral("[0-9]*"));
    setValidator(new QRegularExpressionValidator(digits, this));
    // Read-only stops typing, but setText still works, which AdvanceNumber and SetNumberText
    // depend on.
    setReadOnly(true);
    resize(120, 30);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    SetFont(f);
    SetFontColor(clBlack);
    SetTextStyle(1);
    // No counter is read during construction, so a new element stays blank until a text is set or
    // an advance succeeds.
    clear();
}

std::unique_ptr<TKivoBaseDesigned> TPCostomGoodsSN::CreateDesign() { return std::make_unique<TPGoodsSNDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomGoodsSN::CreatePrintData() {
    return std::make_unique<TPGoodsSNPrintData>(this);
}

void TPCostomGoodsSN::ApplyLook() {
    setFont(Font());
    QPalette p = palette();
    p.setColor(QPalette::Text, QColorOfColor(FontColor()));
    setPalette(p);
    setAlignment(HorizontalAlignmentOf(TextStyle()) | Qt::AlignVCenter);
}

// ---- Fields --------------------------------------------------------------------------------

void TPCostomGoodsSN::SetRandAppendTimeSec(int value) {
    if (Accepted(value >= 0, ClassName(), "RandAppendTimeSec", value)) randAppendTimeSec_ = value;
}

// A negative length is refused and the old one stays, while a large one is cut: 250 is stored as
// 100.
void TPCostomGoodsSN::SetSNLength(int value) {
    if (Accepted(value >= 0, ClassName(), "SNLength", value)) snLength_ = std::min(value, MaxSNLength);
}

void TPCostomGoodsSN::SetStarStr(const QString& value) {
    if (Accepted(FitsCaption(value), ClassName(), "StarStr", value)) starStr_ = value;
}

void TPCostomGoodsSN::SetPrevText(const QString& text) {
    if (Accepted(FitsCaption(text), ClassName(), "PrevText", text)) prevText_ = text;
}

// Out-of-range input is moved to the nearest end rather than refused, so -1 becomes 0.
// AdvanceNumber can therefore use the index without checking it.
void TPCostomGoodsSN::SetSNIdIndex(int value) { snIdIndex_ = std::clamp(value, 0, SerialCounterCount - 1); }

bool TPCostomGoodsSN::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

bool TPCostomGoodsSN::SetNumberText(const QString& text) {
    if (!Accepted(FitsCaption(text), ClassName(), "Text", text)) return false;
    setText(text);
    return true;
}

// ---- The number ------------------------------------------------------------------------------

QString TPCostomGoodsSN::NumberText(qint64 value) const {
    // With StarStr "A", the date switched on, 5 March 2024, value 42 and length 6 the result is
    // "A20240305000042". The date is that of the moment the text is made, so a number left on show
    // overnight keeps the earlier day.
    QString text = starStr_;
    if (boPrintDate_) text += SerialNow().date().toString(QStringLiteral("yyyyMMdd"));
    return text + ZeroPaddedNumber(value, snLength_);
}

// The store calls come before any change to the shown number, so an ESerialError leaves text and
// shownValue_ as they were. PrevText is set first, also on a retry, where it takes the same
// unchanged text again.
bool TPCostomGoodsSN::AdvanceNumber() {
    const bool retry = AdvancePending();
    SetPrevText(text());
    try {
        ISerialStore& store = SerialStore();
        qint64 value = 0;
        bool moved = false;
        // Without a shown value there is nothing to compare with, and the retry simply advances.
        if (retry && shownValue_) {
            // After a failed advance the counter may have moved all the same.
            value = store.ReadCounter(snIdIndex_);
            // Suppose 41 is shown and the advance failed. If the counter now reads 42, the step
            // did reach the database and 42 is taken as it is; if it still reads 41, the counter
            // is advanced.
            moved = value > *shownValue_;
        }
        if (!moved) value = store.AdvanceCounter(snIdIndex_, 1);
        shownValue_ = value;
        // Clearing the error ends the pending state that AdvancePending reports.
        lastAdvanceError_.clear();
        setText(NumberText(value));
        return true;
    } catch (const ESerialError& e) {
        // A non-empty message is what marks the advance as pending, and text() in it is still the
        // old number.
        lastAdvanceError_ = QStringLiteral("单号 %1 未能更新, 仍为 %2: %3").arg(ControlName(), text(), e.Message());
        WriteErrorLog(lastAdvanceError_);
        return false;
    }
}
