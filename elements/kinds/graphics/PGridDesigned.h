#pragma once
// The property object of the frame element: its bounds, its four border flags, its
// name and id (IKIVODesign).
//
// Published, in this order: Top, Left, Height, Width, BoLeft, BoTop, BoRight,
// BoBottom, ControlName, ControlId. Values a template cannot mean (negative sizes,
// positions or sizes beyond 32767, over-long names, a blank ID) are refused: the
// property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QString>

class TPCostomGrid;

class TPGridDesigned : public TKivoBaseDesigned, public IKIVODesign {
public:
    explicit TPGridDesigned(TPCostomGrid* grid) : grid_(grid) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomGrid* Grid() const { return grid_; }

    int Top() const;
    void SetTop(int value);
    int Left() const;
    void SetLeft(int value);
    int Height() const;
    void SetHeight(int value);
    int Width() const;
    void SetWidth(int value);
    // Each border flag repaints the frame.
    bool BoLeft() const { return boLeft_; }
    void SetBoLeft(bool value) { SetBorder(boLeft_, value); }
    bool BoTop() const { return boTop_; }
    void SetBoTop(bool value) { SetBorder(boTop_, value); }
    bool BoRight() const { return boRight_; }
    void SetBoRight(bool value) { SetBorder(boRight_, value); }
    bool BoBottom() const { return boBottom_; }
    void SetBoBottom(bool value) { SetBorder(boBottom_, value); }
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);

    // ---- IKIVODesign ------------------------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "表格" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }

private:
    void SetBorder(bool& flag, bool value);

    TPCostomGrid* grid_;
    bool boLeft_ = false;
    bool boTop_ = false;
    bool boRight_ = false;
    bool boBottom_ = false;
};
