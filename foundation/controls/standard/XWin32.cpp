/*
 * Thin layers over Qt widgets that address pages, pictures and panels by index. Pictures and
 * panels are kept in vectors, adding one returns its index, and an index outside the vector reads
 * as empty or is ignored.
 */
#include "foundation/controls/standard/XWin32.h"

#include <QLabel>

#include <algorithm>

QWidget* TXPageControl::AddPage(const QString& caption) {
    auto* page = new QWidget;
    addTab(page, caption);  // the tab widget takes ownership
    return page;
}

void TXImageList::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    // Stored pictures still have the old size, so they cannot stay.
    images_.clear();
}

int TXImageList::Add(const QPixmap& picture) {
    QPixmap scaled = picture;
    // A null pixmap is stored unscaled and still takes up an index.
    if (!scaled.isNull() && scaled.size() != QSize(width_, height_))
        scaled = scaled.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    images_.push_back(scaled);
    return Count() - 1;
}

QPixmap TXImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return {};
    return images_[static_cast<std::size_t>(index)];
}

int TXStatusBar::AddPanel(int width) {
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    if (width > 0) {
        label->setFixedWidth(width);
        addWidget(label);
    } else {
        // Stretch 1 lets panels without a width share the remaining room.
        addWidget(label, 1);
    }
    panels_.push_back(label);
    return PanelCount() - 1;
}

QString TXStatusBar::PanelText(int index) const {
    if (index < 0 || index >= PanelCount()) return {};
    return panels_[static_cast<std::size_t>(index)]->text();
}

void TXStatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= PanelCount()) return;
    panels_[static_cast<std::size_t>(index)]->setText(text);
}
