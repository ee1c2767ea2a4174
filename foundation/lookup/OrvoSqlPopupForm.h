#pragma once
// The popup window of the lookup boxes: a borderless window of its own, above every
// other, with a one-pixel frame, that the box positions and shows under itself.
//
// It is deliberately not a Qt popup: a popup closes itself on any click outside and
// grabs the keyboard and mouse, while a lookup box decides itself when its popup closes
// (the box's toggle, a focus moving elsewhere, the box moving) and the popup keeps
// working beside the rest of the program.
//
// The shown flag is the box's record of whether its popup is open. Closing the window
// clears it; Escape released anywhere in the window only hides the window and leaves
// the flag set, so that the next toggle of the box merely clears it (closes) and the
// one after that opens the popup again.
#include <QWidget>

class TOrvoSqlPopupForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int mrNone = 0;
    static constexpr int mrCancel = 2;
    // The window's colour (TColor, a pale beige).
    static constexpr int kColor = 14149867;

    // Made without owner: a window of its own.
    TOrvoSqlPopupForm();
    ~TOrvoSqlPopupForm() override;

    bool Shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    // Shows the window where it was placed, above the others and active, unless it is
    // visible already.
    virtual void ShowPopup();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Sees the keys of every child first while the window shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EscapeReleased();

    bool shown_ = false;
    int modalResult_ = mrNone;
    bool previewing_ = false;
};

// The popup of the data lookup box; it adds nothing.
class TOrvoSqlDbPopupForm : public TOrvoSqlPopupForm {
    Q_OBJECT
public:
    TOrvoSqlDbPopupForm() = default;
};
