#pragma once
// The new waybill number of one record in a run of renumbering. With an automatic
// length, the dialog confirms by itself as soon as that many characters are in the
// edit, so that a barcode scanner typing a full number needs no key press.
#include <QDialog>

class TXButton;
class TXEdit;
class TXLabel;

class TLetter_AutoEditSN_Frm : public QDialog {
    Q_OBJECT
public:
    explicit TLetter_AutoEditSN_Frm(QWidget* parent = nullptr);

    void CancleBtnClick();
    void OKBtnClick();
    void SNEditChange();

    bool EditConfirmed = false;
    int AutoConfirmLength = 0;  // 0: no automatic confirmation

    TXLabel* XLabel1;  // "新单号" and the length typed
    TXEdit* SNEdit;
    TXLabel* XLabel2;
    TXLabel* XLabel3;  // the record's sender and recipient
    TXButton* CancleBtn;
    TXButton* OKBtn;
};
