/*
 * Turns one header row and its data rows into a file on disk and hands back what a caller needs to
 * bind to it. The three makers share no state: each takes the same TSourceRows and a folder,
 * writes a fixed file name there, and fills a TMadeSource. The small helpers ahead of them escape
 * text for the format being written. Nothing is thrown on failure, so a caller has to look at
 * Error before it uses Value and Table.
 */
#pragma once
// The outside data a template is bound to, made as the user's other programs make it:
// the same rows as a CSV file, as a one-sheet .xlsx workbook (shared strings, as Excel
// writes them) and as a table of a SQLite database reached through unixODBC's SQLite3
// driver (Debian's libsqliteodbc). Each gives the source's kind, its parameter (a
// path or a connection string) and the table name a template stores for it.
#include "foundation/sheets/SheetReader.h"
#include "records/excel/OutsideSource.h"

#include "support/TestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <minizip/zip.h>

namespace printrun_test {

// Cells stand in the order of Fields. A row needs exactly as many cells as there are fields,
// because the SQLite insert has one mark per field and the workbook's dimension takes its width
// from Fields.
struct TSourceRows {
    QStringList Fields;
    QList<QStringList> Rows;
};

// The makers fill this with a brace list in member order, so reordering the members changes what
// they store.
struct TMadeSource {
    int Kind = dbtCsv;
    QString Value;  // the file, or the connection string
    QString Table;  // as the template names it
    QString Error;  // empty when the source was made
};

// Quotes a cell just when it holds a comma, a double quote or a line feed, and doubles the quotes
// inside. So a"b becomes "a""b", while plain text goes out unchanged.
inline QString CsvCell(const QString& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
    QString quoted = text;
    return '"' + quoted.replace('"', QStringLiteral("\"\"")) + '"';
}

inline TMadeSource MakeCsvSource(const TSourceRows& rows, const QString& folder) {
    QByteArray bytes;
    auto line = [&](const QStringList& cells) {
        QStringList out;
        for (const QString& cell : cells) out << CsvCell(cell);
        bytes += (out.join(',') + QStringLiteral("\r\n")).toUtf8();
    };
    line(rows.Fields);
    for (const QStringList& row : rows.Rows) line(row);
    // The table name is the file's name without its extension.
    TMadeSource made{dbtCsv, folder + QStringLiteral("/orders.csv"), QStringLiteral("orders"), {}};
    if (!kivo_test::WriteFileBytes(made.Value, bytes)) made.Error = QStringLiteral("cannot write ") + made.Value;
    return made;
}

// Escapes the double quote as well as the angle brackets and the ampersand, so the result fits
// inside an attribute (the sheet name) as well as between tags (the shared strings).
inline QByteArray XmlText(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

// Column letters of a 0-based column.
inline QByteArray CellColumn(int column) {
    QByteArray letters;
    // These letters have no zero digit, hence the c - 1 before both the remainder and the
    // division. Column 25 gives Z; column 27 starts with c = 28, gives B, goes on with c = 1 and
    // puts A in front: AB.
    for (int c = column + 1; c > 0; c = (c - 1) / 26) letters.prepend(char('A' + (c - 1) % 26));
    return letters;
}

// The workbook's one sheet is called sheetName; every cell is a shared string.
inline TMadeSource MakeXlsxSource(const TSourceRows& rows, const QString& folder,
                                  const QString& sheetName = QStringLiteral("订单")) {
    QStringList strings;
    QByteArray sheetData;
    // The field names become sheet row 1, so data row n of the source lands on sheet row n + 1.
    const QList<QStringList> all = QList<QStringList>{rows.Fields} + rows.Rows;
    for (int r = 0; r < all.size(); ++r) {
        sheetData += "<row r=\"" + QByteArray::number(r + 1) + "\">";
        for (int c = 0; c < all[r].size(); ++c) {
            // A text seen before reuses its index, so the strings list holds no duplicates and a
            // cell's number is its text's position there.
            qsizetype index = strings.indexOf(all[r][c]);
            if (index < 0) {
                index = strings.size();
                strings << all[r][c];
            }
            // t="s" marks the value as an index into the shared strings, not as the text itself.
            // The second cell of the header gets the reference B1.
            sheetData += "<c r=\"" + CellColumn(c) + QByteArray::number(r + 1) + "\" t=\"s\"><v>" +
                         QByteArray::number(index) + "</v></c>";
        }
        sheetData += "</row>";
    }
    // Written in the order of the strings list; any other order would give the cells the wrong
    // texts.
    QByteArray shared;
    for (const QString& s : strings) shared += "<si><t>" + XmlText(s) + "</t></si>";

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray pkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";
    const QByteArray type = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    // The parts find each other by name and id: _rels/.rels leads to the workbook, whose sheet
    // entry uses rId1, and the workbook's own rels file resolves rId1 to the sheet and rId2 to the
    // shared strings. Renaming a part means changing its path in the content types and in the rels
    // file too.
    const QList<QPair<QByteArray, QByteArray>> parts = {
        {"[Content_Types].xml",
         head +
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
             type + "sheet.main+xml\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" + type +
             "worksheet+xml\"/><Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" + type +
             "sharedStrings+xml\"/></Types>"},
        {"_rels/.rels", head + "<Relationships xmlns=\"" + pkgRel + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                            "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", head + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel + "\"><sheets><sheet name=\"" +
                                XmlText(sheetName) + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         head + "<Relationships xmlns=\"" + pkgRel + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel +
             "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", head + "<worksheet xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                         "\"><dimension ref=\"A1:" + CellColumn(int(rows.Fields.size()) - 1) +
                                         QByteArray::number(all.size()) + "\"/><sheetData>" + sheetData +
                                         "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", head + "<sst xmlns=\"" + main + "\" count=\"" + QByteArray::number(strings.size()) +
                                     "\" uniqueCount=\"" + QByteArray::number(strings.size()) + "\">" + shared +
                                     "</sst>"},
    };

    TMadeSource made{dbtExcel, folder + QStringLiteral("/orders.xlsx"), DriverSheetName(sheetName), {}};
    // minizip takes a plain char path, so the name is encoded as the file system expects it. The
    // create mode starts a new archive instead of adding to an old one.
    zipFile zip = zipOpen64(QFile::encodeName(made.Value).constData(), APPEND_STATUS_CREATE);
    if (!zip) {
        made.Error = QStringLiteral("cannot write ") + made.Value;
        return made;
    }
    for (const auto& [name, bytes] : parts) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size()));
        zipCloseFileInZip(zip);
    }
    // Closing writes the archive's central directory, without which the file cannot be opened as a
    // workbook, so its result decides whether the source was made.
    if (zipClose(zip, nullptr) != ZIP_OK) made.Error = QStringLiteral("cannot finish ") + made.Value;
    return made;
}

// A table "orders" with a text column per field, the rows put in through the driver
// manager with bound values. Error says why when the SQLite3 driver is not there.
inline TMadeSource MakeSqliteSource(const TSourceRows& rows, const QString& folder) {
    const QString file = folder + QStringLiteral("/orders.db");
    TMadeSource made{
        dbtConnection, QStringLiteral("Driver={SQLite3};Database=") + file + ';', QStringLiteral("orders"), {}};
    const QString name = QStringLiteral("printrun-sqlite-source");
    {
        // The connection and the query live in this inner scope so that both are gone before
        // removeDatabase, which warns about a connection still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        db.setDatabaseName(made.Value);
        if (!db.open()) {
            made.Error =
                QStringLiteral("no SQLite3 ODBC driver (Debian package libsqliteodbc): ") + db.lastError().text();
        } else {
            QSqlQuery q(db);
            QStringList columns;
            QStringList marks;
            for (const QString& field : rows.Fields) {
                // The quotes let a field name with spaces or Chinese characters stand as a column
                // name.
                columns << '"' + field + QStringLiteral("\" varchar(60)");
                marks << QStringLiteral("?");
            }
            // Fails when orders.db in this folder already has the table, so a second call needs
            // another folder.
            if (!q.exec(QStringLiteral("create table orders (%1)").arg(columns.join(','))))
                made.Error = q.lastError().text();
            for (const QStringList& row : rows.Rows) {
                // Stops at the first error, whether from the create or from an insert, and keeps
                // its text.
                if (!made.Error.isEmpty()) break;
                // Three fields give values (?,?,?), and the cells are bound by position, so a
                // quote in a cell needs no escaping.
                q.prepare(QStringLiteral("insert into orders values (%1)").arg(marks.join(',')));
                for (const QString& cell : row) q.addBindValue(cell);
                if (!q.exec()) made.Error = q.lastError().text();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

}  // namespace printrun_test
