#pragma once
// The property object of the check box element: what the inspector edits and the
// template XML stores, and the box's design faces (subscribers, stored value, font).
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, Top, Left, Height, Width, FontExtStyle, ControlName,
// ControlId, FontColor, LableCaption, CheckGroup, BoDefaultCheck, Link, DbStoreFlag.
//
// FontSize is the printed size (at least 1); the box shows at least 8 points. Values a
// template cannot mean (negative sizes, positions or sizes beyond 32767, font sizes
// above 500, rotations outside one turn, over-long names and texts, a blank ID) are
// refused: the property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QString>

class TPCostomCheckBox;

class TPCheckBoxDesigned : public TKivoBaseDesigned,
                           public IKIVOEvent,
                           public IKIVODBStore,
                           public IKIVOFontDesign,
                           public IKIVOTextDesign {
public:
    explicit TPCheckBoxDesigned(TPCostomCheckBox* box) : box_(box) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomCheckBox* Box() const { return box_; }

    // ---- Published properties -------------------------------------------------------------
    int Top() const;
    void SetTop(int value);
    int Left() const;
    void SetLeft(int value);
    int Height() const;
    void SetHeight(int value);
    int Width() const;
    void SetWidth(int value);
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    QString LableCaption() const;
    void SetLableCaption(const QString& caption);
    int CheckGroup() const;
    void SetCheckGroup(int value);
    // The checked state; the template keeps it as the box's initial state.
    bool BoDefaultCheck() const;
    void SetBoDefaultCheck(bool value);
    // The property object's own reference, kept by the box's ID as the box's is.
    TPCostomCheckBox* Link() const;
    void SetLink(const TPCostomCheckBox* box);

    // ---- IKIVODesign / IKIVOTextDesign ----------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "选择框" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }
    bool CanSetTextStyle() override { return false; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
    // The stored size, at least 1.
    int GetFontSize() override;
    // Stores max(size, 1); the box shows max(size, 8).
    void SetFontSize(int size) override;
    bool GetFontBold() override;
    void SetFontBold(bool value) override;
    bool GetFontItalic() override;
    void SetFontItalic(bool value) override;
    bool GetFontUnderLine() override;
    void SetFontUnderLine(bool value) override;
    bool GetFontStrikeOut() override;
    void SetFontStrikeOut(bool value) override;
    TColor GetFontColor() override;
    void SetFontColor(TColor color) override;

    // ---- IKIVOFontDesign ------------------------------------------------------------------
    int CanRotate() override { return 1; }
    int GetFontExtStyle() override { return fontExtStyle_; }
    void SetFontExtStyle(int tenths) override;

    // ---- IKIVOEvent -------------------------------------------------------------------------
    void AddSubscriber(const QString& id) override;
    void RemoveSubscriber(const QString& id) override;

    // ---- IKIVODBStore: the checked state as a Boolean --------------------------------------
    int GetStoreKind() override;
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override;
    void SetDbStoreFlag(int flag) override;
    bool HasStoreValue(int index) override;
    // A Boolean sets the state; a text checks the box when it is not blank; other
    // kinds change nothing.
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    TPCostomCheckBox* box_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
    QString linkId_;
};
