#pragma once
// What a render call reports: the items it refused or could not draw, with the reason.
// Drawing goes on behind a refused item; a caller that must not print a partial page
// checks the items first (CheckPrintItems) or asks the renderer to refuse the whole
// call (TRenderOptions::RefuseOnError).
#include "elements/barcode/BarcodeStatus.h"

#include <QString>

#include <cstdint>
#include <vector>

enum class TRenderError {
    None,
    NoPainter,    // the painter is not active on a device
    BadLayer,     // the layer is none of TPrintLayer's: nothing is drawn
    BadBlock,     // the print block disagrees with itself: nothing of it is drawn
    BadItem,      // sizes, record or field values that cannot be drawn
    BadPicture,   // a picture payload that is not a decodable JPEG
    Barcode,      // the barcode engine could not encode the data
    Unsupported,  // an item the renderer cannot draw from stored bytes
    DrawFailed,   // a drawer or provider failed while drawing
};

// Outcome of one item (also what a hook slot returns).
struct TItemStatus {
    TRenderError Error = TRenderError::None;
    QString Message;
    TBarcodeError BarcodeError = TBarcodeError::None;  // with TRenderError::Barcode

    bool Ok() const { return Error == TRenderError::None; }
    static TItemStatus Fail(TRenderError error, const QString& message) {
        return {error, message, TBarcodeError::None};
    }
    static TItemStatus FromBarcode(const TBarcodeStatus& status);
};

struct TRenderIssue {
    int ItemIndex = -1;      // position in the item sequence; -1 for the call itself
    std::int32_t Kind = -1;  // the item's kind, -1 when it could not be read
    TItemStatus Status;
};

struct TRenderStatus {
    int ItemsDrawn = 0;  // items handed to their drawer without an error
    std::vector<TRenderIssue> Issues;

    bool Ok() const { return Issues.empty(); }
    bool HasError(TRenderError error) const;
    // The first issue of that kind; nullptr when there is none.
    const TRenderIssue* FirstIssue(TRenderError error) const;
    // One line per issue ("item 3 (kind 3): ..."); empty when Ok.
    QString ErrorText() const;
    void Add(int index, std::int32_t kind, const TItemStatus& status) { Issues.push_back({index, kind, status}); }
    // A call refused as a whole (item index -1): nothing of it is drawn.
    static TRenderStatus Refused(TRenderError error, const QString& message);
};
