#pragma once
// Printing the page a history row shows on the default printer: the whole block, all
// layers, placed at the program-wide print offset rather than the page's own.
#include "printing/block/PrintPage.h"
#include "printing/printers/PrintTarget.h"
#include "printing/render/BlockPainter.h"

#include <QPoint>
#include <QString>

class QPaintDevice;

// The global print offset in device pixels of device: (0, 0) while it is off;
// millimetres converted along each axis when its unit is 1, else taken as pixels.
QPoint GlobalPrintOffset(const QPaintDevice* device);

// Draws a copy of page's block as one document titled title, at GlobalPrintOffset of
// the printer's canvas, scaled from the 96-dpi design reference to the printer by the
// head's scales (as the stored-page print scales), on the printer's own paper. painter
// empty: the installed renderer. False, with the reason in error, when no renderer is
// installed, no document starts, drawing fails (the document is dropped) or the
// printer does not take the document.
bool PrintHistoryPageAtGlobalOffset(const TPrintPage& page, const QString& title, TPrintTarget& printer, QString* error,
                                    const TBlockPainter& painter = {});
