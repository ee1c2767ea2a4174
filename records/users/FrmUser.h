#pragma once
// The administrator's user list: new users, the administrator mark, passwords, print
// codes and deletion. The database work is TUserStore's; the form asks, reports and
// reloads.
#include <QDialog>

#include <memory>

class QLabel;
class TFireBirdQuery;
class TOrvoDataSet;
class TOrvoDbGrid;
class TXButton;
class TXCheckBox;
class TXEdit;

class TFrmUser : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUser(QWidget* parent = nullptr);
    ~TFrmUser() override;

    // Reopens the list of active users.
    void ReloadUsers();
    // Shows the current row's administrator mark without acting on it.
    void ShowAdminMark();

    void Button1Click();     // 新建用户
    void BtnEditPwdClick();  // 修改密码
    void BtnSavePwdClick();  // 保存
    void AdminCheckClick();  // after the box changed
    void Button3Click();     // 删除
    void Button4Click();     // 修改用户打印编码
    void Button2Click();     // 关闭

    // The current row of the list: USERID, or -1 when the list is empty.
    int CurrentUserIdOfList() const;
    TOrvoDataSet* Users() const { return users_.get(); }

    TOrvoDbGrid* Grid;
    TXEdit* OldPwd;
    TXEdit* Pwd1;
    TXEdit* Pwd2;
    TXCheckBox* AdminCheck;
    TXButton* Button1;
    TXButton* BtnEditPwd;
    TXButton* BtnSavePwd;
    TXButton* Button3;
    TXButton* Button4;
    TXButton* Button2;

private:
    void SetPasswordState(bool editing);
    void ReloadAndLocate(int userId);
    QString CurrentText(const QString& field) const;
    int CurrentInt(const QString& field, int fallback) const;

    std::unique_ptr<TFireBirdQuery> query_;
    std::unique_ptr<TOrvoDataSet> users_;
    bool showingMark_ = false;
};

// The user list, modal, for administrators.
void ShowUserManager(QWidget* parent);
