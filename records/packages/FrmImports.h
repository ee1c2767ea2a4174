#pragma once
// The import of a package file as a new template: the file is chosen and checked, its
// header shown, the receiving category chosen (or a new one named), and "确定" stores
// the template; the main window's template tree is then reloaded.
#include "records/packages/TemplateImport.h"
#include "records/packages/TemplatePackage.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class TXBitBtn;
class TXButton;
class TXCheckBox;
class TXComboBox;
class TXEdit;

class TFrmImports : public QDialog {
    Q_OBJECT
public:
    explicit TFrmImports(QWidget* parent = nullptr);

    void LoadCategories();
    void BitBtn1Click();   // chooses and reads a package
    void XButton1Click();  // 确定
    void XButton2Click();  // 取消
    void ClearHeaderEdits();

    // The package read last; empty until one passed its checks.
    const QByteArray& Package() const { return package_; }
    const TImportCategories& Categories() const { return categories_; }
    // The entry of the combo box whose text is the box's text, -1 for a new category.
    int SelectedCategoryIndex() const;

    // Rebuilds the main window's template tree after a successful import.
    std::function<void()> TemplateTreeReload;

    TXEdit* XEdit1;  // 模板文件
    TXBitBtn* PNGButton2;
    TXComboBox* XComboBox1;  // 存放的分类
    TXEdit* XEdit2;          // 标题
    TXEdit* XEdit3;          // 创建日期
    TXEdit* XEdit4;          // 作者
    TXEdit* XEdit5;          // 联系信息
    TXCheckBox* XCheckBox1;  // 兼容模式读取模版, hidden
    TXButton* XButton1;
    TXButton* XButton2;

private:
    TImportCategories categories_;
    TTemplateFileHeader header_;
    QByteArray package_;
};

// The import command of the main window; reload rebuilds its template tree.
void ShowTemplateImport(QWidget* parent, std::function<void()> reload);
