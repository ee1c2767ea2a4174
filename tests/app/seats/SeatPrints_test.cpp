// Two seats on one database server run real continuous prints at the same time: each
// seat process of this test program builds a waybill (an entry bound to the rows, a
// serial on counter 0, a barcode that follows it), runs 快速连续打印 over its bound rows
// on the test spooler's PDF queue and answers the go-ahead itself. Afterwards every
// number printed (read off the pages' barcodes) appears once, the counter stands at the
// number of pages, and every page has its history row and record row. A seat whose
// server stops in the middle of its run is told so, retries once it is back and
// prints on, and still no number is printed twice and no printed page loses its rows.
//
// One spooler serves both seats, as a shop's print server does: it is started here and
// handed to the seats through CUPS_SERVER, so that every page lands in one queue.
#include "../printrun/PrintRunTestSupport.h"
#include "SeatDatabase.h"

#include "app/printrun/ContinuousRun.h"
#include "app/printrun/PrintRun.h"
#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/segments/SerialSegment.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/pictures/PictureBase64.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/settings/DbSettings.h"
#include "printing/PrintEngine.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/support/CupsFixture.h"
#include "support/DbTestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStandardPaths>

#include <map>
#include <memory>
#include <vector>

namespace {

using seat_test::WaitForFile;

// What a seat process is told, through its environment.
const char* const kSeatName = "KIVO_PRINT_SEAT_NAME";
const char* const kSeatDb = "KIVO_PRINT_SEAT_DB";
const char* const kSeatPort = "KIVO_PRINT_SEAT_PORT";
const char* const kSeatPassword = "KIVO_PRINT_SEAT_PASSWORD";
const char* const kSeatRows = "KIVO_PRINT_SEAT_ROWS";
const char* const kSeatFiles = "KIVO_PRINT_SEAT_FILES";  // a folder both sides write signals to
// Before this row the seat waits until the test stopped the server.
const char* const kSeatPauseAt = "KIVO_PRINT_SEAT_PAUSE_AT";

const char* const kSeatTest = "SeatPrinter.RunsAContinuousPrint";
const QString kGoOnCaption = QStringLiteral("继续打印?");
const QString kLostCaption = QStringLiteral("数据库服务器无法连接");

QString Env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// The signal files of a seat.
QString Signal(const QString& folder, const QString& seat, const char* what) {
    return folder + "/" + seat + "." + what;
}

QString RecipientOf(const QString& seat, int row) { return seat + QStringLiteral("收件人%1").arg(row); }

// The waybill of a seat: 100 x 50 mm on the PDF queue, an entry bound to the 收件人
// column (record column 1), the serial on counter 0 (column 2), a Code 128 barcode
// following the serial.
struct SeatWaybill {
    QScrollArea host;
    std::unique_ptr<TEditPanels> page = std::make_unique<TEditPanels>(&host);

    SeatWaybill() {
        page->SetTitle(QStringLiteral("运单"));
        QImage picture(378, 189, QImage::Format_RGB32);
        picture.fill(Qt::white);
        page->SetImageData(GraphicToBase64Text(picture));
        page->FitToBackground();
        page->RealWidth = 100;
        page->RealHeight = 50;
        page->RealType = 1;
        page->PrintPaperWidth = 100;
        page->PrintPaperHeight = 50;
        page->SetBoUseDocDefaultPrint(true);
        page->DefaultPrinter = QString::fromLatin1(kivo_test::CupsFixture::kPdfQueue);
        QWidget* panel = page->DesignPanel();
        auto* entry = new TKIVOEdit(panel);
        entry->setGeometry(10, 10, 200, 24);
        queryFace<IKIVODBStore>(entry->GetDesign())->SetDbStoreFlag(1);
        IKIVODataBind* bind = queryFace<IKIVODataBind>(entry->GetDesign());
        bind->SetBindKind(2);
        bind->SetBindField(QStringLiteral("收件人"));
        auto* serial = new TProductSerial(panel);
        serial->setGeometry(10, 40, 120, 24);
        printrun_test::UseCounterSerial(*serial);
        queryFace<IKIVODBStore>(serial->GetDesign())->SetDbStoreFlag(2);
        auto* barcode = new TKivo1dCode(panel);
        barcode->setGeometry(150, 40, 210, 90);
        auto* design = dynamic_cast<TPBarCodeDesigned*>(barcode->DesignObject());
        design->SetBarCode1DType(bcCode128B);
        design->SetDateLinkId(serial->GetID());
        serial->SerialDesign()->BuildValue();
    }
};

// The bound rows of a seat: 单号 and 收件人.
std::unique_ptr<TCustomOrvoMemoryData> SeatRows(const QString& seat, int count) {
    auto data = std::make_unique<TCustomOrvoMemoryData>();
    data->SetFieldDefs({{QStringLiteral("单号"), ftString, 20}, {QStringLiteral("收件人"), ftString, 40}});
    data->Open();
    for (int i = 1; i <= count; ++i) data->AppendRow({seat + QStringLiteral("-%1").arg(i), RecipientOf(seat, i)});
    // The entry takes the current row's value, as the bound-data panel fills it.
    data->AfterScroll = [](TCustomOrvoMemoryData& rows) {
        QList<std::pair<QString, QString>> fields;
        for (int f = 0; f < rows.FieldCount(); ++f)
            fields.append({rows.Field(f).FieldName(), rows.Field(f).AsString()});
        FillBoundElementsFromRow(TBoundRowValues(fields), QStringLiteral("订单"));
    };
    return data;
}

struct ProcessOutput {
    int Code = -1;
    QByteArray Out;
};

ProcessOutput Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    ProcessOutput r;
    if (!p.waitForFinished(60000)) return r;
    r.Code = p.exitCode();
    r.Out = p.readAllStandardOutput();
    return r;
}

// The pages in the queue's output and the barcodes read off them.
struct PrintedPages {
    int Pages = 0;
    QStringList Barcodes;
};

PrintedPages ReadPrintedPages(kivo_test::CupsFixture& cups, const QString& folder) {
    PrintedPages printed;
    const QString queue = QString::fromLatin1(kivo_test::CupsFixture::kPdfQueue);
    for (const auto& job : cups.jobs(queue)) {
        const auto pdf = cups.jobOutput(queue, job.id);
        EXPECT_TRUE(pdf) << "job " << job.id << " gave no output";
        if (!pdf) continue;
        const QString path = QDir(folder).filePath(QStringLiteral("job%1.pdf").arg(job.id));
        kivo_test::WriteFileBytes(path, *pdf);
        const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}).Out);
        const int pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
        EXPECT_GT(pages, 0) << path.toStdString();
        printed.Pages += pages;
        // Every page of the job in one go, then every picture in one go.
        const QString prefix = path + QStringLiteral(".p");
        EXPECT_EQ(Run(QStringLiteral("pdftoppm"), {"-r", "150", "-png", path, prefix}).Code, 0);
        QStringList pictures;
        for (const QString& name : QDir(folder).entryList({QFileInfo(prefix).fileName() + "*.png"}, QDir::Files))
            pictures << QDir(folder).filePath(name);
        const QString codes =
            QString::fromUtf8(Run(QStringLiteral("zbarimg"), QStringList{"-q", "--raw"} + pictures).Out);
        for (const QString& line : codes.split('\n', Qt::SkipEmptyParts)) printed.Barcodes << line.trimmed();
    }
    return printed;
}

}  // namespace

// The seat itself: runs only in a process started by the tests below.
TEST(SeatPrinter, RunsAContinuousPrint) {
    if (Env(kSeatName).isEmpty()) GTEST_SKIP() << "runs as a seat of SeatPrints tests only";
    const QString seat = Env(kSeatName);
    const QString files = Env(kSeatFiles);
    const int rows = Env(kSeatRows).toInt();
    const int pauseAt = Env(kSeatPauseAt).toInt();
    seat_test::UseServer(Env(kSeatPort).toInt(), Env(kSeatPassword));
    ASSERT_NO_THROW(OpenFireBirdDb(Env(kSeatDb)));
    InstallPrintEngine();
    AutoPaperFeed = true;

    SeatWaybill waybill;
    std::unique_ptr<TCustomOrvoMemoryData> data = SeatRows(seat, rows);
    int goAheads = 0;
    seat_test::ActingBoxes boxes;
    boxes->OnBox = [&](const QString& caption, const QString& text) {
        if (caption == kGoOnCaption) {
            // Before row pauseAt the test stops the server.
            if (++goAheads == pauseAt) {
                kivo_test::WriteFileBytes(Signal(files, seat, "paused"), "1");
                EXPECT_TRUE(WaitForFile(Signal(files, "server", "stopped"), 60000));
            }
            return IDYES;
        }
        if (caption == kLostCaption) {
            // The operator notes the box (each after a line of its own), waits until the
            // server is back, then retries.
            QFile told(Signal(files, seat, "lost"));
            EXPECT_TRUE(told.open(QIODevice::Append));
            told.write("--box--\n" + text.toUtf8() + "\n");
            told.close();
            EXPECT_TRUE(WaitForFile(Signal(files, "server", "back"), 60000));
            return IDRETRY;
        }
        return 0;
    };
    // The range dialog: from the first row.
    boxes->QueueDialog([](QDialog& dialog) {
        auto* range = dynamic_cast<TFrmPrintType*>(&dialog);
        ASSERT_NE(range, nullptr);
        ASSERT_TRUE(range->XRadioButton1->isChecked());
        range->cySpeedButton1->click();
    });
    kivo_test::WriteFileBytes(Signal(files, seat, "home"), kivo_test::Home().toUtf8());
    kivo_test::WriteFileBytes(Signal(files, seat, "ready"), "1");
    // Both seats start together.
    ASSERT_TRUE(WaitForFile(Signal(files, "seats", "go"), 60000));

    TPrintRunHost host;
    host.CurrentPage = [&waybill] { return waybill.page.get(); };
    host.NextRecordChecked = [] { return true; };
    host.BoundDataOpen = [] { return true; };
    host.MoveToNextRecord = [&data] { data->Next(); };
    TPrintRun run(std::move(host));
    TContinuousRunHost continuousHost;
    continuousHost.BoundData = [&data] { return data.get(); };
    continuousHost.AutoPrintChecked = [] { return true; };
    TContinuousRun continuous(run, std::move(continuousHost));
    continuous.PNGButton2Click();

    // Every row printed; nothing but the go-ahead and the lost server was asked.
    EXPECT_TRUE(data->Eof()) << "stopped at row " << data->RecNo();
    EXPECT_EQ(goAheads, rows);
    for (const auto& box : boxes->Requests)
        EXPECT_TRUE(box.RequestKind != TRecordingMessageBoxBackend::Request::Kind::Message ||
                    box.Caption == kGoOnCaption || box.Caption == kLostCaption)
            << box.Caption.toStdString() << ": " << box.Text.toStdString();
    data.reset();
    CloseFireBirdDb();
}

class SeatPrintsTest : public seat_test::ServerDatabaseTest {
protected:
    void SetUp() override {
        seat_test::ServerDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!kivo_test::CupsFixture::Available()) GTEST_SKIP() << "the print spooler is not installed";
        for (const char* tool : {"pdfinfo", "pdftoppm", "zbarimg"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
        QString error;
        cups_ = kivo_test::CupsFixture::Start(&error);
        ASSERT_TRUE(cups_) << error.toStdString();
        files_ = kivo_test::NewFolder("seatfiles");
    }
    void TearDown() override {
        for (auto& p : seats_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        // A seat that had to be ended leaves its program folder behind.
        const QStringList homes =
            files_.isEmpty() ? QStringList() : QDir(files_).entryList({QStringLiteral("*.home")}, QDir::Files);
        for (const QString& home : homes) {
            const QString path = QString::fromUtf8(kivo_test::ReadFileBytes(QDir(files_).filePath(home)));
            if (path.startsWith(QDir::tempPath() + QStringLiteral("/kivo-test-"))) QDir(path).removeRecursively();
        }
        cups_.reset();
        seat_test::ServerDatabaseTest::TearDown();
    }

    void StartSeat(const QString& name, int rows, int pauseAt = 0) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kSeatName, name);
        env.insert(kSeatDb, db_);
        env.insert(kSeatPort, QString::number(server_.Port()));
        env.insert(kSeatPassword, kPassword);
        env.insert(kSeatRows, QString::number(rows));
        env.insert(kSeatFiles, files_);
        env.insert(kSeatPauseAt, QString::number(pauseAt));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + kSeatTest});
        seats_.push_back(std::move(p));
    }
    // Starts the seats, lets them go together and calls during() while they run; the
    // first seat waits before row pauseAt (when it is not 0) until during() says so.
    void RunSeats(const QStringList& names, int rows, int pauseAt = 0, const std::function<void()>& during = {}) {
        for (const QString& n : names) StartSeat(n, rows, n == names.front() ? pauseAt : 0);
        for (const QString& n : names) ASSERT_TRUE(WaitForFile(Signal(files_, n, "ready"), 60000)) << n.toStdString();
        ASSERT_TRUE(kivo_test::WriteFileBytes(Signal(files_, "seats", "go"), "go"));
        if (during) during();
        if (HasFatalFailure()) return;  // the seats are ended by TearDown
        for (auto& p : seats_) {
            ASSERT_TRUE(p->waitForFinished(120000));
            const QString output = QString::fromLocal8Bit(p->readAll());
            EXPECT_EQ(p->exitCode(), 0) << output.toStdString();
            EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
        }
    }

    // What both seats printed, checked against what the database kept. A counter may
    // stand above the pages only where a page that failed left its number unused.
    void CheckEveryPageOnceAndKept(const QStringList& names, int rows, bool gapsAllowed = false) {
        const PrintedPages printed = ReadPrintedPages(*cups_, files_);
        const int pages = static_cast<int>(names.size()) * rows;
        EXPECT_EQ(printed.Pages, pages);
        EXPECT_EQ(printed.Barcodes.size(), pages);
        const QSet<QString> printedSet(printed.Barcodes.begin(), printed.Barcodes.end());
        EXPECT_EQ(printedSet.size(), printed.Barcodes.size())
            << "a number was printed twice: " << printed.Barcodes.join(' ').toStdString();

        ASSERT_NO_THROW(OpenFireBirdDb(db_));
        const int counter = kivo_test::DbScalar("select gen_id(GEN_PP_APP_ID_1, 0) from rdb$database").toInt();
        if (gapsAllowed)
            EXPECT_GE(counter, pages);
        else
            EXPECT_EQ(counter, pages);
        EXPECT_EQ(kivo_test::DbScalar("select count(*) from PP_PrintHistory").toInt(), pages);
        auto q = NewFireBirdQuery();
        ASSERT_TRUE(OpenSqlText(q.get(), "select VALUE_1, VALUE_2 from PP_EXT_BARCODE order by ID"))
            << DbLastError.toStdString();
        std::map<QString, QString> serialOf;  // recipient -> number
        QSet<QString> stored;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString recipient = q->Field(0).AsString();
            const QString number = q->Field(1).AsString();
            EXPECT_FALSE(serialOf.count(recipient)) << "two record rows for " << recipient.toStdString();
            EXPECT_FALSE(stored.contains(number)) << "number stored twice: " << number.toStdString();
            serialOf[recipient] = number;
            stored.insert(number);
        }
        FreeFireBirdQuery(q);
        EXPECT_EQ(stored, printedSet);
        // Every row of every seat has its record, and the seats' numbers interleave.
        bool interleaved = false;
        for (const QString& seat : names) {
            int previous = -1;
            for (int row = 1; row <= rows; ++row) {
                const auto it = serialOf.find(RecipientOf(seat, row));
                EXPECT_NE(it, serialOf.end()) << "no record row for " << RecipientOf(seat, row).toStdString();
                if (it == serialOf.end()) continue;
                const int number = it->second.toInt();
                EXPECT_GT(number, previous) << RecipientOf(seat, row).toStdString();
                if (previous >= 0 && number > previous + 1) interleaved = true;
                previous = number;
            }
        }
        EXPECT_TRUE(interleaved) << "the seats did not print at the same time";
    }

    std::unique_ptr<kivo_test::CupsFixture> cups_;
    QString files_;
    std::vector<std::unique_ptr<QProcess>> seats_;
};

TEST_F(SeatPrintsTest, TwoSeatsPrintEachNumberOnceAndKeepEveryPage) {
    constexpr int kRows = 60;
    const QStringList names = {QStringLiteral("甲座"), QStringLiteral("乙座")};
    RunSeats(names, kRows);
    CheckEveryPageOnceAndKept(names, kRows);
}

TEST_F(SeatPrintsTest, ASeatThatLosesTheServerIsToldAndGoesOnWhenItReturns) {
    constexpr int kRows = 24;
    const QStringList names = {QStringLiteral("甲座"), QStringLiteral("乙座")};
    // The server stops in the middle of the first seat's run, the other seat printing on.
    RunSeats(names, kRows, kRows / 3, [&] {
        ASSERT_TRUE(WaitForFile(Signal(files_, names[0], "paused"), 60000));
        server_.Stop();
        ASSERT_TRUE(kivo_test::WriteFileBytes(Signal(files_, "server", "stopped"), "1"));
        EXPECT_TRUE(WaitForFile(Signal(files_, names[0], "lost"), 60000)) << "the seat was not told";
        ASSERT_TRUE(server_.Restart()) << server_.Error().toStdString();
        ASSERT_TRUE(kivo_test::WriteFileBytes(Signal(files_, "server", "back"), "1"));
    });
    // Each box the first seat showed names the server and keeps the password to itself.
    const QString told = QString::fromUtf8(kivo_test::ReadFileBytes(Signal(files_, names[0], "lost")));
    const QStringList boxes = told.split(QStringLiteral("--box--\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(boxes.isEmpty());
    for (const QString& box : boxes) {
        EXPECT_TRUE(box.contains(ServerConnectionLostText(DatabaseConnectionName(db_), QString())))
            << box.toStdString();
        EXPECT_FALSE(box.contains(QString::fromLatin1(kPassword)));
    }
    CheckEveryPageOnceAndKept(names, kRows, true);
}
