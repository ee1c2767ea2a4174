#pragma once
// The selection of a design surface: one frame per selected control, in selection
// order. The first selected control is the one that grips size and that the
// selection-dependent cursor refers to.
#include "elements/design/DesignHandles.h"

#include <QList>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TJvDesignSelector {
public:
    // container: where the frames' windows live. onFrame is called with every new frame
    // so that its windows can be hooked.
    explicit TJvDesignSelector(QWidget* container, std::function<void(TJvDesignHandles&)> onFrame = {});
    ~TJvDesignSelector();
    TJvDesignSelector(const TJvDesignSelector&) = delete;
    TJvDesignSelector& operator=(const TJvDesignSelector&) = delete;

    void SetContainer(QWidget* container);

    // Frame thickness and grip size in pixels.
    int HandleWidth() const { return handleWidth_; }
    void SetHandleWidth(int width);

    int Count() const { return static_cast<int>(frames_.size()); }
    // nullptr outside the range (or for a control that is gone).
    QWidget* Selection(int index) const;
    QList<QWidget*> Selected() const;
    bool IsSelected(const QObject* control) const;
    // The control framed by an edge window; nullptr for any other widget.
    QWidget* HandleOwner(const QObject* window) const;
    // The grip of the first selected control's frame under a container point.
    int HitRect(const QPoint& containerPoint) const;
    // The cursor over a container point, given the control found there.
    Qt::CursorShape CursorAt(const QPoint& containerPoint, const QWidget* controlThere) const;
    const TJvDesignHandles* Frame(int index) const;

    // Throws std::invalid_argument "Cannot add a nil selection." for nullptr; a control
    // already selected is left alone. Grips show only while one control is selected.
    void AddToSelection(QWidget* control);
    void RemoveFromSelection(QWidget* control);
    void ClearSelection();
    // Drops the frames of controls that are gone.
    bool DropDeadFrames();
    // Places every frame again.
    void UpdateFrames();

private:
    void UpdateResizeable();

    QWidget* container_;
    std::function<void(TJvDesignHandles&)> onFrame_;
    int handleWidth_ = 8;
    std::vector<std::unique_ptr<TJvDesignHandles>> frames_;
};
