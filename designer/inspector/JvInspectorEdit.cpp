/*
 * Routes the events of the in-place controls to the item being edited. The line editor and the
 * memo share the static helpers below and differ mainly in the Qt base class they fall back on. A
 * key passes the item's EditWndProc, EditKeyDown and EditKeyPress before the Qt editor gets it,
 * and each of these steps can stop it. A handler may end the edit and detach the item, so the key
 * path tests the pointer again between steps; the control itself lives on until its deferred
 * deletion.
 */
#include "designer/inspector/JvInspectorEdit.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <functional>

// Keys the editor sees: the item may consume them (value-list keys, rows keys that go
// to the grid) before its key-down handler runs; Enter leaves the text selected.
static void EditorKeyPress(QWidget* self, TJvCustomInspectorItem*& item, QKeyEvent* event,
                           const std::function<void(QKeyEvent*)>& baseKeyPress) {
    GuardInspectorEvent([&] {
        // item refers to the control's own item_, so a DetachItem made inside a handler shows in
        // the tests below. A copy of the pointer would miss it.
        if (!item) return baseKeyPress(event);
        if (item->EditWndProc(event) || !item) return;
        int key = event->key();
        item->EditKeyDown(key, event->modifiers());
        if (key == 0 || !item) return;
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        // This reads event->key() and not key, which EditKeyDown has turned into Key_Right for
        // Enter and Escape. Neither key reaches Qt, where Enter in a memo would replace the
        // selected text with a line break.
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            SelectAllInspectorEdit(self);
            return;
        }
        if (plain && event->key() == Qt::Key_Escape) return;
        QString text = event->text();
        // Only printable text is offered to EditKeyPress; Backspace and cursor keys go straight to
        // Qt. A handler that empties the text swallows the key.
        if (!text.isEmpty() && text.at(0).isPrint()) {
            item->EditKeyPress(text);
            if (text.isEmpty() || !item) return;
        }
        baseKeyPress(event);
        // Completion has to follow the insertion, because it reads the text up to the cursor.
        // Backspace is not printable, so deleting does not bring a completed tail back.
        if (item && !text.isEmpty() && text.at(0).isPrint()) item->AutoCompleteTyped();
    });
}

template <class Editor>
static void EditorKeyRelease(Editor*, TJvCustomInspectorItem* item, QKeyEvent* event) {
    GuardInspectorEvent([&] {
        if (!item) return;
        int key = event->key();
        item->EditKeyUp(key, event->modifiers());
    });
}

static void EditorFocusOut(TJvCustomInspectorItem* item, QFocusEvent* event) {
    // A pop-up (the value list) taking the keyboard does not leave the editor.
    if (!item || event->reason() == Qt::PopupFocusReason) return;
    QWidget* list = item->ListBox();
    QWidget* now = QApplication::focusWidget();
    // Focus on the list or on a child of it, such as its viewport, still counts as editing this
    // row.
    if (list && (QApplication::activePopupWidget() == list || now == list || (now && list->isAncestorOf(now)))) return;
    GuardInspectorEvent([&] {
        // The list closes without choosing before EditExit applies, so the text written is the
        // editor's and not the list's current entry.
        item->CloseUpIfDropped();
        item->EditExit();
    });
}

// The wheel scrolls the grid, not the text in the editor. While the list is open the event is
// accepted and dropped, so the row does not move away from its list.
static void EditorWheel(TJvCustomInspectorItem* item, QWheelEvent* event) {
    event->accept();
    if (!item || !item->Inspector() || item->DroppedDown()) return;
    QApplication::sendEvent(item->Inspector()->viewport(), event);
}

// True means the grid's handler dealt with the menu and the Qt default menu must not appear.
static bool EditorContextPopup(TJvCustomInspectorItem* item, QWidget* editor, QContextMenuEvent* event) {
    if (!item || !item->Inspector() || !item->Inspector()->OnEditorContextPopup) return false;
    bool handled = false;
    item->Inspector()->OnEditorContextPopup(editor, event->pos(), handled);
    return handled;
}

// ---- single-line editor ------------------------------------------------------------------

TJvInspectorEdit::TJvInspectorEdit(QWidget* parent, TJvCustomInspectorItem* item) : QLineEdit(parent), item_(item) {
    setFrame(false);
    // textChanged also fires when the program sets the text; the item tells the two apart with
    // suppressChange_.
    connect(this, &QLineEdit::textChanged, this, [this] {
        GuardInspectorEvent([&] {
            if (item_) item_->EditChange();
        });
    });
}

void TJvInspectorEdit::keyPressEvent(QKeyEvent* event) {
    EditorKeyPress(this, item_, event, [this](QKeyEvent* e) { QLineEdit::keyPressEvent(e); });
}
void TJvInspectorEdit::keyReleaseEvent(QKeyEvent* event) {
    EditorKeyRelease(this, item_, event);
    QLineEdit::keyReleaseEvent(event);
}
void TJvInspectorEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    EditorFocusOut(item_, event);
}
void TJvInspectorEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    GuardInspectorEvent([&] {
        if (item_) item_->EditMouseDown(event->button(), false, event->position().toPoint());
    });
}
void TJvInspectorEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt handles the click first and selects a word; the item comes second, so its step to the
    // next value is not disturbed by that selection.
    QLineEdit::mouseDoubleClickEvent(event);
    GuardInspectorEvent([&] {
        if (item_) item_->EditMouseDown(event->button(), true, event->position().toPoint());
    });
}
void TJvInspectorEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    if (item_) item_->EditMouseMove(event->position().toPoint());
}
void TJvInspectorEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    GuardInspectorEvent([&] {
        if (item_) item_->EditMouseUp(event->button(), event->position().toPoint());
    });
}
void TJvInspectorEdit::wheelEvent(QWheelEvent* event) { EditorWheel(item_, event); }
void TJvInspectorEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!EditorContextPopup(item_, this, event)) QLineEdit::contextMenuEvent(event);
}

// ---- memo -------------------------------------------------------------------------------------

TJvInspectorMemo::TJvInspectorMemo(QWidget* parent, TJvCustomInspectorItem* item)
    : QPlainTextEdit(parent), item_(item) {
    setFrameStyle(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With the bar always shown, the wrap width stays the same while the text grows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        GuardInspectorEvent([&] {
            if (item_) item_->EditChange();
        });
    });
}

void TJvInspectorMemo::keyPressEvent(QKeyEvent* event) {
    EditorKeyPress(this, item_, event, [this](QKeyEvent* e) { QPlainTextEdit::keyPressEvent(e); });
}
void TJvInspectorMemo::keyReleaseEvent(QKeyEvent* event) {
    EditorKeyRelease(this, item_, event);
    QPlainTextEdit::keyReleaseEvent(event);
}
void TJvInspectorMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    EditorFocusOut(item_, event);
}
void TJvInspectorMemo::wheelEvent(QWheelEvent* event) { EditorWheel(item_, event); }
void TJvInspectorMemo::contextMenuEvent(QContextMenuEvent* event) {
    if (!EditorContextPopup(item_, this, event)) QPlainTextEdit::contextMenuEvent(event);
}

// ---- value list ---------------------------------------------------------------------------------

TJvInspectorListBox::TJvInspectorListBox(QWidget* parent, TJvCustomInspectorItem* item)
    : QListWidget(parent), item_(item) {
    // As a pop-up the list is a window of its own although it has a parent. Its geometry() is
    // therefore in screen coordinates, which mousePressEvent and the item's DropDown rely on.
    setWindowFlags(Qt::Popup);
    // A press outside closes the list; it must not also reach the row's button.
    setAttribute(Qt::WA_NoMouseReplay);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
}

QStringList TJvInspectorListBox::Entries() const {
    QStringList list;
    list.reserve(count());
    for (int i = 0; i < count(); ++i) list << item(i)->text();
    return list;
}

// The row height is kept so that the item can refill an open list later without measuring again.
void TJvInspectorListBox::SetEntries(const QStringList& entries, int rowHeight) {
    clear();
    rowHeight_ = rowHeight;
    for (const QString& s : entries) {
        auto* entry = new QListWidgetItem(s, this);
        entry->setSizeHint(QSize(-1, rowHeight));
    }
}

// Plain Enter and Alt+Up or Alt+Down accept the current entry, plain Escape discards it, and the
// navigation keys move within the list. Other keys go on to the editor if the row takes values
// outside the list.
void TJvInspectorListBox::keyPressEvent(QKeyEvent* event) {
    GuardInspectorEvent([&] {
        if (!item_) return QListWidget::keyPressEvent(event);
        const bool alt = event->modifiers() & Qt::AltModifier;
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!alt) return item_->CloseUp(true);
            break;
        case Qt::Key_Escape:
            if (!alt) return item_->CloseUp(false);
            break;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (alt) return item_->CloseUp(true);
            return QListWidget::keyPressEvent(event);
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return QListWidget::keyPressEvent(event);
        default: break;
        }
        // Typing while the list is open goes to the editor (and its completion).
        if (item_->EditCtrl() && (item_->Flags() & iifNonListValues)) {
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
            QApplication::sendEvent(item_->EditCtrl(), &copy);
        }
    });
}

void TJvInspectorListBox::mousePressEvent(QMouseEvent* event) {
    GuardInspectorEvent([&] {
        const QPoint global = event->globalPosition().toPoint();
        // A pop-up also receives presses made outside it, so the position decides whether this one
        // closes the list.
        if (!geometry().contains(global)) {
            if (item_) item_->ListDeactivate();
            return;
        }
        pressedInside_ = true;
        QListWidget::mousePressEvent(event);
    });
}

void TJvInspectorListBox::mouseReleaseEvent(QMouseEvent* event) {
    GuardInspectorEvent([&] {
        QListWidget::mouseReleaseEvent(event);
        // Only a release whose press began in the list may choose. The release of the click that
        // opened the list arrives here without such a press and is ignored.
        const bool inside = pressedInside_;
        pressedInside_ = false;
        if (!item_ || !inside) return;
        const QPoint vp = viewport()->mapFromGlobal(event->globalPosition().toPoint());
        if (viewport()->rect().contains(vp)) {
            // Below the last entry there is no item to hit, and the current entry stays the chosen
            // one.
            if (QListWidgetItem* hit = itemAt(vp)) setCurrentItem(hit);
            item_->ListValueSelect();
        } else if (!verticalScrollBar()->geometry().contains(mapFromGlobal(event->globalPosition().toPoint()))) {
            item_->ListDeactivate();
        }
    });
}

void TJvInspectorListBox::hideEvent(QHideEvent* event) {
    QListWidget::hideEvent(event);
    // Closed by Qt (a press outside, the window losing the active state).
    GuardInspectorEvent([&] {
        // When CloseUp hides the list itself, it has already cleared the dropped-down mark, so
        // this does not call back into it.
        if (item_ && item_->DroppedDown()) item_->ListDeactivate();
    });
}

// ---- editor text --------------------------------------------------------------------------------

QString InspectorEditText(const QWidget* editor) {
    if (auto* e = qobject_cast<const QLineEdit*>(editor)) return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(editor)) return m->toPlainText();
    return {};
}

// Setting a different text fires textChanged, so a caller that wants no write to the data has to
// suppress EditChange meanwhile.
void SetInspectorEditText(QWidget* editor, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        e->setText(text);
        e->setModified(false);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) {
        m->setPlainText(text);
        m->document()->setModified(false);
    }
}

void SelectAllInspectorEdit(QWidget* editor) {
    if (auto* e = qobject_cast<QLineEdit*>(editor))
        e->selectAll();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(editor))
        m->selectAll();
}
