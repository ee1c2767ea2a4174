#pragma once
// The frame around a selected control: four edge windows (top, left, right, bottom) on
// the container, filled with a hatch, with grips to size the control when it is the only
// one selected. The grips are hit-tested even when they are not drawn.
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

class TJvDesignHandles;

// Hit codes of the grips.
enum TDesignHitCode : int {
    kHitNone = 0,
    kHitTopLeft = 1,
    kHitTop = 2,
    kHitTopRight = 3,
    kHitLeft = 4,
    kHitRight = 5,
    kHitBottomLeft = 6,
    kHitBottom = 7,
    kHitBottomRight = 8,
};

// One edge window of a frame.
class TJvDesignHandle : public QWidget {
    Q_OBJECT
public:
    TJvDesignHandle(QWidget* container, const TJvDesignHandles& frame);

    const TJvDesignHandles& Frame() const { return *frame_; }
    // The grip rectangles in the window's own coordinates: three (left end, middle,
    // right end) in a window wider than tall, else one in the vertical middle.
    QList<QRect> GripRects() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TJvDesignHandles* frame_;
};

class TJvDesignHandles {
public:
    enum Edge { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    // The edge windows are made on the container at once and placed by UpdateHandles.
    TJvDesignHandles(QWidget* container, QWidget* control, int handleWidth);
    ~TJvDesignHandles();
    TJvDesignHandles(const TJvDesignHandles&) = delete;
    TJvDesignHandles& operator=(const TJvDesignHandles&) = delete;

    QWidget* Control() const { return control_; }
    QWidget* Container() const { return container_; }
    int HandleWidth() const { return handleWidth_; }
    void SetHandleWidth(int width) { handleWidth_ = width; }
    // Grips are drawn.
    bool Resizeable() const { return resizeable_; }
    void SetResizeable(bool on);

    // Places the four windows around the control and brings them to the front; hides
    // them when the control is gone, is the container or lies outside it.
    void UpdateHandles();
    // Repaints the four windows.
    void Repaint();
    bool Shown() const;

    TJvDesignHandle* EdgeWindow(Edge edge) const { return edges_[edge]; }
    bool OwnsWindow(const QObject* window) const;
    // The grip under a container point, tested in the order top, left, right, bottom.
    int HitCodeAt(const QPoint& containerPoint) const;

private:
    QPointer<QWidget> container_;
    QPointer<QWidget> control_;
    int handleWidth_;
    bool resizeable_ = true;
    std::array<QPointer<TJvDesignHandle>, 4> edges_;
};

// True for an edge window of a selection frame.
bool IsDesignHandleWindow(const QObject* object);
