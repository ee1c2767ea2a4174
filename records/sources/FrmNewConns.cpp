#include "records/sources/FrmNewConns.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/ConnectionMask.h"
#include "records/sources/FrmOdbcConnection.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kFileHint =
    QStringLiteral("选择一个excel文件，作为外部数据源；Excel文件必须符合规范，详情请查看帮助文件");
const QString kDatabaseHint = QStringLiteral("配置数据库连接设置");

// The database kinds and the driver family offered first for each.
struct DatabaseKind {
    int button;
    const char* family;
};
constexpr DatabaseKind kDatabaseKinds[] = {{2, "access"}, {3, "sqlserver"}, {4, "oracle"}, {5, ""}};

}  // namespace

TFrmNewConns::TFrmNewConns(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmNewConns"));
    setWindowTitle(QStringLiteral("新建数据库联接"));
    auto* group = new QGroupBox(QStringLiteral("数据源类型"), this);
    kinds_ = new QButtonGroup(this);
    const char* captions[] = {"Excel",  "Access(Xp或Win7下)",    "Sql Server",
                              "Oracle", "其它类型 --Ado(OleDb)", "CSV文件"};
    QRadioButton** buttons[] = {&Rb1, &Rb2, &Rb3, &Rb4, &Rb5, &Rb6};
    auto* kindLayout = new QHBoxLayout(group);
    for (int i = 0; i < 6; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(captions[i]), group);
        rb->setObjectName(QStringLiteral("Rb%1").arg(i + 1));
        kinds_->addButton(rb, i + 1);
        kindLayout->addWidget(rb);
        *buttons[i] = rb;
    }
    Rb1->setChecked(true);
    XEdit1 = new TXEdit(this);
    XEdit1->setObjectName(QStringLiteral("XEdit1"));
    XEdit2 = new TXEdit(this);
    XEdit2->setObjectName(QStringLiteral("XEdit2"));
    XEdit2->setReadOnly(true);
    XBitBtn1 = new TXButton(this);
    XBitBtn1->setObjectName(QStringLiteral("XBitBtn1"));
    XBitBtn1->setText(QStringLiteral("选择连接"));
    XBitBtn1->setToolTip(kFileHint);
    MsgLbl = new QLabel(this);
    MsgLbl->setObjectName(QStringLiteral("MsgLbl"));
    BtnSave = new TXButton(this);
    BtnSave->setObjectName(QStringLiteral("BtnSave"));
    BtnSave->setText(QStringLiteral("确定"));
    BtnClose = new TXButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("取消"));
    for (auto* b : {XBitBtn1, BtnSave, BtnClose}) b->setAutoDefault(false);

    auto* root = new QVBoxLayout(this);
    root->addWidget(group);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("标题"), XEdit1);
    auto* value = new QHBoxLayout;
    value->addWidget(XEdit2, 1);
    value->addWidget(XBitBtn1);
    form->addRow(QStringLiteral("数据库连接参数"), value);
    root->addLayout(form);
    root->addWidget(MsgLbl);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(BtnSave);
    bottom->addWidget(BtnClose);
    root->addLayout(bottom);
    resize(560, 280);

    connect(kinds_, &QButtonGroup::idClicked, this, [this] { KindClicked(); });
    connect(XBitBtn1, &QPushButton::clicked, this, [this] { XBitBtn1Click(); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSaveClick(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { BtnCloseClick(); });
}

QString TFrmNewConns::Title() const { return XEdit1->text(); }

int TFrmNewConns::BindType() const {
    if (Rb1->isChecked()) return dbtExcel;
    if (Rb6->isChecked()) return dbtCsv;
    return dbtConnection;
}

void TFrmNewConns::KindClicked() {
    XBitBtn1->setToolTip(Rb1->isChecked() || Rb6->isChecked() ? kFileHint : kDatabaseHint);
}

void TFrmNewConns::SetValue(const QString& value) {
    value_ = value;
    XEdit2->setText(MaskConnectionSecrets(value));
}

void TFrmNewConns::XBitBtn1Click() {
    MsgLbl->clear();
    const int kind = kinds_->checkedId();
    if (kind == 1 || kind == 6) {
        TFileDialogOptions options;
        options.Filter = kind == 1 ? QStringLiteral("Excel文件|*.xls;*.xlsx") : QStringLiteral("CSV文件|*.csv");
        const TFileDialogResult chosen = MessageBoxBackend().OpenFile(this, options);
        if (!chosen.Ok) return;
        SetValue(chosen.FileName());
        if (kind == 6) return;  // a CSV file is read when the template opens it
    } else {
        QString family;
        for (const DatabaseKind& k : kDatabaseKinds)
            if (k.button == kind) family = QString::fromLatin1(k.family);
        QString connection;
        if (!EditOdbcConnection(this, family, value_, connection)) return;
        SetValue(connection);
    }
    QString error;
    const bool ok = TestOutsideConnection(BindType(), value_, &error);
    MsgLbl->setText(ok ? QStringLiteral("连接数据库成功!") : QStringLiteral("连接数据库失败!"));
    MsgLbl->setToolTip(ok ? QString() : MaskConnectionSecrets(error));
}

void TFrmNewConns::BtnSaveClick() {
    ok_ = true;
    accept();
}

void TFrmNewConns::BtnCloseClick() { reject(); }
