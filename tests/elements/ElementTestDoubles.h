#pragma once
// Small element families for the tests: a label-like design (text and font faces), a
// bound entry design (adds binding and stored values), a line design (no text face),
// and one control class that takes any of them.
#include "elements/base/ElementBase.h"
#include "elements/base/ElementRoutines.h"
#include "elements/reflection/Reflection.h"
#include "elements/values/DataStoreValue.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace test_doubles {

class FakeLabelDesign : public TKivoBaseDesigned, public IKIVOTextDesign, public IKIVOFontDesign {
public:
    explicit FakeLabelDesign(QWidget* control) : control_(control) {}

    static const TClassInfo& StaticClassType() {
        static const TClassInfo info(
            "TFakeLabelDesigned", "FakeUnit", &TKivoBaseDesigned::StaticClassType(),
            {
                Published<FakeLabelDesign, QString>("FontName", TypeInfoString(), &FakeLabelDesign::GetFontName,
                                                    &FakeLabelDesign::SetFontName),
                Published<FakeLabelDesign, int>("FontExtStyle", TypeInfoInteger(), &FakeLabelDesign::GetFontExtStyle,
                                                &FakeLabelDesign::SetFontExtStyle),
            });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // IKIVODesign
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return textStyle; }
    QString GetName() override { return {}; }
    QString GetHelpText() override { return ElementCaption(QStringLiteral("文字标签控件"), control_); }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }
    // IKIVOTextDesign
    bool CanSetTextStyle() override { return true; }
    void SetTextStyle(int s) override { textStyle = s; }
    QString GetFontName() override { return fontName; }
    void SetFontName(const QString& n) override { fontName = n; }
    int GetFontSize() override { return fontSize; }
    void SetFontSize(int s) override { fontSize = s; }
    bool GetFontBold() override { return bold; }
    void SetFontBold(bool v) override { bold = v; }
    bool GetFontItalic() override { return italic; }
    void SetFontItalic(bool v) override { italic = v; }
    bool GetFontUnderLine() override { return underline; }
    void SetFontUnderLine(bool v) override { underline = v; }
    bool GetFontStrikeOut() override { return strikeOut; }
    void SetFontStrikeOut(bool v) override { strikeOut = v; }
    TColor GetFontColor() override { return color; }
    void SetFontColor(TColor c) override { color = c; }
    // IKIVOFontDesign
    int CanRotate() override { return canRotate; }
    int GetFontExtStyle() override { return rotation; }
    void SetFontExtStyle(int t) override { rotation = t; }

    int textStyle = 1;
    QString fontName = QStringLiteral("宋体");
    int fontSize = 9;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    TColor color = clWindowText;
    int canRotate = 1;
    int rotation = 0;

protected:
    QWidget* control_;
};

class FakeEntryDesign : public FakeLabelDesign, public IKIVODataBind, public IKIVODBStore {
public:
    using FakeLabelDesign::FakeLabelDesign;
    // IKIVODataBind
    int GetBindKind() override { return bindKind; }
    void SetBindKind(int k) override { bindKind = k; }
    QString GetBindSource() override { return bindSource; }
    void SetBindSource(const QString& s) override { bindSource = s; }
    QString GetBindTable() override { return bindTable; }
    void SetBindTable(const QString& t) override { bindTable = t; }
    QString GetBindCaption() override { return {}; }
    void SetBindField(const QString& f) override { bindField = f; }
    QString GetBindField() override { return bindField; }
    QString GetBindValue() override { return bindValue; }
    void SetBindValue(const QString& v) override { bindValue = v; }
    // IKIVODBStore
    int GetStoreKind() override { return dsvString; }
    void GetStoreValue(TDataStoreValue& v) override {
        v.Kind = dsvString;
        v.AsString = bindValue;
    }
    int GetDbStoreFlag() override { return storeFlag; }
    void SetDbStoreFlag(int f) override { storeFlag = f; }
    bool HasStoreValue(int) override { return true; }
    void SetStoreValue(const TDataStoreValue& v) override { bindValue = v.AsString; }

    int bindKind = -1;
    QString bindSource, bindTable, bindField, bindValue;
    int storeFlag = -1;
};

class FakeLineDesign : public TKivoBaseDesigned, public IKIVODesign, public IKivoLineDesign {
public:
    explicit FakeLineDesign(QWidget*) {}
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return 0; }
    QString GetName() override { return {}; }
    QString GetHelpText() override { return QStringLiteral("直线控件"); }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }
    void SetPenColor(TColor c) override { penColor = c; }
    void SetPenStyle(int s) override { penStyle = s; }
    void SetPenWidth(int w) override { penWidth = w; }
    void SetlineType(int t) override { lineType = t; }
    void SetAntiAliasing(bool v) override { antiAliasing = v; }
    TColor GetPenColor() override { return penColor; }
    int GetPenStyle() override { return penStyle; }
    int GetPenWidth() override { return penWidth; }
    int GetlineType() override { return lineType; }
    bool GetAntiAliasing() override { return antiAliasing; }

    TColor penColor = 0;
    int penStyle = 0, penWidth = 1, lineType = 0;
    bool antiAliasing = false;
};

class FakePrint : public TKivoBasePrint {
public:
    std::unique_ptr<TPrintItem> GetPrintItem(int) override { return nullptr; }
    int GetCount() override { return 0; }
};

enum class DesignKind { Label, Entry, Line };

// An element control; its class name is "TFakeElement" (or the one given), and it
// publishes Checked and CheckGroup as check boxes do.
class FakeElement : public TKivoElementControl<QWidget> {
public:
    explicit FakeElement(DesignKind kind = DesignKind::Label, QWidget* parent = nullptr)
        : TKivoElementControl<QWidget>(parent), kind_(kind) {}

    static const TClassInfo& StaticClassType() {
        static const TClassInfo info(
            "TFakeElement", "FakeUnit", &TKivoElementCore::StaticClassType(),
            {
                Published<FakeElement, bool>(
                    "Checked", TypeInfoBoolean(), [](const FakeElement& e) { return e.checked; },
                    [](FakeElement& e, bool v) { e.checked = v; }),
                Published<FakeElement, int>(
                    "CheckGroup", TypeInfoInteger(), [](const FakeElement& e) { return e.checkGroup; },
                    [](FakeElement& e, int v) { e.checkGroup = v; }),
            });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    FakeLabelDesign* Label() { return dynamic_cast<FakeLabelDesign*>(DesignObject()); }
    FakeEntryDesign* Entry() { return dynamic_cast<FakeEntryDesign*>(DesignObject()); }
    FakeLineDesign* Line() { return dynamic_cast<FakeLineDesign*>(DesignObject()); }

    bool checked = false;
    int checkGroup = 0;

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override {
        switch (kind_) {
        case DesignKind::Entry: return std::make_unique<FakeEntryDesign>(this);
        case DesignKind::Line: return std::make_unique<FakeLineDesign>(this);
        case DesignKind::Label: break;
        }
        return std::make_unique<FakeLabelDesign>(this);
    }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<FakePrint>(); }

private:
    DesignKind kind_;
};

// Another class name, for the class-name routines.
class OtherFakeElement : public FakeElement {
public:
    using FakeElement::FakeElement;
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TOtherFakeElement", "FakeUnit", &FakeElement::StaticClassType(), {});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};

// Restores the registry flag and empties both lists around a test.
class RegistryGuard {
public:
    RegistryGuard() { Reset(); }
    ~RegistryGuard() { Reset(); }

private:
    static void Reset() {
        DesignerModeFlag = false;
        DesignElementList().Clear();
        RunElementList().Clear();
    }
};

}  // namespace test_doubles
