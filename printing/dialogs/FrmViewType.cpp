/*
 * Offers the ways to view the print history as radio buttons. It has no confirmation flag: the
 * button merely closes the form, and the caller reads the selection.
 */
#include "printing/dialogs/FrmViewType.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrmViewType::TFrmViewType(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmViewType");
    setWindowTitle("选择查看历史纪录的方式");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(428, 230);
    auto* root = new QVBoxLayout(this);
    XRadioButton1 = new QRadioButton("以图像形式查看(数据可重新打印)", this);
    XRadioButton2 = new QRadioButton("以文本形式查看(数据可导出Excel)", this);
    XRadioButton3 = new QRadioButton("删除寄件人信息", this);
    XRadioButton4 = new QRadioButton("删除收件人信息", this);
    // The two hidden buttons belong to the same exclusive group as the visible ones. Checking one
    // in code would uncheck the user's choice, leaving no visible button checked.
    XRadioButton3->setVisible(false);
    XRadioButton4->setVisible(false);
    XRadioButton1->setChecked(true);
    for (QRadioButton* r : {XRadioButton1, XRadioButton2, XRadioButton3, XRadioButton4}) root->addWidget(r);
    cySpeedButton1 = new QPushButton("确定", this);
    cySpeedButton1->setDefault(true);
    root->addWidget(cySpeedButton1);
    connect(cySpeedButton1, &QPushButton::clicked, this, [this] { cySpeedButton1Click(); });
}

void TFrmViewType::cySpeedButton1Click() { accept(); }
