#pragma once
// A link label: it changes colour (and optionally grows) while the mouse is over it.
#include <QColor>
#include <QLabel>

class TMylinkEx : public QLabel {
    Q_OBJECT
public:
    explicit TMylinkEx(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    // The colour of the caption while the mouse is over the label, and otherwise.
    QColor Entercolor() const { return enterColor_; }
    void SetEntercolor(const QColor& color) { enterColor_ = color; }
    QColor Leavecolor() const { return leaveColor_; }
    void SetLeavecolor(const QColor& color) { leaveColor_ = color; }

    // Grow the font by 2 points while the mouse is over the label.
    bool Zoom() const { return zoom_; }
    void SetZoom(bool on) { zoom_ = on; }

    // Keeps the underline when the mouse leaves; underlines the font now.
    void SetKeepUnderline(bool keep);
    bool KeepUnderline() const { return keepUnderline_; }

    // The caption's colour now.
    QColor FontColor() const;
    void SetFontColor(const QColor& color);

    // A caller's key for the link; the label itself never reads it.
    QString LinkText;

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUnderline(bool on);
    void GrowFont(int points);

    QColor enterColor_;
    QColor leaveColor_;
    bool zoom_ = false;
    bool keepUnderline_ = false;
};

// The same link label under the name the recent-templates list uses.
class TLinkLabel : public TMylinkEx {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr) : TMylinkEx(parent) {}
};
