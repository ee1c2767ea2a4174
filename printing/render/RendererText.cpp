#include "printing/render/RendererText.h"

#include <QPainter>

#include <cstdint>
#include <vector>

namespace {

// Places the painter at the cell's top-left corner in reference pixels; Qt draws at
// the baseline, which lies one ascent below.
void EnterCell(QPainter& painter, const TItemTextFont& font, double angleDegrees, int x, int y) {
    painter.translate(x, y);
    if (angleDegrees != 0) painter.rotate(-angleDegrees);
    painter.scale(font.Scale(), font.Scale());
}

void DrawPlain(QPainter& painter, const TItemTextFont& font, double angleDegrees, int x, int y, const QString& line) {
    if (line.isEmpty()) return;
    painter.save();
    EnterCell(painter, font, angleDegrees, x, y);
    font.Draw(painter, line);
    painter.restore();
}

void DrawJustified(QPainter& painter, const TPrintItem& item, const TItemTextFont& font, double angleDegrees, int x,
                   int y, const QString& line) {
    const std::vector<QString> chars = TextCharacters(line);
    const TRect r = item.PlacedRect();
    const bool upright = item.HasHAlign() && (item.Angle() == 900 || item.Angle() == 2700);
    const std::int64_t room = upright ? std::int64_t(r.Bottom) - r.Top : std::int64_t(r.Right) - r.Left;
    std::int64_t free = room - font.TextWidth(line);
    if (free < 0) free = 0;
    const std::int64_t gap = free / static_cast<std::int64_t>(chars.size());
    painter.save();
    EnterCell(painter, font, angleDegrees, x, y);
    std::vector<double> xs;
    xs.reserve(chars.size());
    std::int64_t advance = 0;  // item units from x
    for (const QString& c : chars) {
        xs.push_back(double(advance) / font.Scale());
        advance += font.TextWidth(c) + gap;
    }
    font.DrawAt(painter, line, chars, xs);
    painter.restore();
}

}  // namespace

void DrawTextItemLine(QPainter& painter, const TPrintItem& item, const TItemTextFont& font, double angleDegrees, int x,
                      int y, const QString& line, const QString& highlightWord) {
    switch (item.TextMode()) {
    case 0: {
        const qsizetype p = (item.Highlight() && !highlightWord.isEmpty()) ? line.indexOf(highlightWord) : -1;
        if (p >= 0) {
            const std::int64_t w1 = font.TextWidth(line.left(p));
            const std::int64_t w2 = font.TextWidth(highlightWord);
            const std::int64_t h = font.TextHeight();
            // The box leaves out its right and bottom edge, as a filled rectangle on
            // the page always has.
            painter.fillRect(QRectF(double(x + w1 - 1), double(y - 2), double(w2 + 2), double(h + 4)), Qt::red);
        }
        DrawPlain(painter, font, angleDegrees, x, y, line);
        break;
    }
    case 1:
        if (!line.trimmed().isEmpty() && TextCharacters(line).size() > 1)
            DrawJustified(painter, item, font, angleDegrees, x, y, line);
        else
            DrawPlain(painter, font, angleDegrees, x, y, line);
        break;
    default: break;  // unknown modes draw nothing
    }
}

QStringList WrapTextItem(const QString& text, qint64 limit, const TItemTextFont& font) {
    QStringList lines;
    QString current;
    // Measured in reference pixels, so that lines break alike on every device.
    qint64 width = 0;
    for (const QString& c : TextCharacters(text)) {
        current += c;
        width += font.CharAdvanceRef(c);
        if (width >= limit) {
            width = 0;
            lines << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) lines << current;
    return lines;
}

TItemStatus DrawTextItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset,
                         const TRenderOptions& options) {
    const QString text = GetPrintItemText(item);
    const TRect r = item.PlacedRect();
    const std::int32_t angle = item.Angle();
    const bool turned = item.Rotated() && angle > 0;

    // Position: measured with the item's font, styled only when it is not turned.
    const TItemTextFont plain(item, angle == 0, options.ItemDpi);
    std::int64_t y = r.Top;
    if (item.HasVAlign()) {
        const std::int64_t h = plain.TextHeight();
        switch (item.VAlign()) {
        case 1: y = r.Top; break;
        case 2: y = r.Top + (std::int64_t(r.Bottom) - r.Top - h) / 2; break;
        default: y = r.Bottom - h; break;
        }
    }
    std::int64_t x = r.Left;
    if (item.HasHAlign()) {
        const std::int64_t w = plain.TextWidth(text);
        switch (item.HAlign()) {
        case 2: x = r.Left + (std::int64_t(r.Right) - r.Left - w) / 2; break;
        case 3: x = r.Right - w; break;
        default: x = r.Left; break;
        }
    }

    const int cpl = item.CharsPerLine();
    const int spacing = item.LineSpacing();
    const QString& word = options.HighlightWord;
    auto at = [](std::int64_t v) { return static_cast<int>(v); };  // in range: rectangles are checked

    if (turned) {
        // A turned text always carries its style bits.
        const TItemTextFont font(item, true, options.ItemDpi);
        const double degrees = angle / 10.0;
        const int quarter = angle / 900;
        if (quarter == 1) y = r.Bottom;  // an upright text starts at the bottom edge and runs up
        if (cpl > 0 && quarter == 1) {
            const std::int64_t h = font.TextHeight();
            const QStringList lines = WrapTextItem(text, cpl * font.CharAdvanceRef(QStringLiteral("M")), font);
            for (qsizetype i = 0; i < lines.size(); ++i)
                DrawTextItemLine(painter, item, font, degrees, at(x + xOffset + i * h + spacing + 2), at(y + yOffset),
                                 lines[i], word);
        } else {
            DrawTextItemLine(painter, item, font, degrees, at(x + xOffset), at(y + yOffset), text, word);
        }
        return {};
    }

    if (cpl > 0) {
        const std::int64_t h = plain.TextHeight();
        const QStringList lines = WrapTextItem(text, cpl * plain.CharAdvanceRef(QStringLiteral("M")), plain);
        for (qsizetype i = 0; i < lines.size(); ++i)
            DrawTextItemLine(painter, item, plain, 0, at(x + xOffset), at(y + yOffset + i * h + spacing + 2), lines[i],
                             word);
    } else {
        DrawTextItemLine(painter, item, plain, 0, at(x + xOffset), at(y + yOffset), text, word);
    }
    return {};
}
