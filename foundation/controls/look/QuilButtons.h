#pragma once
// An image button: a normal, a pressed and a hover picture and a caption, with a
// faded copy of the normal picture while it is disabled. The left, centre, right and
// single variants make up button groups.
#include <QColor>
#include <QImage>
#include <QWidget>

enum class TPNGButtonLayout { pbsImageAbove, pbsImageBellow, pbsImageLeft, pbsImageRight };
enum class TPNGButtonStyle { pbsDefault, pbsFlat, pbsNoFrame };
enum class TQuilButtonState { Normal, Down, Disabled };

class TCustomQuilButton : public QWidget {
    Q_OBJECT
public:
    explicit TCustomQuilButton(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    const QImage& ImageNormal() const { return imageNormal_; }
    // Also rebuilds the disabled picture.
    void SetImageNormal(const QImage& image);
    const QImage& ImageDown() const { return imageDown_; }
    void SetImageDown(const QImage& image);
    const QImage& ImageOver() const { return imageOver_; }
    void SetImageOver(const QImage& image);
    // The faded copy of ImageNormal shown while disabled.
    const QImage& ImageDisabled() const { return imageDisabled_; }

    TPNGButtonLayout ButtonLayout() const { return layout_; }
    void SetButtonLayout(TPNGButtonLayout layout);
    TPNGButtonStyle ButtonStyle() const { return style_; }
    void SetButtonStyle(TPNGButtonStyle style);

    // Stored; the face is always painted in the button colour 13226196.
    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // The caption's colour while enabled.
    void SetFontColor(const QColor& color);

    TQuilButtonState State() const { return state_; }
    bool Hovered() const { return hovered_; }

    // The step after a form has set the properties: the colour comes back.
    void Loaded();

    // A copy of the picture whose alpha values are divided by 3; a palette picture
    // is copied unchanged.
    static QImage FadedCopy(const QImage& image);
    // The button colour (red 212, green 208, blue 201).
    static QColor ButtonColor() { return QColor(212, 208, 201); }

signals:
    void clicked();
    void doubleClicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseMove(Qt::KeyboardModifiers modifiers, QPoint position);
    void mouseEnter();
    void mouseExit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString caption_;
    QImage imageNormal_;
    QImage imageDown_;
    QImage imageOver_;
    QImage imageDisabled_;
    TPNGButtonLayout layout_ = TPNGButtonLayout::pbsImageAbove;
    TPNGButtonStyle style_ = TPNGButtonStyle::pbsDefault;
    QColor color_;
    TQuilButtonState state_ = TQuilButtonState::Normal;
    bool hovered_ = false;
    bool clickArmed_ = false;  // a single press on the button that a release may complete
};

class TLeftQuilButton : public TCustomQuilButton {
    Q_OBJECT
public:
    explicit TLeftQuilButton(QWidget* parent = nullptr) : TCustomQuilButton(parent) {}
};

class TCenterQuilButton : public TCustomQuilButton {
    Q_OBJECT
public:
    explicit TCenterQuilButton(QWidget* parent = nullptr) : TCustomQuilButton(parent) {}
};

class TRightQuilButton : public TCustomQuilButton {
    Q_OBJECT
public:
    explicit TRightQuilButton(QWidget* parent = nullptr) : TCustomQuilButton(parent) {}
};

class TSingleQuilButton : public TCustomQuilButton {
    Q_OBJECT
public:
    explicit TSingleQuilButton(QWidget* parent = nullptr) : TCustomQuilButton(parent) {}
};
