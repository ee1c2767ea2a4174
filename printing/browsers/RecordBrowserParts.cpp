#include "printing/browsers/RecordBrowserParts.h"

#include "printing/browsers/RecordColumnRules.h"
#include "printing/browsers/RecordList.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"

#include <QHBoxLayout>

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

TRecordFilterItems NewRecordFilterItems(QWidget* parent) {
    TRecordFilterItems items{new TXGroupBox(parent), nullptr, nullptr, nullptr};
    items.Group->setTitle(QStringLiteral("查询项"));
    items.ByValue = new TXCheckBox(items.Group);
    items.ByValue->setText(QStringLiteral("基本查询"));
    items.ByDate = new TXCheckBox(items.Group);
    items.ByDate->setText(QStringLiteral("日期范围"));
    items.ByNumber = new TXCheckBox(items.Group);
    items.ByNumber->setText(QStringLiteral("打印编号"));
    auto* row = new QHBoxLayout(items.Group);
    row->addWidget(items.ByValue);
    row->addWidget(items.ByDate);
    row->addWidget(items.ByNumber);
    return items;
}

TXLabel* NewRangeToLabel(QWidget* parent) {
    auto* label = new TXLabel(parent);
    label->SetCaption(QStringLiteral("到"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
