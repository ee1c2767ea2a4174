#pragma once
// How the stored-page print and the preview reach the renderer: one replaceable
// function that draws a block's items of a layer on a painter, every placed rectangle
// shifted by offset device pixels, and says whether it drew (layer 0: every kind). The
// renderer installs itself here; tests install their own.
#include <QPoint>

#include <functional>

class QPainter;
class TPrintBlock;

using TBlockPainter = std::function<bool(QPainter& painter, const TPrintBlock& block, int layer, QPoint offset)>;

// The installed painter; empty until one is installed.
const TBlockPainter& BlockPainter();
// Installs painter (an empty function removes it) and returns the one it replaces.
TBlockPainter SetBlockPainter(TBlockPainter painter);
