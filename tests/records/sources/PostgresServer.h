#pragma once
// A PostgreSQL server of the test's own: a new cluster in a temporary folder, listening
// only on 127.0.0.1 at a free port and on a socket in that folder, with trust
// authentication for the user "kivo". Run as the postgres system user when the test
// runs as root (the server refuses root). Stopped and removed with the object.
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace kivo_test {

class PostgresServer {
public:
    // Null, with the reason, when the server programs are missing or it did not start.
    static std::unique_ptr<PostgresServer> Start(QString* reason);
    ~PostgresServer();

    int Port() const { return port_; }
    // Runs SQL through psql on the database; false with psql's output in error.
    bool Run(const QString& database, const QString& sql, QString* error = nullptr) const;
    // An ODBC connection string for the PostgreSQL driver.
    QString OdbcConnection(const QString& driver, const QString& database) const;

private:
    PostgresServer() = default;
    bool Command(const QString& program, const QStringList& args, QString* output) const;

    QTemporaryDir folder_{QStringLiteral("/tmp/kivo-pg-XXXXXX")};
    QString bin_;
    int port_ = 0;
    bool asPostgres_ = false;
    bool started_ = false;
};

}  // namespace kivo_test
