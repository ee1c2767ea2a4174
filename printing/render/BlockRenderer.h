#pragma once
// Drawing a whole print block: the block is checked as a whole first, so that stored
// bytes that disagree with themselves put nothing at all on the page, then its items
// are drawn by the renderer (Renderer.h). The highlight word travels with the block.
#include "printing/render/BlockPainter.h"
#include "printing/render/Renderer.h"

class QPainter;
class QPaintDevice;
class TPrintBlock;

// Draws the items of the layer of block, each moved by (xOffset, yOffset). An unknown
// layer is refused (TRenderError::BadLayer) before the block is looked at. A missing
// or empty block draws nothing and is no error; a block that disagrees with itself is
// refused whole (TRenderError::BadBlock, item index -1) and nothing is drawn. Text
// items whose Highlight byte is set mark the block's highlight word (the word in
// options only when the block carries none). Item failures are reported as by
// RenderPrintItems.
TRenderStatus RenderPrintBlock(QPainter& painter, const TPrintBlock* block, TPrintLayer layer, int xOffset = 0,
                               int yOffset = 0, const TRenderOptions& options = {});

// The same check without drawing: a refused layer or block, or the items of the layer
// that a render call would refuse.
TRenderStatus CheckPrintBlock(const TPrintBlock* block, TPrintLayer layer = plAll, int xOffset = 0, int yOffset = 0);

// Options for a block whose coordinates are pixels of the painter's device (a block
// scaled for the printer, a preview bitmap at 96 dpi): fonts in points are sized at the
// device's resolution, and a block with any item that cannot be drawn draws nothing.
TRenderOptions DevicePixelRenderOptions(const QPaintDevice& device);

// The renderer as the stored-page print and the preview reach it: RenderPrintBlock with
// DevicePixelRenderOptions of the painter's device. True when the page was drawn: every
// item, or all but pictures whose bytes do not decode (they draw nothing, as ever).
// False for an unknown layer, an idle painter, a refused block or any other item that
// could not be drawn (nothing is drawn then, see RefuseOnError). Every failure is
// written to the error log.
bool RenderBlockOnDevice(QPainter& painter, const TPrintBlock& block, int layer, QPoint offset);
