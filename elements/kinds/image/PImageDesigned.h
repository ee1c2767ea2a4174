#pragma once
// The property object of the image element: what the inspector edits and the template
// XML stores, and the element's design faces.
//
// Published, in this order: Top, Left, Height, Width, ImageData, ControlName, ControlId,
// PAutoSize, FontExtStyle, BoPrintImage, BoPrintLoadFromFile.
//
// Values a template cannot mean (negative sizes, positions or sizes beyond 32767,
// rotations outside one turn, over-long names, a blank ID, picture data that is no
// readable JPEG) are refused: the property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QString>

class TPCostomImage;

class TPImageDesigned : public TKivoBaseDesigned,
                        public IKivoImageDesign,
                        public IKIVODataBind,
                        public IKIVOFontDesign,
                        public IKIVODesign {
public:
    explicit TPImageDesigned(TPCostomImage* control) : control_(control) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomImage* Control() const { return control_; }

    // ---- Published properties -------------------------------------------------------------
    int Top() const;
    void SetTop(int value);
    int Left() const;
    void SetLeft(int value);
    int Height() const;
    void SetHeight(int value);
    int Width() const;
    void SetWidth(int value);
    // The picture as Base64 JPEG text; empty without a picture.
    QString ImageData() const;
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    // The picture is stretched to the element's bounds.
    bool PAutoSize() const;
    void SetPAutoSize(bool value);

    // ---- IKivoImageDesign -----------------------------------------------------------------
    void SetImageData(const QString& base64Jpeg) override;
    void LoadImageFile(const QString& fileName) override;

    // ---- IKIVODataBind --------------------------------------------------------------------
    int GetBindKind() override { return bindKind_; }
    void SetBindKind(int kind) override { bindKind_ = kind; }
    QString GetBindSource() override { return bindSource_; }
    void SetBindSource(const QString& source) override { bindSource_ = source; }
    QString GetBindTable() override { return bindTable_; }
    void SetBindTable(const QString& table) override { bindTable_ = table; }
    QString GetBindCaption() override { return {}; }
    void SetBindField(const QString& field) override { bindField_ = field; }
    QString GetBindField() override { return bindField_; }
    QString GetBindValue() override { return bindValue_; }
    // The value names the picture file of the row (TPCostomImage::LoadBoundPicture);
    // it is kept as the bound value.
    void SetBindValue(const QString& value) override;

    // ---- IKIVOFontDesign ------------------------------------------------------------------
    int CanRotate() override { return 1; }
    int GetFontExtStyle() override { return fontExtStyle_; }
    void SetFontExtStyle(int tenths) override;

    // ---- IKIVODesign ----------------------------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "图片显示控件" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }

private:
    TPCostomImage* control_;
    int fontExtStyle_ = 0;
    int bindKind_ = 0;
    QString bindSource_;
    QString bindField_;
    QString bindValue_;
    QString bindTable_;
};
