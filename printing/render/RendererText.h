#pragma once
// Text items (kind 0): placed by the item's alignment inside its rectangle, turned by
// its angle about the top-left corner of the text cell, wrapped by a number of "M"
// widths, drawn plainly (with an optional highlight box) or justified.
#include "printing/render/RendererFonts.h"
#include "printing/render/RendererOptions.h"
#include "printing/render/RendererStatus.h"

#include "elements/printitems/PrintItem.h"

#include <QString>
#include <QStringList>

class QPainter;

// Draws a text item whose rectangle is already known to be in range.
TItemStatus DrawTextItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset,
                         const TRenderOptions& options);

// Draws one line of a text item by its TextMode with the cell's top-left corner at
// (x, y), turned by angleDegrees (counter-clockwise on the page) about that corner.
// 0 plain (the highlight word, when the item asks for it and the line holds it, gets a
// red box behind it); 1 justified over the item's width; any other mode draws nothing.
void DrawTextItemLine(QPainter& painter, const TPrintItem& item, const TItemTextFont& font, double angleDegrees, int x,
                      int y, const QString& line, const QString& highlightWord);

// Breaks text into lines: characters are appended one by one and a line is complete as
// soon as its width in reference pixels reaches limit; the rest is kept (untrimmed)
// when it is not blank.
QStringList WrapTextItem(const QString& text, qint64 limit, const TItemTextFont& font);
