#pragma once
// The text view of the printed-label records: lists them, filters them by a value
// column, by date and by number, deletes a record and exports the list (the last two
// for administrators only).
#include "printing/browsers/RecordList.h"

#include <QDialog>

class TIntEdit;
class TOrvoDbGrid;
class TXButton;
class TXCheckBox;
class TXComboBox;
class TXDateTimePicker;
class TXGroupBox;
class TXLabel;
class THintEdit;
struct TRecordFilter;

class TFrmViewExt_BarCode : public QDialog {
    Q_OBJECT
public:
    explicit TFrmViewExt_BarCode(QWidget* parent = nullptr);
    ~TFrmViewExt_BarCode() override;

    void cyAdvSpeedButton1Click();
    void ShowAllBtnClick();
    void XButton4Click();
    void DelBtnClick();

    // The filter the controls describe.
    TRecordFilter Filter() const;
    TRecordList& List() { return list_; }

    TXGroupBox* XGroupBox1;
    TXCheckBox* XCheckBox3;  // value column
    TXCheckBox* XCheckBox1;  // date range
    TXCheckBox* XCheckBox2;  // number range
    TXComboBox* XComboBox1;
    THintEdit* HintEdit1;
    TXDateTimePicker* DateTimePicker1;
    TXDateTimePicker* DateTimePicker2;
    TIntEdit* IntEdit1;
    TIntEdit* IntEdit2;
    TXButton* cyAdvSpeedButton1;
    TXButton* ShowAllBtn;
    TXButton* XButton4;
    TXButton* DelBtn;
    TOrvoDbGrid* MainDbGrid;
    TXLabel* XLabel3;  // the count; hidden

private:
    void Opened(bool ok);

    TRecordList list_;
};
