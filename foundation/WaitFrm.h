#pragma once
// The wait window: a small frameless box centred on the screen with a picture and a
// message, shown by TCommFun::ShowWait while the main thread does a long step.
#include <QWidget>

class QFrame;
class QLabel;

class TFrmWait : public QWidget {
public:
    explicit TFrmWait(QWidget* parent = nullptr);

    void SetMessage(const QString& message);
    QString Message() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFrame* XPanel1;
    QLabel* XImage1;
    QLabel* XLabel1;
};
