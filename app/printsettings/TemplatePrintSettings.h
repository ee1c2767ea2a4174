#pragma once
// The open template's print settings as the offset bar stores them and the print run
// uses them: the offsets and their unit, paper and real size, the layout of several
// copies on one sheet, the template's default printer and rotated printing. Also the
// keys they are stored under (settings XML and the page node of the page XML), the
// reading of the offset edits' text, and the pixel/millimetre conversion on a device.
// Widget-free.
#include <QString>
#include <QStringList>

class QObject;
class QPaintDevice;
class TEditPanels;
struct TTemplateRunSettings;

// The stored pixel and millimetre offsets are 16-bit fields of the print-history head.
inline constexpr int kMinPrintOffset = -32768;
inline constexpr int kMaxPrintOffset = 32767;

struct TTemplatePrintSettings {
    int RealType = 0;  // 1 millimetres, 0 pixels
    int PrintLeft = 0;
    int PrintTop = 0;
    int RealWidth = 0;  // mm
    int RealHeight = 0;
    double PrintPaperWidth = 0;  // mm
    double PrintPaperHeight = 0;
    bool UserPrintLayout = false;
    int PrintXCount = 1;
    int PrintXWidth = 10;  // mm
    int PrintYCount = 1;
    int PrintYWidth = 10;
    bool BoUseDocDefaultPrint = false;
    QString DefaultPrinterName;
    bool BoRoatePrint = false;
    bool operator==(const TTemplatePrintSettings&) const = default;
};

// The settings of the open page with the main window's layout fields.
TTemplatePrintSettings PrintSettingsOf(const TEditPanels& page, const TTemplateRunSettings& run);

// ---- the offset edits --------------------------------------------------------------

int ClampPrintOffset(long long value);
// The value of an offset edit's text: a decimal integer (sign allowed, spaces around),
// held to the 16-bit range; 0 for text that is no number (empty, a lone "-").
int OffsetOfText(const QString& text);
// A sign typed alone: the number is still being written and is not saved yet.
bool IsPartialOffsetText(const QString& text);

// ---- storing ---------------------------------------------------------------------------

// A floating-point settings value: up to 15 significant digits, "." as the decimal point.
QString SettingFloatText(double value);
// The settings text with PRINTLEFT, PRINTTOP, REALTYPE, PRINTPAPERWIDTH,
// PRINTPAPERHEIGHT, REALWIDTH and REALHEIGHT of s.
QString WithOffsetKeys(const QString& settings, const TTemplatePrintSettings& s, QObject* owner);
// The settings text with BoUserPrintSetting ("1"/"0"), PrintXCount, PrintXWidth,
// PrintYCount and PrintYWidth of s.
QString WithLayoutKeys(const QString& settings, const TTemplatePrintSettings& s, QObject* owner);
// The page text with the page node's BoUseDocDefaultPrint (ENUM) and Base64DefaultPrint
// (CHAR, the name in the "_" variant of Base64; empty without a name).
QString WithDefaultPrinterKeys(const QString& pageXml, bool use, const QString& printerName, QObject* owner);
// The page text with the page node's BoRoatePrint (ENUM).
QString WithRotatePrintKey(const QString& pageXml, bool rotate, QObject* owner);

// ---- the template's default printer -----------------------------------------------

// The position of the template's printer among the installed names (exact match); -1
// when the template does not use a printer of its own or that printer is not installed.
int TemplatePrinterIndex(const QStringList& installed, const TTemplatePrintSettings& s);

// ---- pixels and millimetres on a device ----------------------------------------------

struct TPixelMillimetreFactors {
    int PixelsPerMmX = 0;
    int PixelsPerMmY = 0;
    double MmPerPixelX = 0;
    double MmPerPixelY = 0;
};
TPixelMillimetreFactors PixelMillimetreFactors(const QPaintDevice* dc);
// The conversion box's text.
QString PixelMillimetreText(const TPixelMillimetreFactors& f);

// An offset of the template in the device's pixels along axis (AxisHorizontal or
// AxisVertical): pixel offsets as they are, millimetre offsets at the device's
// resolution; held to the 16-bit range.
int OffsetDevicePixels(const QPaintDevice* dc, int axis, int offset, int realType);
// The same offset in whole millimetres: pixel offsets converted and truncated.
int OffsetMillimetres(const QPaintDevice* dc, int axis, int offset, int realType);
