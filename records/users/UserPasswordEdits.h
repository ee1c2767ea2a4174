#pragma once
// What the two password windows share: the masked password edit and the messages that
// report a password change.
#include "records/users/UserStore.h"

#include <QString>

class QGridLayout;
class QWidget;
class TXEdit;

// A password edit shown as "*", at most 32 characters.
TXEdit* NewPasswordEdit(QWidget* parent, const QString& objectName);

// Shows the box for the outcome of ChangePassword ("执行完毕!", "请输入旧密码",
// "两次输入的密码不相同" or the failure) and hands the outcome back.
TUserResult ShowPasswordChangeResult(QWidget* owner, TUserResult result, const QString& error);

// The three password edits under their captions, right-aligned, one row each; the
// caption of the new password differs between the two windows.
QGridLayout* NewPasswordRows(QWidget* parent, const QString& newCaption, TXEdit* oldPassword, TXEdit* newPassword,
                             TXEdit* repeated);
