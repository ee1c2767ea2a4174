/*
 * Offers two starting points for a print and records in Confirmed whether the button closed the
 * form; the caller then reads the radio buttons.
 */
#include "printing/dialogs/FrmPrintType.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFrmPrintType::TFrmPrintType(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmPrintType");
    setWindowTitle("打印范围");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(428, 162);
    auto* root = new QVBoxLayout(this);
    XRadioButton1 = new QRadioButton("从第一条数据开始打印", this);
    XRadioButton2 = new QRadioButton("从选择的数据开始打印", this);
    // Radio buttons under one parent exclude each other, so with one checked from the start there
    // is always exactly one answer.
    XRadioButton1->setChecked(true);
    root->addWidget(XRadioButton1);
    root->addWidget(XRadioButton2);
    cySpeedButton1 = new QPushButton("确定", this);
    cySpeedButton1->setDefault(true);
    root->addWidget(cySpeedButton1);
    connect(cySpeedButton1, &QPushButton::clicked, this, [this] { cySpeedButton1Click(); });
}

void TFrmPrintType::cySpeedButton1Click() {
    Confirmed = true;
    accept();
}
