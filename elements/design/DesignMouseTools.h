#pragma once
// The mouse tools of a design surface, one per drag: the mover drags the outlines of
// the selected controls, the bander a band (to select, or to give a new element its
// bounds), the sizer the outline of the first selected control with one edge or corner
// moved by a grip. Feedback is drawn on the surface's overlay; controls change once, at
// mouse up. Every drag goes in steps of 4 pixels relative to where it started.
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class TJvDesignSurface;

class TJvDesignMouseTool {
public:
    explicit TJvDesignMouseTool(TJvDesignSurface& surface) : surface_(surface) {}
    virtual ~TJvDesignMouseTool() = default;
    TJvDesignMouseTool(const TJvDesignMouseTool&) = delete;
    TJvDesignMouseTool& operator=(const TJvDesignMouseTool&) = delete;

    virtual void MouseDown(const QPoint& point) = 0;
    virtual void MouseMove(const QPoint& point) = 0;
    virtual void MouseUp(const QPoint& point) = 0;

    // Current point minus start point, each coordinate cut toward zero to the step.
    QPoint MouseDelta() const;
    // In the coordinates of the container (band) or of the sized control's parent.
    QRect DragRect() const { return dragRect_; }

protected:
    TJvDesignSurface& surface_;
    QPoint start_;
    QPoint current_;
    QRect dragRect_;
};

class TJvDesignMover : public TJvDesignMouseTool {
public:
    using TJvDesignMouseTool::TJvDesignMouseTool;
    void MouseDown(const QPoint& point) override;
    void MouseMove(const QPoint& point) override;
    void MouseUp(const QPoint& point) override;

private:
    void ShowOutlines();

    QList<QPointer<QWidget>> moved_;
    QList<QRect> bounds_;  // container coordinates at the start
    QPoint shown_;
};

class TJvDesignBander : public TJvDesignMouseTool {
public:
    using TJvDesignMouseTool::TJvDesignMouseTool;
    void MouseDown(const QPoint& point) override;
    void MouseMove(const QPoint& point) override;
    void MouseUp(const QPoint& point) override;

protected:
    // The control whose client coordinates the drag rectangle is in.
    virtual QWidget* DragControl() const;
    virtual void CalcDragRect();
    void PaintDragRect();
};

class TJvDesignSizer : public TJvDesignBander {
public:
    TJvDesignSizer(TJvDesignSurface& surface, int hitCode) : TJvDesignBander(surface), hitCode_(hitCode) {}
    int HitCode() const { return hitCode_; }
    void MouseUp(const QPoint& point) override;

protected:
    QWidget* DragControl() const override;
    void CalcDragRect() override;

private:
    int hitCode_;
};
