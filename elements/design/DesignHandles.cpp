/*
 * Builds the frame around one control and finds the grip under a point. The frame creates four
 * edge widgets as children of the container and holds them through QPointer; UpdateHandles then
 * places, shows and raises them. Each edge reads the handle width and the resizeable flag back
 * from its frame when it paints. Painting and hit-testing both use GripRects, so a drawn grip and
 * its sensitive area stay the same.
 */
#include "elements/design/DesignHandles.h"

#include "elements/design/DesignUtils.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

#include <algorithm>

TJvDesignHandle::TJvDesignHandle(QWidget* container, const TJvDesignHandles& frame)
    : QWidget(container), frame_(&frame) {
    setFocusPolicy(Qt::NoFocus);
    // The hatch covers every pixel: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // An explicit hide keeps the edge down even when the container is shown later; UpdateHandles
    // brings it up.
    hide();
}

QList<QRect> TJvDesignHandle::GripRects() const {
    const int a = frame_->HandleWidth();
    const int w = width();
    const int h = height();
    // The middle grip is the difference of two halves: with w = 101 and a = 8 it runs from 46 to
    // 54, 8 pixels wide.
    if (w > h) return {QRect(0, 0, a, a), QRect((w - a) / 2, 0, (w + a) / 2 - (w - a) / 2, a), QRect(w - a, 0, a, a)};
    return {QRect(0, (h - a) / 2, a, (h + a) / 2 - (h - a) / 2)};
}

void TJvDesignHandle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DesignPaintHatch(painter, rect(), palette().color(QPalette::Button));
    if (!frame_->Resizeable()) return;
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom lines just outside the rectangle, hence the cut
    // by one pixel.
    for (const QRect& grip : GripRects()) painter.drawRect(grip.adjusted(0, 0, -1, -1));
}

TJvDesignHandles::TJvDesignHandles(QWidget* container, QWidget* control, int handleWidth)
    : container_(container), control_(control), handleWidth_(handleWidth) {
    for (auto& edge : edges_) edge = new TJvDesignHandle(container, *this);
}

// If the container went first it deleted its child edges; the QPointers are then null and delete
// does nothing.
TJvDesignHandles::~TJvDesignHandles() {
    // Also when a window is the receiver of the press being handled: the surface takes
    // that press, so Qt delivers it no further.
    for (auto& edge : edges_) delete edge.data();
}

void TJvDesignHandles::SetResizeable(bool on) {
    if (resizeable_ == on) return;
    resizeable_ = on;
    Repaint();
}

// isHidden tells whether the edge itself was hidden, so the answer does not depend on the
// container being visible.
bool TJvDesignHandles::Shown() const { return edges_[Top] && !edges_[Top]->isHidden(); }

void TJvDesignHandles::UpdateHandles() {
    const bool show = control_ && container_ && control_ != container_ && container_->isAncestorOf(control_);
    if (!show) {
        for (auto& edge : edges_)
            if (edge) edge->hide();
        return;
    }
    const int a = handleWidth_;
    // Insetting by half the handle width makes the edges straddle the border: with a = 8 and a
    // control at left 100, r.left is 104 and the left edge covers 96 to 104.
    const TDesignEdges r =
        TDesignEdges::Of(BoundsInContainer(control_, container_).adjusted(a / 2, a / 2, -(a / 2), -(a / 2)));
    const auto place = [](TJvDesignHandle* edge, int left, int top, int right, int bottom) {
        if (!edge) return;
        // A control smaller than the handle width gives a negative span, which becomes an empty
        // edge.
        edge->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
        edge->show();
        edge->raise();
        edge->update();
    };
    // Top and bottom take the corners; the sides fit between them, so the edges do not overlap.
    place(edges_[Top], r.left - a, r.top - a, r.right + a, r.top);
    place(edges_[Left], r.left - a, r.top, r.left, r.bottom);
    place(edges_[Right], r.right, r.top, r.right + a, r.bottom);
    place(edges_[Bottom], r.left - a, r.bottom, r.right + a, r.bottom + a);
}

void TJvDesignHandles::Repaint() {
    for (auto& edge : edges_)
        if (edge) edge->update();
}

bool TJvDesignHandles::OwnsWindow(const QObject* window) const {
    // Null is refused first because an edge already deleted is null too and would match.
    return window && std::any_of(edges_.begin(), edges_.end(), [&](const auto& e) { return e.data() == window; });
}

int TJvDesignHandles::HitCodeAt(const QPoint& containerPoint) const {
    // The side rows repeat their code because a short side edge can also yield three grips: with a
    // = 8 and a control 12 high it is 8 wide and 4 tall.
    static constexpr int kCodes[4][3] = {
        {kHitTopLeft, kHitTop, kHitTopRight},
        {kHitLeft, kHitLeft, kHitLeft},
        {kHitRight, kHitRight, kHitRight},
        {kHitBottomLeft, kHitBottom, kHitBottomRight},
    };
    for (int e = Top; e <= Bottom; ++e) {
        const TJvDesignHandle* edge = edges_[e];
        if (!edge || edge->isHidden()) continue;
        const QPoint local = containerPoint - edge->pos();
        const QList<QRect> grips = edge->GripRects();
        for (int g = 0; g < grips.size(); ++g) {
            if (!grips[g].contains(local)) continue;
            // A lone grip is the middle one of its edge.
            return kCodes[e][grips.size() == 1 ? 1 : g];
        }
    }
    return kHitNone;
}

bool IsDesignHandleWindow(const QObject* object) { return qobject_cast<const TJvDesignHandle*>(object) != nullptr; }
