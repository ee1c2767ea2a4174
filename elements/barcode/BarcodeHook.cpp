#include "elements/barcode/BarcodeHook.h"

#include "elements/barcode/KivoBarcode.h"

#include <QFont>

#include <array>

namespace {

// The engine as an item's fields set it up.
void Configure(TKivoBarcode& barcode, const QString& text, const TBarcodeItemParams& params) {
    barcode.SetCodeTypeByIndex(params.BarcodeType);
    barcode.SetChecksum(params.Checksum);
    barcode.SetCheckSumMethod(params.ChecksumMethod == 0 ? csmNone : csmModulo10);
    barcode.SetText(text);
    // The ratio the encoder is given is the one clamped for the type.
    barcode.UpdateModules();
}

bool SameSettings(const TKivoBarcodeSettings& a, const TKivoBarcodeSettings& b) {
    return a.CodeType == b.CodeType && a.Modul == b.Modul && a.Ratio == b.Ratio && a.Checksum == b.Checksum &&
           a.CheckSumMethod == b.CheckSumMethod && a.Designing == b.Designing;
}

// The last encodings of this thread, by everything the encoder reads: a page is checked
// before it is printed and then drawn, and each time its barcodes would be encoded
// again from the same fields.
struct CachedEncoding {
    bool Used = false;
    TKivoBarcodeSettings Settings;
    QString Text;  // decorated, as the encoder gets it
    QString ClassName;
    TBarcodeStatus Status;
    TBarcodeEncoding Encoding;
};

constexpr std::size_t kCachedEncodings = 16;

TBarcodeStatus Encode(const TKivoBarcode& barcode, TBarcodeEncoding& out) {
    thread_local std::array<CachedEncoding, kCachedEncodings> cache;
    thread_local std::size_t next = 0;
    const TKivoBarcodeSettings settings = barcode.Settings();
    const QString text = barcode.DecoratedText();
    const QString className = barcode.ClassName();
    for (const CachedEncoding& e : cache) {
        if (e.Used && e.Text == text && SameSettings(e.Settings, settings) && e.ClassName == className) {
            out = e.Encoding;
            return e.Status;
        }
    }
    CachedEncoding& slot = cache[next];
    next = (next + 1) % kCachedEncodings;
    slot.Used = true;
    slot.Settings = settings;
    slot.Text = text;
    slot.ClassName = className;
    slot.Status = EncodeBarcode(text, settings, slot.Encoding, className);
    out = slot.Encoding;
    return slot.Status;
}

}  // namespace

TBarcodeStatus EncodeBarcodeItem(const QString& text, const TBarcodeItemParams& params, TBarcodeEncoding& out) {
    TKivoBarcode barcode;
    Configure(barcode, text, params);
    return Encode(barcode, out);
}

TBarcodeStatus DrawBarcodeItem(QPainter& painter, const QRect& target, const QString& text,
                               const TBarcodeItemParams& params) {
    // An empty or off-canvas rectangle draws nothing and encodes nothing.
    if (target.width() <= 0 || target.height() <= 0 || int64_t(target.left()) + target.width() <= 0 ||
        int64_t(target.top()) + target.height() <= 0)
        return {};
    TKivoBarcode barcode;
    Configure(barcode, text, params);
    QFont font = barcode.Font();
    if (params.FontSize > 0) font.setPointSize(params.FontSize);
    barcode.SetFont(font);
    static const double kAngles[4] = {0, 90, 180, 270};
    const int quarter = params.Angle / 900;
    barcode.SetAngle(quarter >= 0 && quarter <= 3 ? kAngles[quarter] : 0);
    TBarcodeEncoding enc;
    const TBarcodeStatus status = Encode(barcode, enc);
    if (!status.Ok()) return status;
    return barcode.TryDrawEncoded(painter, target, enc, !params.HideText);
}
