#pragma once
// A fresh embedded database with print-history rows for the browser tests: pages built
// from text items behind a full or an older head, stored as the print run stores them
// (or as damaged rows), and a painter that counts what it was asked to draw.
#include "../PrintTestSupport.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/render/BlockPainter.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <bit>

namespace history_test {

struct PageLayout {
    QString Text = QStringLiteral("收件人 张三");
    double WidthMm = 100;
    double HeightMm = 50;
    double OffsetXMm = 2;
    double OffsetYMm = 3;
};

inline TPrintPage FullPage(const PageLayout& layout = {}) {
    const auto block = print_test::Block(print_test::List(print_test::Text(layout.Text, {10, 10, 200, 40})));
    TPrintPage page = print_test::Page(*block);
    page.Head().SetOffsetXMm(layout.OffsetXMm);
    page.Head().SetOffsetYMm(layout.OffsetYMm);
    page.Head().SetPaperWidthMm(layout.WidthMm);
    page.Head().SetPaperHeightMm(layout.HeightMm);
    return page;
}

// The row text of a page with the older 158-byte head (both offset flags 0).
inline QString LegacyRowText(const QString& text, TRect placed) {
    const auto block = print_test::Block(print_test::List(print_test::Text(text, placed)));
    print_test::Golden head(TPrintPageHead::LegacySize);
    head.Le(TPrintPageHead::OffScaleX, std::bit_cast<std::uint32_t>(1.0f), 4)
        .Le(TPrintPageHead::OffScaleY, std::bit_cast<std::uint32_t>(1.0f), 4);
    return QString::fromLatin1((head.bytes + block->Bytes()).toBase64());
}

inline QString RowText(const TPrintPage& page, bool gzip) { return QString::fromLatin1(EncodeStoredPage(page, gzip)); }

// A few hundred bytes of zlib stream that inflate to far more than any page may hold.
inline QString ZlibBombText() {
    const QByteArray zeros(qsizetype(80) << 20, '\0');
    return QString::fromLatin1(qCompress(zeros, 9).mid(4).toBase64());
}

struct Row {
    qint64 Id;
    QString InnerId;
    QString Title;
    QString Data;
    int IsGZip = 1;
    QDateTime Created = QDateTime(QDate(2015, 6, 27), QTime(10, 0));
};

// Painter that records the first text item of every block it draws and succeeds.
struct CountingPainter {
    std::shared_ptr<QStringList> drawn = std::make_shared<QStringList>();
    TBlockPainter Painter() const {
        auto log = drawn;
        return [log](QPainter&, const TPrintBlock& block, int, QPoint) {
            const auto items = block.Items();
            log->append(items.empty() ? QString() : GetPrintItemText(*items.front()));
            return true;
        };
    }
};

class HistoryDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"));
        wasAdmin_ = IsAdminUser;
        IsAdminUser = true;
        CurrentUserName = QStringLiteral("admin");
    }
    void TearDown() override {
        IsAdminUser = wasAdmin_;
        CloseFireBirdDb();
    }

    static void Insert(const Row& r) {
        ASSERT_TRUE(RunSqlCommitted(
            "insert into PP_PrintHistory (ID, INNERID, TITLE, PRINTDATA, ISGZIP, OPID, OPNAME, CREATEDATE) "
            "values (?, ?, ?, ?, ?, 1, 'admin', ?)",
            {r.Id, r.InnerId, r.Title, r.Data, r.IsGZip, r.Created}))
            << DbLastError.toStdString();
    }
    // A sound compressed row whose page reads text.
    static void InsertPage(qint64 id, const QString& text, const QDateTime& created = {}) {
        PageLayout layout;
        layout.Text = text;
        Row r{id, QStringLiteral("KEY%1").arg(id), QStringLiteral("运单%1").arg(id), RowText(FullPage(layout), true)};
        if (created.isValid()) r.Created = created;
        Insert(r);
    }

    static int Count(const QString& sql, const QVariantList& params = {}) {
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
        const int n = q->Active() && !q->IsEmpty() ? q->Field(0).AsInteger() : -1;
        FreeFireBirdQuery(q);
        return n;
    }
    static int HistoryCount() { return Count("select count(*) from PP_PrintHistory"); }
    // Log rows of a group: their messages in ID order.
    static QStringList LogMessages(int group) {
        auto q = NewFireBirdQuery();
        QStringList out;
        EXPECT_TRUE(OpenSqlText(q.get(), "select MSG from PP_LOG where IGROUP = ? order by ID", {group}));
        for (int r = 0; r < q->RecordCount(); ++r) out << q->Value(r, 0).toString();
        FreeFireBirdQuery(q);
        return out;
    }
    // Deletes on the history fail from now on.
    static void LockHistory() {
        ASSERT_TRUE(RunSqlCommitted("create exception E_HISTORY_LOCKED 'history is locked'"));
        ASSERT_TRUE(
            RunSqlCommitted("create trigger PP_PRINTHISTORY_NODEL for PP_PrintHistory before delete as begin exception "
                            "E_HISTORY_LOCKED; end"));
    }

private:
    bool wasAdmin_ = false;
};

}  // namespace history_test
