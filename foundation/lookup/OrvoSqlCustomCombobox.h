#pragma once
// An edit with a drop button at its right edge (left edge in right-to-left layouts) that
// opens a popup window under it. The button takes the width of a vertical scroll bar
// out of the edit's text area while ButtonVisible is set (off at creation).
//
// Button: a left press on it takes the focus for the box and tracks the pressed look
// while the mouse moves; releasing over the button toggles the popup, releasing
// elsewhere does nothing. The button is inactive while the box is being designed.
//
// TogglePopup: OnBeforePopup(box) first; then nothing more unless CanPopup; an open
// popup (shown flag set) closes; otherwise the flag is set, PlacePopup positions the
// popup and its ShowPopup shows it.
//
// The popup closes (ClosePopup) when the box gets the focus from a click on its text,
// from the keyboard or from the program; when the focus moves to a control that is
// neither the box nor inside the popup; and when the box moves, is resized or hidden.
// The focus coming back to the box because its window became active again leaves the
// popup as it is (so that after Escape has hidden it, the next toggle only closes it).
//
// The popup window is made on first need through CreatePopupForm (a descendant's
// override takes effect; it would not from the constructor), and is owned by the box.
#include "foundation/base/NotifyEvent.h"
#include "foundation/controls/edits/JvValidateEdit.h"

#include <QRect>

#include <memory>

class TOrvoSqlPopupForm;

class TOrvoSqlCustomCombobox : public TJvValidateEdit {
    Q_OBJECT
public:
    explicit TOrvoSqlCustomCombobox(QWidget* owner = nullptr);
    ~TOrvoSqlCustomCombobox() override;

    // ---- popup geometry ----
    // The popup's width; the box's width at creation until set.
    int PopupWidth() const { return popupWidth_; }
    // Resizes an existing popup and calls PopupSizeChanged.
    void SetPopupWidth(int width);
    int PopupHeight() const { return popupHeight_; }
    void SetPopupHeight(int height);
    // True: the popup starts at the box's left edge; False: the right edges meet.
    bool PopupLeft() const { return popupLeft_; }
    void SetPopupLeft(bool on) { popupLeft_ = on; }
    // Stored only.
    bool PopupTop() const { return popupTop_; }
    void SetPopupTop(bool on) { popupTop_ = on; }
    bool DrawLine() const { return drawLine_; }
    void SetDrawLine(bool on) { drawLine_ = on; }
    int LineColor() const { return lineColor_; }
    void SetLineColor(int color) { lineColor_ = color; }

    // ---- drop button ----
    bool ButtonVisible() const { return buttonVisible_; }
    void SetButtonVisible(bool visible);
    // In the box's coordinates; empty while the button is hidden.
    QRect ButtonRect() const;
    bool ButtonHot() const { return hot_; }
    bool ButtonPressed() const { return pressed_; }

    // Design mode: the button does not react and the popup does not close on moves.
    bool Designing() const { return designing_; }
    void SetDesigning(bool on) { designing_ = on; }

    // ---- popup ----
    // Fired with the box each time the popup is toggled, before anything else.
    TNotifyEvent OnBeforePopup;
    void TogglePopup();
    // Clears the shown flag and closes the popup (not while the box is destroyed).
    void ClosePopup();
    // The popup window, made on first request.
    TOrvoSqlPopupForm* PopupForm();
    // The popup window if it exists.
    TOrvoSqlPopupForm* ExistingPopupForm() const { return popup_.get(); }
    // Whether the popup counts as open.
    bool PopupShown() const;

    // Where the popup's top-left corner goes for a popup of that size, in screen
    // coordinates: under the box (or above it when the screen has no room below),
    // left edges or right edges aligned, never past the screen's right edge.
    QPoint PopupPosition(const QSize& popupSize) const;

protected:
    // Positions the popup (PopupPosition).
    virtual void PlacePopup();
    // A new popup window; the box owns what it answers.
    virtual std::unique_ptr<TOrvoSqlPopupForm> CreatePopupForm(QObject* owner);
    // After PopupWidth or PopupHeight resized an existing popup.
    virtual void PopupSizeChanged() {}
    virtual bool CanPopup() { return true; }

    bool Destroying() const { return destroying_; }
    // The first step of a descendant's destructor: from here on nothing closes or
    // opens the popup, and the popup window (with all it shows) is freed.
    void BeginDestroy();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    void PaintButton(QPainter& painter);

private:
    bool OnButton(const QPoint& point) const;
    void UpdateMargins();
    void FocusChanged(QWidget* now);

    std::unique_ptr<TOrvoSqlPopupForm> popup_;
    QMetaObject::Connection focusConnection_;
    int popupWidth_ = 0;
    int popupHeight_ = 0;
    bool popupLeft_ = true;
    bool popupTop_ = true;
    bool drawLine_ = false;
    int lineColor_ = 0;
    bool buttonVisible_ = false;
    bool hot_ = false;
    bool pressed_ = false;
    bool capturing_ = false;
    bool designing_ = false;
    bool destroying_ = false;
    bool focusFromButton_ = false;
};
