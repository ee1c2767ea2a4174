#pragma once
// The new-template dialog: the template's name and its physical width and height in
// millimetres. Only "确定" sets Ok; Escape and the window button leave it unset.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmNew : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNew(QWidget* parent = nullptr);

    void FormCreate();
    void cySpeedButton9Click();  // 确定

    bool Ok = false;

    QLineEdit* XEdit1;  // 名称
    QLineEdit* XEdit2;  // width, digits only
    QLineEdit* XEdit3;  // height, digits only
    // The background-picture row and the quick sizes, hidden by FormCreate.
    QLabel* PictureLabel;
    QLineEdit* XEdit4;
    QPushButton* XSpeedButton1;
    QCheckBox* AutoChk;
    QPushButton* FastSetBtn1;
    QPushButton* FastSetBtn2;
    QPushButton* cySpeedButton9;
};
