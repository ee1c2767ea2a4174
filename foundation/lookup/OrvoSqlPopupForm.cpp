/*
 * Runs a frameless top-level window that reacts to Escape wherever the focus is inside it. While
 * the window is visible, a filter on the application sees the key releases of its child widgets;
 * showEvent installs it, and hideEvent or the destructor takes it off, with previewing_ recording
 * which state holds. The filter and the window's own keyReleaseEvent both end in EscapeReleased.
 */
#include "foundation/lookup/OrvoSqlPopupForm.h"

#include "foundation/controls/look/ShadowColor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

TOrvoSqlPopupForm::TOrvoSqlPopupForm()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // A popup is no main window: closing it must never end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString());
    QPalette p = palette();
    p.setColor(QPalette::Window, GridColorOf(kColor));
    setPalette(p);
    setAutoFillBackground(true);
}

// Once QWidget's destructor runs, this class's hideEvent can no longer be reached, so a form
// destroyed while visible takes its filter off here.
TOrvoSqlPopupForm::~TOrvoSqlPopupForm() {
    if (previewing_) qApp->removeEventFilter(this);
}

void TOrvoSqlPopupForm::ShowPopup() {
    if (isVisible()) return;
    show();
    raise();
    activateWindow();
}

void TOrvoSqlPopupForm::closeEvent(QCloseEvent* event) {
    shown_ = false;
    QWidget::closeEvent(event);
}

// Uses hide() and not close(), so closeEvent does not run and shown_ keeps its value.
void TOrvoSqlPopupForm::EscapeReleased() {
    hide();
    modalResult_ = mrCancel;
}

void TOrvoSqlPopupForm::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        EscapeReleased();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TOrvoSqlPopupForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!previewing_) {
        qApp->installEventFilter(this);
        previewing_ = true;
    }
}

void TOrvoSqlPopupForm::hideEvent(QHideEvent* event) {
    if (previewing_) {
        qApp->removeEventFilter(this);
        previewing_ = false;
    }
    QWidget::hideEvent(event);
}

bool TOrvoSqlPopupForm::eventFilter(QObject* watched, QEvent* event) {
    // Releases sent to the window itself are left to keyReleaseEvent. isAncestorOf is false for
    // widgets of other windows, so their Escape passes through.
    if (event->type() == QEvent::KeyRelease && watched != this) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && widget && isAncestorOf(widget)) {
            EscapeReleased();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TOrvoSqlPopupForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(100, 100, 100));
    // An outline drawn with this pen reaches one pixel past the rectangle's width and height, so
    // without the reduction the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
