#pragma once
// The serial counter dialog "流水号设置": shows the current value of one of the ten
// application counters and restarts it at a value the user types.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TFrmGenSetting : public QDialog {
    Q_OBJECT
public:
    explicit TFrmGenSetting(QWidget* parent = nullptr);

    // A counter was chosen: shows its value (an error box when it cannot be read).
    void CB_SerialCreatorChange();
    // 保存设置: restarts the chosen counter at the typed value. A value below the
    // current one must be confirmed, since numbers already printed would be drawn
    // again. Failures are shown in an error box. Without a chosen counter nothing
    // happens.
    void PNGButton2Click();
    void XButton1Click();

    QComboBox* CB_SerialCreator;
    QLineEdit* EdSerial;
    QPushButton* PNGButton2;  // 保存设置
    QPushButton* XButton1;    // 关闭
};

// Shows the dialog modally (the designer's "设置计数器").
void ShowSerialCounterSettings(QWidget* parent);
