#include "records/sources/FrmDataBinds.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "records/excel/OutsideSource.h"
#include "records/forms/RecordFormParts.h"
#include "records/sources/ConnectionMask.h"
#include "records/sources/DataBindStore.h"
#include "records/sources/FrmNewConns.h"
#include "records/sources/FrmOdbcConnection.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString kFileHint =
    QStringLiteral("选择一个excel文件，作为外部数据源；Excel文件必须符合规范，详情请查看帮助文件");

// The database's messages may quote the connection string.
void FailureBox(const QString& what, const QString& error) { ShowFailureBox(what, MaskConnectionSecrets(error)); }

}  // namespace

TFrmDataBinds::TFrmDataBinds(QWidget* parent) : QDialog(parent), sources_(std::make_unique<TOrvoDataSet>()) {
    setObjectName(QStringLiteral("FrmDataBinds"));
    setWindowTitle(QStringLiteral("外部数据源设置"));
    resize(640, 440);
    DBGrid1 = new TOrvoDbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect);
    DBGrid1->SetColumns({{QStringLiteral("ID"), QStringLiteral("编号"), 39},
                         {QStringLiteral("TITLE"), QStringLiteral("标题"), 141},
                         {QStringLiteral("BINDVALUE"), QStringLiteral("外部数据文件"), 376}});
    XEdit1 = new TXEdit(this);
    XEdit1->setObjectName(QStringLiteral("XEdit1"));
    XEdit2 = new TXEdit(this);
    XEdit2->setObjectName(QStringLiteral("XEdit2"));
    XEdit2->setReadOnly(true);
    XEdit2->setToolTip(QStringLiteral("外部excel文件的路径"));
    XBitBtn1 = NewFormButton(this, "XBitBtn1", QStringLiteral("选择连接"));
    BtnNew = NewFormButton(this, "BtnNew", QStringLiteral("新建"));
    BtnEdit = NewFormButton(this, "BtnEdit", QStringLiteral("修改标题"));
    BtnDel = NewFormButton(this, "BtnDel", QStringLiteral("删除"));
    BtnClose = NewFormButton(this, "BtnClose", QStringLiteral("关闭"));
    // The read and write-back statements of a source are run by nothing in the
    // program, so their editor is not offered.
    SqlEditBtn = NewFormButton(this, "SqlEditBtn", QStringLiteral("编辑SQL"));
    SqlEditBtn->hide();

    auto* root = new QVBoxLayout(this);
    root->addWidget(DBGrid1, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("标题"), XEdit1);
    auto* value = new QHBoxLayout;
    value->addWidget(XEdit2, 1);
    value->addWidget(XBitBtn1);
    form->addRow(QStringLiteral("数据库连接参数"), value);
    root->addLayout(form);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {BtnNew, BtnEdit, BtnDel, SqlEditBtn}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(BtnClose);
    root->addLayout(buttons);

    connect(BtnNew, &QPushButton::clicked, this, [this] { XBitBtn2Click(); });
    connect(BtnEdit, &QPushButton::clicked, this, [this] { Btn2Click(); });
    connect(BtnDel, &QPushButton::clicked, this, [this] { XBitBtn3Click(); });
    connect(XBitBtn1, &QPushButton::clicked, this, [this] { XBitBtn1Click(); });
    connect(BtnClose, &QPushButton::clicked, this, [this] { XBitBtn5Click(); });
    sources_->AfterScroll = [this](TCustomOrvoMemoryData&) { ShowCurrentRow(); };
    ReloadList(QString());
}

TFrmDataBinds::~TFrmDataBinds() {
    sources_->AfterScroll = nullptr;
    DBGrid1->SetDataSet(nullptr);
}

void TFrmDataBinds::ReloadList(const QString& innerId, bool last) {
    reloading_ = true;
    QString error;
    bool ok = OpenDataBinds(DataBindQuery.get(), &error);
    try {
        if (ok) CopyDataSetToMemory(*DataBindQuery, *sources_);
    } catch (const std::exception& e) {
        ok = false;
        error = QString::fromUtf8(e.what());
    }
    stored_.clear();
    if (ok) {
        // The grid shows the parameters with their passwords hidden; the stored text
        // is kept aside for re-pointing.
        for (sources_->First(); !sources_->Eof(); sources_->Next()) {
            const QString value = CurrentFieldText(*sources_, "BINDVALUE");
            stored_.insert(CurrentFieldText(*sources_, "INNERID").trimmed(), value);
            const QString masked = MaskConnectionSecrets(value);
            if (masked != value) {
                sources_->Edit();
                sources_->FieldByName(QStringLiteral("BINDVALUE")).SetAsString(masked);
                sources_->Post();
            }
        }
        DBGrid1->SetDataSet(sources_.get());
        if (last)
            sources_->Last();
        else if (innerId.isEmpty() || !sources_->Locate(QStringLiteral("INNERID"), innerId))
            sources_->First();
    }
    reloading_ = false;
    if (!ok) ShowErrorBox(QStringLiteral("调用失败:\r\n") + error);
    ShowCurrentRow();
}

QString TFrmDataBinds::CurrentInnerId() const { return CurrentFieldText(*sources_, "INNERID").trimmed(); }

int TFrmDataBinds::CurrentBindType() const { return CurrentFieldText(*sources_, "BINDTYPE").toInt(); }

QString TFrmDataBinds::CurrentValue() const { return stored_.value(CurrentInnerId()); }

void TFrmDataBinds::ShowCurrentRow() {
    if (reloading_) return;
    XEdit1->setText(CurrentFieldText(*sources_, "TITLE"));
    const QString shown = MaskConnectionSecrets(CurrentValue());
    XEdit2->setText(shown);
    const int type = CurrentBindType();
    if (type == dbtExcel)
        XBitBtn1->setToolTip(kFileHint + QStringLiteral("\r\n") + shown);
    else if (type == dbtConnection)
        XBitBtn1->setToolTip(QStringLiteral("配置数据库连接设置\r\n") + shown);
}

void TFrmDataBinds::XBitBtn2Click() {
    TFrmNewConns dialog(this);
    ExecModalDialog(dialog);
    if (!dialog.OkFlag()) return;
    QString error;
    switch (AddDataBind(dialog.Title(), dialog.Value(), dialog.BindType(), nullptr, &error)) {
    case TDataBindResult::EmptyValue:
        AppMessageBox(this, QStringLiteral("数据库连接参数不能为空"), QStringLiteral("无法操作"), MB_ICONWARNING);
        return;
    case TDataBindResult::EmptyTitle:
        AppMessageBox(this, QStringLiteral("标题不能为空"), QStringLiteral("无法操作"), MB_ICONWARNING);
        return;
    case TDataBindResult::Done: ReloadList(QString(), true); return;
    default: FailureBox(QStringLiteral("新建数据源"), error); return;
    }
}

void TFrmDataBinds::Btn2Click() {
    const QString id = CurrentInnerId();
    if (id.isEmpty()) return;
    QString error;
    // Only the title changes here: the parameter edit shows a masked text.
    if (RetitleDataBind(id, XEdit1->text(), &error) == TDataBindResult::Failed)
        return FailureBox(QStringLiteral("修改标题"), error);
    ReloadList(id);
}

void TFrmDataBinds::XBitBtn3Click() {
    const QString id = CurrentInnerId();
    if (id.isEmpty()) return;
    if (AppMessageBox(this, QStringLiteral("确定要删除?"), QStringLiteral("提示"), MB_YESNO | MB_ICONINFORMATION) !=
        IDYES)
        return;
    QString error;
    if (DeleteDataBind(id, &error) == TDataBindResult::Failed) return FailureBox(QStringLiteral("删除数据源"), error);
    ReloadList(QString());
}

void TFrmDataBinds::XBitBtn1Click() {
    const QString id = CurrentInnerId();
    if (id.isEmpty()) return;
    const int type = CurrentBindType();
    QString value;
    if (type == dbtConnection) {
        if (!EditOdbcConnection(this, QString(), CurrentValue(), value)) return;
    } else {
        TFileDialogOptions options;
        options.Filter = type == dbtCsv ? QStringLiteral("CSV文件|*.csv") : QStringLiteral("Excel文件|*.xls;*.xlsx");
        const TFileDialogResult chosen = MessageBoxBackend().OpenFile(this, options);
        if (!chosen.Ok) return;
        value = chosen.FileName();
    }
    QString error;
    if (RepointDataBind(id, value, &error) == TDataBindResult::Failed)
        return FailureBox(QStringLiteral("修改数据源"), error);
    ReloadList(id);
    XBitBtn1->setToolTip(kFileHint + QStringLiteral("\r\n") + MaskConnectionSecrets(value));
}

void TFrmDataBinds::XBitBtn5Click() { reject(); }

void ShowDataSources(QWidget* parent) {
    TFrmDataBinds form(parent);
    ExecModalDialog(form);
}
