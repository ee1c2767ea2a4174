// Worksheet reading and grid export (compare the reading with python3-openpyxl:
// bench/compare_sheets_openpyxl.sh).
//   BM_ReadXlsx100kRows  a 100,000-row, 10-column .xlsx into a table: the file named by
//                        KIVO_SHEETS_BENCH_XLSX, or one written here (shared strings,
//                        numbers, dates, Chinese text). Target < 3 s.
//   BM_ExportBiff65kRows 65,000 rows x 10 columns to the BIFF file. Target < 1 s.
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridCsvWriter.h"
#include "foundation/sheets/SheetReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <minizip/zip.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Data rows only: with the header in row 1, the sheet's rows run from 1 to 100001.
constexpr int kRows = 100000;

// Writes bytes as one deflated entry. An archive has one entry open at a time, so each part is
// closed before the next is opened. The final 0 leaves zip64 off, which keeps a part below 4 GiB.
void AddPart(zipFile zip, const char* name, const QByteArray& bytes) {
    zip_fileinfo info{};
    zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0);
    zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
    zipCloseFileInZip(zip);
}

// A workbook as spreadsheet programs write it: a header, then per row a number, a unique
// name and a repeated unit (shared strings), an integer, a price, a date and a date with
// time (styled), a boolean, a code and a note.
QString WriteWorkbook(const QString& folder) {
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
    // Cells name a shared string by its position, so the order of appending fixes the numbers used
    // below: headers 0 to 9, units 10 to 13, then one name per data row from 14. Adding a header
    // or unit shifts all that follow, and the 10 and 14 in the row loop must shift too.
    QByteArray strings = "<sst " + ns + ">";
    const char* header[] = {"编号", "名称", "单位", "数量", "单价", "日期", "时间", "有效", "代码", "备注"};
    for (const char* h : header) strings += QByteArray("<si><t>") + h + "</t></si>";
    const char* units[] = {"个", "箱", "千克", "米"};
    for (const char* u : units) strings += QByteArray("<si><t>") + u + "</t></si>";
    QByteArray sheet = "<worksheet " + ns + "><sheetData><row r=\"1\">";
    // Columns A to J. The column number doubles as the shared string index, since the ten headers
    // were appended first.
    for (int c = 0; c < 10; ++c)
        sheet += "<c r=\"" + QByteArray(1, char('A' + c)) + "1\" t=\"s\"><v>" + QByteArray::number(c) + "</v></c>";
    sheet += "</row>";
    char buf[1024];
    // r is the row number in the sheet, so data starts at 2. Row 2 gets number 1, name string 14 +
    // 2 - 2 = 14, unit string 10 + 2 % 4 = 12 (千克) and price 0.74; row 100001 gets name string
    // 100013, the last one.
    for (int r = 2; r <= kRows + 1; ++r) {
        strings += "<si><t>货品名称" + QByteArray::number(r) + "</t></si>";
        // After the row's own number, each cell takes two arguments: its row number and its value.
        // In column G the fraction is the time of day: row 9 gives 42000 + 9 / 7.0 = 42001.285714.
        const int n =
            std::snprintf(buf, sizeof buf,
                          "<row r=\"%d\"><c r=\"A%d\"><v>%d</v></c><c r=\"B%d\" t=\"s\"><v>%d</v></c>"
                          "<c r=\"C%d\" t=\"s\"><v>%d</v></c><c r=\"D%d\"><v>%d</v></c><c r=\"E%d\"><v>%.2f</v></c>"
                          "<c r=\"F%d\" s=\"1\"><v>%d</v></c><c r=\"G%d\" s=\"2\"><v>%.6f</v></c>"
                          "<c r=\"H%d\" t=\"b\"><v>%d</v></c><c r=\"I%d\" t=\"str\"><v>C%06d</v></c>"
                          "<c r=\"J%d\" t=\"inlineStr\"><is><t>备注 %d</t></is></c></row>",
                          r, r, r - 1, r, 14 + r - 2, r, 10 + r % 4, r, r % 1000, r, r * 0.37, r, 40000 + r % 3000, r,
                          42000 + r / 7.0, r, r % 2, r, r, r, r);
        // snprintf returns the length of the full text even when it had to cut it, so n is right
        // only while a row fits buf. Longer cell texts need a larger buffer.
        sheet.append(buf, n);
    }
    sheet += "</sheetData></worksheet>";
    strings += "</sst>";

    const QString path = folder + "/bench.xlsx";
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    AddPart(zip, "_rels/.rels",
            "<Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    // Targets are relative to xl/. The sheet element in workbook.xml refers to rId1 of this part,
    // which has nothing to do with the rId1 in _rels/.rels.
    AddPart(zip, "xl/_rels/workbook.xml.rels",
            "<Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
                "/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId3\" Type=\"" + rel +
                "/styles\" Target=\"styles.xml\"/></Relationships>");
    AddPart(zip, "xl/workbook.xml",
            "<workbook " + ns + " xmlns:r=\"" + rel +
                "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    // A cell's s attribute is a position in cellXfs, not a format number: s="1" picks the built-in
    // date format 14, s="2" the custom format 164 with a time. Without these styles columns F and
    // G would be plain numbers.
    AddPart(zip, "xl/styles.xml",
            "<styleSheet " + ns +
                "><numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd h:mm:ss\"/>"
                "</numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/>"
                "<xf numFmtId=\"164\"/></cellXfs></styleSheet>");
    AddPart(zip, "xl/sharedStrings.xml", strings);
    AddPart(zip, "xl/worksheets/sheet1.xml", sheet);
    // Closing writes the zip's central directory, so the file can be read only after this.
    zipClose(zip, nullptr);
    return path;
}

// A file named by the environment must hold a sheet called Sheet1, the name the benchmark asks
// for. Otherwise the workbook is written on the first call and reused; dir is declared before path
// because path is made inside it, and the folder goes when the program exits.
QString BenchWorkbook() {
    const QByteArray given = qgetenv("KIVO_SHEETS_BENCH_XLSX");
    if (!given.isEmpty()) return QString::fromLocal8Bit(given);
    static QTemporaryDir dir;
    static const QString path = WriteWorkbook(dir.path());
    return path;
}

void BM_ReadXlsx100kRows(benchmark::State& state) {
    const QString path = BenchWorkbook();
    qsizetype rows = 0;
    for (auto _ : state) {
        const SheetReadResult r = ReadSheetTable(path, QStringLiteral("Sheet1"));
        if (!r.ok()) {
            state.SkipWithError(r.error.toUtf8().constData());
            return;
        }
        rows = r.table.rows.size();
        // The table is freed at the end of each round, so the time includes releasing it.
        benchmark::DoNotOptimize(r.table.rows.data());
    }
    state.counters["rows"] = double(rows);
}
// Three fixed rounds, since one already reads 100,000 rows.
BENCHMARK(BM_ReadXlsx100kRows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Every cell is text, as the export table takes strings. 65,000 rows and a title row stay within
// the 65,536 rows a BIFF8 sheet can hold.
GridExportTable ExportTable() {
    GridExportTable table;
    for (int c = 0; c < 10; ++c) table.titles << QStringLiteral("列%1").arg(c + 1);
    table.rows.reserve(65000);
    for (int r = 0; r < 65000; ++r) {
        QStringList row;
        row << QString::number(r + 1) << QStringLiteral("货品名称%1").arg(r) << QStringLiteral("个")
            << QString::number(r % 1000) << QString::number(r * 0.37, 'f', 2) << QStringLiteral("2015-06-27")
            << QStringLiteral("2015-06-27 13:45:30") << QStringLiteral("True") << QStringLiteral("C%1").arg(r)
            << QStringLiteral("备注 %1").arg(r);
        table.rows << row;
    }
    return table;
}

// The table is built before the loop, so only the writing is timed. Each round writes to the same
// path, from the second on over an existing file.
void BM_ExportBiff65kRows(benchmark::State& state) {
    const GridExportTable table = ExportTable();
    QTemporaryDir dir;
    const QString path = dir.path() + "/export.xls";
    for (auto _ : state) {
        const GridWriteResult r = WriteGridBiffFile(table, path);
        if (!r.written) {
            state.SkipWithError(r.message.toUtf8().constData());
            return;
        }
    }
}
BENCHMARK(BM_ExportBiff65kRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Takes the same table as the BIFF export, so the two times can be compared.
void BM_ExportCsv65kRows(benchmark::State& state) {
    const GridExportTable table = ExportTable();
    QTemporaryDir dir;
    const QString path = dir.path() + "/export.csv";
    for (auto _ : state) benchmark::DoNotOptimize(WriteGridCsvFile(table, path).written);
}
BENCHMARK(BM_ExportCsv65kRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// This main creates no Qt application object, so code measured here has to do without widgets and
// an event loop.
BENCHMARK_MAIN();
