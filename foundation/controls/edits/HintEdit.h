#pragma once
// A one-line edit that shows a grey hint at its right while it is empty and not
// focused.
#include <QLineEdit>

class QPainter;

class THintEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit THintEdit(QWidget* parent = nullptr);

    QString HintString() const { return hintString_; }
    void SetHintString(const QString& hint);

    // The most characters the user may type, paste or drop (0: no limit). Unlike
    // Qt's own limit it never cuts a text the program sets.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    // The painter of the paint in progress; nullptr outside painting.
    QPainter* Canvas() const { return canvas_; }

protected:
    // Draws the hint after the edit's own painting: grey, right-aligned with a margin
    // of 10 pixels, vertically centred, in the edit's font one point smaller; only
    // while the edit is empty and has no focus.
    virtual void PaintHint(QPainter& painter);

    // Inserts at the cursor as much of the text as the length limit leaves room for.
    void InsertLimited(const QString& text);
    // The characters that may still be added in place of the selection.
    int Room() const;

    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString hintString_;
    int maxLength_ = 0;
    QPainter* canvas_ = nullptr;
};
