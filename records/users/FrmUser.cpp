/*
 * Shows the active users in a grid and runs the administrator's actions on the current row. The
 * rows are a memory copy of a query, so after a change the list is read again, mostly returning to
 * the same user. The administrator box mirrors the current row through AfterScroll and is put back
 * from that row when a change is refused. Every action takes its USERID from the list and leaves
 * the final decision to the user store functions, whose result selects the message.
 */
#include "records/users/FrmUser.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/InputStrFrm.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "records/forms/RecordFormParts.h"
#include "records/users/UserPasswordEdits.h"
#include "records/users/UserStore.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Shared by the two actions that could remove the last administrator: clearing the mark and
// deleting the user.
const QString kLastAdminText = QStringLiteral("当前用户是唯一的一个管理员账户，系统应该有一个管理员账户");

void ErrorBox(QWidget* owner, const QString& text) { AppMessageBox(owner, text, QStringLiteral("错误"), MB_ICONERROR); }

}  // namespace

// The widgets must exist before the AfterScroll handler and the first load at the end, because
// both reach AdminCheck and Grid.
TFrmUser::TFrmUser(QWidget* parent)
    : QDialog(parent), query_(NewFireBirdQuery()), users_(std::make_unique<TOrvoDataSet>()) {
    setObjectName(QStringLiteral("FrmUser"));
    setWindowTitle(QStringLiteral("用户管理"));
    resize(620, 520);

    Grid = NewListGrid(this, "Grid",
                       {{QStringLiteral("USERID"), QStringLiteral("用户编号"), 100},
                        {QStringLiteral("USERNAME"), QStringLiteral("用户名"), 200},
                        {QStringLiteral("USERPRINTID"), QStringLiteral("用户打印编码"), 160}});

    OldPwd = NewPasswordEdit(this, QStringLiteral("OldPwd"));
    Pwd1 = NewPasswordEdit(this, QStringLiteral("Pwd1"));
    Pwd2 = NewPasswordEdit(this, QStringLiteral("Pwd2"));
    AdminCheck = new TXCheckBox(this);
    AdminCheck->setObjectName(QStringLiteral("AdminCheck"));
    AdminCheck->setText(QStringLiteral("管理员权限"));

    auto button = [this](const char* name, const QString& caption) { return NewFormButton(this, name, caption); };
    Button1 = button("Button1", QStringLiteral("新建用户"));
    BtnEditPwd = button("BtnEditPwd", QStringLiteral("修改密码"));
    BtnSavePwd = button("BtnSavePwd", QStringLiteral("保存"));
    Button3 = button("Button3", QStringLiteral("删除"));
    Button4 = button("Button4", QStringLiteral("修改用户打印编码"));
    Button2 = button("Button2", QStringLiteral("关闭"));

    auto* root = new QVBoxLayout(this);
    root->addWidget(Grid, 1);
    QGridLayout* edits = NewPasswordRows(this, QStringLiteral("密码"), OldPwd, Pwd1, Pwd2);
    // NewPasswordRows fills columns 0 and 1 only, so column 2 of the first row is free for the
    // box.
    edits->addWidget(AdminCheck, 0, 2);
    edits->setColumnStretch(1, 1);
    root->addLayout(edits);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {Button1, BtnEditPwd, BtnSavePwd, Button3, Button4}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BtnEditPwd, &QPushButton::clicked, this, [this] { BtnEditPwdClick(); });
    connect(BtnSavePwd, &QPushButton::clicked, this, [this] { BtnSavePwdClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // clicked comes only from the user, never from ShowAdminMark's setChecked.
    connect(AdminCheck, &QCheckBox::clicked, this, [this] { AdminCheckClick(); });

    users_->AfterScroll = [this](TCustomOrvoMemoryData&) { ShowAdminMark(); };
    // The password edits start locked; BtnEditPwd opens them.
    SetPasswordState(false);
    ReloadUsers();
}

// The members are destroyed before QWidget deletes its child widgets. The grid is therefore
// detached first, or it would still point at the freed users_, and the handler is cleared because
// it captures this.
TFrmUser::~TFrmUser() {
    users_->AfterScroll = nullptr;
    Grid->SetDataSet(nullptr);
    FreeFireBirdQuery(query_);
}

// On a failed open the copy is not made, so the rows read earlier stay in the grid. The failure is
// shown after the try block, whether it came as a false return or as an exception.
void TFrmUser::ReloadUsers() {
    // DbLastError collects messages, so its length is noted and only the text added since is
    // shown: with 40 characters before, mid(40) is the new part.
    const qsizetype before = DbLastError.size();
    QString failure;
    try {
        if (OpenSqlText(query_.get(), QString::fromLatin1(ActiveUsersSql))) {
            CopyDataSetToMemory(*query_, *users_);
            Grid->SetDataSet(users_.get());
        } else {
            failure = DbLastError.mid(before).trimmed();
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) ShowFailureBox(QStringLiteral("读取用户列表"), failure);
    // Called directly so that the box also fits the row when no scroll event came, for instance
    // after a failed read.
    ShowAdminMark();
}

// Reading the list again loses the current row, so it is looked up by USERID. If that user is
// gone, the mark shown is that of whichever row is current.
void TFrmUser::ReloadAndLocate(int userId) {
    ReloadUsers();
    if (users_->Active() && !users_->IsEmpty()) users_->Locate(QStringLiteral("USERID"), userId);
    ShowAdminMark();
}

// A closed or empty list, an unknown field and a null value all give an empty text, so callers
// need no checks of their own.
QString TFrmUser::CurrentText(const QString& field) const {
    if (!users_->Active() || users_->IsEmpty()) return QString();
    const TOrvoField* f = users_->FindField(field);
    return f && !f->IsNull() ? f->AsString() : QString();
}

// An empty text does not convert to a number, so a null ISADMIN or an empty list ends in the
// fallback.
int TFrmUser::CurrentInt(const QString& field, int fallback) const {
    bool ok = false;
    const int value = CurrentText(field).toInt(&ok);
    return ok ? value : fallback;
}

int TFrmUser::CurrentUserIdOfList() const { return CurrentInt(QStringLiteral("USERID"), -1); }

void TFrmUser::ShowAdminMark() {
    // Until the method returns, setChecked sends no signal from the box, so showing a row cannot
    // look like a change to it.
    const QSignalBlocker quiet(AdminCheck);
    AdminCheck->setChecked(CurrentInt(QStringLiteral("ISADMIN"), 0) == UserAdminMark);
}

// Edit and Save are enabled in turn, so a password can be saved only after the edits were opened.
void TFrmUser::SetPasswordState(bool editing) {
    BtnEditPwd->setEnabled(!editing);
    BtnSavePwd->setEnabled(editing);
    for (auto* edit : {OldPwd, Pwd1, Pwd2}) edit->setEnabled(editing);
}

void TFrmUser::Button1Click() {
    QString name;
    if (!InputText(QStringLiteral("新建用户名:"), QString(), name)) return;
    // Checked here to name the exact problem in the message; AddUser makes the same check again,
    // so any other result from it is shown as a failure.
    const TUserResult check = CheckUserText(name);
    if (check == TUserResult::EmptyText) return ErrorBox(this, QStringLiteral("新建用户名"));
    if (check == TUserResult::TooLong) return ErrorBox(this, QStringLiteral("新建用户名，最长20"));
    QString error;
    if (AddUser(name, &error) != TUserResult::Done) return ShowFailureBox(QStringLiteral("新建用户"), error);
    // The password itself is never shown; it is the setting the administrator keeps.
    AppMessageBox(this, QStringLiteral("新建用户密码为初始密码\r\n(Config.ini [User] InitialUserPassword)"),
                  QStringLiteral("提示"), MB_ICONINFORMATION);
    // AddUser does not hand back the new USERID, so there is no row to return to.
    ReloadUsers();
}

void TFrmUser::BtnEditPwdClick() { SetPasswordState(true); }

// The password goes to the row that is current at this moment, not the one that was current when
// editing began, as the grid stays usable meanwhile.
void TFrmUser::BtnSavePwdClick() {
    // Locked before the attempt, so after a wrong old password editing has to be opened again.
    // Disabled edits still return their text.
    SetPasswordState(false);
    const int userId = CurrentUserIdOfList();
    QString error;
    const TUserResult result = ShowPasswordChangeResult(
        this, ChangePassword(userId, OldPwd->text(), Pwd1->text(), Pwd2->text(), &error), error);
    // Other outcomes changed nothing in the table, so the list can stay as it is.
    if (result == TUserResult::Done || result == TUserResult::NotFound) ReloadAndLocate(userId);
}

// The box has already flipped when clicked arrives, so isChecked is the wanted state. Each path
// that does not store it must restore the box from the row.
void TFrmUser::AdminCheckClick() {
    const int userId = CurrentUserIdOfList();
    // Without a current row there is nobody to mark; this clears the tick again.
    if (userId < 0) return ShowAdminMark();
    QString error;
    switch (SetAdminMark(userId, AdminCheck->isChecked(), &error)) {
    case TUserResult::Done: return ReloadAndLocate(userId);
    case TUserResult::LastAdmin:
        ShowAdminMark();
        AppMessageBox(this, kLastAdminText, QStringLiteral("提示"), MB_ICONERROR);
        return;
    case TUserResult::NotFound: ErrorBox(this, QStringLiteral("该用户已不存在")); return ReloadUsers();
    default: ShowAdminMark(); return ShowFailureBox(QStringLiteral("修改管理员权限"), error);
    }
}

void TFrmUser::Button3Click() {
    const int userId = CurrentUserIdOfList();
    if (userId < 0) return;
    const bool admin = CurrentInt(QStringLiteral("ISADMIN"), 0) == UserAdminMark;
    // The count is -1 for a plain user and also when counting fails. Neither stops here: one
    // administrator ends with the message, two go on to the question, and after -1 DeleteUser
    // makes its own check.
    const int admins = admin ? CountActiveAdmins() : -1;
    if (admin && admins >= 0 && admins <= 1) {
        AppMessageBox(this, kLastAdminText, QStringLiteral("提示"), MB_ICONERROR);
        return;
    }
    // Only Yes deletes; a box closed otherwise keeps the user.
    if (AppMessageBox(this, QStringLiteral("确定要删除用户?"), QStringLiteral("提示"), MB_YESNO | MB_ICONQUESTION) !=
        IDYES)
        return;
    QString error;
    switch (DeleteUser(userId, &error)) {
    case TUserResult::Done:
    // A user who is already gone is treated like a deleted one, since the wanted state is reached.
    case TUserResult::NotFound: return ReloadUsers();
    case TUserResult::LastAdmin:
        AppMessageBox(this, kLastAdminText, QStringLiteral("提示"), MB_ICONERROR);
        // Reached when the administrators changed after the count above, so the list may be out of
        // date too.
        return ReloadUsers();
    default: return ShowFailureBox(QStringLiteral("删除用户"), error);
    }
}

// An empty code is refused, so this button can replace a print code but not clear it.
void TFrmUser::Button4Click() {
    const int userId = CurrentUserIdOfList();
    if (userId < 0) return;
    QString code;
    if (!InputText(QStringLiteral("用户打印编码:"), QString(), code)) return;
    const TUserResult check = CheckUserText(code, UserPrintIdMaxLength);
    if (check == TUserResult::EmptyText) return ErrorBox(this, QStringLiteral("用户打印编码"));
    if (check == TUserResult::TooLong) return ErrorBox(this, QStringLiteral("用户打印编码，最长20"));
    QString error;
    const TUserResult result = SetUserPrintId(userId, code, &error);
    if (result == TUserResult::Failed) return ShowFailureBox(QStringLiteral("修改用户打印编码"), error);
    // The text was checked above by the same rule SetUserPrintId uses, so only Done and NotFound
    // are left here. Both reload the list.
    if (result == TUserResult::NotFound) ErrorBox(this, QStringLiteral("该用户已不存在"));
    ReloadAndLocate(userId);
}

void TFrmUser::Button2Click() { reject(); }

void ShowUserManager(QWidget* parent) {
    TFrmUser form(parent);
    ExecModalDialog(form);
}
