#pragma once
// What came out of the test spooler's PDF queue, page by page: the pages of every job
// after a given one, in job order, each with the barcodes zbarimg reads on it and the
// text pdftotext finds on it. A run may put its pages in one job or in several, so
// callers look at pages, not jobs.
#include "PrintRunTestSupport.h"

#include "printing/support/CupsFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace printrun_test {

struct TPrintedPage {
    QStringList Barcodes;  // every symbol on the page, sorted
    QString Text;
};
using TPrintedPages = std::vector<TPrintedPage>;

inline int PdfPageCount(const QString& pdf) {
    const QString info = QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), {pdf}).Out);
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

inline QStringList PdfPageBarcodes(const QString& pdf, int page) {
    const QString png = pdf + QStringLiteral(".p%1").arg(page);
    const QString number = QString::number(page);
    EXPECT_EQ(
        RunTool(QStringLiteral("pdftoppm"), {"-r", "200", "-f", number, "-l", number, "-png", "-singlefile", pdf, png})
            .Code,
        0);
    const QString text = QString::fromUtf8(RunTool(QStringLiteral("zbarimg"), {"-q", "--raw", png + ".png"}).Out);
    QStringList codes;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) codes << line.trimmed();
    codes.sort();
    return codes;
}

// The pages of the queue's jobs from index firstJob on; the PDFs are kept in folder.
inline TPrintedPages PrintedPagesSince(kivo_test::CupsFixture& cups, const QString& queue, int firstJob,
                                       const QString& folder) {
    TPrintedPages pages;
    const auto jobs = cups.jobs(queue);
    for (int i = firstJob; i < jobs.size(); ++i) {
        const auto pdf = cups.jobOutput(queue, jobs[i].id);
        EXPECT_TRUE(pdf) << "job " << jobs[i].id << " gave no output";
        if (!pdf) continue;
        const QString path = QDir(folder).filePath(QStringLiteral("job%1.pdf").arg(jobs[i].id));
        kivo_test::WriteFileBytes(path, *pdf);
        const int count = PdfPageCount(path);
        EXPECT_GT(count, 0) << path.toStdString();
        for (int page = 1; page <= count; ++page) {
            const QString number = QString::number(page);
            const QByteArray text =
                RunTool(QStringLiteral("pdftotext"), {"-f", number, "-l", number, "-enc", "UTF-8", path, "-"}).Out;
            // A CJK font maps some ideographs (乙, 己, 辛) to one glyph with their Kangxi
            // radicals, and the text layer may name the radical: NFKC gives the ideograph.
            pages.push_back(
                {PdfPageBarcodes(path, page), QString::fromUtf8(text).normalized(QString::NormalizationForm_KC)});
        }
    }
    return pages;
}

}  // namespace printrun_test
