#pragma once
// The export of one template to a package file: the file, and the header texts the
// user may edit before "确定" writes the package.
#include <QDateTime>
#include <QDialog>

#include <functional>

class TXBitBtn;
class TXButton;
class TXEdit;
class TXLabel;

class TFrmExports : public QDialog {
    Q_OBJECT
public:
    explicit TFrmExports(QWidget* parent = nullptr);

    // The stored page text and stored settings text that the package carries, unchanged.
    void SetTemplateTexts(const QString& pageText, const QString& settingsText);

    void BitBtn1Click();   // "..." chooses the file
    void XButton1Click();  // 确定: writes the package; the form stays open when it cannot
    void XButton2Click();  // 取消

    // The moment written as the export time.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    TXLabel* XLabel1;
    TXEdit* XEdit1;  // 模板保存路径
    TXBitBtn* BitBtn1;
    TXEdit* XEdit2;  // 标题
    TXEdit* XEdit3;  // 分类
    TXEdit* XEdit4;  // 作者
    TXEdit* XEdit5;  // 联系信息
    TXButton* XButton1;
    TXButton* XButton2;

private:
    QString pageText_;
    QString settingsText_;
};

// The export command of the main window for the template selected in the tree
// (innerId empty when nothing, or a category, is selected).
void ShowTemplateExport(QWidget* parent, const QString& innerId);
