#pragma once
// The waybill query: lists the waybill records, filters them, reprints a record's
// stored page, changes the waybill number of one record or of a run of records,
// deletes one record or a range, copies a row and exports the list.
#include "printing/browsers/RecordList.h"

#include <QDialog>
#include <QImage>

class PrinterObject;
class QAction;
class QMenu;
class THintEdit;
class TIntEdit;
class TOrvoDbGrid;
class TXButton;
class TXCheckBox;
class TXComboBox;
class TXDateTimePicker;
class TXGroupBox;
class TXLabel;
struct TRecordFilter;

class TFrmViewExt_Letter2 : public QDialog {
    Q_OBJECT
public:
    explicit TFrmViewExt_Letter2(QWidget* parent = nullptr);
    ~TFrmViewExt_Letter2() override;

    void SearchBtnClick();
    void ShowAllBtnClick();
    void cySpeedButton10Click();  // this month
    void cySpeedButton1Click();   // last month
    void PNGButton1Click();       // reprint
    void PNGButton2Click();       // renumber one
    void PNGButton5Click();       // renumber a run
    void DelBtnClick();           // delete one (PNGButton4)
    void PNGButton7Click();       // delete many
    void N1Click();               // copy the row
    void XButton4Click();         // export (PNGButton3)

    TRecordFilter Filter() const;
    TRecordList& List() { return list_; }
    // The printer object of the reprint (the program's own unless set; not owned).
    void SetPrinters(PrinterObject* printers) { printers_ = printers; }

    // The legend pictures of the source column: 1 "录单", 0 "打印".
    static QImage SourcePicture(int extId);

    TXGroupBox* XGroupBox1;
    TXCheckBox* XCheckBox3;  // value column
    TXCheckBox* XCheckBox1;  // date range
    TXCheckBox* XCheckBox2;  // number range
    TXComboBox* XComboBox1;
    THintEdit* HintEdit1;
    TXCheckBox* XCheckBox4;  // fuzzy
    TXDateTimePicker* DateTimePicker1;
    TXDateTimePicker* DateTimePicker2;
    TIntEdit* IntEdit1;
    TIntEdit* IntEdit2;
    TXButton* SearchBtn;
    TXButton* cySpeedButton10;
    TXButton* cySpeedButton1;
    TXCheckBox* cb_update;  // hidden
    TXButton* PNGButton1;
    TXButton* PNGButton2;
    TXButton* PNGButton3;
    TXButton* PNGButton4;
    TXButton* PNGButton5;
    TXButton* PNGButton6;  // hidden
    TXButton* PNGButton7;
    TXButton* ShowAllBtn;
    TOrvoDbGrid* MainDbGrid;
    QMenu* PopupMenu1;
    QAction* N1;
    TXLabel* saveimage;
    TXLabel* PrintImage;
    TXLabel* XLabel3;  // the count

private:
    void Arrange();
    void Report(bool ok);
    bool StoreNumber(qint64 id, const QString& oldNumber, const QString& number);
    void DrawSourceCell(QPainter& painter, const QRect& rect, int column, int row, bool selected);

    TRecordList list_;
    PrinterObject* printers_ = nullptr;
};
