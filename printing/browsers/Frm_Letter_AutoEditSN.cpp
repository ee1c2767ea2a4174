#include "printing/browsers/Frm_Letter_AutoEditSN.h"

#include "foundation/controls/standard/XStandard.h"

#include <QFont>

TLetter_AutoEditSN_Frm::TLetter_AutoEditSN_Frm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      XLabel1(new TXLabel(this)),
      SNEdit(new TXEdit(this)),
      XLabel2(new TXLabel(this)),
      XLabel3(new TXLabel(this)),
      CancleBtn(new TXButton(this)),
      OKBtn(new TXButton(this)) {
    setObjectName(QStringLiteral("Letter_AutoEditSN_Frm"));
    setWindowTitle(QStringLiteral("批量修改单号"));
    setFixedSize(487, 298);

    XLabel1->SetCaption(QStringLiteral("新单号"));
    XLabel1->setGeometry(24, 20, 440, 22);
    QFont big = SNEdit->font();
    big.setPointSize(16);
    SNEdit->setFont(big);
    SNEdit->setGeometry(24, 46, 440, 40);
    XLabel2->SetCaption(QStringLiteral("信息"));
    XLabel2->setGeometry(24, 100, 440, 22);
    XLabel3->setGeometry(24, 126, 440, 100);
    XLabel3->setWordWrap(true);
    XLabel3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CancleBtn->setText(QStringLiteral("取消"));
    CancleBtn->setGeometry(268, 244, 90, 32);
    OKBtn->setText(QStringLiteral("确定"));
    OKBtn->setGeometry(374, 244, 90, 32);
    OKBtn->setDefault(true);

    connect(CancleBtn, &QPushButton::clicked, this, [this] { CancleBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(SNEdit, &QLineEdit::textChanged, this, [this] { SNEditChange(); });
}

void TLetter_AutoEditSN_Frm::CancleBtnClick() {
    EditConfirmed = false;
    reject();
}

void TLetter_AutoEditSN_Frm::OKBtnClick() {
    EditConfirmed = true;
    accept();
}

void TLetter_AutoEditSN_Frm::SNEditChange() {
    const int length = static_cast<int>(SNEdit->text().size());
    XLabel1->SetCaption(QStringLiteral("新单号  长度:%1").arg(length));
    if (AutoConfirmLength > 0 && length >= AutoConfirmLength) OKBtnClick();
}
