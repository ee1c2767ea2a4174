#pragma once
// Routes the input of a designed container to its design surface: an event filter on
// the container and on every widget below it, late children included (a widget that
// joins any hooked widget is hooked when it is added and again when it is polished).
// Mouse positions reach the handler in container coordinates. Hooked widgets track the
// mouse, so that the cursor can follow it over every part of the page. Unhooking removes
// the filter everywhere and gives back the mouse tracking and every cursor it changed.
#include <QCursor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QEvent;

// receiver: the widget the event was sent to; point: for mouse events, the position in
// container coordinates, else (0, 0). Returns whether the event was taken.
using TDesignMessageHandler = std::function<bool(QWidget* receiver, QEvent* event, const QPoint& point)>;

class TJvDesignWinControlHookMessenger : public QObject {
    Q_OBJECT
public:
    explicit TJvDesignWinControlHookMessenger(TDesignMessageHandler handler);
    ~TJvDesignWinControlHookMessenger() override;

    // Unhooks the previous container and hooks the new one with everything below it.
    void SetContainer(QWidget* container);
    QWidget* Container() const { return container_; }
    // Hooks a control (and what lies below it) when it is inside the container and the
    // surface is active.
    void DesignComponent(QWidget* control, bool active = true);
    // Unhooks everything.
    void Clear();

    bool IsHooked(const QWidget* widget) const { return hooks_.contains(widget); }
    int HookCount() const { return static_cast<int>(hooks_.size()); }

    // Shows the cursor over the widget (or the part of it at the point); what the widget
    // showed before comes back at unhooking.
    void ShowCursor(QWidget* widget, Qt::CursorShape shape);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hook {
        QPointer<QWidget> widget;
        bool trackingDecided = false;
        bool trackingChanged = false;
        bool cursorChanged = false;
        std::optional<QCursor> ownCursor;  // the widget's own cursor before; none: inherited
    };

    // built: the widgets are fully constructed (not at the moment they join a parent),
    // so that their own choice of mouse tracking is known.
    void HookTree(QWidget* root, bool built);
    void HookOne(QWidget* widget, bool built);
    bool Inside(const QWidget* widget) const;
    void ReportNesting(QWidget* widget);

    TDesignMessageHandler handler_;
    QPointer<QWidget> container_;
    QHash<const QObject*, Hook> hooks_;
    QHash<const QObject*, bool> reported_;
};
