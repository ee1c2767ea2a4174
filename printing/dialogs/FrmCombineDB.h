#pragma once
// The dialog in which the user picks, for the current template, which bound fields make
// two rows one order and how the fields of joined rows are collected into one field.
// It only reads and writes the Combine_ settings; the caller runs the merge.
#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TCustomOrvoMemoryData;

class TFrmCombineDB : public QDialog {
    Q_OBJECT
public:
    explicit TFrmCombineDB(QWidget* parent = nullptr);
    ~TFrmCombineDB() override;

    // Set by the caller before LoadSettings; only the field names are read.
    TCustomOrvoMemoryData* SourceData = nullptr;
    // The template's settings XML; SaveSettings writes the Combine_ keys back into it.
    QString SettingsXml;
    bool SettingsSaved = false;
    bool MergeRequested = false;

    // Fills the field choices from SourceData (when open) and shows the stored settings.
    void LoadSettings();
    // Selects the first item whose trimmed upper-case text equals the trimmed upper-case
    // text; with no match the selection stays.
    static void SelectComboItem(const QString& text, QComboBox* choice);
    void SaveSettings();

    void XButton1Click();
    void XButton2Click();
    void XButton3Click();
    void XButton4Click();

    QComboBox* Cb_1;
    QComboBox* Cb_2;
    QCheckBox* XCheckBox1;
    QCheckBox* XCheckBox2;
    QComboBox* CA_1;
    QComboBox* CA_2;
    QComboBox* CA_3;
    QComboBox* CA_4;
    QComboBox* CA_5;
    QLineEdit* sEdit1;
    QLineEdit* sEdit2;
    QLineEdit* sEdit3;
    QPushButton* XButton1;
    QPushButton* XButton2;
    QPushButton* XButton3;
    QPushButton* XButton4;

private:
    // The seven field choices with their keys, in the order the settings are written.
    std::array<QComboBox*, 7> Choices() const;
};
