/*
 * Sets up button, scroll box, label and application-event wrappers. The scroll box does the most:
 * an event filter on its content and the content's child widgets calls UpdateRange, which sizes
 * the content to the visible children.
 */
#include "foundation/controls/standard/XAdditional.h"

#include <QEvent>
#include <QGuiApplication>

#include <algorithm>

TXBitBtn::TXBitBtn(QWidget* parent) : QPushButton(parent) { resize(75, 25); }

void TXBitBtn::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    // A null glyph removes the icon; the icon size then stays as it was.
    setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    if (!glyph.isNull()) setIconSize(glyph.size());
}

TXSpeedButton::TXSpeedButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    resize(23, 22);
}

void TXSpeedButton::SetGlyph(const QPixmap& glyph) {
    glyph_ = glyph;
    setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    if (!glyph.isNull()) setIconSize(glyph.size());
}

TXScrollBox::TXScrollBox(QWidget* parent) : QScrollArea(parent) {
    auto* content = new QWidget;
    setWidget(content);  // the scroll area owns it
    setWidgetResizable(false);
    content->installEventFilter(this);
    resize(185, 41);
}

void TXScrollBox::UpdateRange() {
    if (updating_ || !widget()) return;
    // Blocks nested calls, since resizing the content can raise further events that lead back
    // here.
    updating_ = true;
    // Starting from the viewport keeps the content at least as large as the visible area.
    QSize size = viewport()->size();
    for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) continue;
        const QRect g = child->geometry();
        // QRect's right is the last pixel inside: x 100 and width 50 give 149, hence the + 1.
        size = size.expandedTo(QSize(g.right() + 1, g.bottom() + 1));
    }
    widget()->resize(size);
    updating_ = false;
}

bool TXScrollBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == widget()) {
            auto* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
            UpdateRange();
        }
        break;
    case QEvent::ChildRemoved:
        if (watched == widget()) UpdateRange();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // The content's own resize comes from UpdateRange and is ignored; only the children's
        // changes count.
        if (watched != widget()) UpdateRange();
        break;
    default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TXScrollBox::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    UpdateRange();
}

TXStaticText::TXStaticText(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

TXApplicationEvents::TXApplicationEvents(QObject* parent) : QObject(parent) {
    // Needs an existing application object. Passing this as context ends the connection with the
    // object; hidden and suspended states emit nothing.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            emit activate();
        else if (state == Qt::ApplicationInactive)
            emit deactivate();
    });
}
