#pragma once
// Exporting what a DB grid shows to a spreadsheet file: the grid's visible columns, in
// the dataset's field order, under the grid's column titles, one row per record the
// grid shows (a filter applies). Two ways are written here: the minimal BIFF .xls file
// and the tab-separated CSV text. The third way of the choice, a workbook made by Excel
// itself, needs Excel automation, which this system does not have: that choice ends
// with the "not installed" warning.
#include "foundation/sheets/GridExportTable.h"

#include <QString>

#include <functional>

class TCustomORvoDbGrid;

// Export ways, as the choice dialog numbers them.
enum TGridExportWay { gewBiff = 0, gewExcelApp = 1, gewCsv = 2 };

// Called while rows are gathered with the rows done and the total, and once more when
// all are done; answering false stops the export.
using TGridExportProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Fills table from the grid. A grid without an open in-memory dataset gives an empty
// table (no titles, no rows). Binary large objects are exported as empty texts. False
// when the progress handler stopped it; table is then incomplete.
bool GridExportTableOf(const TCustomORvoDbGrid& grid, GridExportTable& table, const TGridExportProgress& progress = {});

enum class TGridExportStatus { Written, Cancelled, Failed };

struct TGridExportOutcome {
    TGridExportStatus Status = TGridExportStatus::Failed;
    // Written: a note for the user (rows left out) or empty. Failed: why.
    QString Message;
};

// Writes the grid's export in the way (gewBiff or gewCsv) to fileName as it is (no
// extension change). Never throws: an error is a Failed outcome.
TGridExportOutcome WriteGridExportFile(const TCustomORvoDbGrid& grid, int way, const QString& fileName,
                                       const TGridExportProgress& progress = {});

// The BIFF file of the grid. With a blank file name it asks for one (save dialog
// "导出为Excel文件", filter "Excel文件|*.xls"); when still none, it says
// "请确定要导出的文件名" (caption "Excel导出") and answers Cancelled. A missing grid
// answers Failed with nothing shown.
TGridExportOutcome WriteGridBiffXls(const TCustomORvoDbGrid* grid, const QString& fileName);

// The user's export of the grid: asks the way and the file (starting at
// defaultFileName), corrects the extension with a notice, writes, and reports:
// "执行完成!" after a written .xls, "导出Excel失败!" with the file name and the reason
// after a failed write, nothing after a written CSV file or a cancelled file chooser.
// Nothing happens for a missing grid or one without an open in-memory dataset.
void ExportGridData(TCustomORvoDbGrid* grid, const QString& defaultFileName = QString());

// ---- the steps of the dialogue, shared with the search bar's Excel item ----

// The notice before a corrected extension ("文件后缀会被替换成 .csv" for CSV,
// "文件后缀会被替换成 .xls 或.xlsx" otherwise), caption "提示".
void ShowExtensionNotice(int way);
// "文件[<name>]已存在，是否替换?" (caption "提示", warning icon, Yes/No); true on Yes.
bool AskReplaceFile(const QString& fileName);
// The closing box of a BIFF export: "执行完成!" (with the outcome's note) when written,
// "导出已取消" when cancelled, "导出Excel失败!" CR LF file name CR LF reason (caption
// "错误") when failed.
void ReportGridExport(const TGridExportOutcome& outcome, const QString& fileName);
// The box of an unexpected error on the way: "可能未安装Excel" CR LF message, caption
// "操作失败".
void ReportGridExportError(const QString& message);
