#pragma once
// The edit of the search bars: while it is empty and not focused it shows a green hint
// text near its right edge, clear of the drop button that the drop edit puts there.
#include <QLineEdit>

class QPainter;

class TSearchEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TSearchEdit(QWidget* parent = nullptr);

    QString HintString() const { return hintString_; }
    void SetHintString(const QString& hint);

    // Extra room kept free right of the hint (pixels, 0 at first).
    int HintRightMargin() const { return hintRightMargin_; }
    void SetHintRightMargin(int pixels);

    // The painter of the paint in progress; nullptr outside painting.
    QPainter* Canvas() const { return canvas_; }

    // Whether the hint is shown now: no text and no focus.
    bool HintShown() const;
    // Where the hint is drawn (edit coordinates): right-aligned at width - text width -
    // margin - 25, vertically centred one pixel up, in the hint font.
    QRect HintRect() const;
    // The hint's font: the edit's at 9 points.
    QFont HintFont() const;

protected:
    // Draws the hint in green (0x008000) while HintShown(); otherwise nothing.
    virtual void PaintHint(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString hintString_;
    int hintRightMargin_ = 0;
    QPainter* canvas_ = nullptr;
};
