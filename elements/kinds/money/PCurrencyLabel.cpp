/*
 * Turns an amount into the label's display text and keeps the label tied to a money entry. An
 * amount goes through SetMomey into written_, Recompute derives displayed_ from it, and
 * UpdateCaption writes the text; a setter that changes which digit is shown must start at
 * Recompute, the other text settings need only UpdateCaption. The followed entry is held by ID and
 * looked up when needed, while the entry is given this label's ID as subscriber, so a change of
 * either ID has to reach the other side. Subscribing and unsubscribing run inside Guarded, so a
 * failure there is logged and does not stop the caller.
 */
#include "elements/kinds/money/PCurrencyLabel.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/kinds/money/PCurrencyEdit.h"
#include "elements/kinds/money/PCurrencyLabelDesigned.h"
#include "elements/kinds/money/PCurrencyLabelPrintData.h"
#include "elements/text/ChineseNumerals.h"
#include "foundation/log/FileLog.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>

const TTypeInfo& TypeInfoTKIVOCurrencyMoneyFlagType() {
    // The names stand in the order of the enum's values, and MoneyFlagSign indexes its signs in
    // that same order.
    static const TTypeInfo info = TTypeInfo::Enumeration("TKIVOCurrencyMoneyFlagType", "KIVOCurrency",
                                                         {"CMFT_CN", "CMFT_US", "CMFT_UR", "CMFT_EN"});
    return info;
}

const TTypeInfo& TypeInfoTKIVOCurrencyEditLink() {
    static const TTypeInfo info =
        TTypeInfo::Enumeration("TKIVOCurrencyEditLink", "PCurrencyLabel", {"CLNone", "CLOne"});
    return info;
}

QString MoneyFlagSign(int flagType) {
    static const std::array<const char16_t*, 4> signs = {u"￥", u"＄", u"€", u"￡"};
    if (flagType < 0 || flagType >= static_cast<int>(signs.size())) return YuanSign();
    return QString::fromUtf16(signs[static_cast<size_t>(flagType)]);
}

QString MoneyNumberText(TCurrency amount, bool thousands, bool twoDecimals) {
    // Thousands alone still brings two decimals: the short form is used only when both switches
    // are off.
    if (!thousands && !twoDecimals) return amount.ToText();
    // Hundredths, halves to even.
    const qint64 cents = static_cast<qint64>(std::nearbyint(static_cast<double>(amount.Raw) / 100.0));
    // The sign comes from the rounded hundredths, so Raw -40 rounds to 0 and gives 0.00 without a
    // minus. Halves: Raw 10050 is 100.5 and gives 1.00, Raw 10150 is 101.5 and gives 1.02.
    const bool negative = cents < 0;
    const qint64 magnitude = std::llabs(cents);
    QString whole = QString::number(magnitude / 100);
    // Commas go in from the right, so earlier insertions do not shift the later places: 1234567
    // takes one at 4, then at 1. Three digits start at 0 and get none.
    if (thousands)
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, QLatin1Char(','));
    const QString fraction = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + fraction;
}

namespace {

using C = TPCostomCurrencyLabel;

IKIVOEvent* EventFaceOf(QWidget* element) {
    auto* e = queryFace<IKIVOElment>(element);
    IKIVODesign* design = e ? e->GetDesign() : nullptr;
    return design ? queryFace<IKIVOEvent>(design->GetLinkObject()) : nullptr;
}

void LogLinkError(const char* what, const std::exception* error) {
    LogException(error, QStringLiteral("货币大写组件链接: %1").arg(QString::fromLatin1(what)));
}

// Runs a link step; what it raises is logged and goes no further.
template <class Step>
void Guarded(const char* what, Step step) {
    // The destructor uses this too, and an exception leaving a destructor would end the program.
    try {
        step();
    } catch (const std::exception& e) {
        LogLinkError(what, &e);
    } catch (...) {
        LogLinkError(what, nullptr);
    }
}

}  // namespace

const TClassInfo& TPCostomCurrencyLabel::StaticClassType() {
    static const TClassInfo info(
        "TPCostomCurrencyLabel", "PCurrencyLabel", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, double>(
                "Momey", TypeInfoCurrency(), [](const C& c) { return c.Momey().ToDouble(); },
                [](C& c, double v) {
                    // A number that yields no currency amount leaves the label as it is.
                    if (const auto amount = TCurrency::TryFromDouble(v)) c.SetMomey(*amount);
                }),
            Published<C, bool>("BoNum", TypeInfoBoolean(), &C::BoNum, &C::SetBoNum),
            Published<C, TPCostomCurrencyEdit*>("Link", TPCostomCurrencyEdit::StaticClassType().TypeInfo(), &C::Link),
            Published<C, bool>("ShowMoneyFlag", TypeInfoBoolean(), &C::ShowMoneyFlag, &C::SetShowMoneyFlag),
            Published<C, TKIVOCurrencyMoneyFlagType>("MoneyFlagType", TypeInfoTKIVOCurrencyMoneyFlagType(),
                                                     &C::MoneyFlagType, &C::SetMoneyFlagType),
            Published<C, bool>("ShowKFlag", TypeInfoBoolean(), &C::ShowKFlag, &C::SetShowKFlag),
            Published<C, bool>("ShowDigits", TypeInfoBoolean(), &C::ShowDigits, &C::SetShowDigits),
            Published<C, bool>("ForceShowEndText", TypeInfoBoolean(), &C::ForceShowEndText, &C::SetForceShowEndText),
            Published<C, bool>("BoShowSub", TypeInfoBoolean(), &C::BoShowSub, &C::SetBoShowSub),
            Published<C, int>("SubIndex", TypeInfoInteger(), &C::SubIndex, [](C& c, int v) { c.SetSubIndex(v); }),
            Published<C, bool>("SmartForceShowEndText", TypeInfoBoolean(), &C::SmartForceShowEndText,
                               &C::SetSmartForceShowEndText),
            Published<C, QString>("StarStr", TypeInfoString(), &C::StarStr, &C::SetStarStr),
            Published<C, QString>("EndStr", TypeInfoString(), &C::EndStr, &C::SetEndStr),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, bool>("BoMoneyStyle1", TypeInfoBoolean(), &C::BoMoneyStyle1, &C::SetBoMoneyStyle1),
        });
    return info;
}

const TClassInfo& TKIVOCurrencyLabel::StaticClassType() {
    static const TClassInfo info("TKIVOCurrencyLabel", "PrintControls", &TPCostomCurrencyLabel::StaticClassType(), {});
    return info;
}

TPCostomCurrencyLabel::TPCostomCurrencyLabel(QWidget* parent) : TKivoElementControl<TCustomKIVOCurrencyLabel>(parent) {
    // Matches the starting textStyle_ of 1.
    SetTextPlace(TTextPlace::Left);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    f.setBold(true);
    setFont(f);
    SetFontColor(clBlack);
    resize(120, 17);
    UpdateCaption();
}

TPCostomCurrencyLabel::~TPCostomCurrencyLabel() {
    // Neither side keeps a name of the other once this label is gone.
    Unsubscribe(followedId_, GetID());
    Guarded("destroy", [&] {
        // The entry may have been linked to another label since, and that link must stay.
        if (auto* edit = dynamic_cast<TPCostomCurrencyEdit*>(FindElementById(LinkId())))
            if (edit->Link() == this) edit->SetLink(nullptr);
    });
}

std::unique_ptr<TKivoBaseDesigned> TPCostomCurrencyLabel::CreateDesign() {
    return std::make_unique<TPCurrencyLabelDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TPCostomCurrencyLabel::CreatePrintData() {
    return std::make_unique<TPCurrencyLabelPrintData>(this);
}

void TPCostomCurrencyLabel::RefreshView() {
    Subscribe();
    update();
}

// ---- Amount ---------------------------------------------------------------------------

void TPCostomCurrencyLabel::SetMomey(TCurrency amount) {
    if (amount.Raw != 0) WriteDebugLog(QStringLiteral("Label.SetMomey(%1)-->").arg(GetID()) + amount.ToText());
    // The full amount is kept apart from the shown one, so leaving the one-digit mode or moving
    // SubIndex can work from it again.
    written_ = amount;
    Recompute();
}

// Take 1409.56, Raw 14095600, in the one-digit mode: SubIndex 0 gives 9, 1 gives 0, 2 gives 4, and
// 4 lies past the four yuan digits, so digitPresent_ stays false. SubIndex -2 gives 5 and -1 gives
// 6. The sign is dropped before the digits are taken.
void TPCostomCurrencyLabel::Recompute() {
    displayed_ = written_;
    if (boShowSub_) {
        digitPresent_ = false;
        displayed_ = TCurrency{};
        const qint64 raw = std::llabs(written_.Raw);
        if (subIndex_ >= 0) {
            const QString yuan = QString::number(raw / TCurrency::kScale);
            if (subIndex_ < yuan.size()) {
                digitPresent_ = true;
                const int digit = yuan.at(yuan.size() - 1 - subIndex_).digitValue();
                // The digit is stored as whole yuan whatever its real place, since UpdateCaption
                // spells it as an amount and then strips 元.
                displayed_ = TCurrency::FromRaw(digit * TCurrency::kScale);
            }
        } else {
            digitPresent_ = true;
            // Digits beyond fen are cut off, not rounded: Raw 19999 gives 99, so both jiao and fen
            // show 9.
            const qint64 fenPart = raw % TCurrency::kScale / 100;
            const qint64 digit = subIndex_ == -2 ? fenPart / 10 : subIndex_ == -1 ? fenPart % 10 : 0;
            displayed_ = TCurrency::FromRaw(digit * TCurrency::kScale);
        }
    }
    UpdateCaption();
}

void TPCostomCurrencyLabel::UpdateCaption() {
    // Cleared first, so a reason left from the capitals does not outlive a change of amount or
    // mode.
    problem_.clear();
    QString text;
    if (boShowSub_) {
        if (displayed_.Raw != 0) {
            text = AmountToChineseCapitals(0, displayed_).text;
            text.remove(QStringLiteral("元"));
            text.remove(YuanSign());
        } else {
            // 零 marks a position the amount has but whose digit is 0; a blank marks one to the
            // left of its first digit. In 1409.56 SubIndex 1 shows 零 and SubIndex 4 a blank.
            text = digitPresent_ ? QStringLiteral("零") : QStringLiteral(" ");
        }
    } else if (boNum_) {
        const QString number = MoneyNumberText(displayed_, showKFlag_, showDigits_);
        text = showMoneyFlag_ ? MoneyFlagSign(moneyFlagType_) + number : number;
    } else {
        const CnMoneyText capitals = AmountToCapitalsLogged(boMoneyStyle1_ ? 1 : 0, displayed_);
        if (!capitals.ok()) {
            // The reason is shown in place of an amount that cannot be written.
            problem_ = capitals.error;
            // StarStr and EndStr are left off the reason.
            SetDisplayText(problem_);
            return;
        }
        text = capitals.text;
        // With ForceShowEndText on, 1409.50 ends in 角 and still gets 整, while 1409.56 ends in 分
        // and does not. Switched off, 整 follows in both cases.
        if (!(forceShowEndText_ && text.contains(QStringLiteral("分")))) text += QStringLiteral("整");
    }
    SetDisplayText(starStr_ + text + endStr_);
    if (displayed_.Raw != 0) WriteDebugLog(QStringLiteral("label.Caption(%1)-->").arg(GetID()) + DisplayText());
}

// ---- Settings -------------------------------------------------------------------------

void TPCostomCurrencyLabel::SetTextStyle(int value) {
    textStyle_ = value;
    SetTextPlace(value == 1 ? TTextPlace::Left : value == 2 ? TTextPlace::Centre : TTextPlace::Right);
}

void TPCostomCurrencyLabel::SetBoNum(bool value) {
    boNum_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetShowMoneyFlag(bool value) {
    showMoneyFlag_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetMoneyFlagType(TKIVOCurrencyMoneyFlagType value) {
    moneyFlagType_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetShowKFlag(bool value) {
    showKFlag_ = value;
    // Switching the commas off later leaves ShowDigits on.
    if (value) showDigits_ = true;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetShowDigits(bool value) {
    showDigits_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetForceShowEndText(bool value) {
    forceShowEndText_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetBoShowSub(bool value) {
    boShowSub_ = value;
    Recompute();
}

bool TPCostomCurrencyLabel::SetSubIndex(int value) {
    // Refused before anything is stored, so the label keeps its last valid position; the property
    // object reports the false result.
    if (value < -2) return false;
    subIndex_ = value;
    Recompute();
    return true;
}

void TPCostomCurrencyLabel::SetStarStr(const QString& value) {
    starStr_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetEndStr(const QString& value) {
    endStr_ = value;
    UpdateCaption();
}

void TPCostomCurrencyLabel::SetBoMoneyStyle1(bool value) {
    boMoneyStyle1_ = value;
    UpdateCaption();
}

// ---- Following ------------------------------------------------------------------------

TPCostomCurrencyEdit* TPCostomCurrencyLabel::Link() const {
    if (followedId_.isEmpty()) return nullptr;
    // Also nullptr when the ID now belongs to an element that is not a money entry.
    return dynamic_cast<TPCostomCurrencyEdit*>(FindElementById(followedId_));
}

void TPCostomCurrencyLabel::Unsubscribe(const QString& entryId, const QString& subscriberId) const {
    if (entryId.trimmed().isEmpty()) return;
    Guarded("unsubscribe", [&] {
        if (IKIVOEvent* events = EventFaceOf(FindElementById(entryId))) events->RemoveSubscriber(subscriberId);
    });
}

void TPCostomCurrencyLabel::Subscribe() const {
    Guarded("subscribe", [&] {
        TPCostomCurrencyEdit* edit = Link();
        if (IKIVOEvent* events = EventFaceOf(edit)) events->AddSubscriber(GetID());
    });
}

void TPCostomCurrencyLabel::SetFollowedId(const QString& id) {
    // Leaving the old entry comes first; if the new ID is turned down below, the label is then
    // unlinked and not half tied to the old one.
    Unsubscribe(followedId_, GetID());
    followedId_.clear();
    if (id.trimmed().isEmpty()) return;
    auto* edit = dynamic_cast<TPCostomCurrencyEdit*>(FindElementById(id));
    if (!edit || !EventFaceOf(edit)) return;
    // Keeps the entry's own ID rather than the text passed in.
    followedId_ = edit->GetID();
    Subscribe();
    // What the entry holds now is what the label shows from now on.
    SetMomey(edit->GetAmount());
}

void TPCostomCurrencyLabel::ForgetFollowed(const QString& entryId) {
    if (followedId_.compare(entryId, Qt::CaseInsensitive) == 0) followedId_.clear();
}

void TPCostomCurrencyLabel::RenameFollowed(const QString& oldId, const QString& newId) {
    // The subscription needs no change here, since the entry was given the label's ID, which stays
    // the same.
    if (followedId_.compare(oldId, Qt::CaseInsensitive) == 0) followedId_ = newId;
    // LinkId is the other direction: the entry that has this label as its Link.
    if (LinkId().compare(oldId, Qt::CaseInsensitive) == 0) SetLinkId(newId);
}

bool TPCostomCurrencyLabel::SetControlId(const QString& id) {
    const QString old = GetID();
    if (!SetElementId(id)) return false;
    if (old == id) return true;
    // The ID has already changed here, so the old one must be passed to take the former
    // subscription out; Subscribe then adds the new one.
    Unsubscribe(followedId_, old);
    Subscribe();
    // The entry that names this label as its Link names it by ID.
    Guarded("rename", [&] {
        if (auto* edit = dynamic_cast<TPCostomCurrencyEdit*>(FindElementById(LinkId())))
            if (!edit->Link()) edit->SetLink(this);
    });
    return true;
}
