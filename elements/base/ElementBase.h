#pragma once
// The three parts of every element family: the control, its design (property) object
// and its print adapter.
//
// - A design class derives from TKivoBaseDesigned and the faces it answers, holds a
//   reference to its control and publishes the element's template properties.
// - A print class derives from TKivoBasePrint (which is the IKIVOPrintData face) and
//   holds a reference to its control.
// - A control class derives from TKivoElementControl<W> for its widget class W. The
//   control makes its two ids, joins the live element registry when it is made and
//   leaves it when it is destroyed, and owns its design object and print adapter,
//   which it creates on first request through CreateDesign and CreatePrintData. The
//   two are freed in the control's base destructor, after the control's own
//   destructor has run, so their destructors must not use the control.
//
// Element controls are published objects too (TPersistent): the registry and element
// links reach properties such as Hint, ShowHint, Checked or Text by name. Each
// concrete control class answers its own TClassInfo, derived from
// TKivoElementCore::StaticClassType(), whose class name is the element's class name.
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/reflection/ClassInfo.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

class TKivoBaseDesigned : public TPersistent {
public:
    TKivoBaseDesigned(const TKivoBaseDesigned&) = delete;
    TKivoBaseDesigned& operator=(const TKivoBaseDesigned&) = delete;
    ~TKivoBaseDesigned() override = default;

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

protected:
    TKivoBaseDesigned() = default;
};

class TKivoBasePrint : public IKIVOPrintData {
public:
    TKivoBasePrint(const TKivoBasePrint&) = delete;
    TKivoBasePrint& operator=(const TKivoBasePrint&) = delete;
    ~TKivoBasePrint() override = default;

protected:
    TKivoBasePrint() = default;
};

// The widget-independent part of an element control.
class TKivoElementCore : public IKIVOElment, public TPersistent {
public:
    TKivoElementCore(const TKivoElementCore&) = delete;
    TKivoElementCore& operator=(const TKivoElementCore&) = delete;

    // Publishes Hint and ShowHint.
    static const TClassInfo& StaticClassType();

    IKIVODesign* GetDesign() override;
    IKIVOPrintData* GetPrintData() override;
    QString GetID() const final { return id_; }
    QString GetInstanceId() const final { return instanceId_; }
    QWidget* Reserved() override { return control_; }
    void RefreshView() override {}

    // The objects behind the faces, created on first request.
    TKivoBaseDesigned* DesignObject();
    TKivoBasePrint* PrintObject();

    // A new ID that another live element (or this one) already has is refused and the
    // old ID kept; returns whether the ID was taken.
    bool SetElementId(const QString& id);
    // The component name; a name that a live element already has (letter case
    // ignored) is refused.
    QString ControlName() const;
    bool SetControlName(const QString& name);

    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    QWidget* Control() const { return control_; }

protected:
    explicit TKivoElementCore(QWidget* control);
    ~TKivoElementCore() override;

    virtual std::unique_ptr<TKivoBaseDesigned> CreateDesign() = 0;
    virtual std::unique_ptr<TKivoBasePrint> CreatePrintData() = 0;

    // Frees the print adapter, then the design object.
    void ReleaseFaceObjects();

private:
    void ApplyToolTip();

    QWidget* control_;
    QString id_;
    QString instanceId_;
    std::unique_ptr<TKivoBaseDesigned> design_;
    std::unique_ptr<TKivoBasePrint> print_;
    QString hint_;
    bool showHint_ = false;
};

template <class W>
class TKivoElementControl : public W, public TKivoElementCore {
public:
    template <class... Args>
    explicit TKivoElementControl(Args&&... args) : W(std::forward<Args>(args)...), TKivoElementCore(this) {
        AddElement(this);
    }
    ~TKivoElementControl() override {
        RemoveElement(GetInstanceId());
        ReleaseFaceObjects();
    }
};
