#include "foundation/controls/standard/XPanel.h"

#include "foundation/controls/look/Frame3D.h"
#include "foundation/log/FileLog.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <exception>

TXPanel::TXPanel(QWidget* parent) : QWidget(parent) { resize(185, 41); }

void TXPanel::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TXPanel::SetBevelOuter(TBevelCut cut) {
    bevelOuter_ = cut;
    update();
}

void TXPanel::SetBevelInner(TBevelCut cut) {
    bevelInner_ = cut;
    update();
}

void TXPanel::SetBevelWidth(int width) {
    bevelWidth_ = std::max(1, width);
    update();
}

void TXPanel::SetBorderWidth(int width) {
    borderWidth_ = std::max(0, width);
    update();
}

void TXPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TXPanel::SetDisableAll(bool value) {
    disableAll_ = value;
    static const std::array<QString, 6> names{"THintEdit", "TEdit",         "TXEdit",
                                              "TXMemo",    "TXRadioButton", "TXRadioGroup"};
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = QString::fromLatin1(child->metaObject()->className());
        const bool listed = std::any_of(names.begin(), names.end(),
                                        [&](const QString& n) { return name.compare(n, Qt::CaseInsensitive) == 0; });
        if (listed) child->setEnabled(false);
    }
}

void TXPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor face = color_.isValid() ? color_ : palette().color(QPalette::Button);
    QRect rect = this->rect();
    painter.fillRect(rect, face);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    auto bevel = [&](TBevelCut cut) {
        if (cut == TBevelCut::bvNone) return;
        const QColor top = cut == TBevelCut::bvLowered ? shadow : cut == TBevelCut::bvRaised ? light : face;
        const QColor bottom = cut == TBevelCut::bvLowered ? light : cut == TBevelCut::bvRaised ? shadow : face;
        DrawFrame3D(painter, rect, top, bottom, bevelWidth_);
    };
    bevel(bevelOuter_);
    DrawFrame3D(painter, rect, face, face, borderWidth_);
    bevel(bevelInner_);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
    }
    if (OnPaint) {
        canvas_ = &painter;
        // No exception may leave a paint event.
        try {
            OnPaint(this);
        } catch (const std::exception& error) {
            LogException(&error, "TXPanel.OnPaint");
        } catch (...) {
            LogException(nullptr, "TXPanel.OnPaint");
        }
        canvas_ = nullptr;
    }
}
