#pragma once
// The barcode control of the engine: the barcode element derives from it and the
// renderer's barcode hook makes a temporary one per printed barcode. It holds the
// settings, builds the pattern on every measurement and drawing (nothing is cached here;
// the hook keeps its last encodings) and draws through BarcodeDrawing. It paints
// nothing on its own.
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

    // The text as the label shows and stores it: StarStr + the text set + EndStr, with
    // the encoder's changes (blanks trimmed, leading zeros, check digits). The text as
    // decorated when it cannot be encoded; empty while no text is set.
    QString Text() const;
    // StarStr + the text set + EndStr, before encoding: what the encoder is given.
    QString DecoratedText() const { return starStr_ + raw_ + endStr_; }
    void SetText(const QString& value);  // value without StarStr/EndStr
    // The text as set, without StarStr and EndStr.
    QString RawText() const { return raw_; }
    // A text as DecoratedText gives it (a template's): StarStr and EndStr are taken off
    // once where they stand. Between BeginTextLoad and EndTextLoad a string not given
    // yet is taken off when it is given (or at the end, when it is not), so that a
    // template loads to the same text whichever of its properties comes first.
    void SetDecoratedText(const QString& decorated);
    void BeginTextLoad();
    void EndTextLoad();
    // A text as Text gives it (a value store's): sets the text so that Text gives it
    // back where some text can, taking off the start and end strings and a check digit
    // the encoder adds itself.
    void SetStoredText(const QString& stored);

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
    // The human-readable line (Text without "&FNC1;" markers).
    QString ShownText();
    TBarcodeElementProps ElementProps(char c);
    TKivoBarcodeSettings Settings() const;

    // Draws into rect, with the human-readable line when showText is set; sets
    // DataHeight. Throws EKivoBarcodeError on an encoding error or a bad angle.
    void DrawBarcode(QPainter& painter, const QRect& rect, bool showText);
    TBarcodeStatus TryDrawBarcode(QPainter& painter, const QRect& rect, bool showText);
    // TryDrawBarcode with the pattern already built: enc is what TryBuildPattern gave
    // for the current settings and text.
    TBarcodeStatus TryDrawEncoded(QPainter& painter, const QRect& rect, const TBarcodeEncoding& enc, bool showText);

    // Copies DataHeight, the undecorated text, Modul, Ratio, CodeType, Checksum, Angle,
    // Color, ColorBar and CheckSumMethod (not StarStr, EndStr, Font or BoPrintEmpty).
    void Assign(const TKivoBarcode& source);

protected:
    // Called after every change of Text (also through StarStr/EndStr).
    virtual void TextChanged() {}

private:
    QString Undecorated(QString text) const;
    // Whether raw encodes to exactly text.
    bool EncodesTo(const QString& raw, const QString& text) const;

    QString raw_;
    QString starStr_;
    QString endStr_;
    // Between BeginTextLoad and EndTextLoad: the strings given so far, and whether raw_
    // still holds a string that has not been given yet.
    bool loading_ = false;
    bool starGiven_ = false;
    bool endGiven_ = false;
    bool stripStart_ = false;
    bool stripEnd_ = false;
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
