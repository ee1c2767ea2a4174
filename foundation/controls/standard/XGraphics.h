#pragma once
// The painted controls: a picture, a shape and a bevel.
#include <QBrush>
#include <QImage>
#include <QPen>
#include <QWidget>

// Shows a picture at the top left, centred, stretched to the box, or scaled down
// (or up when stretched) keeping its proportions. The background stays the parent's.
class TXImage : public QWidget {
    Q_OBJECT
public:
    explicit TXImage(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    // With automatic sizing on, the control then takes the picture's size.
    void SetPicture(const QImage& picture);
    bool HasGraphic() const { return !picture_.isNull(); }
    void ClearPicture() { SetPicture(QImage()); }

    bool Stretch() const { return stretch_; }
    void SetStretch(bool on);
    bool Center() const { return center_; }
    void SetCenter(bool on);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool on);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    // Where the picture is drawn inside the client area.
    QRect DestRect() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool proportional_ = false;
    bool autoSize_ = false;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// Draws one shape with its pen and brush, inset so that the whole pen stays inside.
class TXShape : public QWidget {
    Q_OBJECT
public:
    explicit TXShape(QWidget* parent = nullptr);

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& pen);
    const QBrush& Brush() const { return brush_; }
    void SetBrush(const QBrush& brush);

    // The outline's rectangle for the current size, shape and pen.
    QRect ShapeRect() const;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TShapeType shape_ = TShapeType::stRectangle;
    QPen pen_;
    QBrush brush_;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };

class TXBevel : public QWidget {
    Q_OBJECT
public:
    explicit TXBevel(QWidget* parent = nullptr);

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};
