#pragma once
// The program's user accounts in PP_USER: listing, login check, new users, the
// administrator mark, passwords, print codes and deletion. Widget-free, so that the
// forms only ask, report and reload.
//
// Passwords are stored as Argon2id hashes; a row that still holds a digest of the
// legacy form is accepted and gets a hash at its next successful login. Every value
// enters SQL as a bound parameter. A change is made first and logged (PP_LOG, group
// 12) only when it went through; no password is ever logged. The last active
// administrator can lose neither the mark nor the account.
#include <QString>

inline constexpr int UserAdminMark = 11;      // ISADMIN of an administrator
inline constexpr int UserPlainMark = 10;      // ISADMIN of a user without the mark
inline constexpr int UserLogGroup = 12;       // PP_LOG group of user changes
inline constexpr int UserNameMaxLength = 20;  // characters of a new user name
inline constexpr int UserPrintIdMaxLength = 20;
inline constexpr int UserPasswordMaxLength = 32;  // the password edits' limit

// The active users, in the order the database returns them.
inline constexpr const char* ActiveUsersSql = "select * from PP_USER where UserStatus = 1;";

// One PP_USER row.
struct TUserRow {
    qint64 Sid = 0;
    int UserId = 0;
    QString UserName;
    QString Password;  // the stored hash or legacy digest
    bool IsAdmin = false;
    QString PrintId;
};

// Outcome of a user command. Failed carries the database's message in the error text.
enum class TUserResult {
    Done,
    NotFound,          // no active user with that USERID
    EmptyText,         // a name or print code of blanks only
    TooLong,           // more than 20 characters
    WrongPassword,     // the old or login password does not match
    PasswordMismatch,  // the two new passwords differ
    LastAdmin,         // the one remaining administrator would lose the mark or account
    Failed,
};

// The active user with that USERID. NotFound, Failed (error set) or Done.
TUserResult LoadActiveUser(int userId, TUserRow& row, QString* error = nullptr);

// The number of active administrators; -1 (error set) when the count fails.
int CountActiveAdmins(QString* error = nullptr);

// Checks the password of an active user for the login. On Done the row is the user's;
// a legacy digest is then replaced by a hash of the password (a failure to do so only
// goes to the error log: the old digest still works).
TUserResult CheckLogin(int userId, const QString& password, TUserRow& row, QString* error = nullptr);

// EmptyText, TooLong or Done for a name (or print code) as typed.
TUserResult CheckUserText(const QString& text, int maxLength = UserNameMaxLength);

// A new active user with the name as typed (blanks kept) and the InitialUserPassword
// setting as password; ISADMIN stays empty. Nothing is logged.
TUserResult AddUser(const QString& name, QString* error = nullptr);

// Gives or takes the administrator mark; logs "设置管理员权限:" or "取消管理员权限:" with
// the user's name after the change.
TUserResult SetAdminMark(int userId, bool admin, QString* error = nullptr);

// Sets a new password after checking the old one: WrongPassword when the user is not
// active or the old password does not match, PasswordMismatch when the two new ones
// differ. Logs "修改密码:" with the user's name after the change. userName receives the
// name on Done.
TUserResult ChangePassword(int userId, const QString& oldPassword, const QString& newPassword,
                           const QString& repeatedPassword, QString* error = nullptr, QString* userName = nullptr);

// Marks the user deleted (USERSTATUS 2); the row stays. Nothing is logged.
TUserResult DeleteUser(int userId, QString* error = nullptr);

// Sets the user's print code (as typed, after CheckUserText). Nothing is logged.
TUserResult SetUserPrintId(int userId, const QString& printId, QString* error = nullptr);
