// The editing life of the selected row: the in-place editor, applying its text, and
// the value list (members of TJvCustomInspectorItem).
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/inspector/JvInspectorItem.h"
#include "designer/inspector/JvInspectorPainter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {
// Tested before GetDisplayValue; a row without an assigned value shows an empty text instead.
bool DataAssigned(const TJvCustomInspectorData* data) { return data && data->IsAssigned(); }
}  // namespace

QString TJvCustomInspectorItem::EditText() const { return InspectorEditText(editCtrl_); }

void TJvCustomInspectorItem::SetEditText(const QString& text, bool notify) {
    if (!editCtrl_) return;
    // The old state is put back rather than false, so a call nested in a silent one does not
    // switch notifications on again.
    const bool saved = suppressChange_;
    suppressChange_ = !notify;
    SetInspectorEditText(editCtrl_, text);
    suppressChange_ = saved;
}

bool TJvCustomInspectorItem::EditFocused() const { return editCtrl_ && editCtrl_->hasFocus(); }

void TJvCustomInspectorItem::SetEditCtrl(QWidget* control) {
    if (control == editCtrl_) return;
    if (editCtrl_) {
        editCtrlDestroying_ = true;
        QWidget* old = editCtrl_;
        // Cleared before the focus moves: the focus change runs the old editor's focus-out
        // handler, which can reach Apply, and Apply returns at once without an editor.
        editCtrl_ = nullptr;
        if (inspector_ && !inspector_->Destroying() && (old->hasFocus() || inspector_->hasFocus()))
            inspector_->setFocus();
        if (auto* e = qobject_cast<TJvInspectorEdit*>(old)) e->DetachItem();
        if (auto* m = qobject_cast<TJvInspectorMemo*>(old)) m->DetachItem();
        old->hide();
        // Later: the editor may be inside one of its own event handlers right now.
        old->deleteLater();
        editCtrlDestroying_ = false;
    }
    editCtrl_ = control;
    if (control) {
        if (auto* e = qobject_cast<QLineEdit*>(control)) e->setFrame(false);
        // The editor is placed with the row's rectangles, which are viewport coordinates, so the
        // viewport has to be its parent.
        if (inspector_ && control->parentWidget() != inspector_->viewport()) control->setParent(inspector_->viewport());
    }
}

void TJvCustomInspectorItem::InitEdit() {
    SetEditing(CanEdit());
    // While Apply is writing, the existing editor stays: DoneEdit skips its teardown and this
    // skips the rebuild. A grid that refreshes its rows in response to the write thus keeps the
    // user's control.
    if (!editing_ || applying_ > 0 || !inspector_) return;
    QWidget* viewport = inspector_->viewport();
    QWidget* editor = MultiLine() ? static_cast<QWidget*>(new TJvInspectorMemo(viewport, this))
                                  : static_cast<QWidget*>(new TJvInspectorEdit(viewport, this));
    SetEditCtrl(editor);
    if (inspector_->BeforeEdit) inspector_->BeforeEdit(inspector_, this, editor);
    // The BeforeEdit callback may have ended the edit, and the editor with it.
    if (!editCtrl_) return;
    QPalette pal = editor->palette();
    if (flags_ & iifFixedEditor) {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) e->setReadOnly(true);
        if (auto* m = qobject_cast<QPlainTextEdit*>(editor)) m->setReadOnly(true);
        // A fixed editor takes no typing but can still be clicked, for instance to select and copy
        // its text.
        editor->setFocusPolicy(Qt::ClickFocus);
        TJvInspectorPainter* painter = inspector_->ActivePainter();
        pal.setColor(QPalette::Base, QColorOfColor(painter ? painter->BackgroundColor() : clBtnFace, pal));
    } else {
        pal.setColor(QPalette::Base, QColorOfColor(clWindow, pal));
    }
    editor->setPalette(pal);
    if (flags_ & iifValueList) {
        listBox_ = new TJvInspectorListBox(inspector_, this);
        listBox_->hide();
    }
    editor->setFont(inspector_->font());
    const QRect r = Rects(iprEditValue);
    if (!r.isEmpty())
        editor->setGeometry(r);
    else
        editor->setGeometry(-10000, -10000, 10, 10);  // placed by the next paint
    editor->show();
    const QString text = DataAssigned(data_) ? GetDisplayValue() : QString();
    // Loaded silently, so that opening a row does not write its value back. lastEditValue_
    // remembers this text as the starting point for DoneEdit and Apply.
    SetEditText(text, false);
    lastEditValue_ = text;
    refusedText_.reset();
    SelectAllInspectorEdit(editor);
    // The editor takes the keyboard only from the grid, never from another control that has it.
    if (inspector_->hasFocus() && editor->focusPolicy() != Qt::NoFocus) editor->setFocus();
}

void TJvCustomInspectorItem::DoneEdit(bool cancelEdits) {
    if (editing_ && applying_ == 0) {
        if (droppedDown_) CloseUp(false);
        if (!cancelEdits && editCtrl_) {
            const QString text = EditText();
            // On an auto-update row each accepted keystroke is already in the data, so comparing
            // with the display value is not enough. If "10" was edited to "12", both sides read
            // "12", but lastEditValue_ is still "10", so Apply runs and the grid hears of the
            // change.
            if (!DataAssigned(data_) || text != GetDisplayValue() || (AutoUpdate() && text != lastEditValue_)) {
                Apply();
                InvalidateItem();
            }
        }
        if (listBox_) {
            listBox_->DetachItem();
            listBox_->hide();
            listBox_->deleteLater();
            listBox_ = nullptr;
        }
        SetEditCtrl(nullptr);
    }
    editing_ = false;
}

void TJvCustomInspectorItem::Apply() {
    if (!editing_ || !editCtrl_ || !inspector_) return;
    // This copy of the shared flag outlives the item. Writing a value can free the item, and from
    // then on no member may be touched.
    const std::shared_ptr<bool> alive = alive_;
    QString text = EditText();
    // A text refused as it was typed has had its message; Enter or leaving the row does
    // not show it again.
    const bool unchanged =
        (refusedText_ && *refusedText_ == text) ||
        (DataAssigned(data_) && text == GetDisplayValue() && (!AutoUpdate() || text == lastEditValue_));
    bool failed = false;
    // The grid may refuse the change here; the data is then left alone and the editor only gets
    // its text selected.
    if (!unchanged && inspector_->DoItemValueChanging(this, text)) {
        ++applying_;
        try {
            SetDisplayValue(text);
        } catch (const EJvInspectorSilentAbort&) {
            // a read-only property: the write is dropped without a word
        } catch (const std::exception& e) {
            if (!*alive) throw;
            // The count is lowered while the error handler runs and raised again for the common
            // decrement below. A handled error goes 1, 0, 1, 0; a rethrown one leaves at 0, so
            // later edits are not blocked.
            --applying_;
            failed = true;
            if (!inspector_->DoItemValueError(this, e)) {
                if (editCtrl_) SelectAllInspectorEdit(editCtrl_);
                throw;
            }
            ++applying_;
        }
        if (!*alive) return;
        --applying_;
        InvalidateItem();
        // After a refused text the editor keeps it, so that the user can correct it.
        if (!failed && editCtrl_) {
            SetEditText(DataAssigned(data_) ? GetDisplayValue() : QString(), false);
            lastEditValue_ = EditText();
        }
        inspector_->DoItemValueChanged(this);
        if (!*alive) return;
    }
    if (editCtrl_) SelectAllInspectorEdit(editCtrl_);
}

// Goes back to what the data holds now. On an auto-update row that includes text already accepted
// while typing.
void TJvCustomInspectorItem::Undo() {
    if (!editing_ || !editCtrl_) return;
    SetEditText(DataAssigned(data_) ? GetDisplayValue() : QString(), false);
    SelectAllInspectorEdit(editCtrl_);
}

// Writes during typing, on auto-update rows only. lastEditValue_ is left alone, which is how Apply
// later knows that the finished edit has not been announced.
void TJvCustomInspectorItem::EditChange() {
    if (suppressChange_ || !AutoUpdate() || !editCtrl_) return;
    const QString text = EditText();
    try {
        SetDisplayValue(text);
    } catch (...) {
        // Remembered so that Apply does not try the same text again and repeat the error.
        refusedText_ = text;
        throw;
    }
    refusedText_.reset();
    InvalidateItem();
}

void TJvCustomInspectorItem::EditExit() {
    // Focus that stays within the grid is not an exit.
    if (!inspector_ || inspector_->Destroying() || inspector_->Focused()) return;
    try {
        Apply();
    } catch (...) {
        // A refused text brings the focus back to the editor, and the exception goes on to the
        // event guard that reports it.
        if (editCtrl_ && editCtrl_->isVisible()) editCtrl_->setFocus();
        throw;
    }
    InvalidateItem();
}

// True means the key is used up. Page keys always go to the grid; Up and Down do so only while the
// list is closed.
bool TJvCustomInspectorItem::EditWndProc(QKeyEvent* event) {
    int key = event->key();
    const Qt::KeyboardModifiers shift = event->modifiers();
    if (flags_ & iifValueList) {
        DropDownKeys(key, shift);
        if (key == 0) return true;
    }
    const bool plain = !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const bool rowsKey = plain && (key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                                   (!droppedDown_ && (key == Qt::Key_Up || key == Qt::Key_Down)));
    const bool tabKey = (key == Qt::Key_Tab || key == Qt::Key_Backtab) && inspector_ && inspector_->WantTabs();
    if ((rowsKey || tabKey) && inspector_) {
        // Posted and not sent: moving to another row tears this editor down, which should wait
        // until its key handler has returned.
        QCoreApplication::postEvent(inspector_, new QKeyEvent(QEvent::KeyPress, key, shift, event->text()));
        return true;
    }
    return false;
}

void TJvCustomInspectorItem::DropDownKeys(int& key, Qt::KeyboardModifiers shift) {
    const bool alt = shift & Qt::AltModifier;
    // With the list closed, Enter and Escape are left for EditKeyDown, which applies or undoes the
    // text.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) && droppedDown_ && !alt) {
        CloseUp(key != Qt::Key_Escape);
        key = 0;
    } else if (alt && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        if (droppedDown_)
            CloseUp(true);
        else
            DropDown();
        key = 0;
    }
}

void TJvCustomInspectorItem::EditKeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (inspector_ && inspector_->OnEditorKeyDown) inspector_->OnEditorKeyDown(inspector_, key, shift);
    const Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Worked out after the callback, which may have replaced the key or set it to 0.
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (mods == Qt::NoModifier) {
        if (enter) {
            Apply();
            // Not 0, because the caller would then stop before it selects the text again.
            key = Qt::Key_Right;
        } else if (key == Qt::Key_Escape) {
            Undo();
            key = Qt::Key_Right;
        }
    } else if (mods == Qt::ControlModifier) {
        if (enter) {
            // A row with both a value list and a button steps to the next value; the button is not
            // clicked.
            if (flags_ & iifValueList) {
                SelectValue(1);
                key = 0;
            } else if (flags_ & iifEditButton) {
                key = 0;
                ButtonClick();
            }
        } else if ((key == Qt::Key_Up || key == Qt::Key_Down) && (flags_ & iifValueList)) {
            SelectValue(key == Qt::Key_Up ? -1 : 1);
            key = 0;
        }
    }
}

void TJvCustomInspectorItem::EditKeyUp(int& key, Qt::KeyboardModifiers shift) {
    if (inspector_ && inspector_->OnEditorKeyUp) inspector_->OnEditorKeyUp(inspector_, key, shift);
}

void TJvCustomInspectorItem::EditKeyPress(QString& text) {
    if (inspector_ && inspector_->OnEditorKeyPress) inspector_->OnEditorKeyPress(inspector_, text);
}

void TJvCustomInspectorItem::AutoCompleteTyped() {
    if (!inspector_ || !inspector_->AutoComplete() || !(flags_ & iifValueList) || ReadOnly()) return;
    auto* edit = qobject_cast<QLineEdit*>(editCtrl_);
    if (!edit || !listBox_) return;
    RefreshValueList();
    // Only the part before the cursor counts as typed. With "cl" typed and "clBlack" the first
    // match, the text becomes "clBlack" with 5 characters selected from position 2, so the next
    // key replaces "Black". The entry's own letter case wins over the typed one.
    const QString typed = edit->text().left(edit->cursorPosition());
    if (typed.isEmpty()) return;
    const QStringList entries = listBox_->Entries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(typed, Qt::CaseInsensitive)) {
            SetEditText(entries.at(i));
            edit->setSelection(static_cast<int>(typed.size()), static_cast<int>(entries.at(i).size() - typed.size()));
            if (droppedDown_) listBox_->setCurrentRow(i);
            return;
        }
    }
}

void TJvCustomInspectorItem::RefreshValueList() {
    if (!listBox_ || !inspector_) return;
    // Refills the list in place unless automatic opening is on and the list is closed. The height
    // used is the one DropDown last measured.
    if (!inspector_->AutoDropDown() || droppedDown_) {
        QStringList values;
        GetValueList(values);
        listBox_->SetEntries(values, listBox_->RowHeight());
    } else {
        DropDown();
    }
}

void TJvCustomInspectorItem::EditMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint&) {
    if (button == Qt::LeftButton && doubleClick && (flags_ & iifValueList)) SelectValue(1);
}

void TJvCustomInspectorItem::EditMouseMove(const QPoint&) {}

void TJvCustomInspectorItem::EditMouseUp(Qt::MouseButton button, const QPoint& pos) {
    if (!inspector_ || !editCtrl_) return;
    // The grid gets the release too, moved from editor to viewport coordinates.
    const QPoint p = editCtrl_->mapTo(inspector_->viewport(), pos);
    QMouseEvent up(QEvent::MouseButtonRelease, p, inspector_->viewport()->mapToGlobal(p), button, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(inspector_->viewport(), &up);
}

void TJvCustomInspectorItem::DropDown() {
    if (droppedDown_ || !listBox_ || !inspector_) return;
    const QRect r = Rects(iprValueArea);
    QStringList values;
    GetValueList(values);
    const QFont font = editCtrl_ ? editCtrl_->font() : inspector_->font();
    listBox_->setFont(font);
    const QFontMetrics fm(font);
    int rowHeight = fm.height();
    const TInspectorItemFlags ownerDraw = iifListFixedOwnerDraw | iifListVariableOwnerDraw | iifListMaxOwnerDraw;
    if (flags_ & iifListFixedOwnerDraw) {
        DoMeasureListItem(-1, rowHeight);
    } else if (flags_ & iifListMaxOwnerDraw) {
        int best = rowHeight, h = rowHeight;
        for (int i = 0; i < values.size(); ++i) {
            DoMeasureListItem(i, h);
            best = std::max(best, h);
        }
        rowHeight = best;
    }
    // The height is a divisor below, and a measuring handler may have answered 0.
    rowHeight = std::max(1, rowHeight);
    listBox_->SetEntries(values, rowHeight);

    QScreen* screen = inspector_->screen();
    const QRect scr = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    const int count = static_cast<int>(values.size());
    // Even an empty list shows one row. With 20 entries, a limit of 8 and rows of 16, the height
    // is 16 * 8 + 4 = 132.
    int rows = std::clamp(count, 1, std::max(1, dropDownCount_));
    int height = rowHeight * rows + 4;
    if (height > scr.height()) {
        rows = std::max(1, (scr.height() - 4) / rowHeight);
        height = rowHeight * rows + 4;
    }
    const int bar = listBox_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int w = r.width() - 4;
    // Room for the scroll bar is taken off first and added back after the texts are measured. For
    // a value area of 120 and a bar of 16, w is 100, and the list ends up 100 + 16 + 4 = 120 wide
    // unless an entry needs more.
    if (rows < count) w -= bar;
    for (int i = 0; i < count; ++i) {
        int tw = fm.horizontalAdvance(values.at(i)) + 4;
        if (flags_ & ownerDraw) DoMeasureListItemWidth(i, tw);
        w = std::max(w, tw);
    }
    if (count > rows) w += bar;
    int width = std::min(w + 4, scr.width());
    listBox_->setVerticalScrollBarPolicy(count > rows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const int editTop = editCtrl_ ? editCtrl_->y() : r.top();
    // The list lines up with the right edge of the value area, or with its left edge if it would
    // start off the screen.
    QPoint p = inspector_->viewport()->mapToGlobal(QPoint(RightOf(r) - width, editTop));
    if (p.x() < scr.left()) p = inspector_->viewport()->mapToGlobal(QPoint(r.left(), editTop));
    int y = p.y() + r.height();
    // No room below means above the row. With the editor at 1000, a row of 16, a list of 132 and
    // the screen ending at 1024, 1016 + 132 is too low, so y becomes 868.
    if (y + height > BottomOf(scr)) y = p.y() - height;
    if (p.x() + width > RightOf(scr)) p.setX(RightOf(scr) - width);

    const int current = static_cast<int>(values.indexOf(EditText()));
    listBox_->setCurrentRow(current);
    if (current < 0) listBox_->clearSelection();
    // Set before the list is shown, so that a hide by Qt finds the row marked as open and closes
    // it properly.
    droppedDown_ = true;
    listBox_->setGeometry(p.x(), y, width, height);
    listBox_->show();
    InvalidateItem();
    inspector_->mouseSelecting_ = false;
}

void TJvCustomInspectorItem::CloseUp(bool accept) {
    if (!droppedDown_ || !listBox_) return;
    QListWidgetItem* current = listBox_->currentItem();
    // Read before the list is hidden. A current entry counts only if it is selected too, since
    // DropDown can leave the list without a selection.
    const QString text = current && current->isSelected() ? current->text() : QString();
    droppedDown_ = false;
    listBox_->hide();
    InvalidateItem();
    if (accept) {
        SetEditText(text);
        // Comes last, because applying the value may free the item.
        Apply();
    }
}

void TJvCustomInspectorItem::CloseUpIfDropped() { CloseUp(false); }
void TJvCustomInspectorItem::ListExit() { CloseUp(false); }
void TJvCustomInspectorItem::ListDeactivate() { CloseUp(false); }
// The one exit of this group that takes the chosen entry; the others close the list and leave the
// editor's text as it was.
void TJvCustomInspectorItem::ListValueSelect() { CloseUp(true); }
void TJvCustomInspectorItem::Deactivate() { CloseUp(false); }
