/*
 * Passes the serial's text on to the elements that follow it. The constructor hooks OnChange to
 * DoOnValueChange, which looks up each subscriber by ID and writes its published Text through
 * reflection, so followers need no common type beyond TPersistent. The text itself is composed
 * elsewhere, with TProductSerialDesigned as the property object.
 */
#include "elements/kinds/serial/ProductSerial.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/reflection/PropAccess.h"
#include "foundation/log/FileLog.h"

#include <exception>

namespace {

using C = TCustomProductSerial;

// A null error stands for an exception that is not a std::exception.
void LogFollowError(const QString& id, const std::exception* error) {
    LogException(error, QStringLiteral("产品流水号跟随: %1").arg(id));
}

}  // namespace

const TClassInfo& TCustomProductSerial::StaticClassType() {
    static const TClassInfo info(
        "TCustomProductSerial", "PProductSerial", &TPCostomEdit::StaticClassType(),
        {
            Published<C, QString>("PrevText", TypeInfoString(), &C::PrevText, &C::SetPrevText),
            Published<C, TNotifyEvent>("DoOnValueChange", TypeInfoTNotifyEvent(),
                                       [](C& c) { return TNotifyEvent([&c](QObject*) { c.DoOnValueChange(); }); }),
        });
    return info;
}

const TClassInfo& TProductSerial::StaticClassType() {
    static const TClassInfo info("TProductSerial", "PrintControls", &TCustomProductSerial::StaticClassType(), {});
    return info;
}

TCustomProductSerial::TCustomProductSerial(QWidget* parent) : TPCostomEdit(parent) {
    setText(QString());
    SetReadOnly(true);
    SetColor(clInfoBk);
    SetBoPrint(false);
    // Attached last, so clearing the text above does not set off a pass to followers.
    OnChange = [this](QObject*) { DoOnValueChange(); };
}

// Gives nullptr when the design object is of another type.
TProductSerialDesigned* TCustomProductSerial::SerialDesign() {
    return dynamic_cast<TProductSerialDesigned*>(DesignObject());
}

std::unique_ptr<TKivoBaseDesigned> TCustomProductSerial::CreateDesign() {
    return std::make_unique<TProductSerialDesigned>(this);
}

void TCustomProductSerial::SetPrevText(const QString& text) {
    if (property_limits::Accepted(property_limits::FitsCaption(text), ClassName(), "PrevText", text)) prevText_ = text;
}

void TCustomProductSerial::DoOnValueChange() {
    // If A feeds B and B feeds A, B's write changes A again; that nested call ends here instead of
    // recursing without end.
    if (passingOn_) return;
    passingOn_ = true;
    // Copied before the loop: every follower gets the same text even if one of them writes back
    // into this element.
    const QString value = text();
    const QStringList followers = Subscribers();  // a follower may leave while it is fed
    for (const QString& id : followers) {
        try {
            QWidget* control = FindElementById(id);
            auto* follower = dynamic_cast<TPersistent*>(control);
            if (!follower || control == this || !IsPublishedProp(*follower, QStringLiteral("Text"))) continue;
            SetStrProp(*follower, QStringLiteral("Text"), value);
            // A repaint, not hide and show: that would bring back an element the
            // designer deleted by hiding it.
            control->update();
        } catch (const std::exception& e) {
            LogFollowError(id, &e);
        } catch (...) {
            LogFollowError(id, nullptr);
        }
    }
    passingOn_ = false;
}
