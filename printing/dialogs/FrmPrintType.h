#pragma once
// Asks where a continuous print starts: at the first row of the bound data or at the
// current one. Only "确定" confirms; a form closed otherwise is a cancelled print.
#include <QDialog>

class QPushButton;
class QRadioButton;

class TFrmPrintType : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPrintType(QWidget* parent = nullptr);

    void cySpeedButton1Click();

    // Set by "确定"; the caller prints only when it is set.
    bool Confirmed = false;

    QRadioButton* XRadioButton1;  // from the first row; checked at start
    QRadioButton* XRadioButton2;  // from the current row
    QPushButton* cySpeedButton1;
};
