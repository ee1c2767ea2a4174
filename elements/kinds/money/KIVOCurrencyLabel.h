#pragma once
// The label under the money label element: it paints a display text of its own,
// bottom-aligned in its box and placed left, centred or right by widths measured at the
// 96-dpi design reference (so the text sits where it prints, whatever the screen), and
// keeps the ID of the money entry that named it as its Link.
#include "elements/values/ColorValue.h"

#include <QString>
#include <QWidget>

class TCustomKIVOCurrencyLabel : public QWidget {
public:
    enum class TTextPlace { Left, Centre, Right };

    explicit TCustomKIVOCurrencyLabel(QWidget* parent = nullptr);

    QString DisplayText() const { return displayText_; }
    void SetDisplayText(const QString& text);
    // The ID of the money entry whose Link is this label; empty when none.
    QString LinkId() const { return linkId_; }
    void SetLinkId(const QString& id) { linkId_ = id; }

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    TTextPlace TextPlace() const { return place_; }
    void SetTextPlace(TTextPlace place);

    // Where the painted text's box starts: x by the place, y so that its bottom is the
    // label's bottom (never above the top).
    QPoint TextOrigin() const;
    // What is painted: the display text, or "￥" while it is empty.
    QString PaintedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString displayText_;
    QString linkId_;
    TColor fontColor_ = clBlack;
    TTextPlace place_ = TTextPlace::Left;
};
