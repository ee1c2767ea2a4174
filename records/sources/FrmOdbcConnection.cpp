#include "records/sources/FrmOdbcConnection.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "records/excel/OutsideSource.h"
#include "records/forms/RecordFormParts.h"
#include "records/sources/ConnectionMask.h"
#include "records/sources/OdbcCatalog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

TXEdit* NewEdit(QWidget* owner, const char* name, const QString& text) {
    auto* edit = new TXEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setText(text);
    return edit;
}

}  // namespace

TFrmOdbcConnection::TFrmOdbcConnection(const QString& family, const QString& initial, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmOdbcConnection"));
    setWindowTitle(QStringLiteral("数据库连接设置"));
    const TOdbcCatalog catalog = ReadOdbcCatalog();
    const TOdbcConnectionParts parts = SplitOdbcConnectionString(initial);
    others_ = parts.Others;

    RbDsn = new QRadioButton(QStringLiteral("数据源名称(DSN)"), this);
    RbDsn->setObjectName(QStringLiteral("RbDsn"));
    RbDriver = new QRadioButton(QStringLiteral("ODBC 驱动程序"), this);
    RbDriver->setObjectName(QStringLiteral("RbDriver"));
    DsnList = new QComboBox(this);
    DsnList->setObjectName(QStringLiteral("DsnList"));
    DsnList->addItems(catalog.DataSources);
    DriverList = new QComboBox(this);
    DriverList->setObjectName(QStringLiteral("DriverList"));
    // The drivers of the asked kind first, then the others.
    QStringList drivers = OdbcDriversOfFamily(catalog.Drivers, family);
    for (const QString& d : catalog.Drivers)
        if (!drivers.contains(d)) drivers << d;
    DriverList->addItems(drivers);
    DatabaseEdit = NewEdit(this, "DatabaseEdit", parts.Database);
    BrowseBtn = NewFormButton(this, "BrowseBtn", QStringLiteral("..."));
    ServerEdit = NewEdit(this, "ServerEdit", parts.Server);
    PortEdit = NewEdit(this, "PortEdit", parts.Port);
    UserEdit = NewEdit(this, "UserEdit", parts.User);
    PasswordEdit = NewEdit(this, "PasswordEdit", parts.Password);
    PasswordEdit->setEchoMode(QLineEdit::Password);
    TestBtn = NewFormButton(this, "TestBtn", QStringLiteral("测试连接"));
    ResultLbl = new QLabel(this);
    ResultLbl->setObjectName(QStringLiteral("ResultLbl"));
    ResultLbl->setWordWrap(true);
    BtnOk = NewFormButton(this, "BtnOk", QStringLiteral("确定"));
    BtnCancel = NewFormButton(this, "BtnCancel", QStringLiteral("取消"));

    if (!parts.Dsn.isEmpty()) {
        if (DsnList->findText(parts.Dsn) < 0) DsnList->addItem(parts.Dsn);
        DsnList->setCurrentText(parts.Dsn);
        RbDsn->setChecked(true);
    } else {
        if (!parts.Driver.isEmpty() && DriverList->findText(parts.Driver) < 0) DriverList->insertItem(0, parts.Driver);
        if (!parts.Driver.isEmpty()) DriverList->setCurrentText(parts.Driver);
        RbDriver->setChecked(true);
    }
    if (catalog.Drivers.isEmpty() && catalog.DataSources.isEmpty())
        ResultLbl->setText(catalog.Error.isEmpty()
                               ? QStringLiteral("unixODBC 中没有安装任何驱动（odbcinst -q -d 可查看）")
                               : catalog.Error);

    auto* form = new QFormLayout;
    form->addRow(RbDsn, DsnList);
    form->addRow(RbDriver, DriverList);
    auto* database = new QHBoxLayout;
    database->addWidget(DatabaseEdit, 1);
    database->addWidget(BrowseBtn);
    form->addRow(QStringLiteral("数据库"), database);
    form->addRow(QStringLiteral("服务器"), ServerEdit);
    form->addRow(QStringLiteral("端口"), PortEdit);
    form->addRow(QStringLiteral("用户名"), UserEdit);
    form->addRow(QStringLiteral("密码"), PasswordEdit);
    auto* root = new QVBoxLayout(this);
    root->addLayout(form);
    auto* test = new QHBoxLayout;
    test->addWidget(TestBtn);
    test->addWidget(ResultLbl, 1);
    root->addLayout(test);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    root->addLayout(buttons);
    resize(460, height());

    connect(RbDsn, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
    connect(TestBtn, &QPushButton::clicked, this, [this] { TestConnection(); });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] { BrowseDatabase(); });
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateEnabled();
}

void TFrmOdbcConnection::UpdateEnabled() {
    DsnList->setEnabled(RbDsn->isChecked());
    DriverList->setEnabled(!RbDsn->isChecked());
}

QString TFrmOdbcConnection::ConnectionString() const {
    TOdbcConnectionParts parts;
    if (RbDsn->isChecked())
        parts.Dsn = DsnList->currentText().trimmed();
    else
        parts.Driver = DriverList->currentText().trimmed();
    parts.Database = DatabaseEdit->text().trimmed();
    parts.Server = ServerEdit->text().trimmed();
    parts.Port = PortEdit->text().trimmed();
    parts.User = UserEdit->text().trimmed();
    parts.Password = PasswordEdit->text();
    parts.Others = others_;
    return BuildOdbcConnectionString(parts);
}

bool TFrmOdbcConnection::TestConnection() {
    QString error;
    const bool ok = TestOutsideConnection(dbtConnection, ConnectionString(), &error);
    ResultLbl->setText(ok ? QStringLiteral("连接数据库成功!")
                          : QStringLiteral("连接数据库失败!\n") + MaskConnectionSecrets(error));
    return ok;
}

void TFrmOdbcConnection::BrowseDatabase() {
    TFileDialogOptions options;
    options.Filter = QStringLiteral("数据库文件|*.db;*.sqlite;*.sqlite3;*.mdb;*.accdb|所有文件|*.*");
    const TFileDialogResult chosen = MessageBoxBackend().OpenFile(this, options);
    if (chosen.Ok) DatabaseEdit->setText(chosen.FileName());
}

bool EditOdbcConnection(QWidget* parent, const QString& family, const QString& initial, QString& result) {
    TFrmOdbcConnection form(family, initial, parent);
    if (ExecModalDialog(form) != QDialog::Accepted) return false;
    result = form.ConnectionString();
    return true;
}
