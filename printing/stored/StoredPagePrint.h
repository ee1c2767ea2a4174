#pragma once
// Printing a page of the print history again, on any printer, at its recorded offsets
// and (with the automatic paper setting) on its recorded paper.
#include "printing/block/PrintPage.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/printers/PrintTarget.h"
#include "printing/render/BlockPainter.h"

#include <QString>

#include <memory>

class QPaintDevice;

// The print engine's automatic paper setting: a reprinted page gets its recorded paper
// size. False until the settings are loaded.
extern bool AutoPaperFeed;

struct TStoredPageOptions {
    // The renderer; an empty function takes the installed BlockPainter().
    TBlockPainter Painter;
    qsizetype Limit = MaxStoredPageSize;
};

// Decodes the row's text into page (replacing what it held; empty when the text is
// refused) and prints it as one document titled title: on the recorded paper when
// AutoPaperFeed is on and the head has one, scaled by the head's scales times the
// dots-per-inch ratio of refCanvas (nullptr: the 96-dpi design reference) to the
// printer, at the head's millimetre offsets (none for an older head). It draws as the
// first print did: the block's items in their order in one pass (texts and barcodes
// are last in a stored block), without the background picture item.
//
// True only when the printer took the document. A text that does not decode to a
// sound page, a missing renderer or a printer that starts no document start no job; a
// drawing failure abandons the document. status says why.
bool PrintStoredPage(bool isGZip, const QString& data, const QString& title, TPrintTarget& printer,
                     const QPaintDevice* refCanvas, std::unique_ptr<TPrintPage>& page,
                     TStoredPageStatus* status = nullptr, const TStoredPageOptions& options = {});
