#include "foundation/controls/standard/XStandard.h"

TXLabel::TXLabel(QWidget* parent) : QLabel(parent) {
    // Captions are plain text: a caption such as "<b>" must show as typed.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TXLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_) adjustSize();
}

void TXLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on) adjustSize();
}
