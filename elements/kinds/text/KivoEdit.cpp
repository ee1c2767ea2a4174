#include "elements/kinds/text/KivoEdit.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/kinds/text/EditNumberText.h"
#include "elements/kinds/text/EditTypes.h"
#include "elements/kinds/text/PEditDesigned.h"
#include "elements/kinds/text/PEditPrintData.h"
#include "elements/reflection/PropAccess.h"
#include "foundation/log/FileLog.h"

#include <QPalette>

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

namespace {

using C = TPCostomEdit;

// The edit's own published properties; the edit itself knows nothing of reflection.
const TClassInfo& BaseEditClassType() {
    static const TClassInfo info("TKivoBaseEdit", "PBaseEdit", &TKivoElementCore::StaticClassType(),
                                 {
                                     Published<C, QString>(
                                         "Text", TypeInfoTCaption(), [](const C& c) { return c.text(); },
                                         [](C& c, const QString& t) { c.setText(t); }),
                                     Published<C, int>("Color", TypeInfoTColor(), &C::Color, &C::SetColor),
                                     Published<C, bool>(
                                         "ReadOnly", TypeInfoBoolean(), [](const C& c) { return c.ReadOnly(); },
                                         [](C& c, bool v) { c.SetReadOnly(v); }),
                                     Published<C, int>(
                                         "MaxLength", TypeInfoInteger(), [](const C& c) { return c.MaxLength(); },
                                         [](C& c, int v) {
                                             if (v >= 0) c.SetMaxLength(v);
                                         }),
                                 });
    return info;
}

template <C::ClientText Which>
TPropInfo ClientTextProperty(const char* name) {
    return Published<C, QString>(
        name, TypeInfoString(), [](const C& c) { return c.ClientTextOf(Which); },
        [](C& c, const QString& v) { c.SetClientText(Which, v); });
}

bool FitsText(const QString& value) { return value.size() <= edit_limits::MaxTextLength; }

IKIVOEvent* EventFaceOf(QWidget* element) {
    auto* e = queryFace<IKIVOElment>(element);
    IKIVODesign* design = e ? e->GetDesign() : nullptr;
    return design ? queryFace<IKIVOEvent>(design->GetLinkObject()) : nullptr;
}

// Both lists: a follower may be asked while the other page's list is active.
QWidget* FindElementByInstanceId(const QString& instanceId) {
    if (instanceId.isEmpty()) return nullptr;
    for (TElementList* list : {&DesignElementList(), &RunElementList()}) {
        for (int i = list->Count() - 1; i >= 0; --i) {
            auto* e = queryFace<IKIVOElment>(list->Item(i));
            if (e && e->GetInstanceId() == instanceId) return list->Item(i);
        }
    }
    return nullptr;
}

void LogFollowError(const QString& what, const std::exception* error) {
    LogException(error, QStringLiteral("文字编辑框跟随: %1").arg(what));
}

// The entries whose change is being passed on, outermost first: a follower among them
// is not written again, which ends a follow cycle.
std::vector<const QWidget*>& PassingOn() {
    static std::vector<const QWidget*> chain;
    return chain;
}

bool IsPassingOn(const QWidget* element) {
    const auto& chain = PassingOn();
    return std::find(chain.begin(), chain.end(), element) != chain.end();
}

class PassingOnScope {
public:
    explicit PassingOnScope(const QWidget* element) { PassingOn().push_back(element); }
    ~PassingOnScope() { PassingOn().pop_back(); }
    PassingOnScope(const PassingOnScope&) = delete;
    PassingOnScope& operator=(const PassingOnScope&) = delete;
};

}  // namespace

const TClassInfo& TPCostomEdit::StaticClassType() {
    static const TClassInfo info(
        "TPCostomEdit", "PEdit", &BaseEditClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            // Typed by the edit's class: a class cannot name itself while it is described.
            Published<C, TPCostomEdit*>("Link", BaseEditClassType().TypeInfo(), &C::Link,
                                        [](C& c, TPCostomEdit* e) { c.SetLinkId(e ? e->GetID() : QString()); }),
            Published<C, bool>("AutoWrapble", TypeInfoBoolean(), &C::AutoWrapble, &C::SetAutoWrapble),
            Published<C, int>("LineSapce", TypeInfoInteger(), &C::LineSapce, &C::SetLineSapce),
            Published<C, bool>("ForceShowEndText", TypeInfoBoolean(), &C::ForceShowEndText, &C::SetForceShowEndText),
            Published<C, bool>("TryNum", TypeInfoBoolean(), &C::TryNum, &C::SetTryNum),
            Published<C, bool>("BoPrint", TypeInfoBoolean(), &C::BoPrint, &C::SetBoPrint),
            Published<C, bool>("BoPrintZero", TypeInfoBoolean(), &C::BoPrintZero, &C::SetBoPrintZero),
            Published<C, int>("DbStoreFlag", TypeInfoInteger(), &C::DbStoreFlag, &C::SetDbStoreFlag),
            Published<C, bool>("BoPrintMoney", TypeInfoBoolean(), &C::BoPrintMoney, &C::SetBoPrintMoney),
            Published<C, int>("GoodsLine", TypeInfoInteger(), &C::GoodsLine, &C::SetGoodsLine),
            Published<C, int>("ClientId", TypeInfoInteger(), &C::ClientId, &C::SetClientId),
            ClientTextProperty<C::ctName>("ClientName"),
            ClientTextProperty<C::ctPhone>("ClientPhone"),
            ClientTextProperty<C::ctMPhone>("ClientMPhone"),
            ClientTextProperty<C::ctFax>("ClientFax"),
            ClientTextProperty<C::ctAddr>("ClientAddr"),
            Published<C, QString>("StarStr", TypeInfoString(), &C::StarStr, &C::SetStarStr),
            Published<C, QString>("EndStr", TypeInfoString(), &C::EndStr, &C::SetEndStr),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            Published<C, TNotifyEvent>("DefaultOnEditChange", TypeInfoTNotifyEvent(),
                                       [](C& c) { return TNotifyEvent([&c](QObject*) { c.DefaultOnEditChange(); }); }),
            Published<C, bool>("EnWrapble", TypeInfoBoolean(), &C::EnWrapble, &C::SetEnWrapble),
            Published<C, QString>("DefaultStr", TypeInfoString(), &C::DefaultStr, &C::SetDefaultStr),
            Published<C, int>("BindDirItemid", TypeInfoInteger(), &C::BindDirItemid, &C::SetBindDirItemid),
            Published<C, bool>("ShowRightQuickConfig", TypeInfoBoolean(), &C::ShowRightQuickConfig,
                               &C::SetShowRightQuickConfig),
            Published<C, bool>("BoReadFromRegName", TypeInfoBoolean(), &C::BoReadFromRegName, &C::SetBoReadFromRegName),
            Published<C, int>("PrintXOffSet", TypeInfoInteger(), &C::PrintXOffSet, &C::SetPrintXOffSet),
            Published<C, int>("AutoWrapblePrintYOffSet", TypeInfoInteger(), &C::AutoWrapblePrintYOffSet,
                              &C::SetAutoWrapblePrintYOffSet),
        });
    return info;
}

const TClassInfo& TKIVOEdit::StaticClassType() {
    static const TClassInfo info("TKIVOEdit", "PrintControls", &TPCostomEdit::StaticClassType(), {});
    return info;
}

TPCostomEdit::TPCostomEdit(QWidget* parent) : TKivoElementControl<TKivoBaseEdit>(parent) {
    // Qt would cut a program-set text at 32767 characters; typing keeps to MaxLength.
    QLineEdit::setMaxLength(std::numeric_limits<int>::max());
    resize(121, 21);  // the platform edit's size at creation
    setText(QString());
    OnChange = [this](QObject*) { DefaultOnEditChange(); };
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    setFont(f);
    SetFontColor(clBlack);
    SetShowRightButton(false);
}

TPCostomEdit::~TPCostomEdit() {
    OnChange = nullptr;
    // A follower that is gone must not stay on its leader's list: an element made later
    // with the same ID would be fed values it never asked for.
    Unsubscribe();
}

TPEditDesigned* TPCostomEdit::Design() { return dynamic_cast<TPEditDesigned*>(DesignObject()); }

std::unique_ptr<TKivoBaseDesigned> TPCostomEdit::CreateDesign() { return std::make_unique<TPEditDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomEdit::CreatePrintData() { return std::make_unique<TPEditPrintData>(this); }

// ---- Look -------------------------------------------------------------------------------

void TPCostomEdit::SetColor(TColor color) {
    color_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Base, QColorOfColor(color, p, p.color(QPalette::Base)));
    setPalette(p);
}

void TPCostomEdit::SetFontColor(TColor color) {
    fontColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Text, QColorOfColor(color, p, p.color(QPalette::Text)));
    setPalette(p);
}

void TPCostomEdit::SetShowRightButton(bool show) {
    showRightButton_ = show;
    SetButtonVisible(show);
}

// ---- Texts ------------------------------------------------------------------------------

void TPCostomEdit::SetStarStr(const QString& value) {
    if (FitsText(value)) starStr_ = value;
}

void TPCostomEdit::SetEndStr(const QString& value) {
    if (FitsText(value)) endStr_ = value;
}

void TPCostomEdit::SetDefaultStr(const QString& value) {
    if (FitsText(value)) defaultStr_ = value;
}

void TPCostomEdit::SetClientText(ClientText which, const QString& value) {
    if (which >= 0 && which < ClientTextCount && FitsText(value)) clientTexts_[which] = value;
}

// ---- ID and following ---------------------------------------------------------------------

bool TPCostomEdit::SetControlId(const QString& id) {
    if (id.trimmed().isEmpty() || id.size() > edit_limits::MaxNameLength) return false;
    const QString old = GetID();
    if (!SetElementId(id)) return false;
    if (old == id) return true;
    try {
        if (IKIVOEvent* leader = EventFaceOf(FollowedElement())) {
            leader->RemoveSubscriber(old);
            leader->AddSubscriber(id);
        }
    } catch (const std::exception& e) {
        LogFollowError(QStringLiteral("resubscribe"), &e);
    } catch (...) {
        LogFollowError(QStringLiteral("resubscribe"), nullptr);
    }
    return true;
}

QWidget* TPCostomEdit::FollowedElement() const { return FindElementByInstanceId(followedInstance_); }

TPCostomEdit* TPCostomEdit::Link() const { return dynamic_cast<TPCostomEdit*>(FollowedElement()); }

void TPCostomEdit::Unsubscribe() {
    try {
        if (IKIVOEvent* leader = EventFaceOf(FollowedElement())) leader->RemoveSubscriber(GetID());
    } catch (const std::exception& e) {
        LogFollowError(QStringLiteral("unsubscribe"), &e);
    } catch (...) {
        LogFollowError(QStringLiteral("unsubscribe"), nullptr);
    }
    followedInstance_.clear();
}

void TPCostomEdit::SetLinkId(const QString& id) {
    Unsubscribe();
    if (id.trimmed().isEmpty() || id.size() > edit_limits::MaxNameLength) return;
    try {
        QWidget* leader = FindElementById(id);
        if (!leader || leader == this) return;
        IKIVOEvent* events = EventFaceOf(leader);
        if (!events) return;
        events->AddSubscriber(GetID());
        followedInstance_ = queryFace<IKIVOElment>(leader)->GetInstanceId();
    } catch (const std::exception& e) {
        LogFollowError(QStringLiteral("subscribe"), &e);
    } catch (...) {
        LogFollowError(QStringLiteral("subscribe"), nullptr);
    }
}

void TPCostomEdit::AddSubscriber(const QString& id) {
    if (!subscribers_.contains(id, Qt::CaseInsensitive)) subscribers_ << id;
}

void TPCostomEdit::RemoveSubscriber(const QString& id) {
    const qsizetype at = subscribers_.lastIndexOf(id);
    if (at >= 0) subscribers_.removeAt(at);
}

void TPCostomEdit::DefaultOnEditChange() {
    if (IsPassingOn(this)) return;
    const PassingOnScope scope(this);
    const QString value = text();
    const QStringList followers = subscribers_;  // a follower may leave while it is fed
    for (const QString& id : followers) {
        try {
            QWidget* control = FindElementById(id);
            auto* follower = dynamic_cast<TPersistent*>(control);
            if (!follower || IsPassingOn(control) || !IsPublishedProp(*follower, QStringLiteral("Text"))) continue;
            const std::optional<std::int64_t> tryNum = GetOrdProp(*follower, QStringLiteral("TryNum"));
            if (!tryNum) continue;
            SetStrProp(*follower, QStringLiteral("Text"), *tryNum ? ExtractNumberText(value) : value);
            // A repaint, not hide and show: that would bring back an element the
            // designer deleted by hiding it.
            control->update();
        } catch (const std::exception& e) {
            LogFollowError(id, &e);
        } catch (...) {
            LogFollowError(id, nullptr);
        }
    }
}
