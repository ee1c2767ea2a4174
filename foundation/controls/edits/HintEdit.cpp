/*
 * Paints a grey hint over an empty, unfocused line edit and holds user input to a length limit
 * without using Qt's own maximum. Typing, input-method commits, pasting and dropping are caught in
 * their event handlers and measured against Room(), while a text set by the program bypasses those
 * handlers and may be longer. Painting runs the base edit first and then PaintHint, with canvas_
 * pointing at the live painter for just that call.
 */
#include "foundation/controls/edits/HintEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>

#include <memory>

#include <algorithm>
#include <limits>

THintEdit::THintEdit(QWidget* parent) : QLineEdit(parent) {
    // A typed character or a new text changes whether the hint shows.
    connect(this, &QLineEdit::textChanged, this, [this] { update(); });
}

void THintEdit::SetHintString(const QString& hint) {
    hintString_ = hint;
    update();
}

void THintEdit::SetMaxLength(int length) { maxLength_ = std::max(0, length); }

// Selected characters do not count, because the insertion replaces them: with a limit of 9 and 7
// characters, 3 of them selected, 9 - (7 - 3) = 5 may come in. A program text already over the
// limit gives 0, not a negative count.
int THintEdit::Room() const {
    if (maxLength_ <= 0) return std::numeric_limits<int>::max();
    return std::max(0, maxLength_ - static_cast<int>(text().size() - selectedText().size()));
}

void THintEdit::InsertLimited(const QString& text) {
    const int room = Room();
    insert(text.size() > room ? text.left(room) : text);
}

void THintEdit::keyPressEvent(QKeyEvent* event) {
    if (maxLength_ > 0 && !isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            InsertLimited(QGuiApplication::clipboard()->text());
            event->accept();
            return;
        }
        const QString typed = event->text();
        // Control characters such as Backspace are not printable, and Ctrl or Meta combinations
        // are exempt, so deleting and shortcuts still work in a full edit.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                               !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (printable && typed.size() > Room()) {
            event->accept();  // full: the key is dropped
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void THintEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (maxLength_ > 0 && event->commitString().size() > Room()) {
        // Keep the commit within the limit; the composition itself is passed on.
        QInputMethodEvent trimmed(event->preeditString(), event->attributes());
        trimmed.setCommitString(event->commitString().left(Room()), event->replacementStart(),
                                event->replacementLength());
        QLineEdit::inputMethodEvent(&trimmed);
        // The base class saw only the trimmed copy, so the original event has to be accepted here.
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void THintEdit::contextMenuEvent(QContextMenuEvent* event) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (maxLength_ > 0) {
        // The standard paste action is swapped for one that keeps to the limit.
        if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            // The menu owns the new action, which goes in before the old one is removed so that it
            // takes the same place.
            auto* limited = new QAction(paste->icon(), paste->text(), menu.get());
            limited->setEnabled(paste->isEnabled());
            connect(limited, &QAction::triggered, this,
                    [this] { InsertLimited(QGuiApplication::clipboard()->text()); });
            menu->insertAction(paste, limited);
            menu->removeAction(paste);
        }
    }
    menu->exec(event->globalPos());
}

void THintEdit::dropEvent(QDropEvent* event) {
    // A drop that is too long is refused whole, whereas a paste is cut to fit.
    if (maxLength_ > 0 && event->mimeData()->hasText() && event->mimeData()->text().size() > Room()) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void THintEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    canvas_ = &painter;
    PaintHint(painter);
    canvas_ = nullptr;
}

void THintEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    update();
}

void THintEdit::PaintHint(QPainter& painter) {
    if (!text().isEmpty() || hasFocus() || hintString_.isEmpty()) return;
    QFont font = this->font();
    // A font sized in pixels reports a point size of -1, so it is reduced through its pixel size
    // instead.
    if (font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() - 1);
    else if (font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    // The hint's face where it is installed, otherwise the edit's own.
    font.setFamilies({QStringLiteral("MS Sans Serif"), this->font().family()});
    painter.setFont(font);
    painter.setPen(QColor(128, 128, 128));
    const QFontMetrics metrics = painter.fontMetrics();
    // Measured in the client area, inside the edit's frame.
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const int clientHeight = height() - 2 * frame;
    // In an edit 200 pixels wide, a hint of 60 starts at 200 - 60 - 10 = 130, before the frame
    // width is added. A hint wider than the edit gives a negative x and loses its beginning.
    const int x = width() - metrics.horizontalAdvance(hintString_) - 10;
    const int y = std::max(1, (clientHeight - metrics.height()) / 2);
    painter.drawText(QRect(frame + x, frame + y, width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, hintString_);
}
