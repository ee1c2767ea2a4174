#pragma once
// The run-time preview of a print run: the pages drawn on bitmaps, one under another in
// a scroll box, each under a grey bar, below a grey note that the paper may differ.
#include "printing/block/PrintPage.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/render/BlockPainter.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class QDialog;
class QWidget;

// The note at the top of the window.
extern const QString PreviewNoteText;

// The window (no caption text, 800 x 600, maximized when asked) holding copies of the
// pages in list order; an empty list shows the note only. Object names: "PreviewNote",
// "PreviewScroll", and per page "PreviewBar" then "PreviewImage".
std::unique_ptr<QDialog> CreatePrintPreviewForm(const QList<QImage>& pages, bool maximized, QWidget* parent = nullptr);
// Shows that window modally (through the modal backend) and releases it; an error is
// written to the error log.
void ShowPrintPreview(const QList<QImage>& pages, bool maximized);

// The bitmap of one preview page: DesignWidthPx x DesignHeightPx, white, the block
// drawn at 0, 0 with every layer after PrepareBlockForView without highlight (the page
// itself is not changed). A null image with status set when the page has no sensible
// size, its block is refused, no renderer is installed or drawing fails.
QImage PreviewPageImage(const TPrintPage& page, TStoredPageStatus* status = nullptr, const TBlockPainter& painter = {});
