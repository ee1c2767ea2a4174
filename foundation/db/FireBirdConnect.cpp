#include "foundation/db/FireBirdConnect.h"

#include "foundation/db/FireBirdEngine.h"
#include "foundation/db/FireBirdError.h"

#include <QSqlError>
#include <QUuid>

namespace {

QString DriverMessage(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) text = error.driverText().trimmed();
    if (text.isEmpty()) text = error.text().trimmed();
    return text;
}

}  // namespace

TFireBirdConnect::TFireBirdConnect()
    : connectionName_(QStringLiteral("kivo-fb-") + QUuid::createUuid().toString(QUuid::Id128)) {}

TFireBirdConnect::~TFireBirdConnect() {
    Close();
    if (QSqlDatabase::contains(connectionName_)) QSqlDatabase::removeDatabase(connectionName_);
}

QString TFireBirdConnect::ParamValue(const QString& name) const {
    for (const QString& p : params_) {
        const qsizetype eq = p.indexOf('=');
        if (eq > 0 && p.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) return p.mid(eq + 1);
    }
    return {};
}

void TFireBirdConnect::Open() {
    if (Connected()) return;
    PrepareFireBirdEngine();
    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                          ? QSqlDatabase::database(connectionName_, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName_);
    if (!db.isValid()) throw EFireBirdError(QStringLiteral("数据库驱动 QIBASE 不可用"));
    db.setDatabaseName(databaseName_);
    db.setUserName(ParamValue(QStringLiteral("user_name")));
    db.setPassword(ParamValue(QStringLiteral("password")));
    const QString ctype = ParamValue(QStringLiteral("lc_ctype"));
    db.setConnectOptions(ctype.isEmpty() ? QString() : QStringLiteral("ISC_DPB_LC_CTYPE=") + ctype);
    if (!db.open()) {
        const QString message = DriverMessage(db.lastError());
        db.setPassword(QString());
        throw EFireBirdError(message);
    }
    db.setPassword(QString());
    ++openCount_;
}

void TFireBirdConnect::Close() {
    if (!QSqlDatabase::contains(connectionName_)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen()) db.close();
    }
}

bool TFireBirdConnect::Connected() const {
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

QSqlDatabase TFireBirdConnect::Database() const {
    if (!QSqlDatabase::contains(connectionName_)) return {};
    return QSqlDatabase::database(connectionName_, false);
}

QSqlDatabase TFireBirdTransaction::Database() const {
    if (!database_ || !database_->Connected()) throw EFireBirdError(QStringLiteral("数据库没有打开"));
    return database_->Database();
}

bool TFireBirdTransaction::InTransaction() const {
    // Closing the connection ends its transaction.
    return active_ && database_ && database_->Connected() && database_->OpenCount() == openCount_;
}

void TFireBirdTransaction::StartTransaction() {
    if (InTransaction()) throw EFireBirdError(QStringLiteral("事务已经开始"));
    QSqlDatabase db = Database();
    if (!db.transaction()) {
        const QString message = DriverMessage(db.lastError());
        throw EFireBirdError(message.isEmpty() ? QStringLiteral("无法开始事务") : message);
    }
    active_ = true;
    openCount_ = database_->OpenCount();
}

void TFireBirdTransaction::EnsureStarted() {
    if (InTransaction()) return;
    if (!AllowAutoStart) throw EFireBirdError(QStringLiteral("事务没有开始"));
    StartTransaction();
}

void TFireBirdTransaction::Commit() {
    if (!InTransaction()) {
        active_ = false;
        return;
    }
    QSqlDatabase db = Database();
    if (db.commit()) {
        active_ = false;
        return;
    }
    const QString message = DriverMessage(db.lastError());
    db.rollback();
    active_ = false;
    throw EFireBirdError(message);
}

void TFireBirdTransaction::Rollback() {
    if (!InTransaction()) {
        active_ = false;
        return;
    }
    QSqlDatabase db = Database();
    const bool ok = db.rollback();
    active_ = false;
    if (!ok) throw EFireBirdError(DriverMessage(db.lastError()));
}

void TFireBirdTransaction::CommitRetaining() {
    Commit();
    StartTransaction();
}

void TFireBirdTransaction::RollbackRetaining() {
    Rollback();
    StartTransaction();
}
