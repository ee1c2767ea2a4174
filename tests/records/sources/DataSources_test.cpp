// The outside data sources: the rows and their checks, masked secrets, ODBC connection
// strings taken apart and built again, and the list window with its new-connection
// dialog driven through their controls against a real SQLite database reached through
// unixODBC (the driver Debian packages as libsqliteodbc).
#include "records/excel/OutsideSource.h"
#include "records/sources/ConnectionMask.h"
#include "records/sources/DataBindStore.h"
#include "records/sources/FrmDataBinds.h"
#include "records/sources/FrmNewConns.h"
#include "records/sources/FrmOdbcConnection.h"
#include "records/sources/OdbcCatalog.h"
#include "records/sources/OdbcConnectionText.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/text/Pinyin.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

TEST(ConnectionMask, HidesEveryPasswordValueAndNothingElse) {
    // Each pair is an input and its masked form. An unquoted value ends at the first semicolon, so
    // "pwd = a;b" keeps ";b" in the result. A braced value runs to its closing brace and reads }}
    // as a brace inside it, so {x;y}};z} goes as one value; a quoted value treats a doubled quote
    // the same way. The key must match as a whole in either case, which leaves NoPWD=1 alone, and
    // a file path has no key at all.
    const std::pair<QString, QString> cases[] = {
        {"DSN=shop;UID=sa;PWD=s3cret;", "DSN=shop;UID=sa;PWD=***;"},
        {"Driver={FreeTDS};Server=h;pwd = a;b", "Driver={FreeTDS};Server=h;pwd =***;b"},
        {"Password={x;y}};z};Server=h", "Password=***;Server=h"},
        {"Provider=SQLOLEDB.1;Password=\"p;\"\"q\";User ID=sa", "Provider=SQLOLEDB.1;Password=***;User ID=sa"},
        {"PWD='it''s';X=1", "PWD=***;X=1"},
        {"UID=pwdless;NoPWD=1", "UID=pwdless;NoPWD=1"},
        {"/home/user/data.xlsx", "/home/user/data.xlsx"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskConnectionSecrets(text), masked) << text.toStdString();
}

TEST(OdbcConnectionText, SplitsAndBuildsTheDialogFields) {
    // The braces keep the semicolon of a;b inside the database name, and }} in the password stands
    // for one brace, so {p}}w} becomes p}w. Timeout has no field of its own and must survive in
    // Others, which ends with a semicolon.
    const TOdbcConnectionParts parts =
        SplitOdbcConnectionString("Driver={SQLite3};Database={/tmp/a;b.db};UID=me;PWD={p}}w};Timeout=5");
    EXPECT_EQ(parts.Driver, "SQLite3");
    EXPECT_EQ(parts.Database, "/tmp/a;b.db");
    EXPECT_EQ(parts.User, "me");
    EXPECT_EQ(parts.Password, "p}w");
    EXPECT_EQ(parts.Others, "Timeout=5;");
    // Building puts braces around the driver name and around values that need them: the semicolon
    // in the database name and the brace in the password both force them, while UID=me stays bare.
    const QString built = BuildOdbcConnectionString(parts);
    EXPECT_EQ(built, "Driver={SQLite3};Database={/tmp/a;b.db};UID=me;PWD={p}}w};Timeout=5;");
    // Splitting the built string must give the same values back, or a stored connection would
    // change each time it is opened and saved.
    const TOdbcConnectionParts again = SplitOdbcConnectionString(built);
    EXPECT_EQ(again.Database, parts.Database);
    EXPECT_EQ(again.Password, parts.Password);
    // An Access driver takes its file as DBQ; a DSN needs no driver.
    TOdbcConnectionParts access;
    // With Others empty the string ends without a semicolon, unlike the one built above.
    access.Driver = "MDBTools";
    access.Database = "/data/shop.mdb";
    EXPECT_EQ(BuildOdbcConnectionString(access), "Driver={MDBTools};DBQ=/data/shop.mdb");
    // A filled Dsn wins over Driver: the driver name is left out of the result altogether.
    TOdbcConnectionParts dsn;
    dsn.Dsn = "shop";
    dsn.Driver = "ignored";
    EXPECT_EQ(BuildOdbcConnectionString(dsn), "DSN=shop");
}

TEST(OdbcCatalog, OrdersTheDriversOfAFamilyFirst) {
    // "PostgreSQL Unicode" fits none of the families asked for below and must not slip into their
    // answers. A family without a matching driver gives an empty list, while an empty family name
    // means no filter and returns the list in its own order.
    const QStringList drivers = {"SQLite3", "FreeTDS", "MDBTools", "PostgreSQL Unicode", "SQLite"};
    EXPECT_EQ(OdbcDriversOfFamily(drivers, "sqlserver"), QStringList({"FreeTDS"}));
    EXPECT_EQ(OdbcDriversOfFamily(drivers, "access"), QStringList({"MDBTools"}));
    EXPECT_EQ(OdbcDriversOfFamily(drivers, "sqlite"), QStringList({"SQLite3", "SQLite"}));
    EXPECT_TRUE(OdbcDriversOfFamily(drivers, "oracle").isEmpty());
    EXPECT_EQ(OdbcDriversOfFamily(drivers, ""), drivers);
}

TEST(OdbcConnectionDialog, OffersTheDriversOfTheAskedKindFirst) {
    // The list comes from the machine the test runs on, so a family without an installed driver is
    // skipped, and on a machine with none of the three the loop checks nothing.
    const QStringList drivers = ReadOdbcCatalog().Drivers;
    for (const char* family : {"access", "sqlserver", "sqlite"}) {
        const QStringList ofFamily = OdbcDriversOfFamily(drivers, family);
        if (ofFamily.isEmpty()) continue;
        TFrmOdbcConnection dialog(family, QString());
        // The family decides only which driver is preselected; the count shows that the drivers of
        // other families stay in the list.
        EXPECT_EQ(dialog.DriverList->currentText(), ofFamily.front()) << family;
        EXPECT_EQ(dialog.DriverList->count(), drivers.size());
        EXPECT_TRUE(dialog.RbDriver->isChecked());
    }
    // A stored string names its own driver and fields, also one that is not installed.
    TFrmOdbcConnection stored("", "Driver={Gone Driver};Server=db.local;Port=1433;UID=sa;PWD=x;APP=kivo");
    // The driver name has to stay selected although the list has no such entry, or saving would
    // silently switch the source to another driver. APP comes back through the leftover settings,
    // hence the semicolon at the end.
    EXPECT_EQ(stored.DriverList->currentText(), "Gone Driver");
    EXPECT_EQ(stored.ConnectionString(), "Driver={Gone Driver};Server=db.local;Port=1433;UID=sa;PWD=x;APP=kivo;");
}

// Matches the whole name, because the connection strings in this test name the driver exactly as
// SQLite3.
bool SqliteDriverInstalled() { return ReadOdbcCatalog().Drivers.contains("SQLite3"); }

// A SQLite file with one table, made through the driver manager itself.
QString MakeSqliteFile(const QString& folder) {
    const QString file = kivo_test::NewFolder(folder) + "/shop.db";
    {
        // The inner block ends the life of db and q before removeDatabase is called: Qt warns and
        // leaves queries unusable if a connection is removed while objects still refer to it. The
        // connection has its own name, so the default connection is not replaced.
        QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", "sources-fixture");
        db.setDatabaseName("Driver={SQLite3};Database=" + file + ";");
        // EXPECT is used here since the ASSERT macros return without a value and so do not compile
        // in a function that returns a QString.
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec("create table Goods (Name varchar(20), Price integer)"));
        EXPECT_TRUE(q.exec("insert into Goods values ('茶叶', 30)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("sources-fixture");
    return file;
}

// Gives each test a database in a new folder with PP_DataBind emptied, so the row counts and the
// queries without a where clause can rely on just the rows the test adds itself. A failed ASSERT
// in SetUp skips the test body, but TearDown still closes the database.
class DataSourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last error is shared by the whole program, so text from an earlier test must not
        // carry over.
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("sources") + "/KIVO_DATA3.FDB"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_DataBind"));
    }
    void TearDown() override { CloseFireBirdDb(); }

    static QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        return kivo_test::DbScalar(sql, params);
    }
    // Keeps message boxes only and drops other requests, such as file choosers, so a test can
    // compare the messages alone.
    static QStringList Texts(const TScopedRecordingMessageBoxes& boxes) {
        QStringList texts;
        for (const auto& r : boxes.Requests())
            if (r.RequestKind == TRecordingMessageBoxBackend::Request::Kind::Message) texts << r.Text;
        return texts;
    }
};

TEST_F(DataSourcesTest, RowsKeepWhatWasEnteredAndRefuseWhatIsMissing) {
    // A workbook or a connection needs a value, and spaces alone count as none; a CSV source may
    // be stored with an empty one. A title of spaces is refused as well. The last case carries
    // quotes and semicolons through title and value, which must be stored character for character.
    struct Case {
        QString title;
        QString value;
        int type;
        TDataBindResult result;
    } cases[] = {
        {"表格", "", dbtExcel, TDataBindResult::EmptyValue},
        {"数据库", "  ", dbtConnection, TDataBindResult::EmptyValue},
        {" ", "/data/a.xlsx", dbtExcel, TDataBindResult::EmptyTitle},
        {"文本", "", dbtCsv, TDataBindResult::Done},
        {"it's", "Driver={SQLite3};Database='x;y.db';PWD=a'b", dbtConnection, TDataBindResult::Done},
    };
    for (const Case& c : cases) {
        QString id;
        EXPECT_EQ(AddDataBind(c.title, c.value, c.type, &id), c.result) << c.title.toStdString();
        if (c.result != TDataBindResult::Done) continue;
        // 36 characters is a UUID written with its hyphens and without braces: 32 digits and 4
        // hyphens.
        EXPECT_EQ(id.size(), 36);
        EXPECT_EQ(Scalar("select BINDVALUE from PP_DataBind where INNERID = ?", {id}).toString(), c.value);
        EXPECT_EQ(Scalar("select TITLE from PP_DataBind where INNERID = ?", {id}).toString(), c.title);
        EXPECT_EQ(Scalar("select BINDTYPE from PP_DataBind where INNERID = ?", {id}).toInt(), c.type);
    }
    // Two of the five cases end in Done, so a count of 2 proves that the refused ones left no row
    // behind.
    EXPECT_EQ(Scalar("select count(*) from PP_DataBind").toInt(), 2);

    QString id;
    ASSERT_EQ(AddDataBind("旧", "/a.csv", dbtCsv, &id), TDataBindResult::Done);
    EXPECT_EQ(RetitleDataBind(id, "新标题"), TDataBindResult::Done);
    // PYM holds the pinyin initials of the title, so a retitle has to rewrite both columns
    // together.
    EXPECT_EQ(Scalar("select PYM from PP_DataBind where INNERID = ?", {id}).toString(), GetPinyinInitials("新标题"));
    EXPECT_EQ(RepointDataBind(id, "/b.csv"), TDataBindResult::Done);
    EXPECT_EQ(Scalar("select BINDVALUE from PP_DataBind where INNERID = ?", {id}).toString(), "/b.csv");
    EXPECT_EQ(DeleteDataBind(id), TDataBindResult::Done);
    // The second call finds no row, and says so instead of reporting success.
    EXPECT_EQ(DeleteDataBind(id), TDataBindResult::NotFound);
}

TEST_F(DataSourcesTest, ListShowsPasswordsMaskedAndKeepsThemStored) {
    // The unbraced password ends at the semicolon, so "top" is the value that gets masked and
    // "secret" is a separate piece that stays in the text.
    const QString stored = "DSN=shop;UID=sa;PWD=top;secret";
    ASSERT_EQ(AddDataBind("店", stored, dbtConnection), TDataBindResult::Done);
    TFrmDataBinds form;
    EXPECT_EQ(form.windowTitle(), "外部数据源设置");
    EXPECT_EQ(form.Sources()->FieldByName("BINDVALUE").AsString(), "DSN=shop;UID=sa;PWD=***;secret");
    EXPECT_EQ(form.XEdit2->text(), "DSN=shop;UID=sa;PWD=***;secret");
    EXPECT_FALSE(form.XBitBtn1->toolTip().contains("top"));
    // The window shows the masked text but must hand out the stored string, since a connection
    // cannot be opened with *** as its password.
    EXPECT_EQ(form.CurrentValue(), stored);
    // The form has not been shown yet, so isVisible would be false for every control; isVisibleTo
    // tells whether the button would appear once the form does.
    EXPECT_FALSE(form.SqlEditBtn->isVisibleTo(&form));
    // Setting KIVO_SOURCES_SHOT to a file path saves a picture of the window there. The rounds of
    // processEvents let layout and painting finish before the grab; without the variable the step
    // is skipped.
    if (const QByteArray shot = qgetenv("KIVO_SOURCES_SHOT"); !shot.isEmpty()) {
        form.show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        form.grab().save(QString::fromLocal8Bit(shot));
    }

    // Retitling changes the title only: the masked parameter is never written back.
    form.XEdit1->setText("商店");
    form.Btn2Click();
    EXPECT_EQ(Scalar("select TITLE from PP_DataBind").toString(), "商店");
    EXPECT_EQ(Scalar("select BINDVALUE from PP_DataBind").toString(), stored);

    // Re-pointing a connection that is cancelled changes nothing.
    TScopedRecordingMessageBoxes boxes;
    // Answers are queued before the click, because the dialog opens and is answered inside
    // XBitBtn1Click.
    boxes.Recorder().QueueDialog([](QDialog& d) { d.reject(); });
    form.XBitBtn1Click();
    EXPECT_EQ(Scalar("select BINDVALUE from PP_DataBind").toString(), stored);

    boxes.Recorder().QueueAnswer(IDNO);
    form.XBitBtn3Click();
    EXPECT_EQ(Scalar("select count(*) from PP_DataBind").toInt(), 1);
    boxes.Recorder().QueueAnswer(IDYES);
    form.XBitBtn3Click();
    EXPECT_EQ(Texts(boxes).last(), "确定要删除?");
    EXPECT_EQ(Scalar("select count(*) from PP_DataBind").toInt(), 0);
    // The list has to be read again after the delete; the query above shows only that the table is
    // empty.
    EXPECT_EQ(form.Sources()->RecordCount(), 0);
}

TEST_F(DataSourcesTest, NewSourcesThroughTheDialogAreCheckedAndFileSourcesRepointed) {
    TFrmDataBinds form;
    TScopedRecordingMessageBoxes boxes;
    // 确定 without a workbook chosen: refused, nothing stored.
    boxes.Recorder().QueueDialog([](QDialog& d) {
        // The backend hands over a plain QDialog, so the cast holds only as long as XBitBtn2Click
        // opens a TFrmNewConns as its next dialog.
        auto& dialog = static_cast<TFrmNewConns&>(d);
        EXPECT_EQ(dialog.windowTitle(), "新建数据库联接");
        EXPECT_TRUE(dialog.Rb1->isChecked());
        EXPECT_EQ(dialog.Rb6->text(), "CSV文件");
        dialog.XEdit1->setText("表");
        dialog.BtnSaveClick();
    });
    form.XBitBtn2Click();
    EXPECT_EQ(Texts(boxes), QStringList({"数据库连接参数不能为空"}));
    // A cancelled dialog stores nothing either.
    boxes.Recorder().QueueDialog([](QDialog& d) { static_cast<TFrmNewConns&>(d).BtnCloseClick(); });
    form.XBitBtn2Click();
    // A CSV source may go without a file.
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& dialog = static_cast<TFrmNewConns&>(d);
        // click() is used rather than setChecked() because it also emits clicked, as a user's
        // click would.
        dialog.Rb6->click();
        EXPECT_EQ(dialog.XBitBtn1->toolTip().left(6), "选择一个ex");
        dialog.XEdit1->setText("运单");
        dialog.BtnSaveClick();
    });
    form.XBitBtn2Click();
    // One row after three dialogs: neither the refused nor the cancelled one stored anything.
    EXPECT_EQ(Scalar("select count(*) from PP_DataBind").toInt(), 1);
    EXPECT_EQ(Scalar("select BINDTYPE from PP_DataBind").toInt(), dbtCsv);
    EXPECT_EQ(form.XEdit1->text(), "运单");

    // Re-pointing a file source takes the chosen file; a cancelled chooser keeps it.
    boxes.Recorder().QueueFile({true, {"/data/today.csv"}, 1});
    // The same button opens a file chooser for this CSV source and a dialog for a connection; the
    // filter checked below follows the kind of the current row.
    form.XBitBtn1Click();
    EXPECT_EQ(Scalar("select BINDVALUE from PP_DataBind").toString(), "/data/today.csv");
    EXPECT_EQ(boxes.Requests().back().FileOptions.Filter, "CSV文件|*.csv");
    boxes.Recorder().QueueFile({false, {}, 1});
    form.XBitBtn1Click();
    EXPECT_EQ(Scalar("select BINDVALUE from PP_DataBind").toString(), "/data/today.csv");
}

TEST_F(DataSourcesTest, OdbcSourceIsBuiltTestedForRealAndListsItsTables) {
    if (!SqliteDriverInstalled()) GTEST_SKIP() << "no SQLite3 ODBC driver (Debian package libsqliteodbc)";
    const QString file = MakeSqliteFile("odbc-source");
    TFrmDataBinds form;
    TScopedRecordingMessageBoxes boxes;
    QString shown;
    // Answers nest here: this one runs inside XBitBtn2Click and queues a second one, which is used
    // when XBitBtn1Click opens the connection dialog. Both run before this test's locals go out of
    // scope, so capturing them by reference holds.
    boxes.Recorder().QueueDialog([&](QDialog& d) {
        auto& dialog = static_cast<TFrmNewConns&>(d);
        dialog.Rb5->click();
        EXPECT_EQ(dialog.XBitBtn1->toolTip(), "配置数据库连接设置");
        dialog.XEdit1->setText("商品库");
        // The connection dialog lists the installed drivers and tests the connection.
        boxes.Recorder().QueueDialog([&](QDialog& inner) {
            auto& odbc = static_cast<TFrmOdbcConnection&>(inner);
            EXPECT_GE(odbc.DriverList->findText("SQLite3"), 0);
            odbc.RbDriver->setChecked(true);
            odbc.DriverList->setCurrentText("SQLite3");
            odbc.DatabaseEdit->setText(file);
            // The connection succeeds with this password set, and it gives the later checks a
            // value to find stored in full and masked on screen.
            odbc.PasswordEdit->setText("hidden");
            EXPECT_TRUE(odbc.TestConnection());
            EXPECT_EQ(odbc.ResultLbl->text(), "连接数据库成功!");
            odbc.BtnOk->click();
        });
        dialog.XBitBtn1Click();
        EXPECT_EQ(dialog.MsgLbl->text(), "连接数据库成功!");
        // The text is copied inside the answer, where the dialog is at hand, and compared after
        // the window has stored the row.
        shown = dialog.XEdit2->text();
        dialog.BtnSaveClick();
    });
    form.XBitBtn2Click();
    const QString stored = Scalar("select BINDVALUE from PP_DataBind").toString();
    // The path is expected without braces, so the folder name must not contain characters that
    // would force them.
    EXPECT_EQ(stored, "Driver={SQLite3};Database=" + file + ";PWD=hidden");
    EXPECT_EQ(shown, "Driver={SQLite3};Database=" + file + ";PWD=***");
    EXPECT_EQ(Scalar("select BINDTYPE from PP_DataBind").toInt(), dbtConnection);

    QString error;
    EXPECT_EQ(ListOutsideTables(dbtConnection, stored, &error), QStringList({"Goods"})) << error.toStdString();
    const SheetReadResult read = ReadOutsideTable(dbtConnection, stored, "Goods");
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    // One row was inserted and one is expected, so the column names are not counted among the
    // rows.
    ASSERT_EQ(read.table.rows.size(), 1);
    EXPECT_EQ(read.table.rows[0][0].toString(), "茶叶");

    // A driver that is not installed fails the test but may still be saved.
    EXPECT_FALSE(TestOutsideConnection(dbtConnection, "Driver={No Such Driver};Database=x", &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
