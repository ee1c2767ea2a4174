#pragma once
// "新建数据库联接": the kind of a new data source, its title and its parameter — a
// workbook or CSV file, or a connection built in the connection dialog — with a
// test of the connection before it is saved.
#include <QDialog>

class QButtonGroup;
class QLabel;
class QRadioButton;
class TXButton;
class TXEdit;

class TFrmNewConns : public QDialog {
    Q_OBJECT
public:
    explicit TFrmNewConns(QWidget* parent = nullptr);

    // Read after the modal run.
    bool OkFlag() const { return ok_; }
    QString Title() const;
    // The parameter as chosen (the edit shows it with its password hidden).
    QString Value() const { return value_; }
    int BindType() const;

    void XBitBtn1Click();  // 选择连接
    void BtnSaveClick();   // 确定
    void BtnCloseClick();  // 取消
    void KindClicked();

    QRadioButton* Rb1;  // Excel
    QRadioButton* Rb2;  // Access
    QRadioButton* Rb3;  // Sql Server
    QRadioButton* Rb4;  // Oracle
    QRadioButton* Rb5;  // other databases
    QRadioButton* Rb6;  // CSV
    TXEdit* XEdit1;
    TXEdit* XEdit2;
    TXButton* XBitBtn1;
    QLabel* MsgLbl;
    TXButton* BtnSave;
    TXButton* BtnClose;

private:
    void SetValue(const QString& value);

    QButtonGroup* kinds_;
    QString value_;
    bool ok_ = false;
};
