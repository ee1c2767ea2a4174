/*
 * Measures text in whole design pixels, independent of the screen. A width is the sum of
 * per-character advances, taken from a table that caches metrics and advances for each font;
 * heights use the same cached metrics. An installed measurer replaces the width calculation
 * entirely, and an installed resolver may substitute the font before its metrics are made.
 */
#include "elements/text/TextMeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

TTextWidthMeasurer& InstalledMeasurer() {
    static TTextWidthMeasurer measurer;
    return measurer;
}

TDesignFontResolver& InstalledResolver() {
    static TDesignFontResolver resolver;
    return resolver;
}

// The font at the reference as the renderer sets it up: the em in whole pixels at 96
// dpi (Windows rounds halves away from zero), no kerning, no hinting, no shaping.
QFont ReferenceFont(const QFont& font) {
    QFont f = InstalledResolver() ? InstalledResolver()(font) : font;
    // pixelSize() is -1 for a font set in points. Its size is then computed from the requested
    // font, not the resolved one: 10 points make 13.33, hence 13 pixels. Without any size, 9
    // points are assumed.
    if (font.pixelSize() <= 0) {
        const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
        f.setPixelSize(std::max(1, static_cast<int>(std::round(points * DesignDpi / 72.0))));
    }
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return f;
}

struct TFontAdvances {
    explicit TFontAdvances(const QFont& font) : Metrics(ReferenceFont(font)) {}
    QFontMetricsF Metrics;
    QHash<char32_t, int> Advances;

    int Advance(char32_t c, QStringView character) {
        auto it = Advances.constFind(c);
        if (it != Advances.constEnd()) return *it;
        // Each character is rounded before summing, so three advances of 5.4 make 15 and not 16.
        const int advance = static_cast<int>(std::nearbyint(Metrics.horizontalAdvance(character.toString())));
        Advances.insert(c, advance);
        return advance;
    }
};

// Fonts met so far; a page uses a handful, so the table is simply dropped when it grows.
QHash<QString, std::shared_ptr<TFontAdvances>>& FontTable() {
    static QHash<QString, std::shared_ptr<TFontAdvances>> table;
    return table;
}

TFontAdvances& AdvancesOf(const QFont& font) {
    auto& table = FontTable();
    // The key is that of the requested font, before the resolver is applied.
    const QString key = font.key();
    auto it = table.constFind(key);
    if (it != table.constEnd()) return **it;
    // Clearing destroys the entries, so a reference returned earlier must not be kept across
    // another call.
    if (table.size() >= 256) table.clear();
    auto entry = std::make_shared<TFontAdvances>(font);
    table.insert(key, entry);
    return *entry;
}

}  // namespace

const QPaintDevice& DesignReferenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 96 dpi as dots per metre; the device reports it back rounded to 96.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

int DesignTextWidth(const QFont& font, const QString& text) {
    if (const TTextWidthMeasurer& measurer = InstalledMeasurer()) return measurer(font, text);
    if (text.isEmpty()) return 0;
    TFontAdvances& advances = AdvancesOf(font);
    qint64 width = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // An unpaired surrogate is measured as a character of its own.
        const bool pair = text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        width += advances.Advance(c, QStringView(text).mid(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return static_cast<int>(std::clamp<qint64>(width, 0, 1 << 30));
}

int DesignTextHeight(const QFont& font) {
    const QFontMetricsF& metrics = AdvancesOf(font).Metrics;
    // Rounded once after adding: 10.4 and 2.4 give 13, not 12. Leading is not included.
    return static_cast<int>(std::nearbyint(metrics.ascent() + metrics.descent()));
}

TTextWidthMeasurer SetTextWidthMeasurer(TTextWidthMeasurer measurer) {
    // Returns the previous measurer so that the caller can put it back.
    return std::exchange(InstalledMeasurer(), std::move(measurer));
}

void SetDesignFontResolver(TDesignFontResolver resolver) {
    InstalledResolver() = std::move(resolver);
    // Cached metrics came from the previous resolver and would otherwise stay in use under the
    // same keys.
    FontTable().clear();
}
