/*
 * Shows the import form, reads a chosen package file into it and imports the package into a
 * category. ShowTemplateImport sets the reload callback and loads the categories before the form
 * runs, since choosing a file looks up the package's category among them. BitBtn1Click keeps the
 * accepted bytes in package_ and shows their header; XButton1Click checks the digest and sends
 * those same bytes on, without reading the file again. An empty package_ means that no usable file
 * is chosen.
 */
#include "records/packages/FrmImports.h"

#include "elements/values/DelphiValues.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dialogs/DialogUi.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "records/forms/RecordFormParts.h"
#include "records/packages/PackageReader.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

TXLabel* NewLabel(QWidget* parent, const QString& caption) {
    auto* label = new TXLabel(parent);
    label->SetCaption(caption);
    return label;
}

TXEdit* NewEdit(QWidget* parent, const char* name, bool readOnly) {
    auto* edit = new TXEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(readOnly);
    return edit;
}

}  // namespace

TFrmImports::TFrmImports(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmImports"));
    setWindowTitle(QStringLiteral("导入模板"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    resize(460, 290);

    XEdit1 = NewEdit(this, "XEdit1", true);
    PNGButton2 = new TXBitBtn(this);
    PNGButton2->setObjectName(QStringLiteral("PNGButton2"));
    PNGButton2->SetCaption(QStringLiteral("..."));
    PNGButton2->setToolTip(QStringLiteral("选择模版文件"));
    PNGButton2->setFixedWidth(32);
    XComboBox1 = new TXComboBox(this);
    XComboBox1->setObjectName(QStringLiteral("XComboBox1"));
    XComboBox1->setEditable(true);
    // A typed name must not become an entry of the list: positions in the combo box are used as
    // positions in categories_.InnerIds.
    XComboBox1->setInsertPolicy(QComboBox::NoInsert);
    XEdit2 = NewEdit(this, "XEdit2", false);
    XEdit2->setMaxLength(64);
    XEdit3 = NewEdit(this, "XEdit3", true);
    XEdit4 = NewEdit(this, "XEdit4", true);
    XEdit5 = NewEdit(this, "XEdit5", true);
    XCheckBox1 = new TXCheckBox(this);
    XCheckBox1->setObjectName(QStringLiteral("XCheckBox1"));
    XCheckBox1->setText(QStringLiteral("兼容模式读取模版"));
    // The box is hidden but still read: XButton1Click passes its state on as request.Raw.
    XCheckBox1->hide();
    XButton1 = NewFormButton(this, "XButton1", QStringLiteral("确定"));
    XButton2 = NewFormButton(this, "XButton2", QStringLiteral("取消"));
    for (QPushButton* b : {static_cast<QPushButton*>(PNGButton2), static_cast<QPushButton*>(XButton1),
                           static_cast<QPushButton*>(XButton2)})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel(this, QStringLiteral("模板文件")), 0, 0);
    grid->addWidget(XEdit1, 0, 1);
    grid->addWidget(PNGButton2, 0, 2);
    TXLabel* categoryLabel = NewLabel(this, QStringLiteral("存放的分类"));
    categoryLabel->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    grid->addWidget(categoryLabel, 1, 0);
    grid->addWidget(XComboBox1, 1, 1, 1, 2);
    const std::pair<const char16_t*, TXEdit*> rows[] = {
        {u"标题", XEdit2}, {u"创建日期", XEdit3}, {u"作者", XEdit4}, {u"联系信息", XEdit5}};
    // Rows 0 and 1 are taken by the file and the category. The four edits fill 2 to 5, which
    // leaves row at 6 for the check box.
    int row = 2;
    for (const auto& [label, edit] : rows) {
        grid->addWidget(NewLabel(this, QString::fromUtf16(label)), row, 0);
        grid->addWidget(edit, row++, 1, 1, 2);
    }
    grid->addWidget(XCheckBox1, row, 1);
    grid->setColumnStretch(1, 1);

    LayOutFormWithButtons(this, grid, {XButton1, XButton2});

    connect(PNGButton2, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(XButton1, &QPushButton::clicked, this, [this] { XButton1Click(); });
    connect(XButton2, &QPushButton::clicked, this, [this] { XButton2Click(); });
}

void TFrmImports::LoadCategories() {
    XComboBox1->clear();
    // Titles and InnerIds come from the same load, so entry i of the combo box belongs to
    // InnerIds[i].
    categories_ = LoadImportCategories();
    XComboBox1->addItems(categories_.Titles);
    if (XComboBox1->count() > 0) XComboBox1->setCurrentIndex(0);
}

void TFrmImports::ClearHeaderEdits() {
    for (TXEdit* edit : {XEdit1, XEdit2, XEdit3, XEdit4, XEdit5}) edit->clear();
}

// The position of the category whose title is in the edit part, or -1 for a title not in the list.
int TFrmImports::SelectedCategoryIndex() const {
    const QString text = XComboBox1->currentText();
    const int current = XComboBox1->currentIndex();
    // In an editable box the index can stay on an old entry while other text is typed, so it
    // counts only when the texts agree. It is tried first for the sake of equal titles: with A, B,
    // A and the last one chosen, this gives 2, where the search below would give 0.
    if (current >= 0 && XComboBox1->itemText(current) == text) return current;
    for (int i = 0; i < XComboBox1->count(); ++i)
        if (XComboBox1->itemText(i) == text) return i;
    return -1;
}

void TFrmImports::BitBtn1Click() {
    TFileDialogOptions options;
    options.Filter = QStringLiteral("KIVO|*.KIVO");
    const TFileDialogResult chosen = MessageBoxBackend().OpenFile(this, options);
    // A cancelled dialog keeps the package chosen before.
    if (!chosen.Ok || chosen.FileName().isEmpty()) return;
    const QString fileName = chosen.FileName();
    ClearHeaderEdits();
    // A refused file leaves no earlier package behind to be imported under its name.
    package_.clear();
    header_ = TTemplateFileHeader();
    XEdit1->setText(fileName);

    // Read into a local first, so package_ stays empty on a refusal. The refused name remains in
    // XEdit1, but "确定" then asks for a file.
    QByteArray package;
    const TPackageRefusal refusal = ReadPackageFile(fileName, AppId, package);
    if (refusal != TPackageRefusal::None) {
        ShowErrorBox(PackageRefusalMessage(refusal, fileName));
        return;
    }
    package_ = package;
    header_ = ReadPackageHeader(package_);

    const QString category = header_.CategoryText();
    // MatchFixedString compares the whole text and ignores case.
    const int entry = XComboBox1->findText(category, Qt::MatchFixedString);
    if (entry >= 0) {
        XComboBox1->setCurrentIndex(entry);
    } else {
        // The order matters: dropping the selection also empties the edit part, so the text has to
        // be set afterwards. The category is then a new name, for which SelectedCategoryIndex
        // gives -1.
        XComboBox1->setCurrentIndex(-1);
        XComboBox1->setEditText(category.trimmed());
    }
    XEdit2->setText(header_.TitleText().trimmed());
    const QDateTime created = QDateTimeOfDateTime(header_.CreateTime);
    // A creation time that gives no valid date is shown as an empty field.
    XEdit3->setText(created.isValid() ? created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString());
    XEdit4->setText(header_.AuthorText());
    XEdit5->setText(header_.ContactText());
}

void TFrmImports::XButton1Click() {
    if (package_.isEmpty()) {
        ShowErrorBox(QStringLiteral("请选择模版文件"));
        return;
    }
    // The digest is checked here and not on choosing, so a damaged file can still show its header
    // but is not imported.
    if (!PackageDigestMatches(package_)) {
        ShowLinkDialog(QStringLiteral("文件错误"), QStringLiteral("模板文件不完整，无法导入"),
                       QStringLiteral("点此下载最新模板"), QColor(Qt::blue), QColor(Qt::black),
                       TemplateDownloadAddress());
        return;
    }
    const int entry = SelectedCategoryIndex();
    TImportRequest request;
    request.Package = package_;
    // For a new name entry is -1 and CategoryId keeps its default. The size test guards the list
    // access; the text in the box goes along as NewCategory in both cases.
    if (entry >= 0 && entry < categories_.InnerIds.size()) request.CategoryId = categories_.InnerIds.at(entry);
    request.NewCategory = XComboBox1->currentText();
    request.RootId = categories_.RootId;
    request.Title = XEdit2->text();
    request.Raw = XCheckBox1->isChecked();
    const TImportResult result = ImportTemplatePackage(request);
    // The form stays open with its values after a failure, and the tree is not reloaded.
    if (!result.Ok) {
        ShowErrorBox(QStringLiteral("导入模板失败:\r\n") + result.Error, true);
        return;
    }
    // Tested first because calling an empty std::function throws. The reload runs before the form
    // closes, so the tree is up to date when the caller goes on.
    if (TemplateTreeReload) TemplateTreeReload();
    accept();
}

void TFrmImports::XButton2Click() { reject(); }

void ShowTemplateImport(QWidget* parent, std::function<void()> reload) {
    TFrmImports form(parent);
    form.TemplateTreeReload = std::move(reload);
    // Selects the first category when there is one, which stands until a package names another.
    form.LoadCategories();
    ExecModalDialog(form);
}
