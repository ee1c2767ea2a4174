#include "elements/text/TextMeasure.h"

#include <QFontMetrics>
#include <QImage>

#include <utility>

namespace {

TTextWidthMeasurer& InstalledMeasurer() {
    static TTextWidthMeasurer measurer;
    return measurer;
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
    // Qt's metrics need a device: measured on the reference the widths are 96-dpi pixels.
    const QFontMetrics metrics(font, &DesignReferenceDevice());
    return metrics.horizontalAdvance(text);
}

int DesignTextHeight(const QFont& font) {
    const QFontMetrics metrics(font, &DesignReferenceDevice());
    return metrics.height();
}

TTextWidthMeasurer SetTextWidthMeasurer(TTextWidthMeasurer measurer) {
    return std::exchange(InstalledMeasurer(), std::move(measurer));
}
