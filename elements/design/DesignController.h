#pragma once
// The controller of a design surface: turns the left button and the design keys into
// selecting, moving, sizing, banding and creating. A press picks the drag mode and its
// mouse tool; the release applies the tool's result.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>

class QLayout;
class TJvDesignMouseTool;
class TJvDesignSurface;

enum class TDesignDragMode { None, Move, Size, Band, Create };

class TJvDesignController {
public:
    explicit TJvDesignController(TJvDesignSurface& surface);
    ~TJvDesignController();
    TJvDesignController(const TJvDesignController&) = delete;
    TJvDesignController& operator=(const TJvDesignController&) = delete;

    // Each returns whether the key was taken (the control then never sees it).
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    bool KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // The keys the surface answers, which no shortcut of the window may take first.
    static bool IsDesignKey(int key, Qt::KeyboardModifiers modifiers);

    // Left button, in container coordinates. Always taken.
    void MouseDown(const QPoint& point, Qt::KeyboardModifiers modifiers);
    // receiver: the widget the mouse is over, for the cursor when no button is down.
    void MouseMove(QWidget* receiver, const QPoint& point);
    void MouseUp(const QPoint& point);
    // Ends a drag in progress without applying it.
    void CancelDrag();

    TDesignDragMode DragMode() const { return dragMode_; }
    bool MouseIsDown() const { return mouseIsDown_; }
    int HitCode() const { return hitCode_; }
    // The drag rectangle of the last finished mouse tool, normalised.
    QRect DragRect() const { return dragRect_; }

private:
    // Ends the press: the held-back layout of the clicked control's parent resumes.
    void EndPress();

    TJvDesignSurface& surface_;
    QPointer<QWidget> clicked_;
    TDesignDragMode dragMode_ = TDesignDragMode::None;
    int hitCode_ = 0;
    bool mouseIsDown_ = false;
    Qt::KeyboardModifiers keyShift_;
    std::unique_ptr<TJvDesignMouseTool> tool_;
    QRect dragRect_;
    QPointer<QLayout> heldLayout_;
};
