#pragma once
// The in-place controls of the selected grid row: a single-line editor, a word-wrapping
// memo for multi-line values, and the pop-up list of values. They hand their keys,
// mouse presses and focus changes to the item that owns them; the item decides.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

class TJvCustomInspectorItem;

class TJvInspectorEdit : public QLineEdit {
    Q_OBJECT
public:
    TJvInspectorEdit(QWidget* parent, TJvCustomInspectorItem* item);
    void DetachItem() { item_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TJvCustomInspectorItem* item_;
};

class TJvInspectorMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TJvInspectorMemo(QWidget* parent, TJvCustomInspectorItem* item);
    void DetachItem() { item_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TJvCustomInspectorItem* item_;
};

// The value list, shown as a pop-up window below (or above) the row. A click on an
// entry chooses it; a click outside closes it without choosing.
class TJvInspectorListBox : public QListWidget {
    Q_OBJECT
public:
    TJvInspectorListBox(QWidget* parent, TJvCustomInspectorItem* item);
    void DetachItem() { item_ = nullptr; }
    QStringList Entries() const;
    void SetEntries(const QStringList& entries, int rowHeight);
    int RowHeight() const { return rowHeight_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TJvCustomInspectorItem* item_;
    int rowHeight_ = 11;
    bool pressedInside_ = false;
};

// Whether the control is the in-place editor of an item (line or memo), with access
// to its text.
QString InspectorEditText(const QWidget* editor);
void SetInspectorEditText(QWidget* editor, const QString& text);
void SelectAllInspectorEdit(QWidget* editor);
