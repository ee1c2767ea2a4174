/*
 * Shows the export form for one template and writes the package file from it. ShowTemplateExport
 * reads the stored rows, fills the title and category, hands over the two stored texts with
 * SetTemplateTexts and runs the form modally. The texts wait in the form unseen until
 * XButton1Click joins them with the edited header values into one package. The form closes with
 * accept only after the file is written.
 */
#include "records/packages/FrmExports.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "records/forms/RecordFormParts.h"
#include "records/packages/TemplateExport.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// One header edit of the form: object name, label, length limit and whether its text is blue.
struct TEditRow {
    const char* Name;
    const char16_t* Label;
    int MaxLength;  // 0: none
    bool Blue;
};

// The order must match the edits array in the constructor, which pairs the two by position.
constexpr TEditRow kHeaderRows[] = {
    {"XEdit2", u"标题", 64, false},
    {"XEdit3", u"分类", 64, false},
    {"XEdit4", u"作者", 0, true},
    {"XEdit5", u"联系信息", 64, true},
};

TXLabel* NewLabel(QWidget* parent, const QString& caption) {
    auto* label = new TXLabel(parent);
    label->SetCaption(caption);
    return label;
}

}  // namespace

TFrmExports::TFrmExports(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmExports"));
    setWindowTitle(QStringLiteral("导出模板"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    resize(460, 260);

    auto* grid = new QGridLayout;
    XLabel1 = NewLabel(this, QStringLiteral("模板保存路径"));
    XEdit1 = new TXEdit(this);
    XEdit1->setObjectName(QStringLiteral("XEdit1"));
    BitBtn1 = new TXBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->SetCaption(QStringLiteral("..."));
    BitBtn1->setToolTip(QStringLiteral("选择文件储存路径"));
    BitBtn1->setAutoDefault(false);
    BitBtn1->setFixedWidth(32);
    grid->addWidget(XLabel1, 0, 0);
    grid->addWidget(XEdit1, 0, 1);
    grid->addWidget(BitBtn1, 0, 2);

    // Pointers to the members, so the loop can set them. Grid row 0 holds the path, so row starts
    // at 1 and edits[row - 1] gives XEdit2 first, XEdit5 at row 4.
    TXEdit** edits[] = {&XEdit2, &XEdit3, &XEdit4, &XEdit5};
    int row = 1;
    for (const TEditRow& r : kHeaderRows) {
        auto* edit = new TXEdit(this);
        edit->setObjectName(QLatin1String(r.Name));
        // Zero has to be skipped: setMaxLength(0) would let no text in.
        if (r.MaxLength > 0) edit->setMaxLength(r.MaxLength);
        if (r.Blue) edit->setStyleSheet(QStringLiteral("color: blue;"));
        *edits[row - 1] = edit;
        grid->addWidget(NewLabel(this, QString::fromUtf16(r.Label)), row, 0);
        grid->addWidget(edit, row, 1, 1, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    XButton1 = NewFormButton(this, "XButton1", QStringLiteral("确定"));
    XButton2 = NewFormButton(this, "XButton2", QStringLiteral("取消"));
    for (auto* b : {XButton1, XButton2}) b->setAutoDefault(false);

    LayOutFormWithButtons(this, grid, {XButton1, XButton2});

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(XButton1, &QPushButton::clicked, this, [this] { XButton1Click(); });
    connect(XButton2, &QPushButton::clicked, this, [this] { XButton2Click(); });
}

// Has to be called before the form is run, as XButton1Click packs whatever is stored here.
void TFrmExports::SetTemplateTexts(const QString& pageText, const QString& settingsText) {
    pageText_ = pageText;
    settingsText_ = settingsText;
}

void TFrmExports::BitBtn1Click() {
    TFileDialogOptions options;
    options.DefaultExt = QStringLiteral("Kivo");
    options.Filter = QStringLiteral("KIVO|*.KIVO");
    // The dialog starts from the path already in the edit, typed or chosen.
    options.FileName = XEdit1->text();
    // The overwrite question is asked by "确定", once.
    options.ConfirmOverwrite = false;
    const TFileDialogResult chosen = MessageBoxBackend().SaveFile(this, options);
    // A cancelled dialog leaves the earlier path in place.
    if (!chosen.Ok || chosen.FileName().isEmpty()) return;
    XEdit1->setText(chosen.FileName());
    XEdit1->setToolTip(chosen.FileName());
}

void TFrmExports::XButton1Click() {
    const QString fileName = XEdit1->text();
    // Trimming serves this test alone; the file is written under the name as typed.
    if (fileName.trimmed().isEmpty()) {
        ShowErrorBox(QStringLiteral("请选择模板保存路径"));
        return;
    }
    // The question comes up only for an existing file, and an answer other than Yes returns to the
    // open form.
    if (QFileInfo::exists(fileName) &&
        AppMessageBox(this, QStringLiteral("文件以存在\r\n是否覆盖?"), QStringLiteral("警告"),
                      MB_YESNO | MB_ICONWARNING | MB_TOPMOST) != IDYES)
        return;
    // The package is complete in memory before the file is touched. The braces give title,
    // category, author and contact in that order; an empty Now falls back to the current time.
    const QByteArray package =
        BuildExportPackage(pageText_, settingsText_, {XEdit2->text(), XEdit3->text(), XEdit4->text(), XEdit5->text()},
                           Now ? Now() : QDateTime::currentDateTime());
    QString error;
    // After a failure the edits keep their values, so another path can be tried at once.
    if (!WritePackageFile(fileName, package, &error)) {
        ShowErrorBox(QStringLiteral("文件无法写入:\r\n") + fileName + QStringLiteral("\r\n") + error);
        return;
    }
    AppMessageBox(this, QStringLiteral("文件被创建在:\r\n") + fileName, QStringLiteral("提示"), MB_ICONINFORMATION);
    accept();
}

void TFrmExports::XButton2Click() { reject(); }

void ShowTemplateExport(QWidget* parent, const QString& innerId) {
    if (innerId.trimmed().isEmpty()) {
        AppMessageBox(parent, QStringLiteral("未选择模板"), QStringLiteral("错误"), MB_ICONERROR);
        return;
    }
    // Read before the form is made, so a template that cannot be read shows an error and no form.
    TExportTemplateRows rows;
    if (!ReadExportRows(innerId, rows)) {
        AppMessageBox(parent, QStringLiteral("读取模板失败"), QStringLiteral("错误"), MB_ICONERROR);
        return;
    }
    TFrmExports form(parent);
    form.XEdit2->setText(rows.Title);
    form.XEdit3->setText(rows.CategoryTitle);
    form.SetTemplateTexts(rows.PageText, rows.SettingsText);
    ExecModalDialog(form);
}
