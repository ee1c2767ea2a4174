#pragma once
// The wait window: a small frameless box in the middle of the screen with a picture
// and a message, shown while a long step runs on the main thread.
#include <QWidget>

class TXImage;
class TXLabel;
class TXPanel;

class TFrmWait : public QWidget {
    Q_OBJECT
public:
    explicit TFrmWait(QWidget* parent = nullptr);

    QString Message() const;
    void SetMessage(const QString& message);

    TXPanel* XPanel1;  // children of the window
    TXImage* XImage1;
    TXLabel* XLabel1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
