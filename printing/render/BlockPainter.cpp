/*
 * Holds the program's one block painter in a function-local static, constructed on first use.
 */
#include "printing/render/BlockPainter.h"

#include <utility>

namespace {

TBlockPainter& Slot() {
    static TBlockPainter painter;
    return painter;
}

}  // namespace

const TBlockPainter& BlockPainter() { return Slot(); }

TBlockPainter SetBlockPainter(TBlockPainter painter) { return std::exchange(Slot(), std::move(painter)); }
