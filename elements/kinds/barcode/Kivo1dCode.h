#pragma once
// The barcode element: a control that is a barcode of the engine and paints it, with
// its property object (PBarCodeDesigned.h) and print adapter (PBarCodePrintData.h).
// TKivo1dCode is the registered class; its class name is the element's node name in
// the template XML.
//
// Text and its start and end strings: the engine keeps the text as set (RawText) and
// puts StarStr and EndStr around it once (DecoratedText); Text is that as encoded, with
// the check digits the label shows. Templates store the decorated text; the value store
// gets Text.
//
// An encoding error is never hidden: painting draws the error message in place of the
// bars, and EncodingStatus() gives it to callers (a print run that checks first).
#include "elements/barcode/KivoBarcode.h"
#include "elements/base/ElementBase.h"

#include <QString>
#include <QWidget>

class QPainter;

// The descriptors of the engine's enumerations.
const TTypeInfo& TypeInfoTKivoBarcodeType();
const TTypeInfo& TypeInfoTKivoCheckSumMethod();

class TPCostomBarCode : public TKivoElementControl<QWidget>, public TKivoBarcode {
public:
    explicit TPCostomBarCode(QWidget* parent = nullptr);
    ~TPCostomBarCode() override;

    // The engine's published properties (after Hint and ShowHint), then the control's:
    // TextStyle, ID, BarCodeTextType, BarCodeSubTextType, BarCodeSubTextMax,
    // BarCodeSubTextMin, BoBaseRotate, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    // The published class name (also the "%s" of the engine's messages).
    QString ClassName() const override { return TPersistent::ClassName(); }

    // ---- IKIVOElment ------------------------------------------------------------------
    // Hides and shows a shown control again, repaints, and subscribes to the linked
    // element when that one joined the page after the link was set.
    void RefreshView() override;

    // ---- Control fields ---------------------------------------------------------------
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }
    // 0: the human-readable line is shown; any other value hides it.
    int BarCodeTextType() const { return barCodeTextType_; }
    void SetBarCodeTextType(int value);
    int BarCodeSubTextType() const { return barCodeSubTextType_; }
    void SetBarCodeSubTextType(int value) { barCodeSubTextType_ = value; }
    int BarCodeSubTextMin() const { return barCodeSubTextMin_; }
    void SetBarCodeSubTextMin(int value) { barCodeSubTextMin_ = value; }
    int BarCodeSubTextMax() const { return barCodeSubTextMax_; }
    void SetBarCodeSubTextMax(int value) { barCodeSubTextMax_ = value; }
    // Handed to the page-rectangle routine as its NoRotate flag (True at creation).
    bool BoBaseRotate() const { return boBaseRotate_; }
    void SetBoBaseRotate(bool value) { boBaseRotate_ = value; }

    // ---- Geometry ---------------------------------------------------------------------
    // The height never falls below 2 x (max(width, 5) div 5).
    static int MinimumHeightFor(int width);
    void SetBounds(int left, int top, int width, int height);

    // ---- Text -------------------------------------------------------------------------
    // "条码类型:" + type name + CR LF + "条码内容:" + the decorated text.
    QString HintText() const;
    void RefreshHint();

    // ---- Link ---------------------------------------------------------------------------
    // The id of the element this barcode follows (kept as given, also while no live
    // element has it).
    QString LinkId() const { return linkId_; }
    // Unsubscribes from the element of the previous id, keeps the new id and subscribes
    // to the element that has it, when there is one that can be followed.
    void SetLinkId(const QString& id);
    // Subscribes to the element of the kept id when it is live (again); idempotent.
    void RefreshLink();
    // The live serial-number element of the kept id; nullptr when there is none.
    QWidget* LinkedElement() const;
    // A new ID that another element already has is refused; the subscription follows a
    // new ID.
    bool SetControlId(const QString& id);

    // ---- Encoding and painting --------------------------------------------------------
    // Designer state: the engine's flag, or the control lives on the designer's page.
    bool IsDesigning() const override;
    // Whether Text can be encoded as it stands, and why not.
    TBarcodeStatus EncodingStatus();
    // Draws what the control shows into rect: the barcode, or the error message when it
    // cannot be encoded. Never throws; returns the outcome.
    TBarcodeStatus PaintTo(QPainter& painter, const QRect& rect);
    // The outcome of the last painting.
    const TBarcodeStatus& LastPaintStatus() const { return lastPaint_; }

protected:
    void TextChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void Unsubscribe(const QString& elementId, const QString& subscriberId) const;
    void Subscribe() const;

    int textStyle_ = 0;
    int barCodeTextType_ = 0;
    int barCodeSubTextType_ = 0;
    int barCodeSubTextMin_ = 0;
    int barCodeSubTextMax_ = 0;
    bool boBaseRotate_ = true;
    QString linkId_;
    TBarcodeStatus lastPaint_;
};

// The registered barcode element class.
class TKivo1dCode final : public TPCostomBarCode {
public:
    using TPCostomBarCode::TPCostomBarCode;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
