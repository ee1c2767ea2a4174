#pragma once
// The login that begins every run: the active users in a list, a masked password, and on
// success the session of the logged-in user in CommonState. A legacy password digest is
// replaced by an Argon2id hash once it has been matched.
#include <QDialog>

class QShowEvent;
class TComboboxExt;
class TXBitBtn;
class TXEdit;
class TXImage;
class TXLabel;

class TFrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLogin(QWidget* parent = nullptr);
    ~TFrmLogin() override;

    // Lists the active users again (the form does it once when made).
    void LoadUsers();
    // 登录, and Enter in the password edit.
    void XOk1Click();
    // 退出: leaves without a login.
    void XExit1Click();

    // Set by a successful login.
    bool LoggedIn() const { return loggedIn_; }

    TXLabel* LblAppInfo;
    TXLabel* VerLabel;
    TComboboxExt* ComboboxExt1;  // each item's companion entry is its USERID
    TXEdit* XEdit1;
    TXBitBtn* cyBitBtn1;  // 登录
    TXBitBtn* cyBitBtn2;  // 退出
    TXLabel* XLabel3;     // the failure text
    TXImage* XImage1;     // the failure picture

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowFailure();

    bool loggedIn_ = false;
};

// Shows the login modally. True when a user logged in (LoginOk, CurrentUserId,
// CurrentUserName, CurrentUserPrintId and IsAdminUser are then set); false when the
// dialog was left by 退出, Escape or its window button, and the caller ends the program.
bool RunLogin(QWidget* parent = nullptr);
