/*
 * Lets the current user change the password after entering the old one. The window only collects
 * three texts; ChangePassword checks and stores them, and ShowPasswordChangeResult reports the
 * outcome. The window stays open after either result until it is closed.
 */
#include "records/users/FrmUseChgPwd.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "records/users/UserPasswordEdits.h"
#include "records/users/UserStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFrmUseChgPwd::TFrmUseChgPwd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmUseChgPwd"));
    setWindowTitle(QStringLiteral("用户管理"));
    resize(380, 230);

    UserLabel = new TXLabel(this);
    UserLabel->setObjectName(QStringLiteral("UserLabel"));
    UserLabel->SetCaption(QStringLiteral("当前用户:") + CurrentUserName);
    // Qt's default tab order follows creation, so the edits are created in the order they are
    // filled in.
    OldPwd = NewPasswordEdit(this, QStringLiteral("OldPwd"));
    Pwd1 = NewPasswordEdit(this, QStringLiteral("Pwd1"));
    Pwd2 = NewPasswordEdit(this, QStringLiteral("Pwd2"));
    BtnEditPwd = new TXButton(this);
    BtnEditPwd->setObjectName(QStringLiteral("BtnEditPwd"));
    BtnEditPwd->setText(QStringLiteral("修改密码"));
    Button2 = new TXButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setText(QStringLiteral("关闭"));
    // In a QDialog push buttons are auto-default, so Enter in a password edit would press one of
    // them.
    for (auto* b : {BtnEditPwd, Button2}) b->setAutoDefault(false);

    auto* root = new QVBoxLayout(this);
    root->addWidget(UserLabel);
    QGridLayout* edits = NewPasswordRows(this, QStringLiteral("新密码"), OldPwd, Pwd1, Pwd2);
    edits->setColumnStretch(1, 1);
    // The grid comes back without an owner; adding it here hands it to the root layout.
    root->addLayout(edits);
    root->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnEditPwd);
    buttons->addWidget(Button2);
    root->addLayout(buttons);

    connect(BtnEditPwd, &QPushButton::clicked, this, [this] { BtnEditPwdClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFrmUseChgPwd::BtnEditPwdClick() {
    QString error;
    // error is bound by reference, so the box sees the text ChangePassword writes, whatever order
    // the arguments are evaluated in.
    ShowPasswordChangeResult(this, ChangePassword(CurrentUserId, OldPwd->text(), Pwd1->text(), Pwd2->text(), &error),
                             error);
}

void TFrmUseChgPwd::Button2Click() { reject(); }

void ShowChangePassword(QWidget* parent) {
    TFrmUseChgPwd form(parent);
    ExecModalDialog(form);
}
