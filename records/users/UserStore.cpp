/*
 * Reads and changes the rows of PP_USER for login, passwords, the administrator mark, print codes
 * and deletion. Changes to an existing account mostly load the active row first, test the request
 * against it, then run one committed update whose row count decides the result. Outcomes travel as
 * TUserResult, with database or hashing messages in the optional error text. Taking the mark or
 * the account is checked twice, by a count beforehand and by a condition inside the update.
 */
#include "records/users/UserStore.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/PasswordHash.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/DbSettings.h"

#include <stdexcept>

namespace {

// UserStatus 1 is an active user. DeleteUser sets 2, so deleted rows stay in the table and are
// passed over by this condition.
const QString kLoadUserSql = QStringLiteral("select * from PP_USER where UserStatus = 1 and userid = ?;");
// The 11 here and in the guard below must equal UserAdminMark, which SetAdminMark writes;
// otherwise the count would miss the marked users.
const QString kCountAdminsSql =
    QStringLiteral("select count(*) as \"c1\" from PP_USER where Userstatus = 1 and ISADMIN = 11;");
// Guards a statement that takes the mark or the account: it changes nothing when the
// row is an administrator and no other active administrator is left, even when
// another program changed the table since the count was shown.
const QString kKeepLastAdmin = QStringLiteral(
    " and (ISADMIN is distinct from 11 or (select count(*) from PP_USER where Userstatus = 1 and ISADMIN = 11) > 1)");

// Callers may pass null when they do not need the message.
void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Runs one committed statement; answers the rows it changed, -1 on failure with the
// statement's message in error.
int Execute(const QString& sql, const QVariantList& params, QString* error) {
    auto query = NewFireBirdQuery();
    // DbLastError grows with each failure; the old length lets the message be cut down to what
    // this statement added.
    const qsizetype before = DbLastError.size();
    const bool ok = ExecSqlText(query.get(), sql, true, params);
    const int rows = ok ? query->RowsAffected() : -1;
    FreeFireBirdQuery(query);
    if (!ok) SetError(error, DbLastError.mid(before).trimmed());
    return rows;
}

// A new hash, or an empty text with error set when the library fails.
QString NewHash(const QString& password, QString* error) {
    try {
        return HashPassword(password);
    } catch (const std::exception& e) {
        SetError(error, QString::fromUtf8(e.what()));
        return QString();
    }
}

// The entry is written under the name of the logged-in user, while the message names the account
// that was changed.
void Log(const QString& message) { WriteOpLog(AppId, UserLogGroup, CurrentUserName, message); }

}  // namespace

// row is filled only with Done: NotFound leaves it untouched, and a failure while reading can
// leave it partly set.
TUserResult LoadActiveUser(int userId, TUserRow& row, QString* error) {
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    TUserResult result = TUserResult::NotFound;
    try {
        if (!OpenSqlText(query.get(), kLoadUserSql, {userId})) {
            SetError(error, DbLastError.mid(before).trimmed());
            result = TUserResult::Failed;
        } else if (!query->IsEmpty()) {
            row.Sid = query->FieldByName(QStringLiteral("SID")).AsInt64();
            row.UserId = query->FieldByName(QStringLiteral("USERID")).AsInteger();
            row.UserName = query->FieldByName(QStringLiteral("USERNAME")).AsString();
            row.Password = query->FieldByName(QStringLiteral("USERPASSWORD")).AsString();
            // The mark may be null, which counts as no administrator.
            const TFireBirdField mark = query->FieldByName(QStringLiteral("ISADMIN"));
            row.IsAdmin = !mark.IsNull() && mark.AsInteger() == UserAdminMark;
            row.PrintId = query->FieldByName(QStringLiteral("USERPRINTID")).AsString();
            result = TUserResult::Done;
        }
    } catch (const std::exception& e) {
        SetError(error, QString::fromUtf8(e.what()));
        result = TUserResult::Failed;
    }
    // Exceptions are caught above, so the query is released after a failure as well.
    FreeFireBirdQuery(query);
    return result;
}

// Answers -1 on failure, so that callers can tell it from a real count of 0 and do not take it for
// a missing administrator.
int CountActiveAdmins(QString* error) {
    auto query = NewFireBirdQuery();
    const qsizetype before = DbLastError.size();
    int count = -1;
    try {
        if (OpenSqlText(query.get(), kCountAdminsSql) && !query->IsEmpty())
            count = query->Field(0).AsInteger();
        else
            SetError(error, DbLastError.mid(before).trimmed());
    } catch (const std::exception& e) {
        SetError(error, QString::fromUtf8(e.what()));
    }
    FreeFireBirdQuery(query);
    return count;
}

// An unknown or inactive user gives WrongPassword, the same answer as a bad password; only a
// database failure is told apart. row is written once the password has matched.
TUserResult CheckLogin(int userId, const QString& password, TUserRow& row, QString* error) {
    TUserRow found;
    const TUserResult loaded = LoadActiveUser(userId, found, error);
    if (loaded == TUserResult::Failed) return loaded;
    if (loaded == TUserResult::NotFound || !VerifyPassword(password, found.Password)) return TUserResult::WrongPassword;
    row = found;
    // The plain password is known only at this moment, so an old digest is replaced during login.
    // If that fails it is logged and the login still succeeds.
    if (IsLegacyPasswordDigest(found.Password)) {
        QString why;
        const QString hash = NewHash(password, &why);
        // Only the digest that was matched is replaced.
        if (hash.isEmpty() || Execute(QStringLiteral("update PP_USER set USERPASSWORD = ? where SID = ? and "
                                                     "USERPASSWORD = ?"),
                                      {hash, found.Sid, found.Password}, &why) < 0)
            WriteErrorLog(QStringLiteral("用户密码未能改存为新的形式(用户编号 %1): %2").arg(found.UserId).arg(why));
        else
            row.Password = hash;
    }
    return TUserResult::Done;
}

// Spaces alone count as empty, but the length is taken from the untrimmed text: with a limit of
// 20, 19 letters and two spaces are too long.
TUserResult CheckUserText(const QString& text, int maxLength) {
    if (text.trimmed().isEmpty()) return TUserResult::EmptyText;
    if (text.size() > maxLength) return TUserResult::TooLong;
    return TUserResult::Done;
}

TUserResult AddUser(const QString& name, QString* error) {
    const TUserResult check = CheckUserText(name);
    if (check != TUserResult::Done) return check;
    // The hash is made before the insert, so a hashing failure leaves no user without a password.
    const QString hash = NewHash(InitialUserPassword(), error);
    if (hash.isEmpty()) return TUserResult::Failed;
    // SID and USERID come from database generators, so programs adding users at the same time do
    // not get the same number.
    const int rows =
        Execute(QStringLiteral("insert into PP_USER (INNERID, SID, USERNAME, USERPASSWORD, GROUPID, "
                               "USERID, USERSTATUS) values (UUID_TO_CHAR(GEN_UUID()), "
                               "gen_id(GEN_PP_USER_ID , 1), ?, ?, -99, gen_id(GEN_PP_USER_USERID , 1), 1);"),
                {name, hash}, error);
    return rows < 0 ? TUserResult::Failed : TUserResult::Done;
}

TUserResult SetAdminMark(int userId, bool admin, QString* error) {
    TUserRow row;
    const TUserResult loaded = LoadActiveUser(userId, row, error);
    if (loaded != TUserResult::Done) return loaded;
    // This count gives a clear answer early; the condition added to the update below is what holds
    // if the table changes in between.
    if (!admin && row.IsAdmin) {
        const int admins = CountActiveAdmins(error);
        if (admins < 0) return TUserResult::Failed;
        if (admins <= 1) return TUserResult::LastAdmin;
    }
    // No closing semicolon, because the guard may be appended. Suppose two administrators were
    // counted and another program has since committed the removal of one: the subquery finds 1, "1
    // > 1" is false, and no row changes.
    QString sql = QStringLiteral("update PP_USER set ISADMIN = ? where UserID = ? and UserStatus = 1");
    if (!admin) sql += kKeepLastAdmin;
    const int rows = Execute(sql, {admin ? UserAdminMark : UserPlainMark, userId}, error);
    if (rows < 0) return TUserResult::Failed;
    // Setting the mark has no guard, so no changed row means the user is no longer active. When
    // clearing it, this is read as the guard's refusal.
    if (rows == 0) return admin ? TUserResult::NotFound : TUserResult::LastAdmin;
    Log((admin ? QStringLiteral("设置管理员权限:") : QStringLiteral("取消管理员权限:")) + row.UserName);
    return TUserResult::Done;
}

// The old password is tested before the two new ones are compared. An unknown user also gives
// WrongPassword; NotFound is left for a row that vanished between loading and updating.
TUserResult ChangePassword(int userId, const QString& oldPassword, const QString& newPassword,
                           const QString& repeatedPassword, QString* error, QString* userName) {
    TUserRow row;
    const TUserResult loaded = LoadActiveUser(userId, row, error);
    if (loaded == TUserResult::Failed) return loaded;
    if (loaded == TUserResult::NotFound || !VerifyPassword(oldPassword, row.Password))
        return TUserResult::WrongPassword;
    if (newPassword != repeatedPassword) return TUserResult::PasswordMismatch;
    const QString hash = NewHash(newPassword, error);
    if (hash.isEmpty()) return TUserResult::Failed;
    const int rows =
        Execute(QStringLiteral("update PP_USER set UserPassword = ?  where SID = ? ;"), {hash, row.Sid}, error);
    if (rows < 0) return TUserResult::Failed;
    if (rows == 0) return TUserResult::NotFound;
    Log(QStringLiteral("修改密码:") + row.UserName);
    // Filled only after the change is stored, and only if the caller asked for the name.
    if (userName) *userName = row.UserName;
    return TUserResult::Done;
}

// Works like clearing the mark: an early count for administrators, then the guarded update. The
// row is kept with status 2 and no longer counts as active.
TUserResult DeleteUser(int userId, QString* error) {
    TUserRow row;
    const TUserResult loaded = LoadActiveUser(userId, row, error);
    if (loaded != TUserResult::Done) return loaded;
    if (row.IsAdmin) {
        const int admins = CountActiveAdmins(error);
        if (admins < 0) return TUserResult::Failed;
        if (admins <= 1) return TUserResult::LastAdmin;
    }
    const int rows = Execute(
        QStringLiteral("update PP_USER set Userstatus = 2  where UserID = ? and Userstatus = 1") + kKeepLastAdmin,
        {userId}, error);
    if (rows < 0) return TUserResult::Failed;
    // The loaded row decides what an unchanged table means: the guard refuses only administrators,
    // so for a plain user the account was already gone.
    if (rows == 0) return row.IsAdmin ? TUserResult::LastAdmin : TUserResult::NotFound;
    return TUserResult::Done;
}

// The user is not loaded first; the status condition in the update finds out whether the account
// is still active, and 0 rows becomes NotFound.
TUserResult SetUserPrintId(int userId, const QString& printId, QString* error) {
    const TUserResult check = CheckUserText(printId, UserPrintIdMaxLength);
    if (check != TUserResult::Done) return check;
    const int rows =
        Execute(QStringLiteral("update PP_USER set USERPRINTID = ?  where UserID = ? and UserStatus = 1 ;"),
                {printId, userId}, error);
    if (rows < 0) return TUserResult::Failed;
    return rows == 0 ? TUserResult::NotFound : TUserResult::Done;
}
