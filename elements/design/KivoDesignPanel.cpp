#include "elements/design/KivoDesignPanel.h"

#include "elements/design/DesignUtils.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int kRuleStep = 32;
}

TKIVODesignPanel::TKIVODesignPanel(QWidget* parent)
    : TXPanel(parent), surface_(std::make_unique<TJvDesignSurface>(this)), background_(NewJpegImage()) {
    surface_->setObjectName(QStringLiteral("Surface"));
    surface_->SetContainer(this);
    // Keys reach the surface once a click went into the page.
    setFocusPolicy(Qt::ClickFocus);
    TXPanel::OnPaint = [this](TXPanel*) {
        if (QPainter* painter = Canvas()) PaintPage(*painter);
    };
}

TKIVODesignPanel::~TKIVODesignPanel() {
    // Before the elements go: the surface holds hooks and frames on them.
    surface_.reset();
}

void TKIVODesignPanel::SetDrawRules(bool on) {
    drawRules_ = on;
    update();
}

void TKIVODesignPanel::DoPaint() {
    if (onPaint_) onPaint_(this);
}

void TKIVODesignPanel::ForceRepaint() {
    repaint();
    update();
}

void TKIVODesignPanel::paintEvent(QPaintEvent* event) {
    paintRegion_ = event->region();
    TXPanel::paintEvent(event);
    paintRegion_ = QRegion();
}

void TKIVODesignPanel::PaintPage(QPainter& painter) {
    if (!background_->Empty()) {
        // Only what is exposed: a drag repaints many thin strips, never the whole picture.
        const QImage& image = background_->Image();
        for (const QRect& exposed : paintRegion_.isEmpty() ? QRegion(rect()) : paintRegion_) {
            const QRect tile = exposed & image.rect();
            if (!tile.isEmpty()) painter.drawImage(tile.topLeft(), image, tile);
        }
    }
    if (!surface_->Active()) return;
    if (drawRules_) DesignPaintRules(painter, rect(), kRuleStep, true);
    DoPaint();
}
