#pragma once
// Lines of text that move slowly upwards and start again from the bottom, as on the
// copyright page of the About box.
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TScrollText : public QWidget {
    Q_OBJECT
public:
    explicit TScrollText(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }

    // Pixels the text has moved up since it last started at the bottom.
    int Offset() const { return offset_; }
    // One step of the timer: one pixel up, back to the bottom when the last line left.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int TextHeight() const;

    QStringList lines_;
    QTimer timer_;
    int offset_ = 0;
};
