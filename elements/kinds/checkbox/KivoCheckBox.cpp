#include "elements/kinds/checkbox/KivoCheckBox.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/checkbox/PCheckBoxDesigned.h"
#include "elements/kinds/checkbox/PCheckBoxPrintData.h"
#include "foundation/log/FileLog.h"

#include <QPalette>
#include <QPointer>

#include <exception>
#include <vector>

using namespace property_limits;

namespace {

using C = TPCostomCheckBox;

// A change passes on from box to box through subscribers and group partners, each step
// nested in the one before. A damaged template could chain boxes without end; deeper
// than this, the change stops there and the error log says so.
constexpr int kMaxNestedChanges = 256;
int nestedChanges = 0;

// The check box base's own published properties.
const TClassInfo& XCheckBoxClassType() {
    static const TClassInfo info("TXCheckBox", "XStandard", &TKivoElementCore::StaticClassType(),
                                 {
                                     Published<C, QString>(
                                         "Caption", TypeInfoTCaption(), [](const C& c) { return c.Caption(); },
                                         [](C& c, const QString& t) { c.SetCaptionText(t); }),
                                     Published<C, bool>(
                                         "Checked", TypeInfoBoolean(), [](const C& c) { return c.isChecked(); },
                                         [](C& c, bool v) { c.setChecked(v); }),
                                 });
    return info;
}

// The list the box lives in: the designer's or the run-time page's.
TElementList& ListHolding(const QWidget* box) {
    return DesignElementList().IndexOf(box) >= 0 ? DesignElementList() : RunElementList();
}

void LogChangeError(const QString& box, const char* what) {
    WriteErrorLog(QStringLiteral("%1 选择框状态传递失败：%2").arg(box, QString::fromUtf8(what)));
}

}  // namespace

const TClassInfo& TPCostomCheckBox::StaticClassType() {
    static const TClassInfo info(
        "TPCostomCheckBox", "PCheckBox", &XCheckBoxClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>("CheckGroup", TypeInfoInteger(), &C::CheckGroup, &C::SetCheckGroup),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            // Typed by the check box base: this class's own descriptor is still being made.
            Published<C, TPCostomCheckBox*>("Link", XCheckBoxClassType().TypeInfo(), &C::Link, &C::SetLink),
        });
    return info;
}

const TClassInfo& TKIVOCheckBox::StaticClassType() {
    static const TClassInfo info("TKIVOCheckBox", "PrintControls", &TPCostomCheckBox::StaticClassType(), {});
    return info;
}

TPCostomCheckBox::TPCostomCheckBox(QWidget* parent) : TKivoElementControl<TXCheckBox>(parent) {
    setText(QStringLiteral(" "));
    resize(25, 17);
    // The character set of the stored font (GB2312) has no counterpart here: Qt picks
    // glyphs by the text itself.
    font_ = QFont(QStringLiteral("MS Sans Serif"));
    font_.setPointSize(9);
    fontColor_ = clBlack;
    ApplyLook();
    connect(this, &QCheckBox::toggled, this, [this](bool checked) {
        try {
            StateChanged(checked);
        } catch (const std::exception& e) {
            LogChangeError(ControlName(), e.what());
        } catch (...) {
            LogChangeError(ControlName(), "unknown error");
        }
    });
}

std::unique_ptr<TKivoBaseDesigned> TPCostomCheckBox::CreateDesign() {
    return std::make_unique<TPCheckBoxDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TPCostomCheckBox::CreatePrintData() {
    return std::make_unique<TPCheckBoxPrintData>(this);
}

void TPCostomCheckBox::SetFont(const QFont& font) {
    font_ = font;
    ApplyLook();
}

void TPCostomCheckBox::SetFontColor(TColor color) {
    fontColor_ = color;
    ApplyLook();
}

bool TPCostomCheckBox::SetCaptionText(const QString& caption) {
    if (!Accepted(FitsCaption(caption), ClassName(), "Caption", caption)) return false;
    setText(caption);
    return true;
}

TPCostomCheckBox* TPCostomCheckBox::Link() const {
    if (linkId_.isEmpty()) return nullptr;
    return dynamic_cast<TPCostomCheckBox*>(FindElementById(linkId_));
}

void TPCostomCheckBox::SetLink(const TPCostomCheckBox* box) { linkId_ = box ? box->GetID() : QString(); }

bool TPCostomCheckBox::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

void TPCostomCheckBox::AddSubscriber(const QString& id) {
    if (!subscribers_.contains(id, Qt::CaseInsensitive)) subscribers_ << id;
}

void TPCostomCheckBox::RemoveSubscriber(const QString& id) {
    const qsizetype at = subscribers_.lastIndexOf(id);
    if (at >= 0) subscribers_.removeAt(at);
}

void TPCostomCheckBox::StateChanged(bool checked) {
    if (clearingGroup_) return;
    if (nestedChanges >= kMaxNestedChanges) {
        LogChangeError(ControlName(), "too many nested changes");
        return;
    }
    ++nestedChanges;
    struct Leave {
        ~Leave() { --nestedChanges; }
    } leave;
    PassStateToSubscribers(checked);
    if (isChecked() && checkGroup_ > 0) ClearGroupPartners();
}

void TPCostomCheckBox::PassStateToSubscribers(bool checked) {
    // A subscriber's own handling may change the list.
    const QStringList ids = subscribers_;
    for (const QString& id : ids) {
        auto* box = dynamic_cast<TPCostomCheckBox*>(FindElementById(id));
        if (box && box != this) box->setChecked(checked);
    }
}

void TPCostomCheckBox::ClearGroupPartners() {
    // The partners are gathered first: each one cleared runs its own handling, which
    // may create or destroy elements.
    std::vector<QPointer<TPCostomCheckBox>> partners;
    TElementList& list = ListHolding(this);
    for (int i = list.Count() - 1; i >= 0; --i) {
        auto* box = dynamic_cast<TKIVOCheckBox*>(list.Item(i));
        if (box && box != this && box->parentWidget() == parentWidget() && box->CheckGroup() == checkGroup_ &&
            box->isChecked())
            partners.emplace_back(box);
    }
    struct Restore {
        TPCostomCheckBox* self;
        ~Restore() {
            // Whatever a partner's handling did to this box, it ends checked.
            if (!self->isChecked()) self->setChecked(true);
            self->clearingGroup_ = false;
        }
    } restore{this};
    clearingGroup_ = true;
    for (const QPointer<TPCostomCheckBox>& box : partners)
        if (box) box->setChecked(false);
}

void TPCostomCheckBox::ApplyLook() {
    setFont(font_);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColorOfColor(fontColor_));
    setPalette(p);
}
