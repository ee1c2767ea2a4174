/*
 * Serves small pictures by name, from a resource file if one loads and otherwise from drawing
 * code. KivoImage looks in a cache guarded by a mutex, then tries the resource, then hands the
 * name to Draw, which picks a shape function with its size and colours. The shape functions each
 * paint on a fresh transparent canvas and keep no state, so the cache is the only shared data that
 * changes. KivoPixmap and KivoGlyph go through KivoImage, while SignPicture stands apart and
 * paints anew on each call.
 */
#include "foundation/controls/look/KivoImages.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <map>
#include <mutex>

namespace {

QImage NewCanvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels; without the fill the parts that no shape covers
    // would show noise.
    image.fill(Qt::transparent);
    return image;
}

// A filled triangle pointing in the direction given by (dx, dy).
QImage Arrow(int dx, int dy) {
    QImage image = NewCanvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    const QPointF c(8, 8);
    const QPointF tip = c + QPointF(dx * 5.0, dy * 5.0);
    // Swapping dx and dy gives the direction across the arrow, which holds only for the four axis
    // directions; a diagonal such as (1, 1) would flatten the triangle to a line. For (0, 1) the
    // tip is (8, 13), back is (8, 4) and the base runs from (3, 4) to (13, 4).
    const QPointF side(dy * 5.0, dx * 5.0);
    const QPointF back = c - QPointF(dx * 4.0, dy * 4.0);
    p.drawPolygon(QPolygonF{tip, back + side, back - side});
    return image;
}

QImage Sheet(const QColor& accent, bool cross) {
    QImage image = NewCanvas(16, 16);
    QPainter p(&image);
    p.setPen(QColor(30, 110, 50));
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 12, 14);
    p.setPen(QColor(160, 200, 170));
    // Row lines at y = 5, 8, 11 and 14. The header band painted further down fills y = 2 to 4, so
    // it hides the top of the column line but no row.
    for (int y = 5; y < 15; y += 3) p.drawLine(3, y, 13, y);
    p.drawLine(7, 2, 7, 14);
    p.setRenderHint(QPainter::Antialiasing);
    if (cross) {
        p.setPen(QPen(accent, 2));
        p.drawLine(4, 4, 11, 12);
        p.drawLine(11, 4, 4, 12);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(3, 2, 11, 3);
    }
    return image;
}

QImage Magnifier(int size, const QColor& lens, const QColor& handle) {
    QImage image = NewCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = size * 0.28;
    const QPointF c(size * 0.4, size * 0.4);
    p.setPen(QPen(handle, size / 8.0, Qt::SolidLine, Qt::RoundCap));
    // The factor 0.7 is close to the sine of 45 degrees, so the handle starts at the rim, and the
    // lens painted afterwards covers its inner end. At size 16 the radius is 4.48 and the handle
    // runs from about (9.5, 9.5) to (14.4, 14.4).
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), QPointF(size * 0.9, size * 0.9));
    p.setPen(QPen(handle, size / 12.0));
    p.setBrush(lens);
    p.drawEllipse(c, r, r);
    return image;
}

QImage Funnel(const QColor& fill) {
    QImage image = NewCanvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF{QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8.5), QPointF(9.5, 14.5),
                            QPointF(6.5, 12.5), QPointF(6.5, 8.5)});
    return image;
}

QImage TreeItem(bool open) {
    QImage image = NewCanvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(150, 110, 20));
    p.setBrush(open ? QColor(255, 220, 120) : QColor(240, 190, 70));
    // Half-pixel coordinates centre the one-pixel outline on a pixel row or column, which keeps it
    // sharp with antialiasing on. The tab goes first so that the body covers its lower edge.
    p.drawRect(QRectF(1.5, 3.5, 6, 3));
    p.drawRect(QRectF(1.5, 5.5, 13, 8));
    if (open) {
        p.setBrush(QColor(255, 236, 170));
        p.drawPolygon(QPolygonF{QPointF(3.5, 8.5), QPointF(15.5, 8.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
    }
    return image;
}

// Points and pen width are fractions of size, so the 16 and 24 pixel versions keep the same
// proportions.
QImage Check(int size, const QColor& color) {
    QImage image = NewCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, size / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(size * 0.18, size * 0.52), QPointF(size * 0.42, size * 0.76),
                             QPointF(size * 0.84, size * 0.26)});
    return image;
}

QImage Cross(int size, const QColor& color) {
    QImage image = NewCanvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, size / 7.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(size * 0.22, size * 0.22), QPointF(size * 0.78, size * 0.78));
    p.drawLine(QPointF(size * 0.78, size * 0.22), QPointF(size * 0.22, size * 0.78));
    return image;
}

QImage ExitGlyph() {
    QImage image = NewCanvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(90, 60, 30));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(1.5, 1.5, 8, 13));
    p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(6, 8), QPointF(14, 8));
    p.drawPolyline(QPolygonF{QPointF(11, 5), QPointF(14, 8), QPointF(11, 11)});
    return image;
}

// The picture of the wait window: an hourglass.
QImage Hourglass() {
    QImage image = NewCanvas(105, 105);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 90, 140), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(25, 12, 80, 12);
    p.drawLine(25, 93, 80, 93);
    p.setPen(QPen(QColor(70, 90, 140), 3));
    p.setBrush(QColor(225, 235, 250));
    QPainterPath glass;
    glass.moveTo(30, 14);
    glass.lineTo(75, 14);
    // The outline runs clockwise from the top left. The curves draw it in to a neck from x = 49 to
    // 56 at y = 52, and the last one ends at the starting point. Both sand triangles have their
    // tips at x = 52.5, the middle of that neck.
    glass.cubicTo(75, 40, 56, 46, 56, 52);
    glass.cubicTo(56, 58, 75, 64, 75, 91);
    glass.lineTo(30, 91);
    glass.cubicTo(30, 64, 49, 58, 49, 52);
    glass.cubicTo(49, 46, 30, 40, 30, 14);
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    p.drawPolygon(QPolygonF{QPointF(38, 30), QPointF(67, 30), QPointF(52.5, 48)});
    p.drawPolygon(QPolygonF{QPointF(52.5, 70), QPointF(70, 88), QPointF(35, 88)});
    return image;
}

// Names must match exactly, including case. The null image for any other name is what tells
// KivoImage that there is no such picture.
QImage Draw(const QString& name) {
    if (name == "ArrowDown") return Arrow(0, 1);
    if (name == "ArrowLeft") return Arrow(-1, 0);
    if (name == "ArrowRight") return Arrow(1, 0);
    if (name == "ArrowUp") return Arrow(0, -1);
    if (name == "Excel1") return Sheet(QColor(30, 130, 60), false);
    if (name == "Excel2") return Sheet(QColor(30, 130, 60), true);
    if (name == "Find") return Magnifier(16, QColor(220, 235, 255), QColor(50, 50, 50));
    if (name == "Filter1") return Funnel(QColor(120, 170, 230));
    if (name == "Filter2") return Funnel(QColor(240, 150, 60));
    if (name == "search1") return Magnifier(20, QColor(230, 240, 255), QColor(60, 60, 60));
    if (name == "search2") return Magnifier(20, QColor(200, 225, 255), QColor(20, 80, 170));
    if (name == "search3") return Magnifier(20, QColor(170, 200, 240), QColor(10, 50, 120));
    if (name == "treeitem1") return TreeItem(false);
    if (name == "treeitem2") return TreeItem(true);
    if (name == "ok1") return Check(24, QColor(30, 150, 60));
    if (name == "ok2") return Check(24, QColor(20, 110, 40));
    if (name == "ok1_small") return Check(16, QColor(30, 150, 60));
    if (name == "ok2_small") return Check(16, QColor(20, 110, 40));
    if (name == "del") return Cross(16, QColor(200, 30, 30));
    if (name == "glyph103") return ExitGlyph();
    if (name == "glyph106") return Check(16, QColor(30, 150, 60));
    if (name == "wait") return Hourglass();
    return {};
}

}  // namespace

// Built on the first call and then shared by reference. The list leaves out the two glyph names
// and "wait", which KivoImage can still draw.
const QStringList& SharedImageNames() {
    static const QStringList names{"ArrowDown", "ArrowLeft", "ArrowRight", "ArrowUp",   "Excel1",
                                   "Find",      "Excel2",    "Filter1",    "Filter2",   "search1",
                                   "search2",   "search3",   "treeitem1",  "treeitem2", "ok1",
                                   "ok2",       "ok1_small", "ok2_small",  "del"};
    return names;
}

QImage KivoImage(const QString& name) {
    static std::mutex mutex;
    static std::map<QString, QImage> cache;
    // Held through loading and drawing as well, so two threads asking for the same new name do not
    // both produce it.
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    QImage image;
    const QString resource = ":/images/" + name + ".png";
    if (QFile::exists(resource)) image.load(resource);
    // Also reached when the resource exists but cannot be decoded, since a failed load leaves the
    // image null.
    if (image.isNull()) image = Draw(name);
    // Unknown names are not cached, so they never fill the map, but each request for one repeats
    // the resource check.
    if (image.isNull()) return {};
    cache.emplace(name, image);
    return image;
}

QPixmap KivoPixmap(const QString& name) { return QPixmap::fromImage(KivoImage(name)); }

QImage KivoGlyph(int resourceId) {
    // The number is checked before the lookup, so a resource called glyph104 would not be
    // reachable from here.
    if (resourceId != 103 && resourceId != 106) return {};
    return KivoImage("glyph" + QString::number(resourceId));
}

QImage SignPicture(int side, int margin, int radius, int fontPixels, QRgb colour, const QString& sign) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // fromRgb ignores the alpha byte, so the square is opaque whatever the caller passes there.
    p.setBrush(QColor::fromRgb(colour));
    // The margin is taken off both sides: side 24 with margin 2 leaves 20. It must stay below half
    // of side for anything to remain.
    const int inner = side - 2 * margin;
    p.drawRoundedRect(QRectF(margin, margin, inner, inner), radius, radius);
    QFont font = p.font();
    // A pixel size keeps the sign in proportion to the square whatever the screen's resolution; it
    // must be above zero.
    font.setPixelSize(fontPixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(margin, margin, inner, inner), Qt::AlignCenter, sign);
    return image;
}
