#include "elements/kinds/barcode/PBarCodePrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "foundation/encoding/AnsiCodec.h"

std::unique_ptr<TPrintItem> TPBarCodePrintData::GetPrintItem(int index) {
    // The renderer encodes the payload again with the item's settings: it gets the text
    // before encoding, so that no check digit is added twice.
    const QString text = control_->DecoratedText();
    if (control_->BoPrintEmpty() && text.isEmpty()) return nullptr;
    if (index != 0) return nullptr;
    const QByteArray data = AnsiEncode(text);
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikBarcode, data.size());
    if (!item) return nullptr;
    // The barcode turns with the page only when BoBaseRotate is cleared.
    item->SetPlacedRect(ElementPageRect(control_, control_->BoBaseRotate(), 0, 0));
    item->SetBarcodeType(static_cast<int>(control_->CodeType()));
    item->SetBarcodeChecksum(control_->Checksum());
    item->SetBarcodeChecksumMethod(control_->CheckSumMethod() == csmModulo10 ? 1 : 0);
    item->SetHideBarcodeText(control_->BarCodeTextType());
    SetPrintItemData(*item, data);
    return item;
}
