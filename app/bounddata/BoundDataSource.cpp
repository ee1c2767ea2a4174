/*
 * Turns a bound source id and a table name into an in-memory dataset, or into memo lines saying
 * why its rows could not be opened. OpenBoundSource drives it: the id is looked up in PP_DataBind,
 * a file source is checked on disk, the source's tables are listed, one of them is read, and the
 * rows are copied behind the check column. All steps write into one TBoundOpening, and each later
 * step relies on the kind and file name set by the earlier ones. The rows are copied last, after
 * the checks on the read have passed.
 */
#include "app/bounddata/BoundDataSource.h"

#include "foundation/base/AppPaths.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/sheets/SheetReader.h"
#include "records/excel/ExcelRoute.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/ConnectionMask.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

// Both sides are trimmed, so padding blanks in the column or in the id do not prevent a match. A
// query that fails and one that finds nothing give the same answer: Found false, an empty Value
// and Kind 0. If several rows match, the first one fetched counts.
TBoundSourceRow ReadBoundSourceRow(const QString& source) {
    TBoundSourceRow row;
    auto query = NewFireBirdQuery();
    if (OpenSqlText(query.get(), QStringLiteral("select * from PP_DataBind where Trim(innerid) = ?"),
                    {source.trimmed()}) &&
        !query->IsEmpty()) {
        row.Found = true;
        row.Value = query->FieldByName(QStringLiteral("BINDVALUE")).AsString();
        row.Kind = query->FieldByName(QStringLiteral("BINDTYPE")).AsInteger();
    }
    FreeFireBirdQuery(query);
    return row;
}

namespace {

// The rows of a read table, behind the check column.
void FillDataSet(const SheetTable& table, TOrvoDataSet& data) {
    // The check field takes index 0, so column i of the table becomes field i + 1. The table's
    // columns are defined as wide text of 255, whatever type the cells had.
    TOrvoFieldDefs defs{{QString::fromLatin1(kBoundCheckField), ftInteger, 0}};
    for (const QString& name : table.fieldNames) defs.append({name, ftWideString, 255});
    data.SetFieldDefs(defs);
    data.Open();
    TOrvoControlsLock lock(data);
    for (const QList<QVariant>& cells : table.rows) {
        // The leading 1 is the check value, so a new row starts checked. Cells "A" and an invalid
        // one give the row 1, "A", null.
        QVariantList values{1};
        values.reserve(cells.size() + 1);
        // An invalid cell stays null instead of becoming an empty text; other values go in as text
        // to suit the field definitions.
        for (const QVariant& cell : cells) values << (cell.isValid() ? QVariant(cell.toString()) : QVariant());
        data.AppendRow(values);
    }
    data.First();
}

// The rows read before an error are not offered: printing them would print a table cut
// short as if it were whole.
QString IncompleteLine(qint64 rowsRead) {
    return QStringLiteral("读入 %1 行后出错, 数据不完整, 没有打开").arg(rowsRead);
}

// Reads Kind and FileName from the opening, so both must be set before the call.
void FileMissingLines(TBoundOpening& o) {
    const bool csv = o.Kind == dbtCsv;
    o.MemoLines << (csv ? QStringLiteral("打开模板数据绑定中设置的CSV文件错误:")
                        : QStringLiteral("打开模板数据绑定中设置的Excel文件错误:"))
                << (csv ? QStringLiteral("CSV文件:[") : QStringLiteral("Excel文件:[")) + o.FileName +
                       QStringLiteral("]")
                << QStringLiteral("不存在 ");
}

// Builds the memo lines for a source that was found but not read. A database source gets its own
// shorter form, whose message passes through MaskConnectionSecrets because driver errors can
// repeat the connection string. With rowsRead at 0 the line about incomplete data is left out.
void FailureLines(TBoundOpening& o, const QString& table, const QString& message, const QStringList& tables,
                  qint64 rowsRead = 0) {
    if (o.Kind == dbtConnection) {
        o.MemoLines << QStringLiteral("打开模板数据绑定中设置的数据库连接错误:") << QStringLiteral("表:") + table
                    << QStringLiteral("错误明细:") + MaskConnectionSecrets(message);
        if (rowsRead > 0) o.MemoLines << IncompleteLine(rowsRead);
        return;
    }
    const bool csv = o.Kind == dbtCsv;
    o.MemoLines << (csv ? QStringLiteral("打开模板数据绑定中设置的CSV文件错误:")
                        : QStringLiteral("打开模板数据绑定中设置的Excel文件错误:"))
                << (csv ? QStringLiteral("CSV文件:[") : QStringLiteral("Excel文件:[")) + o.FileName +
                       QStringLiteral("]")
                << QStringLiteral("工作区:") + table << QStringLiteral("错误明细:") + message;
    if (rowsRead > 0) o.MemoLines << IncompleteLine(rowsRead);
    // The names the source does have let the user compare them with the bound one; callers that
    // failed before or during the listing pass an empty list.
    if (!tables.isEmpty()) o.MemoLines << QStringLiteral("TableList:") << tables;
}

// Values of a row past the header's columns most likely come from a separator inside an
// unquoted value: the rest of the row sits one column too far right and would print
// under the wrong captions, so the file is refused naming the lines.
QString LongRowsText(const SheetReadResult& read) {
    return QStringLiteral(
               "%1的值比标题行的 %2 列多: 多出的值没有列可放, 该行的值可能错了列"
               " (值中的分隔符要放在双引号里)")
        .arg(SheetRaggedLinesText(read.longRows))
        .arg(read.headerColumns);
}

}  // namespace

TBoundOpening OpenBoundSource(const QString& source, const QString& table) {
    TBoundOpening o;
    const QString tableName = table.toUpper();
    // An empty id, or an id equal to the upper-cased table name, counts as no binding. The result
    // then goes back with Attempted false: table "abc" with source " ABC " ends here.
    if (source.trimmed().isEmpty() || source.trimmed() == tableName) return o;
    o.Attempted = true;
    const TBoundSourceRow row = ReadBoundSourceRow(source);
    o.FileName = row.Value;
    o.Kind = row.Kind;
    QString value = row.Value.trimmed();
    if (o.Kind == dbtExcel || o.Kind == dbtCsv) {
        // Taken before the fallback below, so the hint names the stored location even when the
        // copy in the program folder is the one read.
        o.ReplaceHint = QStringLiteral("当前绑定文件位置: \r\n") + value;
        // When the stored path no longer exists but ends in the probe workbook's name, in whatever
        // case, the file of that name in the program folder is tried instead. Other missing files
        // get no such second chance.
        if (!QFileInfo::exists(value) &&
            QFileInfo(value).fileName().compare(QLatin1String(ProbeWorkbookName), Qt::CaseInsensitive) == 0)
            value = QDir(ProgramFolder()).filePath(QLatin1String(ProbeWorkbookName));
        // Set before the existence check, so that the user is offered a replacement for a file
        // that is missing.
        o.ShowReplace = true;
        o.ReplaceCaption = o.Kind == dbtCsv ? QStringLiteral("替换CSV文件") : QStringLiteral("替换Excel文件");
        if (value.isEmpty() || !QFileInfo::exists(value)) {
            // From here the message names the path that was tried last, which after the fallback
            // is the one in the program folder.
            o.FileName = value;
            FileMissingLines(o);
            return o;
        }
    }
    // The dataset starts closed and is opened by FillDataSet alone, so the returns below up to
    // that call hand over closed data.
    o.Data = std::make_unique<TOrvoDataSet>();
    // Declared outside the try block so that the handler can still list the tables when reading
    // throws after the listing.
    QStringList tables;
    try {
        QString readTable;
        QString error;
        if (o.Kind == dbtCsv) {
            // A CSV file is one table whatever the template names.
            tables = ListOutsideTables(o.Kind, value, &error);
            readTable = tables.isEmpty() ? QString() : tables.front();
        } else {
            tables = ListOutsideTables(o.Kind, value, &error);
            // The bound name is already upper-cased, and the source's own spelling is kept for
            // reading: "sheet1" finds "Sheet1" and reads it as "Sheet1". If several names differ
            // in case alone, the last one wins.
            for (const QString& name : tables)
                if (name.toUpper() == tableName) readTable = name;
            // A workbook without the bound sheet opens but reads nothing. A database
            // without the table is a failure: a database file removed or replaced reads
            // as an empty database through some drivers.
            if (error.isEmpty() && readTable.isEmpty()) {
                if (o.Kind == dbtConnection)
                    FailureLines(o, table, QStringLiteral("数据库连接中没有表 %1").arg(table), {});
                return o;
            }
        }
        if (!error.isEmpty()) {
            FailureLines(o, table, error, {});
            return o;
        }
        // The rows stay in the read result until the checks below are done. On an error their
        // number goes into the message and the rows themselves are dropped.
        const SheetReadResult read = ReadOutsideTable(o.Kind, value, readTable);
        if (!read.ok()) {
            FailureLines(o, table, read.error, tables, read.table.rows.size());
            return o;
        }
        if (read.longRows.count > 0) {
            FailureLines(o, table, LongRowsText(read), tables);
            return o;
        }
        // Reading stops after a run of empty rows. Data found beyond that gap would be missing
        // from the print without notice, so the file is refused and the line where the data
        // resumes is named.
        if (read.unreadDataLine > 0) {
            FailureLines(o, table,
                         QStringLiteral("第 %1 行起的数据没有读入: 它前面连续 %2 个空行结束了读取, 请删去这些空行")
                             .arg(read.unreadDataLine)
                             .arg(kSheetEmptyRowsToStop),
                         tables);
            return o;
        }
        FillDataSet(read.table, *o.Data);
        // Rows with too few values do not stop the opening, unlike rows with too many: the values
        // present are still under their own captions. The memo just names the lines.
        if (read.shortRows.count > 0)
            o.MemoLines << QStringLiteral("CSV文件:[") + o.FileName + QStringLiteral("]")
                        << QStringLiteral("%1的值少于标题行的 %2 列, 缺少的值为空")
                               .arg(SheetRaggedLinesText(read.shortRows))
                               .arg(read.headerColumns);
    } catch (const std::exception& e) {
        // A throw may come while rows are being appended, so the partly filled dataset is replaced
        // by a new, closed one.
        o.Data = std::make_unique<TOrvoDataSet>();
        FailureLines(o, table, QString::fromUtf8(e.what()), tables);
    }
    return o;
}
