#include "app/maintenance/FrmNew.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

QLineEdit* NewSizeEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setFixedWidth(80);
    return edit;
}

}  // namespace

TFrmNew::TFrmNew(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNew"));
    setWindowTitle(QStringLiteral("新建模版"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    XEdit1 = new QLineEdit(this);
    XEdit1->setFixedWidth(310);
    grid->addWidget(new QLabel(QStringLiteral("名称"), this), 0, 0);
    grid->addWidget(XEdit1, 0, 1, 1, 3);

    XEdit2 = NewSizeEdit(this);
    grid->addWidget(new QLabel(QStringLiteral("宽度(水平|左右)"), this), 1, 0);
    grid->addWidget(XEdit2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("[毫米]"), this), 1, 2);
    FastSetBtn1 = new QPushButton(this);
    grid->addWidget(FastSetBtn1, 1, 3);

    XEdit3 = NewSizeEdit(this);
    grid->addWidget(new QLabel(QStringLiteral("高度(垂直|上下)"), this), 2, 0);
    grid->addWidget(XEdit3, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("[毫米]"), this), 2, 2);
    FastSetBtn2 = new QPushButton(this);
    grid->addWidget(FastSetBtn2, 2, 3);

    PictureLabel = new QLabel(QStringLiteral("背景图片"), this);
    XEdit4 = new QLineEdit(this);
    XSpeedButton1 = new QPushButton(QStringLiteral("..."), this);
    AutoChk = new QCheckBox(this);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(XEdit4);
    pictureRow->addWidget(XSpeedButton1);
    pictureRow->addWidget(AutoChk);
    grid->addWidget(PictureLabel, 3, 0);
    grid->addLayout(pictureRow, 3, 1, 1, 3);

    cySpeedButton9 = new QPushButton(QStringLiteral("确定"), this);
    cySpeedButton9->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cySpeedButton9);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(cySpeedButton9, &QPushButton::clicked, this, [this] { cySpeedButton9Click(); });
    FormCreate();
}

void TFrmNew::FormCreate() {
    Ok = false;
    XEdit2->setText(QStringLiteral("50"));
    XEdit3->setText(QStringLiteral("50"));
    for (QWidget* w :
         std::initializer_list<QWidget*>{PictureLabel, XEdit4, XSpeedButton1, AutoChk, FastSetBtn1, FastSetBtn2})
        w->hide();
}

void TFrmNew::cySpeedButton9Click() {
    Ok = true;
    accept();
}
