#include "foundation/controls/standard/XLabeledEdit.h"

#include "foundation/controls/standard/XStandard.h"

#include <QEvent>

TXLabeledEdit::TXLabeledEdit(QWidget* parent)
    : QLineEdit(parent), label_(new TXLabel(parent)), labelObject_(label_.data()) {
    label_->SetAutoSize(true);
    label_->setVisible(parent != nullptr);
    label_->installEventFilter(this);  // a new caption changes its size
    resize(121, 21);
    PlaceLabel();
}

TXLabeledEdit::~TXLabeledEdit() {
    if (label_.isNull()) return;  // the parent already freed it
    label_->removeEventFilter(this);
    delete label_.data();
}

void TXLabeledEdit::SetLabelPosition(TLabelPosition position) {
    labelPosition_ = position;
    PlaceLabel();
}

void TXLabeledEdit::SetLabelSpacing(int spacing) {
    labelSpacing_ = spacing;
    PlaceLabel();
}

void TXLabeledEdit::PlaceLabel() {
    if (label_.isNull()) return;
    const QRect g = geometry();
    const QSize s = label_->size();
    QPoint at;
    switch (labelPosition_) {
    case TLabelPosition::lpAbove: at = QPoint(g.left(), g.top() - s.height() - labelSpacing_); break;
    case TLabelPosition::lpBelow: at = QPoint(g.left(), g.bottom() + 1 + labelSpacing_); break;
    case TLabelPosition::lpLeft:
        at = QPoint(g.left() - s.width() - labelSpacing_, g.top() + (g.height() - s.height()) / 2);
        break;
    case TLabelPosition::lpRight:
        at = QPoint(g.right() + 1 + labelSpacing_, g.top() + (g.height() - s.height()) / 2);
        break;
    }
    label_->move(at);
}

bool TXLabeledEdit::event(QEvent* event) {
    const bool result = QLineEdit::event(event);
    if (label_.isNull()) return result;
    switch (event->type()) {
    case QEvent::ParentChange:
        label_->setParent(parentWidget());
        label_->setVisible(parentWidget() && !isHidden());
        PlaceLabel();
        break;
    case QEvent::Move:
    case QEvent::Resize: PlaceLabel(); break;
    case QEvent::Show:
        if (parentWidget()) label_->show();
        break;
    case QEvent::Hide:
        // A hide of the whole parent leaves the label alone.
        if (isHidden()) label_->hide();
        break;
    case QEvent::EnabledChange: label_->setEnabled(isEnabled()); break;
    default: break;
    }
    return result;
}

bool TXLabeledEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == labelObject_ && event->type() == QEvent::Resize) PlaceLabel();
    return QLineEdit::eventFilter(watched, event);
}
