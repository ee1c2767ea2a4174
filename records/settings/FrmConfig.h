#pragma once
// The settings centre "设置中心": the program-wide print options of an administrator.
// The window shows the values that TConfigCentre reads and hands them back to it on
// "保存并关闭"; "直接退出" stores nothing.
#include "records/settings/ConfigCentre.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TFrmConfig : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConfig(QWidget* parent = nullptr);

    // 保存并关闭: stores the shown values and closes; when a write failed, an error box
    // names it and the window stays open.
    void XOk1Click();
    // 直接退出.
    void XOk2Click();

    // The values the controls show, and putting values into the controls.
    TConfigCentreValues ShownValues() const;
    void ShowValues(const TConfigCentreValues& values);

    // Whether the load succeeded; after a failed load the window cannot save, so that
    // the settings shown (the form's own start values) cannot overwrite the stored ones.
    bool Loaded() const { return loaded_; }
    const QString& LoadError() const { return loadError_; }

    TConfigCentre& Centre() { return centre_; }

    QCheckBox* XCheckBox1;  // (A)
    QSpinBox* IntEdit1;
    QSpinBox* IntEdit2;
    QCheckBox* XCheckBox2;  // (B)
    QSpinBox* IntEdit3;
    QCheckBox* XCheckBox3;  // (C)
    QLabel* PaperNote;
    QCheckBox* XCheckBox5;    // (C1)
    QCheckBox* Cb_ReadExcel;  // (H)
    QCheckBox* XCheckBox6;    // (C2)
    QLabel* OffsetNote;
    QPushButton* XBitBtn1;  // 保存并关闭
    QPushButton* XOk2;      // 直接退出
    // Hidden; their values are carried from the load to the save.
    QCheckBox* XCheckBox4;  // (D)
    QRadioButton* OffSetRd1;
    QRadioButton* OffSetRd2;
    QSpinBox* NumEdit;

private:
    TConfigCentre centre_;
    bool loaded_ = false;
    QString loadError_;
};

// Opens the settings centre modally for an administrator. Anyone else gets the box
// "需要管理员权限,请使用管理员用户登陆" (caption "无法操作") and no window. A failed
// load is shown in an error box before the window opens.
void ShowSettingsCentre(QWidget* parent);
