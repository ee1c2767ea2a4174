#include "foundation/dialogs/Frm_AutoDel.h"

#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/standard/XStandard.h"

TAutoDel_Frm::TAutoDel_Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      XCheckBox1(new TXCheckBox(this)),
      XLabel1(new TXLabel(this)),
      IntEdit1(new TIntEdit(this)),
      XLabel2(new TXLabel(this)),
      IntEdit2(new TIntEdit(this)),
      XButton1(new TXButton(this)) {
    setObjectName(QStringLiteral("AutoDel_Frm"));
    setWindowTitle(QStringLiteral("批量删除"));
    setFixedSize(524, 85);

    XCheckBox1->setObjectName(QStringLiteral("XCheckBox1"));
    XCheckBox1->setText(QStringLiteral("全部"));
    XCheckBox1->setGeometry(16, 30, 60, 24);
    XLabel1->setObjectName(QStringLiteral("XLabel1"));
    XLabel1->SetCaption(QStringLiteral("编号从"));
    XLabel1->setGeometry(88, 34, 50, 20);
    IntEdit1->setObjectName(QStringLiteral("IntEdit1"));
    IntEdit1->setGeometry(140, 30, 120, 24);
    XLabel2->setObjectName(QStringLiteral("XLabel2"));
    XLabel2->SetCaption(QStringLiteral("到"));
    XLabel2->setGeometry(272, 34, 20, 20);
    IntEdit2->setObjectName(QStringLiteral("IntEdit2"));
    IntEdit2->setGeometry(296, 30, 120, 24);
    XButton1->setObjectName(QStringLiteral("XButton1"));
    XButton1->setText(QStringLiteral("确定"));
    XButton1->setGeometry(432, 28, 76, 28);

    XCheckBox1->setChecked(true);
    XCheckBox1Click();
    connect(XCheckBox1, &QCheckBox::toggled, this, &TAutoDel_Frm::XCheckBox1Click);
    connect(XButton1, &QPushButton::clicked, this, &TAutoDel_Frm::XButton1Click);
}

void TAutoDel_Frm::XCheckBox1Click() {
    const bool range = !XCheckBox1->isChecked();
    IntEdit1->setEnabled(range);
    IntEdit2->setEnabled(range);
}

void TAutoDel_Frm::XButton1Click() { accept(); }
