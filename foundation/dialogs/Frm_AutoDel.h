#pragma once
// The batch-delete dialog: all records, or the ids from one number to another.
#include <QDialog>

class TIntEdit;
class TXButton;
class TXCheckBox;
class TXLabel;

// The caller runs it modally (ExecModalDialog) and reads XCheckBox1 and the Value of
// IntEdit1 and IntEdit2. Only "确定" accepts it: a dialog closed by its window button
// or Escape comes back Rejected, and the caller deletes nothing.
class TAutoDel_Frm : public QDialog {
    Q_OBJECT
public:
    explicit TAutoDel_Frm(QWidget* parent = nullptr);

    // The two number edits are enabled exactly while "全部" is unchecked.
    void XCheckBox1Click();
    void XButton1Click();

    bool Confirmed() const { return result() == QDialog::Accepted; }

    TXCheckBox* XCheckBox1;  // children of the form
    TXLabel* XLabel1;
    TIntEdit* IntEdit1;
    TXLabel* XLabel2;
    TIntEdit* IntEdit2;
    TXButton* XButton1;
};
