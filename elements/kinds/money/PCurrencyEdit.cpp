/*
 * Keeps a money amount as digits in cells and passes it on to the elements that follow it.
 * SetAmount fills the cells without telling anyone, SetFloatValue fills them and then tells the
 * followers, and an operator's change in a cell goes through CellChanged, which tells them too. An
 * amount that does not fit is held in refused_ with its reason in problem_; the two are set and
 * cleared together, and GetAmount prefers the refused amount over the cells. The linked label and
 * the followers are held as IDs and looked up at each use.
 */
#include "elements/kinds/money/PCurrencyEdit.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/kinds/money/PCurrencyEditDesigned.h"
#include "elements/kinds/money/PCurrencyEditPrintData.h"
#include "elements/kinds/money/PCurrencyLabel.h"
#include "elements/reflection/Reflection.h"
#include "foundation/log/FileLog.h"

#include <cmath>
#include <exception>

namespace {

using C = TPCostomCurrencyEdit;

// Logs whatever the step throws and goes on. The destructor needs this, since an exception leaving
// it would end the program, and in UpdateSubscribers it keeps one failing follower from stopping
// the rest.
template <class Step>
void Guarded(const QString& what, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        LogException(&e, what);
    } catch (...) {
        LogException(nullptr, what);
    }
}

// The money labels that follow the entry of that ID.
template <class Visit>
void ForEachFollowingLabel(const QStringList& subscribers, Visit visit) {
    // IDs that find no element, or one of another kind, are skipped by the cast. The list is
    // walked in place, so visit must not add or remove subscribers.
    for (const QString& id : subscribers)
        if (auto* label = dynamic_cast<TPCostomCurrencyLabel*>(FindElementById(id))) visit(label);
}

// The type of Link. It names the label class without its class table: that table
// publishes a Link to this class, and the two must not wait for each other.
const TTypeInfo& TypeInfoLinkedLabel() {
    static const TTypeInfo info =
        TTypeInfo::Class(QStringLiteral("TPCostomCurrencyLabel"), QStringLiteral("PCurrencyLabel"), nullptr);
    return info;
}

}  // namespace

// ID is written through a lambda that drops SetControlId's bool; the call is virtual, so the
// labels are renamed on this path too.
const TClassInfo& TPCostomCurrencyEdit::StaticClassType() {
    static const TClassInfo info(
        "TPCostomCurrencyEdit", "PCurrencyEdit", &TPCustomZipCodeEdit::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, TPCostomCurrencyLabel*>("Link", TypeInfoLinkedLabel(), &C::Link, &C::SetLink),
            Published<C, bool>("BoPrintLabel", TypeInfoBoolean(), &C::BoPrintLabel, &C::SetBoPrintLabel),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

const TClassInfo& TKIVOCurrencyEdit::StaticClassType() {
    static const TClassInfo info("TKIVOCurrencyEdit", "PrintControls", &TPCostomCurrencyEdit::StaticClassType(), {});
    return info;
}

// Building waits until this class's part exists, because the cell count comes from its digitCount_
// through the overridden GetCellCount.
TPCostomCurrencyEdit::TPCostomCurrencyEdit(QWidget* parent) : TPCustomZipCodeEdit(parent, TBuildLater{}) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    SetFont(f);
    SetFontColor(clBlack);
    HideButton();
    SetLayoutNumbers(2, 0, 6);
    SetColorLastTwo(true);
    SetGridStyle(true);
    // Builds the cells of the digit count.
    FinishCreation();
}

TPCostomCurrencyEdit::~TPCostomCurrencyEdit() {
    // Followers keep no name of an entry that is gone.
    const QString id = GetID();
    Guarded(QStringLiteral("货币数字输入组件释放"), [&] {
        ForEachFollowingLabel(subscribers_, [&](TPCostomCurrencyLabel* label) {
            label->ForgetFollowed(id);
            if (label->LinkId().compare(id, Qt::CaseInsensitive) == 0) label->SetLinkId(QString());
        });
    });
}

std::unique_ptr<TKivoBaseDesigned> TPCostomCurrencyEdit::CreateDesign() {
    return std::make_unique<TPCurrencyEditDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TPCostomCurrencyEdit::CreatePrintData() {
    return std::make_unique<TPCurrencyEditPrintData>(this);
}

// ---- Link -------------------------------------------------------------------------------

TPCostomCurrencyLabel* TPCostomCurrencyEdit::Link() const {
    if (linkLabelId_.isEmpty()) return nullptr;
    return dynamic_cast<TPCostomCurrencyLabel*>(FindElementById(linkLabelId_));
}

void TPCostomCurrencyEdit::SetLink(TPCostomCurrencyLabel* label) {
    linkLabelId_ = label ? label->GetID() : QString();
    if (label) label->SetLinkId(GetID());
}

// ---- Digits -----------------------------------------------------------------------------

void TPCostomCurrencyEdit::SetDigitCount(int count) {
    // The count alone is not enough to skip the work: digitCount_ has its default before any cell
    // is built, so the cells actually present are compared too.
    if (count == digitCount_ && CellCount() == count) return;
    // Must be set before RebuildCells, as GetCellCount reports it.
    digitCount_ = count;
    // A refusal was judged against the old number of cells, so it is dropped together with its
    // amount, and the new empty cells count from here on.
    refused_.reset();
    problem_.clear();
    RebuildCells();
}

// ---- Amount -------------------------------------------------------------------------------

TCurrency TPCostomCurrencyEdit::GetAmount() const {
    // The cells are empty while an amount is refused, so it must be looked at first.
    if (refused_) return *refused_;
    // One digit a cell and at most eleven cells: always inside the currency's range.
    return GetCellsAmount().value_or(TCurrency{});
}

void TPCostomCurrencyEdit::Refuse(TCurrency amount, const QString& reason) {
    refused_ = amount;
    problem_ = reason;
    // Relies on this call not reaching CellChanged, which would clear the refusal just recorded.
    SetZipCodeStr(QString());
}

void TPCostomCurrencyEdit::AcceptAmount() {
    refused_.reset();
    problem_.clear();
}

bool TPCostomCurrencyEdit::SetAmount(TCurrency amount) {
    // Raw counts ten-thousandths of a yuan, so 100 of them make a fen: 12.3456 has Raw 123456,
    // gives 1234 fen and is kept as 12.34. A negative amount smaller than one fen becomes 0 here
    // and is accepted.
    const qint64 fen = amount.Raw / 100;  // towards zero
    const TCurrency inWholeFen = TCurrency::FromRaw(fen * 100);
    if (fen < 0) {
        Refuse(inWholeFen, QStringLiteral("金额 %1 为负数，不能填入数字格").arg(inWholeFen.ToText()));
        return false;
    }
    const QString digits = QString::number(fen);
    // Eleven cells hold up to 99999999999 fen, which is 999999999.99 yuan.
    if (digits.size() > digitCount_) {
        Refuse(inWholeFen, QStringLiteral("金额 %1 超出 %2 个数字格").arg(inWholeFen.ToText()).arg(digitCount_));
        return false;
    }
    AcceptAmount();
    // Padding on the left keeps jiao and fen in the last two cells: 1205 fen in eleven cells is
    // seven spaces and then 1205. Zero is a single 0 in the last cell.
    SetZipCodeStr(digits.rightJustified(digitCount_, QLatin1Char(' ')));
    return true;
}

void TPCostomCurrencyEdit::SetFloatValue(double value, bool round) {
    const std::optional<TCurrency> amount = TCurrency::TryFromDouble(value);
    if (!amount) {
        // Nothing has been touched yet: the old amount stays and the followers are not told.
        WriteErrorLog(QStringLiteral("货币数字输入组件(%1)不接受数值 %2").arg(GetID(), QString::number(value)));
        return;
    }
    TCurrency fen = *amount;
    // Raw 1250 (0.125 yuan) is 12.5 fen and rounds to 12, Raw 1350 is 13.5 and rounds to 14.
    // Without round, SetAmount cuts the latter to 13. The tie rule is that of the default
    // floating-point rounding mode.
    if (round) {
        // To whole fen, halves to even, as the amount is kept in the cells.
        const double wholeFen = std::nearbyint(static_cast<double>(amount->Raw) / 100.0);
        fen = TCurrency::FromRaw(static_cast<qint64>(wholeFen) * 100);
    }
    // The result is not needed: a refused amount is still what GetAmount returns, so the followers
    // receive it even when the cells cannot show it.
    SetAmount(fen);
    UpdateSubscribers();
    if (value != 0)
        WriteDebugLog(QStringLiteral("Edit.SetFValue(%1)-->").arg(GetID()) + QString::number(value, 'g', 15));
}

void TPCostomCurrencyEdit::CellChanged(TXEdit* cell) {
    // Must precede the notification, or GetAmount would still hand the followers the refused
    // amount instead of what the operator typed.
    AcceptAmount();
    UpdateSubscribers();
    TPCustomZipCodeEdit::CellChanged(cell);
}

// ---- Followers ----------------------------------------------------------------------------

int TPCostomCurrencyEdit::AddSubscriber(const QString& id) {
    for (qsizetype at = 0; at < subscribers_.size(); ++at)
        if (subscribers_.at(at).compare(id, Qt::CaseInsensitive) == 0) return static_cast<int>(at) + 1;
    subscribers_.append(id);
    return static_cast<int>(subscribers_.size()) - 1;
}

void TPCostomCurrencyEdit::RemoveSubscriber(const QString& id) {
    const qsizetype at = subscribers_.lastIndexOf(id);
    if (at >= 0) subscribers_.removeAt(at);
}

void TPCostomCurrencyEdit::UpdateSubscribers() {
    if (Muted() || updating_) return;
    // A follower that feeds this entry again ends the chain here: one pass per change.
    struct Pass {
        bool& flag;
        explicit Pass(bool& f) : flag(f) { flag = true; }
        // Clearing the flag in a destructor ends the pass on every way out, exceptions included; a
        // flag left on would silence all later updates.
        ~Pass() { flag = false; }
    } pass(updating_);
    // Read once, so each follower in the pass gets the same amount, even if one of them changes
    // this entry meanwhile.
    const double amount = GetAmount().ToDouble();
    const QStringList ids = subscribers_;  // a follower may change the list
    for (const QString& id : ids) {
        Guarded(QStringLiteral("货币数字输入组件(%1)通知 %2").arg(GetID(), id), [&] {
            QWidget* follower = FindElementById(id);
            auto* object = dynamic_cast<TPersistent*>(follower);
            // Skips IDs that find nothing, the entry itself and elements that do not publish the
            // property.
            if (!object || follower == this || !IsPublishedProp(*object, QStringLiteral("Momey"))) return;
            SetFloatProp(*object, QStringLiteral("Momey"), amount);
            follower->update();
        });
    }
}

bool TPCostomCurrencyEdit::SetControlId(const QString& id) {
    // Taken before the base changes it, since the labels know this entry by the old ID. If the
    // base refuses the new ID, they are left alone.
    const QString old = GetID();
    if (!TPCustomZipCodeEdit::SetControlId(id)) return false;
    if (old != id)
        ForEachFollowingLabel(subscribers_, [&](TPCostomCurrencyLabel* label) { label->RenameFollowed(old, id); });
    return true;
}
