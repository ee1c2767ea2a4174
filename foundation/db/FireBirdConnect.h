#pragma once
// The connection to a Firebird database and the transaction its queries run in, on
// Qt's QIBASE driver. Failures raise EFireBirdError.
//
// A connection has one transaction at a time (the driver keeps one per connection), so
// every query of a connection works in the same transaction.
//
// The driver starts its transactions with its own parameters (snapshot isolation,
// wait on lock conflicts); Params() keeps the parameters asked for, which matter
// only when another client shares the database through a server.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TFireBirdTransaction;

class TFireBirdConnect {
public:
    TFireBirdConnect();
    ~TFireBirdConnect();
    TFireBirdConnect(const TFireBirdConnect&) = delete;
    TFireBirdConnect& operator=(const TFireBirdConnect&) = delete;

    // A file path, or "host:path" for a server.
    void SetDatabaseName(const QString& name) { databaseName_ = name; }
    const QString& DatabaseName() const { return databaseName_; }

    // "lc_ctype=...", "user_name=...", "password=..."; other entries are ignored.
    QStringList& Params() { return params_; }
    const QStringList& Params() const { return params_; }
    bool LoginPrompt = false;

    void SetDefaultTransaction(TFireBirdTransaction* transaction) { defaultTransaction_ = transaction; }
    TFireBirdTransaction* DefaultTransaction() const { return defaultTransaction_; }

    // Raises EFireBirdError with the driver's message (which never holds the password).
    void Open();
    void Close();
    bool Connected() const;

    // The Qt connection the queries run on.
    QSqlDatabase Database() const;
    // Counts the opens, so that a transaction can tell a connection opened anew.
    int OpenCount() const { return openCount_; }

private:
    QString ParamValue(const QString& name) const;

    QString connectionName_;
    QString databaseName_;
    QStringList params_;
    TFireBirdTransaction* defaultTransaction_ = nullptr;
    int openCount_ = 0;
};

class TFireBirdTransaction {
public:
    explicit TFireBirdTransaction(TFireBirdConnect* database = nullptr) : database_(database) {}
    TFireBirdTransaction(const TFireBirdTransaction&) = delete;
    TFireBirdTransaction& operator=(const TFireBirdTransaction&) = delete;

    void SetDefaultDatabase(TFireBirdConnect* database) { database_ = database; }
    TFireBirdConnect* DefaultDatabase() const { return database_; }

    // "read_committed", "rec_version", "nowait" and the like (see the class note).
    QStringList& Params() { return params_; }

    // When set, a statement run while no transaction is active starts one.
    bool AllowAutoStart = false;

    bool InTransaction() const;
    void StartTransaction();
    // Starts the transaction when none is active and AllowAutoStart is set; raises
    // when none is active and it may not start itself.
    void EnsureStarted();
    // A commit that fails is rolled back, so that no half-done work stays pending,
    // and raises with the engine's message.
    void Commit();
    void Rollback();
    // Commit or roll back, then start again at once.
    void CommitRetaining();
    void RollbackRetaining();

private:
    QSqlDatabase Database() const;

    TFireBirdConnect* database_;
    QStringList params_;
    bool active_ = false;
    int openCount_ = -1;  // the connection's OpenCount when the transaction started
};
