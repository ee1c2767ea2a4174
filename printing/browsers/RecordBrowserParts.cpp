#include "printing/browsers/RecordBrowserParts.h"

#include "printing/browsers/RecordColumnRules.h"
#include "printing/browsers/RecordList.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"

void SetUpRecordGrid(TCustomORvoDbGrid& grid, const TRecordList& list) {
    grid.SetReadOnly(true);
    grid.SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                    dgAlwaysShowSelection | dgTitleClick);
    QFont font = grid.font();
    font.setPointSize(TRecordColumnRules::kCellFontSize);
    grid.setFont(font);
    grid.SetDataSet(list.DataSet());
}

void ArrangeRecordColumns(TCustomORvoDbGrid& grid, const TRecordList& list, const TRecordColumnRules& rules) {
    grid.SetColumns(rules.Arrange(list.FieldNames()));
}

bool RequireAdmin(QWidget* owner) {
    if (IsAdminUser) return true;
    AppMessageBox(owner, QStringLiteral("需要管理员权限"), QStringLiteral("无法操作"), MB_OK | MB_ICONWARNING);
    return false;
}

bool AskDeleteRecord(QWidget* owner, unsigned icon) {
    return AppMessageBox(owner, QStringLiteral("确定要删除?"), QStringLiteral("提示"), MB_YESNO | icon) != IDNO;
}
