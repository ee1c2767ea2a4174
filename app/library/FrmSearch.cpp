#include "app/library/FrmSearch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFrmSearch::TFrmSearch(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmSearch"));
    setStyleSheet(QStringLiteral("#FrmSearch { border: 1px solid gray; }"));
    resize(144, 193);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    auto* top = new QHBoxLayout;
    top->addStretch();
    cySpeedButton12 = new QToolButton(this);
    cySpeedButton12->setText(QStringLiteral("X"));
    cySpeedButton12->setToolTip(QStringLiteral("关闭"));
    top->addWidget(cySpeedButton12);
    column->addLayout(top);
    XListBox1 = new QListWidget(this);
    column->addWidget(XListBox1, 1);
    cySpeedButton9 = new QToolButton(this);
    cySpeedButton9->setText(QStringLiteral("确定"));
    column->addWidget(cySpeedButton9, 0, Qt::AlignRight);
    connect(cySpeedButton12, &QToolButton::clicked, this, &TFrmSearch::CloseList);
    connect(cySpeedButton9, &QToolButton::clicked, this, &TFrmSearch::CloseList);
    connect(XListBox1, &QListWidget::itemDoubleClicked, this, &TFrmSearch::CloseList);
}

void TFrmSearch::CloseList() {
    Showing = false;
    hide();
    if (OnClose) OnClose();
}

void TFrmSearch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CloseList();
        return;
    }
    QWidget::keyPressEvent(event);
}
