#pragma once
// The logged-in user's own password, for users without the administrator mark.
#include <QDialog>

class TXButton;
class TXEdit;
class TXLabel;

class TFrmUseChgPwd : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUseChgPwd(QWidget* parent = nullptr);

    void BtnEditPwdClick();  // 修改密码
    void Button2Click();     // 关闭

    TXLabel* UserLabel;
    TXEdit* OldPwd;
    TXEdit* Pwd1;
    TXEdit* Pwd2;
    TXButton* BtnEditPwd;
    TXButton* Button2;
};

// The own-password window, modal.
void ShowChangePassword(QWidget* parent);
