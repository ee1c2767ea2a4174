// The barcode encoder over arbitrary settings and texts: never a crash or an
// out-of-bounds read; a success gives a pattern in the alphabet whose width matches,
// a failure a message and no pattern; the encoded text encodes to the same symbol
// again. Some inputs are also drawn without text.
//
// Input: type byte, flag byte, Modul byte, Ratio byte, then the text as UTF-8.
#include "elements/barcode/BarcodeDrawing.h"
#include "elements/barcode/BarcodeEncoder.h"

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    TKivoBarcodeSettings s;
    s.CodeType = static_cast<TKivoBarcodeType>(int(data[0] % 25) - 1);  // -1 and 23 included
    s.Checksum = data[1] & 1;
    s.CheckSumMethod = (data[1] & 2) ? csmNone : csmModulo10;
    s.Designing = data[1] & 4;
    s.Modul = int(int8_t(data[2])) * 4;
    s.Ratio = (int(data[3]) - 64) / 16.0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));

    TBarcodeEncoding enc;
    const TBarcodeStatus st = EncodeBarcode(text, s, enc);
    for (int m : enc.Modules.M)
        if (m < 1 || m > 255) std::abort();
    if (!st.Ok()) {
        if (st.Message.isEmpty() || !enc.Pattern.empty()) std::abort();
        return 0;
    }
    if (enc.Pattern.empty()) std::abort();
    for (char c : enc.Pattern)
        if (!((c >= '0' && c <= '3') || (c >= '5' && c <= '8') || (c >= 'A' && c <= 'D'))) std::abort();
    if (enc.DataWidth != PatternWidth(enc.Pattern, enc.Modules)) std::abort();
    // The encoded text is what the value store keeps and hands back: encoded again it
    // gives the same symbol and itself, or, where Checksum appends a digit at every
    // encoding, the text less that digit does.
    TBarcodeEncoding again;
    bool fixed = EncodeBarcode(enc.Text, s, again).Ok() && again.Text == enc.Text && again.Pattern == enc.Pattern;
    if (!fixed && !enc.Text.isEmpty())
        fixed =
            EncodeBarcode(enc.Text.chopped(1), s, again).Ok() && again.Text == enc.Text && again.Pattern == enc.Pattern;
    if (!fixed) std::abort();

    if (data[1] & 8) {
        QImage img(48, 24, QImage::Format_RGB32);
        QPainter p(&img);
        TBarcodeLook look;
        look.CodeType = s.CodeType;
        look.Angle = (data[1] >> 4) * 45.0 - 90.0;
        PaintBarcode(p, QRect(-(data[1] >> 6), 0, 48, 24 - (data[1] >> 5)), enc, look, false);
    }
    return 0;
}
