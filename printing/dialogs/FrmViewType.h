#pragma once
// Asks how the print history is to be viewed: as pictures (printable again) or as text
// records (exportable). The caller reads the radio buttons however the form closed.
#include <QDialog>

class QPushButton;
class QRadioButton;

class TFrmViewType : public QDialog {
    Q_OBJECT
public:
    explicit TFrmViewType(QWidget* parent = nullptr);

    void cySpeedButton1Click();

    QRadioButton* XRadioButton1;  // pictures; checked at start
    QRadioButton* XRadioButton2;  // text records
    QRadioButton* XRadioButton3;  // hidden
    QRadioButton* XRadioButton4;  // hidden
    QPushButton* cySpeedButton1;
};
