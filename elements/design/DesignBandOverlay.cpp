/*
 * Draws drag outlines on a widget laid over the container and repaints only their edges.
 * SetOutlines and ClearOutlines maintain the list that paintEvent reads, and both invalidate the
 * old outlines before replacing them, so that the strips left behind are redrawn.
 */
#include "elements/design/DesignBandOverlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

TDesignBandOverlay::TDesignBandOverlay(QWidget* container) : QWidget(container) {
    setObjectName(QString());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // The explicit hide keeps the overlay down when the container is shown later; SetOutlines
    // brings it up.
    hide();
}

void TDesignBandOverlay::SetOutlines(const QList<QRect>& outlines) {
    // The container may have changed size since the last call, so the overlay is fitted to it
    // again first.
    if (parentWidget() && geometry() != parentWidget()->rect()) setGeometry(parentWidget()->rect());
    InvalidateOutlines(outlines_);
    outlines_ = outlines;
    InvalidateOutlines(outlines_);
    if (isHidden()) show();
    raise();
}

void TDesignBandOverlay::ClearOutlines() {
    InvalidateOutlines(outlines_);
    outlines_.clear();
    hide();
}

void TDesignBandOverlay::InvalidateOutlines(const QList<QRect>& outlines) {
    // Only the four one-pixel edges of each outline change.
    for (const QRect& r : outlines) {
        // Only a rectangle empty in both directions is skipped. One empty in a single direction
        // counts as one pixel there, so a band dragged straight sideways still shows as a line.
        if (r.width() <= 0 && r.height() <= 0) continue;
        const int w = std::max(r.width(), 1);
        const int h = std::max(r.height(), 1);
        update(r.x(), r.y(), w, 1);
        update(r.x(), r.y() + h - 1, w, 1);
        update(r.x(), r.y(), 1, h);
        update(r.x() + w - 1, r.y(), 1, h);
    }
}

void TDesignBandOverlay::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // White under black dots reads on every background, as the inverted band did.
    const QPen under(Qt::white, 1, Qt::SolidLine);
    const QPen dots(Qt::black, 1, Qt::DotLine);
    painter.setBrush(Qt::NoBrush);
    for (const QRect& r : outlines_) {
        if (r.width() <= 0 && r.height() <= 0) continue;
        // A one-pixel pen draws a QRect one pixel larger than its size, hence the - 1: a 10 by 5
        // outline is drawn as 9 by 4 and stays within the strips InvalidateOutlines marks.
        const QRect edge(r.x(), r.y(), std::max(r.width(), 1) - 1, std::max(r.height(), 1) - 1);
        painter.setPen(under);
        painter.drawRect(edge);
        painter.setPen(dots);
        painter.drawRect(edge);
    }
}

bool IsDesignBandOverlay(const QObject* object) { return qobject_cast<const TDesignBandOverlay*>(object) != nullptr; }
