#pragma once
// A panel: a filled area with an outer and an inner bevel and a centred caption, and
// a paint callback that draws on top of what the panel painted.
#include <QColor>
#include <QWidget>

#include <functional>

class QPainter;

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TXPanel : public QWidget {
    Q_OBJECT
public:
    explicit TXPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);

    // The fill colour; an invalid colour (the default) uses the palette's button face.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // Called after the panel's own painting, with the panel as sender; Canvas() is
    // the painter while it runs.
    std::function<void(TXPanel* sender)> OnPaint;
    // The painter of the paint in progress; nullptr outside painting.
    QPainter* Canvas() const { return canvas_; }

    // Writing stores the value and disables every direct child whose class is one of
    // the plain edits, memos and radio controls (THintEdit, TEdit, TXEdit, TXMemo,
    // TXRadioButton, TXRadioGroup; descendants of these keep their state). The value
    // written does not change what is disabled.
    bool DisableAll() const { return disableAll_; }
    void SetDisableAll(bool value);
    // Stored only.
    bool ReadOnlayAll() const { return readOnlayAll_; }
    void SetReadOnlayAll(bool value) { readOnlayAll_ = value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    TBevelCut bevelOuter_ = TBevelCut::bvRaised;
    TBevelCut bevelInner_ = TBevelCut::bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    QColor color_;
    QPainter* canvas_ = nullptr;
    bool disableAll_ = false;
    bool readOnlayAll_ = false;
};
