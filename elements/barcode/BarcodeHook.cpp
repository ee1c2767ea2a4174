#include "elements/barcode/BarcodeHook.h"

#include "elements/barcode/KivoBarcode.h"

#include <QFont>

TBarcodeStatus DrawBarcodeItem(QPainter& painter, const QRect& target, const QString& text,
                               const TBarcodeItemParams& params) {
    TKivoBarcode barcode;
    barcode.SetCodeTypeByIndex(params.BarcodeType);
    QFont font = barcode.Font();
    if (params.FontSize > 0) font.setPointSize(params.FontSize);
    barcode.SetFont(font);
    barcode.SetChecksum(params.Checksum);
    barcode.SetCheckSumMethod(params.ChecksumMethod == 0 ? csmNone : csmModulo10);
    static const double kAngles[4] = {0, 90, 180, 270};
    const int quarter = params.Angle / 900;
    barcode.SetAngle(quarter >= 0 && quarter <= 3 ? kAngles[quarter] : 0);
    barcode.SetText(text);
    return barcode.TryDrawBarcode(painter, target, !params.HideText);
}
