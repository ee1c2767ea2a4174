#pragma once
// A Firebird server of the test's own, on loopback. Start() makes a root folder linking
// the engine's plugins, character sets and messages from the Debian install, writes a
// firebird.conf of its own (a free port, bound to 127.0.0.1, its own security
// database, no UDFs) and an empty databases.conf, creates the security database with
// the embedded engine and gives SYSDBA the password asked for, then starts the server
// in a process group of its own and waits until the port answers. Stop() ends that
// group and waits for it; the destructor stops it too, and the server ends by itself
// when the test process dies. Nothing of the machine's own Firebird service is used or
// changed.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace kivo_test {

class FirebirdServer {
public:
    FirebirdServer();
    ~FirebirdServer();
    FirebirdServer(const FirebirdServer&) = delete;
    FirebirdServer& operator=(const FirebirdServer&) = delete;

    // The server program and isql-fb are installed.
    static bool Available();

    // Prepares the root folder below root and starts the server; false with Error()
    // telling why.
    bool Start(const QString& root, const QString& sysdbaPassword);
    // Ends the server (its whole process group) and waits for it.
    void Stop();
    // Starts the stopped server again on the same port.
    bool Restart();
    bool Running() const;

    int Port() const { return port_; }
    const QString& Root() const { return root_; }
    // A folder below the root for database files the server opens.
    QString DataFolder() const;
    const QString& Error() const { return error_; }

    // Runs isql-fb against the server's own embedded environment with the script on
    // its input; the output (with error output) is returned, ok tells the exit status.
    QString RunIsql(const QStringList& arguments, const QByteArray& script, bool* ok) const;

private:
    bool Prepare(const QString& password);
    bool Launch();
    QString LogTail() const;

    QString root_;
    int port_ = 0;
    QString error_;
    std::unique_ptr<QProcess> server_;
};

}  // namespace kivo_test
