#pragma once
// The print-history browser ("历史打印记录"): the stored print runs in a grid with a
// check column, the page of the current row as a picture, filters by title, date and
// number, deleting one row or every row a filter covers, and printing the checked rows
// again on a chosen printer. Deleting and reprinting are for administrators.
#include "printing/block/PrintPage.h"
#include "printing/history/HistoryStore.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTableView;
class QAction;
class QGroupBox;
class QWidget;
class TFireBirdQuery;
class PrinterObject;

class TFrmView : public QDialog {
    Q_OBJECT
public:
    // Lists every row of the history through listQuery (the shared HistoryQuery by
    // default); without a database the form stays empty.
    explicit TFrmView(QWidget* parent = nullptr);
    TFrmView(TFireBirdQuery* listQuery, QWidget* parent);
    ~TFrmView() override;

    THistoryStore& Store() { return *store_; }
    // The row shown (-1 for none); moving it shows that row's page.
    int CurrentRow() const;
    void SetCurrentRow(int row);

    void cyAdvSpeedButton1Click();  // filter
    void XCheckBox1Click();         // title or date box clicked
    void cyAdvSpeedButton2Click();  // delete the current row
    void cyAdvSpeedButton3Click();  // delete what the filter covers
    void cySpeedButton1Click();     // check every row
    void cySpeedButton2Click();     // uncheck every row
    void cySpeedButton3Click();     // reprint the checked rows
    void cyAdvSpeedButton4Click();  // keep the rows whose page holds a text
    void BitBtn1Click();            // previous row
    void BitBtn2Click();            // next row
    void N3Click();                 // print the shown page on the default printer

    QGroupBox* XGroupBox1;
    QCheckBox* XCheckBox1;  // title
    QLineEdit* XEdit1;
    QCheckBox* XCheckBox2;  // date
    QDateTimeEdit* XDateTimePicker1;
    QDateTimeEdit* XDateTimePicker2;
    QCheckBox* XCheckBox3;  // number
    QLineEdit* IntEdit1;
    QLineEdit* IntEdit2;
    QPushButton* cyAdvSpeedButton1;
    QPushButton* cyAdvSpeedButton2;
    QPushButton* cyAdvSpeedButton3;
    QPushButton* cySpeedButton1;
    QPushButton* cySpeedButton2;
    QPushButton* cySpeedButton3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QSplitter* Splitter1;
    QTableView* DBGrid1;
    QScrollArea* XScrollBox1;
    QLabel* XImage1;  // the picture, or why the row cannot be shown
    QWidget* XPanel4;
    QLineEdit* XEdit2;
    QPushButton* cyAdvSpeedButton4;
    QStatusBar* XStatusBar1;
    QLabel* StatusPanels[4];
    QMenuBar* MainMenu;
    QMenu* N2;
    QAction* N3;

    // The page the last reprint drew (scaled to the printer), kept with the form.
    std::unique_ptr<TPrintPage> StoredPageBuffer;

private:
    void BuildUi();
    THistoryFilter Filter() const;
    void ListChanged();
    void ShowRow(int row);
    void ShowDbError(const QString& what, const QString& error);
    bool RequireAdmin(const QString& text);
    // Reprints one checked row; false ends the run.
    bool ReprintRow(int row, PrinterObject& printers);

    std::unique_ptr<THistoryStore> store_;
    int shownRow_ = -2;
};
