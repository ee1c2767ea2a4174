// A seat whose database server went away: the operator is told which step failed and
// on which server (never the password) and chooses 重试 or 取消; 重试 reconnects, and
// asks again while the server is still away.
#include "SeatDatabase.h"

#include "app/seats/LostServer.h"
#include "foundation/db/FireBirdConnect.h"
#include "support/DbTestSupport.h"

#include <vector>

namespace {

using seat_test::ActingBoxes;

class LostServerTest : public seat_test::ServerDatabaseTest {};

const QString kStep = QStringLiteral("保存打印记录");
const QString kCaption = QStringLiteral("数据库服务器无法连接");

TEST_F(LostServerTest, RetryReconnectsOnceTheServerIsBackAndCancelGivesUp) {
    ASSERT_NO_THROW(OpenFireBirdDb(db_));
    const QString name = FBConnect->DatabaseName();
    struct Answer {
        bool RestartFirst;  // the operator brings the server back before answering
        int Button;
    };
    struct Case {
        const char* Name;
        std::vector<Answer> Answers;
        bool Reconnected;
    };
    const Case cases[] = {
        {"retry after the restart", {{true, IDRETRY}}, true},
        {"retry while away, then after the restart", {{false, IDRETRY}, {true, IDRETRY}}, true},
        {"cancel", {{false, IDCANCEL}}, false},
        {"retry while away, then cancel", {{false, IDRETRY}, {false, IDCANCEL}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The step fails the way the engine reports a server that went away.
        server_.Stop();
        DbLastError.clear();
        auto query = NewFireBirdQuery();
        EXPECT_FALSE(OpenSqlText(query.get(), "select count(*) from rdb$database"));
        FreeFireBirdQuery(query);
        const QString engineMessage = DbLastError;
        ASSERT_TRUE(IsServerConnectionLost(engineMessage)) << engineMessage.toStdString();

        ActingBoxes boxes;
        size_t shown = 0;
        boxes->OnBox = [&](const QString&, const QString&) {
            if (shown < c.Answers.size() && c.Answers[shown].RestartFirst) {
                EXPECT_TRUE(server_.Restart()) << server_.Error().toStdString();
            }
            ++shown;
            return 0;
        };
        for (const Answer& a : c.Answers) boxes->QueueAnswer(a.Button);
        EXPECT_EQ(RecoverLostServer(nullptr, kStep, engineMessage), c.Reconnected);

        ASSERT_EQ(boxes->Requests.size(), c.Answers.size());
        for (const auto& box : boxes->Requests) {
            EXPECT_EQ(box.Caption, kCaption);
            EXPECT_EQ(box.Flags & MB_TYPEMASK, MB_RETRYCANCEL);
            EXPECT_TRUE(box.Text.startsWith(kStep + QStringLiteral("未能完成"))) << box.Text.toStdString();
            EXPECT_TRUE(box.Text.contains(ServerConnectionLostText(name, QString()))) << box.Text.toStdString();
            EXPECT_TRUE(box.Text.contains(QStringLiteral("[重试]")));
            EXPECT_TRUE(box.Text.contains(QStringLiteral("[取消]")));
            EXPECT_FALSE(box.Text.contains(QString::fromLatin1(kPassword)));
        }
        if (c.Reconnected) {
            EXPECT_EQ(kivo_test::DbScalar("select count(*) from PP_PrintHistory").toInt(), 0);
        } else {
            ASSERT_TRUE(server_.Restart()) << server_.Error().toStdString();
            QString error;
            ASSERT_TRUE(ReconnectFireBirdDb(&error)) << error.toStdString();
        }
    }
}

// A statement whose cursor closed as the server went is worded otherwise by the engine:
// it counts as a lost server when the database does not answer either.
TEST_F(LostServerTest, AFailureWordedOtherwiseWhileTheServerIsAwayIsALostServer) {
    ASSERT_NO_THROW(OpenFireBirdDb(db_));
    server_.Stop();
    ActingBoxes boxes;
    boxes->OnBox = [&](const QString&, const QString&) {
        EXPECT_TRUE(server_.Restart()) << server_.Error().toStdString();
        return 0;
    };
    boxes->QueueAnswer(IDRETRY);
    const qsizetype before = DbLastError.size();
    EXPECT_TRUE(
        RecoverLostServer(nullptr, kStep, QStringLiteral("读取流水号计数器 GEN_PP_APP_ID_1 失败: Cursor is not open")));
    ASSERT_EQ(boxes->Requests.size(), 1u);
    EXPECT_TRUE(boxes->Requests[0].Text.contains(ServerConnectionLostText(FBConnect->DatabaseName(), QString())))
        << boxes->Requests[0].Text.toStdString();
    EXPECT_EQ(DbLastError.size(), before);  // the question asked is not the caller's failure
    EXPECT_EQ(kivo_test::DbScalar("select count(*) from rdb$database").toInt(), 1);
}

// Failures that are not the server's absence are the caller's to report.
TEST_F(LostServerTest, OtherFailuresShowNothing) {
    ASSERT_NO_THROW(OpenFireBirdDb(db_));
    ActingBoxes boxes;
    EXPECT_FALSE(RecoverLostServer(nullptr, kStep, QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint")));
    EXPECT_FALSE(RecoverLostServer(nullptr, kStep, QString()));
    EXPECT_TRUE(boxes->Requests.empty());
}

}  // namespace
