/*
 * Builds the password edits and their captioned grid, and turns the result of a password change
 * into a message box. Both password windows create the edits first, pass them to NewPasswordRows
 * and later send the outcome through ShowPasswordChangeResult.
 */
#include "records/users/UserPasswordEdits.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/AppMessageBox.h"

#include <QGridLayout>

TXEdit* NewPasswordEdit(QWidget* parent, const QString& objectName) {
    auto* edit = new TXEdit(parent);
    edit->setObjectName(objectName);
    edit->setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*"; the style would otherwise choose its own mask character.
    edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    // Longer input is cut by the edit itself, also when it is pasted.
    edit->setMaxLength(UserPasswordMaxLength);
    return edit;
}

// The result comes back unchanged so that the caller can act on it after the box, as the user list
// does when it decides whether to reload.
TUserResult ShowPasswordChangeResult(QWidget* owner, TUserResult result, const QString& error) {
    const QString wrong = QStringLiteral("错误");
    switch (result) {
    case TUserResult::Done:
        AppMessageBox(owner, QStringLiteral("执行完毕!"), QStringLiteral("修改密码"), MB_ICONINFORMATION);
        break;
    case TUserResult::WrongPassword: AppMessageBox(owner, QStringLiteral("请输入旧密码"), wrong, MB_ICONERROR); break;
    case TUserResult::PasswordMismatch:
        AppMessageBox(owner, QStringLiteral("两次输入的密码不相同"), wrong, MB_ICONERROR);
        break;
    case TUserResult::NotFound: AppMessageBox(owner, QStringLiteral("该用户已不存在"), wrong, MB_ICONERROR); break;
    // Takes Failed and any result without a box of its own; only here is the error text shown.
    default: ShowErrorBox(QStringLiteral("修改密码失败:\r\n") + error, true); break;
    }
    return result;
}

// The labels belong to parent, but the grid has no owner until the caller adds it to a layout.
QGridLayout* NewPasswordRows(QWidget* parent, const QString& newCaption, TXEdit* oldPassword, TXEdit* newPassword,
                             TXEdit* repeated) {
    auto* edits = new QGridLayout;
    const std::pair<QString, TXEdit*> rows[] = {
        {QStringLiteral("原密码"), oldPassword}, {newCaption, newPassword}, {QStringLiteral("确认密码"), repeated}};
    int r = 0;
    for (const auto& [caption, edit] : rows) {
        auto* label = new TXLabel(parent);
        label->SetCaption(caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edits->addWidget(label, r, 0);
        edits->addWidget(edit, r, 1);
        ++r;
    }
    return edits;
}
