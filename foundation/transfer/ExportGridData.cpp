/*
 * Gathers what a grid shows into a table of texts, hands that table to the BIFF or CSV writer, and
 * leads the user through the choices before and the report after. ExportGridData runs the dialogue
 * and WriteGridBiffXls the shorter form for a given or asked name; both end in
 * WriteGridExportFile, which calls GridExportTableOf and then one writer. Gathering finishes
 * before the writer is called, so an export cancelled by the progress handler never reaches the
 * file. The result travels as a TGridExportOutcome, which ReportGridExport turns into a message
 * box.
 */
#include "foundation/transfer/ExportGridData.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dialogs/SelFrmUtils.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/sheets/ExcelAccess.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridCsvWriter.h"

#include <QFileInfo>
#include <QPointer>

#include <exception>
#include <vector>

namespace {

// How often, in rows, the progress handler hears of the gathering.
constexpr qsizetype kProgressStep = 1024;

// Fields of these types are exported as empty texts; a type not listed here goes through TextAt,
// so a new binary type has to be added to the switch.
bool IsBinaryBlob(TFieldType type) {
    switch (type) {
    case ftBlob:
    case ftGraphic:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
    case ftOraBlob: return true;
    default: return false;
    }
}

void ShowTip(const QString& text) { AppMessageBox(nullptr, text, QStringLiteral("提示"), MB_OK | MB_ICONINFORMATION); }

QString ExceptionText(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

// The table is reset first, so nothing from an earlier export survives, even when there is no open
// dataset. In that case the progress handler is not called at all.
bool GridExportTableOf(const TCustomORvoDbGrid& grid, GridExportTable& table, const TGridExportProgress& progress) {
    table = GridExportTable();
    const TCustomOrvoMemoryData* ds = grid.OpenMemoryDataSet();
    if (!ds) return true;

    // A field is exported when a visible column shows it; the last such column gives the
    // title. The fields keep the dataset's order, whatever order the columns have.
    const int fieldCount = ds->FieldCount();
    // Both vectors are indexed by field number, which is what turns column order into field order.
    // If the visible columns show fields 2, 0 and 2 again, shown marks 0 and 2, the export has two
    // columns in the order 0, 2, and field 2 carries the title of the third column.
    std::vector<uint8_t> shown(static_cast<size_t>(fieldCount), 0);
    std::vector<QString> titles(static_cast<size_t>(fieldCount));
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        if (!grid.Column(c).Visible) continue;
        const int f = grid.ColumnField(c);
        // A column whose field number lies outside the dataset's fields is left out; without this
        // test the next two lines would index outside the vectors.
        if (f < 0 || f >= fieldCount) continue;
        shown[static_cast<size_t>(f)] = 1;
        titles[static_cast<size_t>(f)] = grid.Column(c).Title;
    }
    std::vector<int> fields;
    // Runs parallel to fields: blobs[i] belongs to fields[i]. The type is looked up once per field
    // here instead of once per cell in the row loop.
    std::vector<uint8_t> blobs;
    for (int f = 0; f < fieldCount; ++f) {
        if (!shown[static_cast<size_t>(f)]) continue;
        fields.push_back(f);
        const bool blob = IsBinaryBlob(ds->Field(f).DataType());
        blobs.push_back(blob ? 1 : 0);
        table.titles << titles[static_cast<size_t>(f)];
        table.kinds << (blob ? GridColumnKind::Blob : GridColumnKind::Text);
    }

    // The records the grid shows: under a filter only the accepted ones.
    const qsizetype rows = ds->VisibleRecordCount();
    table.rows.reserve(rows);
    for (qsizetype r = 0; r < rows; ++r) {
        // Row 0 is skipped, so the handler first hears after 1024 gathered rows. For 2500 rows it
        // is called with 1024, 2048 and, after the loop, 2500; a grid of 1024 rows or fewer gives
        // just the final call.
        if (progress && r % kProgressStep == 0 && r > 0 && !progress(r, rows)) return false;
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(fields.size()));
        // A blob still adds an empty text, because each row must have as many texts as the table
        // has titles.
        for (size_t i = 0; i < fields.size(); ++i)
            texts << (blobs[i] ? QString() : ds->TextAt(static_cast<int>(r), fields[i]));
        table.rows << std::move(texts);
    }
    // The final call can still cancel the export although all rows are gathered. With no rows it
    // is made as (0, 0).
    return !progress || progress(rows, rows);
}

TGridExportOutcome WriteGridExportFile(const TCustomORvoDbGrid& grid, int way, const QString& fileName,
                                       const TGridExportProgress& progress) {
    TGridExportOutcome outcome;
    // Gathering, the progress handler and the writer all run inside this block, so a
    // std::exception from one of them becomes a Failed outcome with its text.
    try {
        GridExportTable table;
        if (!GridExportTableOf(grid, table, progress)) {
            outcome.Status = TGridExportStatus::Cancelled;
            return outcome;
        }
        // Only gewCsv selects the CSV writer; every other value of way gives a BIFF file.
        const GridWriteResult written =
            way == gewCsv ? WriteGridCsvFile(table, fileName) : WriteGridBiffFile(table, fileName);
        outcome.Status = written.written ? TGridExportStatus::Written : TGridExportStatus::Failed;
        // Kept for both results: a note when the file was written, the reason when it was not.
        outcome.Message = written.message;
    } catch (const std::exception& e) {
        outcome.Status = TGridExportStatus::Failed;
        outcome.Message = ExceptionText(e);
    }
    return outcome;
}

TGridExportOutcome WriteGridBiffXls(const TCustomORvoDbGrid* grid, const QString& fileName) {
    // A default outcome has the status Failed and an empty message.
    if (!grid) return {};
    QString name = fileName.trimmed();
    if (name.isEmpty()) {
        TFileDialogOptions options;
        options.Caption = QStringLiteral("导出为Excel文件");
        options.Filter = QStringLiteral("Excel文件|*.xls");
        options.DefaultExt = QStringLiteral("xls");
        const TFileDialogResult chosen = MessageBoxBackend().SaveFile(grid->window(), options);
        if (chosen.Ok) name = chosen.FileName().trimmed();
        // Reached both when the chooser was cancelled and when it returned a blank name; the two
        // cases are answered alike.
        if (name.isEmpty()) {
            AppMessageBox(nullptr, QStringLiteral("请确定要导出的文件名"), QStringLiteral("Excel导出"), MB_OK);
            return {TGridExportStatus::Cancelled, {}};
        }
    }
    return WriteGridExportFile(*grid, gewBiff, name);
}

void ShowExtensionNotice(int way) {
    ShowTip(way == gewCsv ? QStringLiteral("文件后缀会被替换成 .csv")
                          : QStringLiteral("文件后缀会被替换成 .xls 或.xlsx"));
}

bool AskReplaceFile(const QString& fileName) {
    return AppMessageBox(nullptr, QStringLiteral("文件[%1]已存在，是否替换?").arg(fileName), QStringLiteral("提示"),
                         MB_YESNO | MB_ICONWARNING) == IDYES;
}

// Only a failed export names the file. The reason follows on its own line and is left out when the
// outcome has no message.
void ReportGridExport(const TGridExportOutcome& outcome, const QString& fileName) {
    switch (outcome.Status) {
    case TGridExportStatus::Written:
        ShowTip(outcome.Message.isEmpty() ? QStringLiteral("执行完成!")
                                          : QStringLiteral("执行完成!\r\n") + outcome.Message);
        break;
    case TGridExportStatus::Cancelled: ShowTip(QStringLiteral("导出已取消")); break;
    case TGridExportStatus::Failed: {
        QString text = QStringLiteral("导出Excel失败!\r\n") + fileName;
        if (!outcome.Message.isEmpty()) text += QStringLiteral("\r\n") + outcome.Message;
        ShowErrorBox(text);
        break;
    }
    }
}

void ReportGridExportError(const QString& message) {
    AppMessageBox(nullptr, QStringLiteral("可能未安装Excel\r\n") + message, QStringLiteral("操作失败"),
                  MB_OK | MB_ICONERROR);
}

void ExportGridData(TCustomORvoDbGrid* grid, const QString& defaultFileName) {
    if (!grid || !grid->OpenMemoryDataSet()) return;
    // Becomes null when the grid is destroyed, which the raw pointer cannot show. It is tested
    // before the grid is read for writing.
    const QPointer<TCustomORvoDbGrid> alive(grid);
    try {
        const int way = ShowChoiceDialog(QStringLiteral("选择"), QStringLiteral("选择生成Excel文件的方式"), 0,
                                         {QStringLiteral("直接生成Excel文件(数值将被当作文本处理)"),
                                          QStringLiteral("通过调用Excel程序生成"), QStringLiteral("导出CSV格式")});
        // An answer outside 0 to 2 ends the export with nothing shown.
        if (way < gewBiff || way > gewCsv) return;

        TFileDialogOptions options;
        options.FileName = defaultFileName;
        options.Filter = way == gewCsv ? QStringLiteral("CSV文件|*.csv|所有文件|*.*")
                                       : QStringLiteral("Excel文件|*.xls|所有文件|*.*");
        options.DefaultExt = way == gewCsv ? QStringLiteral("csv") : QStringLiteral("xls");
        const TFileDialogResult chosen = MessageBoxBackend().SaveFile(grid->window(), options);
        if (!chosen.Ok || chosen.FileName().trimmed().isEmpty()) return;

        bool changed = false;
        // The corrected name, not the chosen one, is used from here on: for the existence check,
        // the writing and the report.
        const QString fileName = GridExportFileName(way, chosen.FileName(), &changed);
        if (changed) {
            ShowExtensionNotice(way);
            // The chooser confirmed the name typed, not the one written: a file under
            // the corrected name is only replaced when the user agrees.
            if (QFileInfo::exists(fileName) && !AskReplaceFile(fileName)) return;
        }
        if (way == gewExcelApp && !IsExcelInstalled()) {
            ShowWarningBox(QStringLiteral("操作失败: 未安装Excel！"));
            return;
        }
        if (!alive || !grid->OpenMemoryDataSet()) return;  // gone while the dialogs were open
        // The way gewExcelApp, once past the check above, is also written as a BIFF file.
        const TGridExportOutcome outcome = WriteGridExportFile(*grid, way == gewCsv ? gewCsv : gewBiff, fileName);
        // A written CSV file is not announced; a failed one is.
        if (way == gewCsv && outcome.Status == TGridExportStatus::Written) return;
        ReportGridExport(outcome, fileName);
    } catch (const std::exception& e) {
        // Catches what the dialogue steps throw; errors of the writing itself arrive as a Failed
        // outcome and are reported above.
        ReportGridExportError(ExceptionText(e));
    }
}
