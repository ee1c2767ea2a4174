#pragma once
// The barcode control of the engine: the barcode element derives from it and the
// renderer's barcode hook makes a temporary one per printed barcode. It holds the
// settings, builds the pattern on every measurement and drawing (nothing is cached) and
// draws through BarcodeDrawing. It paints nothing on its own.
#include "elements/barcode/BarcodeDrawing.h"
#include "elements/barcode/BarcodeEncoder.h"
#include "elements/barcode/BarcodeStatus.h"
#include "elements/barcode/KivoBarcodeTypes.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>
#include <string>

class QPainter;

enum class TBarcodeElementKind { Space, Bar, ShortBar };

struct TBarcodeElementProps {
    int Width = 0;
    TBarcodeElementKind Kind = TBarcodeElementKind::Space;
};

class TKivoBarcode {
public:
    TKivoBarcode();
    virtual ~TKivoBarcode();
    TKivoBarcode(const TKivoBarcode&) = delete;
    TKivoBarcode& operator=(const TKivoBarcode&) = delete;

    // The stored text: StarStr + the text set + EndStr. The start and end strings are
    // applied once: changing them replaces the old ones around the same undecorated text.
    QString Text() const;
    void SetText(const QString& value);  // value without StarStr/EndStr
    // The text as set, without StarStr and EndStr.
    QString RawText() const { return raw_; }
    // A stored text read back from a template, which holds the start and end strings
    // already: the next SetStarStr/SetEndStr strips them from it once instead of adding
    // them again, so that saving, loading and saving again gives the same text.
    void SetLoadedText(const QString& decorated);

    QString StarStr() const { return starStr_; }
    void SetStarStr(const QString& value);
    QString EndStr() const { return endStr_; }
    void SetEndStr(const QString& value);

    int Modul() const { return modul_; }
    void SetModul(int value) { modul_ = value; }
    double Ratio() const { return ratio_; }
    void SetRatio(double value) { ratio_ = value; }
    TKivoBarcodeType CodeType() const { return codeType_; }
    void SetCodeType(TKivoBarcodeType value) { codeType_ = value; }
    // CodeType := the type of ordinal i for 0 <= i <= 22; other values change nothing.
    void SetCodeTypeByIndex(int index);
    bool Checksum() const { return checksum_; }
    void SetChecksum(bool value) { checksum_ = value; }
    TKivoCheckSumMethod CheckSumMethod() const { return checkSumMethod_; }
    void SetCheckSumMethod(TKivoCheckSumMethod value) { checkSumMethod_ = value; }
    double Angle() const { return angle_; }
    void SetAngle(double value) { angle_ = value; }
    int DataHeight() const { return dataHeight_; }
    void SetDataHeight(int value) { dataHeight_ = value; }
    int32_t Color() const { return color_; }
    void SetColor(int32_t value) { color_ = value; }
    int32_t ColorBar() const { return colorBar_; }
    void SetColorBar(int32_t value) { colorBar_ = value; }
    // Only the size (and the colour) of the font reach the drawing; it draws with Arial.
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& value) { font_ = value; }
    int32_t FontColor() const { return fontColor_; }
    void SetFontColor(int32_t value) { fontColor_ = value; }
    bool BoPrintEmpty() const { return boPrintEmpty_; }
    void SetBoPrintEmpty(bool value) { boPrintEmpty_ = value; }

    // Designer state: a non-digit in a digits-only type then gives "条码必须是数字".
    virtual bool IsDesigning() const { return designing_; }
    void SetDesigning(bool value) { designing_ = value; }
    // The "%s" of the error messages.
    virtual QString ClassName() const { return QStringLiteral("TKivoBarcode"); }

    // Clamps Ratio for the symbology (the property changes) and returns the widths.
    TBarcodeModules UpdateModules();
    // Encodes Text. Throws EKivoBarcodeError when it cannot be encoded.
    TBarcodeEncoding BuildPattern();
    // Non-throwing form of BuildPattern.
    TBarcodeStatus TryBuildPattern(TBarcodeEncoding& out);
    // Sum of the element widths of the pattern. Throws like BuildPattern.
    int DataWidth();
    // The human-readable line (Text with leading zeros and check digits the encoder adds).
    QString ShownText();
    TBarcodeElementProps ElementProps(char c);
    TKivoBarcodeSettings Settings() const;

    // Draws into rect, with the human-readable line when showText is set; sets
    // DataHeight. Throws EKivoBarcodeError on an encoding error or a bad angle.
    void DrawBarcode(QPainter& painter, const QRect& rect, bool showText);
    TBarcodeStatus TryDrawBarcode(QPainter& painter, const QRect& rect, bool showText);

    // Copies DataHeight, the undecorated text, Modul, Ratio, CodeType, Checksum, Angle,
    // Color, ColorBar and CheckSumMethod (not StarStr, EndStr, Font or BoPrintEmpty).
    void Assign(const TKivoBarcode& source);

protected:
    // Called after every change of Text (also through StarStr/EndStr).
    virtual void TextChanged() {}

private:
    QString raw_;
    QString starStr_;
    QString endStr_;
    bool stripStart_ = false;  // raw_ came from a stored text and still holds StarStr
    bool stripEnd_ = false;    // ... and EndStr
    int modul_ = 1;
    double ratio_ = 2.0;
    TKivoBarcodeType codeType_ = bcCodeEAN13;
    bool checksum_ = false;
    TKivoCheckSumMethod checkSumMethod_ = csmModulo10;
    double angle_ = 0;
    int dataHeight_ = 0;
    int32_t color_ = 0x00FFFFFF;
    int32_t colorBar_ = 0;
    int32_t fontColor_ = 0;
    QFont font_;
    bool boPrintEmpty_ = false;
    bool designing_ = false;
};
