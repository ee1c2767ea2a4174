#pragma once
// What the seat tests share: the settings of a seat that reaches its database through
// the test's own Firebird server, and a fixture that starts that server (in a folder
// below the test program's home, removed with it), makes the program's database on it
// and stops it again, also when the test failed.
#include "FirebirdServer.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace seat_test {

// The settings of a seat sharing the database on a server of this machine.
inline void UseServer(int port, const QString& password) {
    TIniFile& ini = GetConfigIni();
    ini.WriteString("Server", "DBServerIP", "127.0.0.1");
    ini.WriteInteger("Server", "AppDBServerPort", port);
    ini.WriteString("Client", "SingleClient", "0");
    ini.WriteString("db", "Password", password);
}

inline void UseEmbedded() {
    GetConfigIni().EraseSection("Server");
    GetConfigIni().EraseSection("Client");
    GetConfigIni().EraseSection("db");
}

inline bool WaitForFile(const QString& path, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(10);
    }
    return true;
}

// A recording backend that lets the test act (start the server again, say) when a box
// comes up, before it is answered; installed for its lifetime. OnBox may give the
// answer itself; 0 takes the queued one (or the default button).
class ActingBoxes {
public:
    class Backend : public TRecordingMessageBoxBackend {
    public:
        std::function<int(const QString& caption, const QString& text)> OnBox;
        int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned flags) override {
            const int answer = OnBox ? OnBox(caption, text) : 0;
            if (answer == 0) return TRecordingMessageBoxBackend::MessageBox(owner, text, caption, flags);
            Request request;
            request.Text = text;
            request.Caption = caption;
            request.Flags = flags;
            request.Answer = answer;
            Requests.push_back(request);
            return answer;
        }
    };
    ActingBoxes() {
        auto backend = std::make_unique<Backend>();
        backend_ = backend.get();
        previous_ = SetMessageBoxBackend(std::move(backend));
    }
    ~ActingBoxes() { SetMessageBoxBackend(std::move(previous_)); }
    ActingBoxes(const ActingBoxes&) = delete;
    ActingBoxes& operator=(const ActingBoxes&) = delete;
    Backend& operator*() { return *backend_; }
    Backend* operator->() { return backend_; }

private:
    Backend* backend_;
    std::unique_ptr<TMessageBoxBackend> previous_;
};

// A running server with the program's database db_ on it; the settings point at it.
class ServerDatabaseTest : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "seat-Pass'1";

    void SetUp() override {
        if (!kivo_test::FirebirdServer::Available()) GTEST_SKIP() << "the Firebird server is not installed";
        DbLastError.clear();
        ASSERT_TRUE(server_.Start(kivo_test::NewFolder("fbserver"), kPassword)) << server_.Error().toStdString();
        // A new database gets its tables when the program creates it in-process; the
        // server then serves that file.
        db_ = server_.DataFolder() + "/SEATS.FDB";
        UseEmbedded();
        ASSERT_NO_THROW(OpenFireBirdDb(db_));
        CloseFireBirdDb();
        UseServer(server_.Port(), kPassword);
    }
    void TearDown() override {
        CloseFireBirdDb();
        UseEmbedded();
        server_.Stop();
    }

    kivo_test::FirebirdServer server_;
    QString db_;
};

}  // namespace seat_test
