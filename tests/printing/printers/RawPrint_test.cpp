/*
 * Sends raw bytes to queues of a test CUPS spooler and compares what the queue received with what
 * was sent. Each fixture test picks a queue through a PrinterObject, calls SendRawToPrinter, then
 * uses the job id in PrintJobStatus to find the job's output and title. The failure tests change
 * the queue after the printer object has chosen it, so the order of adding, choosing and removing
 * matters. They check both the error code and, where the queue still exists, that nothing reached
 * it.
 */
#include "printing/printers/RawPrint.h"

#include "printing/printers/PrinterObject.h"
#include "printing/support/CupsTest.h"

#include <QRandomGenerator>

namespace {

using kivo_test::CupsFixture;

QByteArray Bytes(const std::array<unsigned char, 6>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST(PaperFeedCommands, AreTheEscPFeedSequences) {
    // The hex escapes end at j and J, which are not hex digits, so each literal holds exactly six
    // bytes.
    EXPECT_EQ(Bytes(ReversePaperFeed), QByteArray("\x1bj\xfa\x1bj\xfa"));
    EXPECT_EQ(Bytes(ForwardPaperFeed), QByteArray("\x1bJ\xfa\x1bJ\xfa"));
}

class SendRawToPrinterTest : public kivo_test::CupsTest {
protected:
    // A printer object on `queue` (which must be listed).
    static std::unique_ptr<PrinterObject> On(const QString& queue) {
        auto printer = std::make_unique<PrinterObject>();
        // The index is looked up in this object's own list and is -1 for an unlisted queue, which
        // is why tests compare printerName() before sending.
        printer->setPrinterIndex(int(printer->printers().indexOf(queue)));
        return printer;
    }
    static const QString raw() { return QString::fromLatin1(CupsFixture::kRawQueue); }
};

TEST_F(SendRawToPrinterTest, PrinterReceivesExactlyTheBytesSentUnderTheDocumentName) {
    QByteArray data = Bytes(ForwardPaperFeed);
    // Every byte value, NUL and line ends included, so any text handling on the way would change
    // the output.
    for (int b = 0; b < 256; ++b) data.append(char(b));
    // Larger than one write to the spooler.
    QRandomGenerator random(7);
    // The fixed seed gives the same data on each run. The whole buffer is 6 + 256 + 200000 + 6 =
    // 200268 bytes.
    for (int i = 0; i < 200000; ++i) data.append(char(random.bounded(256)));
    data.append(Bytes(ReversePaperFeed));

    auto printer = On(raw());
    ASSERT_EQ(printer->printerName(), raw());
    PrintJobStatus status;
    ASSERT_TRUE(SendRawToPrinter(*printer, data.constData(), data.size(), QStringLiteral("  标签 走纸 "), &status))
        << status.message.toStdString();
    ASSERT_GT(status.jobId, 0);

    const auto received = cups().jobOutput(raw(), status.jobId);
    ASSERT_TRUE(received.has_value()) << cups().logTail().toStdString();
    EXPECT_EQ(*received, data);
    QString title;
    for (const auto& job : cups().jobs(raw())) {
        if (job.id == status.jobId) title = job.title;
    }
    // Outer blanks are trimmed from the name; the one between the words stays.
    EXPECT_EQ(title, QStringLiteral("标签 走纸"));
}

TEST_F(SendRawToPrinterTest, BlankDocumentNameStartsADocumentWithoutAName) {
    const QByteArray data = Bytes(ForwardPaperFeed);
    auto printer = On(raw());
    PrintJobStatus status;
    ASSERT_TRUE(SendRawToPrinter(*printer, data.constData(), data.size(), QStringLiteral("   "), &status))
        << status.message.toStdString();
    ASSERT_TRUE(cups().jobOutput(raw(), status.jobId).has_value());
    // Without this flag the loop would pass when no job has the id.
    bool found = false;
    for (const auto& job : cups().jobs(raw())) {
        if (job.id != status.jobId) continue;
        found = true;
        // The spooler's name for a job that was given none.
        EXPECT_EQ(job.title, QStringLiteral("Untitled"));
    }
    EXPECT_TRUE(found);
}

TEST_F(SendRawToPrinterTest, NothingToSendStartsNoJob) {
    ASSERT_TRUE(cups().addRawQueue(QStringLiteral("KivoTestEmpty")));
    auto printer = On(QStringLiteral("KivoTestEmpty"));
    ASSERT_EQ(printer->printerName(), QStringLiteral("KivoTestEmpty"));
    const char byte = 27;
    struct Case {
        const void* data;
        qint64 size;
    };
    // Zero size, negative size and a null pointer with a positive size all count as nothing to
    // send.
    for (const Case& c : {Case{&byte, 0}, Case{&byte, -6}, Case{nullptr, 6}}) {
        PrintJobStatus status;
        EXPECT_FALSE(SendRawToPrinter(*printer, c.data, c.size, QStringLiteral("x"), &status));
        EXPECT_EQ(status.error, PrintJobError::NoData);
        EXPECT_EQ(status.jobId, 0);
    }
    EXPECT_TRUE(cups().jobs(QStringLiteral("KivoTestEmpty")).isEmpty());
    EXPECT_EQ(cups().outputCount(QStringLiteral("KivoTestEmpty")), 0);

    // Nothing to send is reported before the printer is even looked at.
    ASSERT_TRUE(cups().removeQueue(QStringLiteral("KivoTestEmpty")));
    PrintJobStatus status;
    EXPECT_FALSE(SendRawToPrinter(*printer, &byte, 0, QString(), &status));
    EXPECT_EQ(status.error, PrintJobError::NoData);
}

TEST_F(SendRawToPrinterTest, PrinterGoneBetweenChoosingAndPrintingFailsClearly) {
    ASSERT_TRUE(cups().addRawQueue(QStringLiteral("KivoTestGone")));
    auto printer = On(QStringLiteral("KivoTestGone"));
    ASSERT_EQ(printer->printerName(), QStringLiteral("KivoTestGone"));
    // Removed only after On() has chosen it, so the printer object still holds the name.
    ASSERT_TRUE(cups().removeQueue(QStringLiteral("KivoTestGone")));

    const QByteArray data = Bytes(ForwardPaperFeed);
    PrintJobStatus status;
    EXPECT_FALSE(SendRawToPrinter(*printer, data.constData(), data.size(), QStringLiteral("x"), &status));
    EXPECT_EQ(status.error, PrintJobError::PrinterNotFound);
    EXPECT_TRUE(status.message.contains(QStringLiteral("KivoTestGone"))) << status.message.toStdString();

    // The same for a name the spooler never knew.
    status = SubmitPrintJob(QStringLiteral("KivoTestNeverThere"), QString(), kRawDocumentFormat, data);
    EXPECT_EQ(status.error, PrintJobError::PrinterNotFound);
    // An empty name is its own error, apart from a name that is not found.
    EXPECT_EQ(SubmitPrintJob(QString(), QString(), kRawDocumentFormat, data).error, PrintJobError::NoPrinter);
}

TEST_F(SendRawToPrinterTest, PrinterRefusingJobsIsAFailureAndPrintsNothing) {
    ASSERT_TRUE(cups().addRawQueue(QStringLiteral("KivoTestRefusing")));
    // The queue still exists, so the error must be the spooler's refusal and not PrinterNotFound.
    ASSERT_TRUE(cups().rejectJobs(QStringLiteral("KivoTestRefusing")));
    auto printer = On(QStringLiteral("KivoTestRefusing"));
    const QByteArray data = Bytes(ForwardPaperFeed);
    PrintJobStatus status;
    EXPECT_FALSE(SendRawToPrinter(*printer, data.constData(), data.size(), QStringLiteral("x"), &status));
    EXPECT_EQ(status.error, PrintJobError::SpoolerRefused);
    EXPECT_FALSE(status.message.isEmpty());
    EXPECT_EQ(cups().outputCount(QStringLiteral("KivoTestRefusing")), 0);
}

}  // namespace
