#pragma once
// The parts of the record browser windows that both show alike: the read-only grid
// over the list, its columns after every open, and the administrator check of the
// delete and export buttons.
class QWidget;
class TCustomORvoDbGrid;
class TXCheckBox;
class TXGroupBox;
class TXLabel;
class TRecordColumnRules;
class TRecordList;

// Read-only, whole-row selection, 10-point cells, over the list's rows.
void SetUpRecordGrid(TCustomORvoDbGrid& grid, const TRecordList& list);
// The columns of the list's fields laid out by the rules.
void ArrangeRecordColumns(TCustomORvoDbGrid& grid, const TRecordList& list, const TRecordColumnRules& rules);
// True for an administrator; otherwise the warning "需要管理员权限" (caption "无法操作").
bool RequireAdmin(QWidget* owner);
// "确定要删除?" (caption "提示", Yes/No); true unless answered No.
bool AskDeleteRecord(QWidget* owner, unsigned icon);

// The "查询项" group with its three items: "基本查询" (a value column), "日期范围" and
// "打印编号", side by side.
struct TRecordFilterItems {
    TXGroupBox* Group;
    TXCheckBox* ByValue;
    TXCheckBox* ByDate;
    TXCheckBox* ByNumber;
};
TRecordFilterItems NewRecordFilterItems(QWidget* parent);
// The centred "到" between the two ends of a range.
TXLabel* NewRangeToLabel(QWidget* parent);
