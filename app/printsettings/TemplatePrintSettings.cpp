/*
 * Gathers the print settings of the open page and the run into one value, writes that value into
 * the settings XML or the page XML, and converts offsets between text, device pixels and
 * millimetres. The With functions change nothing in place: each takes the current text and returns
 * the new one, which the caller has to keep. Offsets are held to the 16-bit range when read from
 * text and when converted for a device, whereas PrintSettingsOf and the writers pass them on as
 * they are.
 */
#include "app/printsettings/TemplatePrintSettings.h"

#include "app/library/TemplateRunSettings.h"

#include "elements/page/EditPanels.h"
#include "elements/xml/SettingsXml.h"
#include "printing/block/PrintUnits.h"

#include "foundation/encoding/Base64.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

const QString kPageSection = QStringLiteral("TEditPanels");

QString EnumText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

TTemplatePrintSettings PrintSettingsOf(const TEditPanels& page, const TTemplateRunSettings& run) {
    TTemplatePrintSettings s;
    s.RealType = page.RealType;
    s.PrintLeft = page.PrintLeft;
    s.PrintTop = page.PrintTop;
    s.RealWidth = page.RealWidth;
    s.RealHeight = page.RealHeight;
    s.PrintPaperWidth = page.PrintPaperWidth;
    s.PrintPaperHeight = page.PrintPaperHeight;
    s.UserPrintLayout = run.UserPrintLayout;
    s.PrintXCount = run.PrintXCount;
    s.PrintXWidth = run.PrintXWidth;
    s.PrintYCount = run.PrintYCount;
    s.PrintYWidth = run.PrintYWidth;
    s.BoUseDocDefaultPrint = page.BoUseDocDefaultPrint();
    s.DefaultPrinterName = page.DefaultPrinter;
    s.BoRoatePrint = page.BoRoatePrint();
    return s;
}

// The parameter is wider than int so that a large value is compared before it is narrowed: 40000
// becomes 32767.
int ClampPrintOffset(long long value) {
    if (value < kMinPrintOffset) return kMinPrintOffset;
    if (value > kMaxPrintOffset) return kMaxPrintOffset;
    return static_cast<int>(value);
}

int OffsetOfText(const QString& text) {
    bool ok = false;
    // The conversion fails alike for text that is no number and for a number too large for 64
    // bits, so the pattern below tells them apart: "-" with twenty nines gives -32768, while "12a"
    // gives 0.
    const long long value = text.trimmed().toLongLong(&ok);
    if (ok) return ClampPrintOffset(value);
    // More digits than a 64-bit number holds: still only a sign and digits.
    const QString t = text.trimmed();
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    if (digits.match(t).hasMatch()) return t.startsWith(QLatin1Char('-')) ? kMinPrintOffset : kMaxPrintOffset;
    return 0;
}

// "-0" counts as unfinished too, since "-05" may follow. The comparison is exact, so a "-" with a
// space beside it is not partial.
bool IsPartialOffsetText(const QString& text) { return text == QLatin1String("-") || text == QLatin1String("-0"); }

QString SettingFloatText(double value) {
    // NaN and infinity have no usable number text and are stored as 0. In the 'g' format below,
    // values from 1e15 up come out with an exponent.
    if (!std::isfinite(value)) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString WithOffsetKeys(const QString& settings, const TTemplatePrintSettings& s, QObject* owner) {
    QString text = settings;
    // Each call feeds the result of the one before back in, so the keys add up in one text.
    auto set = [&](const char* key, const QString& value) {
        text = SetXmlSetting(text, QLatin1StringView(key), value, false, owner);
    };
    set("PRINTLEFT", QString::number(s.PrintLeft));
    set("PRINTTOP", QString::number(s.PrintTop));
    set("REALTYPE", QString::number(s.RealType));
    set("PRINTPAPERWIDTH", SettingFloatText(s.PrintPaperWidth));
    set("PRINTPAPERHEIGHT", SettingFloatText(s.PrintPaperHeight));
    set("REALWIDTH", SettingFloatText(s.RealWidth));
    set("REALHEIGHT", SettingFloatText(s.RealHeight));
    return text;
}

QString WithLayoutKeys(const QString& settings, const TTemplatePrintSettings& s, QObject* owner) {
    QString text = settings;
    auto set = [&](const char* key, const QString& value) {
        text = SetXmlSetting(text, QLatin1StringView(key), value, false, owner);
    };
    set("BoUserPrintSetting", s.UserPrintLayout ? QStringLiteral("1") : QStringLiteral("0"));
    set("PrintXCount", QString::number(s.PrintXCount));
    set("PrintXWidth", QString::number(s.PrintXWidth));
    set("PrintYCount", QString::number(s.PrintYCount));
    set("PrintYWidth", QString::number(s.PrintYWidth));
    return text;
}

QString WithDefaultPrinterKeys(const QString& pageXml, bool use, const QString& printerName, QObject* owner) {
    QString text = SetXmlSectionValue(pageXml, kPageSection, QStringLiteral("BoUseDocDefaultPrint"), EnumText(use),
                                      QStringLiteral("ENUM"), owner);
    const QString stored = printerName.isEmpty() ? QString() : SafeBase64EncodeText(printerName);
    return SetXmlSectionValue(text, kPageSection, QStringLiteral("Base64DefaultPrint"), stored, QStringLiteral("CHAR"),
                              owner);
}

QString WithRotatePrintKey(const QString& pageXml, bool rotate, QObject* owner) {
    return SetXmlSectionValue(pageXml, kPageSection, QStringLiteral("BoRoatePrint"), EnumText(rotate),
                              QStringLiteral("ENUM"), owner);
}

int TemplatePrinterIndex(const QStringList& installed, const TTemplatePrintSettings& s) {
    if (!s.BoUseDocDefaultPrint || s.DefaultPrinterName.isEmpty()) return -1;
    // indexOf gives -1 for a name that is not installed, so a caller cannot tell that case from a
    // template without its own printer.
    return static_cast<int>(installed.indexOf(s.DefaultPrinterName));
}

TPixelMillimetreFactors PixelMillimetreFactors(const QPaintDevice* dc) {
    TPixelMillimetreFactors f;
    // The helpers count in centimetres: 0.1 is one millimetre going in, and a result times 10 is
    // millimetres coming out. The pixel counts are whole numbers and so lose the fraction: at 300
    // dpi a millimetre is about 11.81 pixels.
    f.PixelsPerMmX = CmToDeviceUnits(dc, AxisHorizontal, 0.1);
    f.PixelsPerMmY = CmToDeviceUnits(dc, AxisVertical, 0.1);
    f.MmPerPixelX = DeviceUnitsToCm(dc, AxisHorizontal, 1) * 10;
    f.MmPerPixelY = DeviceUnitsToCm(dc, AxisVertical, 1) * 10;
    return f;
}

QString PixelMillimetreText(const TPixelMillimetreFactors& f) {
    return QString::asprintf(
        "水平(左右)方向 1毫米=%d像素\r\n垂直(上下)方向 1毫米=%d像素\r\n水平(左右)方向 1像素=%f毫米\r\n垂直(上下)方向 "
        "1像素=%f毫米",
        f.PixelsPerMmX, f.PixelsPerMmY, f.MmPerPixelX, f.MmPerPixelY);
}

int OffsetDevicePixels(const QPaintDevice* dc, int axis, int offset, int realType) {
    if (realType != 1) return ClampPrintOffset(offset);
    // A millimetre offset of 25 goes in as 2.5 cm. Every unit value other than 1 has already been
    // taken as pixels above.
    return ClampPrintOffset(CmToDeviceUnits(dc, axis, offset / 10.0));
}

int OffsetMillimetres(const QPaintDevice* dc, int axis, int offset, int realType) {
    if (realType == 1) return ClampPrintOffset(offset);
    // Truncation goes towards zero: at 300 dpi, 100 pixels are about 8.47 mm and give 8, and -100
    // gives -8. Converting there and back can therefore lose part of an offset.
    return ClampPrintOffset(static_cast<long long>(std::trunc(DeviceUnitsToCm(dc, axis, offset) * 10)));
}
