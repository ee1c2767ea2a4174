#pragma once
// What the print-history browser shows of one stored page: the page drawn on a bitmap
// of its paper size at the 96-dpi design scale, and the status texts with its offsets
// and paper; or, for a row the decoder refuses, why it cannot be shown.
#include "printing/block/PrintPage.h"
#include "printing/render/BlockPainter.h"

#include <QImage>
#include <QSize>
#include <QString>

// Neither side of the picture grows beyond this.
inline constexpr int MaxHistoryPictureSide = 2048;
// The scroll area's grey (clGray) the picture is filled with before drawing.
inline constexpr QRgb HistoryPictureBackground = 0xFF808080;

struct THistoryPageView {
    bool Shown = false;  // false: the row cannot be displayed (Error says why)
    QImage Picture;
    QString OffsetText;  // status panel 1; empty for an older head
    QString PaperText;   // status panel 2; empty for an older head
    QString Error;
};

// The picture's size: the paper in pixels at 96 dpi (rounded, each side at most 2048).
// A page without a paper size (an older head, or a paper of no width or height) takes
// the extent of its items instead.
QSize HistoryPictureSize(const TPrintPage& page);

// Draws the page (a copy prepared for viewing, no highlight) with painter (empty: the
// installed one). Not shown when the block is refused, no renderer is installed or
// drawing fails.
THistoryPageView ViewHistoryPage(const TPrintPage& page, const TBlockPainter& painter = {});

// The view of a stored row: decoded within the stored-page limits first.
THistoryPageView ViewStoredHistoryPage(bool isGZip, const QString& data, const TBlockPainter& painter = {});

// "  打印水平偏移%f毫米 垂直偏移%f毫米" and "  纸张水平宽度%f毫米 纸张垂直高度%f毫米", two decimals.
QString HistoryOffsetText(double xMm, double yMm);
QString HistoryPaperText(double widthMm, double heightMm);
