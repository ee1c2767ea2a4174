/*
 * Edits the merge settings held as XML text in SettingsXml. The caller sets SourceData and
 * SettingsXml, then calls LoadSettings, which fills the seven drop-downs with the bound field
 * names and selects the stored ones. SaveSettings writes the widgets back into SettingsXml, so the
 * caller picks the result up from there after the dialog closes. SettingsSaved and MergeRequested
 * tell it what the user asked for. The XML helpers receive the dialog as their owner on each call,
 * and the destructor releases what they kept for it.
 */
#include "printing/dialogs/FrmCombineDB.h"

#include "elements/xml/SettingsXml.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dataset/OrvoField.h"
#include "foundation/encoding/Base64.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Paired by index with the array from Choices(): reordering one without the other would store a
// field under the wrong key. The keys are upper-cased on both reading and writing, so their case
// here does not matter.
const char* const ChoiceKeys[7] = {"Combine_CB_1", "Combine_CB_2", "Combine_CA_1", "Combine_CA_2",
                                   "Combine_CA_3", "Combine_CA_4", "Combine_CA_5"};
const char* const SeparatorKeys[3] = {"Combine_sEdit_1", "Combine_sEdit_2", "Combine_sEdit_3"};

// Not editable, so currentText is either a listed field name or, at index -1, empty. SaveSettings
// relies on this and checks no names.
QComboBox* NewChoice(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(false);
    box->setMinimumContentsLength(10);
    return box;
}

// An unreadable number counts as -1, so that it never reads as "on".
int SettingAsInt(const QString& text) {
    // "1" and " 1 " give 1, "abc" gives -1. LoadSettings compares the result with 1, so 0, 2 and
    // -1 all leave a box unchecked.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : -1;
}

}  // namespace

TFrmCombineDB::TFrmCombineDB(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmCombineDB");
    setWindowTitle("合并收件人相同的数据");

    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel("以下设置，只对当前模板生效", this));

    auto* condition = new QGroupBox("判断重复定单的条件", this);
    auto* cg = new QGridLayout(condition);
    Cb_1 = NewChoice(condition);
    Cb_2 = NewChoice(condition);
    // The numbering runs across the rows: XCheckBox1 enables the second field and sits beside
    // Cb_2, while XCheckBox2 extends the test on the first field and sits beside Cb_1.
    XCheckBox1 = new QCheckBox("启 用", condition);
    XCheckBox2 = new QCheckBox("或下一行为空[阿里巴巴模式]", condition);
    cg->addWidget(new QLabel("字段1", condition), 0, 0);
    cg->addWidget(Cb_1, 0, 1);
    cg->addWidget(new QLabel("相同", condition), 0, 2);
    cg->addWidget(XCheckBox2, 0, 3);
    cg->addWidget(new QLabel("并且字段2", condition), 1, 0);
    cg->addWidget(Cb_2, 1, 1);
    cg->addWidget(new QLabel("相同", condition), 1, 2);
    cg->addWidget(XCheckBox1, 1, 3);
    root->addWidget(condition);

    auto* joining = new QGroupBox(" 重复定单合并方式", this);
    auto* jg = new QHBoxLayout(joining);
    CA_1 = NewChoice(joining);
    CA_2 = NewChoice(joining);
    CA_3 = NewChoice(joining);
    CA_4 = NewChoice(joining);
    CA_5 = NewChoice(joining);
    sEdit1 = new QLineEdit(joining);
    sEdit2 = new QLineEdit(joining);
    sEdit3 = new QLineEdit(joining);
    jg->addWidget(new QLabel("字段1", joining));
    jg->addWidget(CA_1);
    jg->addWidget(new QLabel("＝", joining));
    jg->addWidget(CA_2);
    // Each separator stands before the part it introduces, so the row reads CA_1 = CA_2, sEdit1,
    // CA_3, sEdit2, CA_4, sEdit3, CA_5.
    QLineEdit* seps[3] = {sEdit1, sEdit2, sEdit3};
    QComboBox* parts[3] = {CA_3, CA_4, CA_5};
    for (int i = 0; i < 3; ++i) {
        jg->addWidget(new QLabel("分隔符", joining));
        seps[i]->setMaximumWidth(50);
        jg->addWidget(seps[i]);
        jg->addWidget(parts[i]);
    }
    root->addWidget(joining);

    auto* buttons = new QHBoxLayout;
    XButton1 = new QPushButton("只保存设置", this);
    XButton2 = new QPushButton("保存设置并且合并数据", this);
    XButton3 = new QPushButton("关闭", this);
    XButton4 = new QPushButton("清空设置", this);
    for (QPushButton* b : {XButton4, XButton1, XButton2, XButton3}) {
        // Buttons in a QDialog are auto-default otherwise, and Enter typed in a separator field
        // would press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    connect(XButton1, &QPushButton::clicked, this, [this] { XButton1Click(); });
    connect(XButton2, &QPushButton::clicked, this, [this] { XButton2Click(); });
    connect(XButton3, &QPushButton::clicked, this, [this] { XButton3Click(); });
    connect(XButton4, &QPushButton::clicked, this, [this] { XButton4Click(); });
}

TFrmCombineDB::~TFrmCombineDB() {
    // The parsed settings kept for this dialog would otherwise answer the next lookup.
    ReleaseXmlSettingDocument(this);
}

std::array<QComboBox*, 7> TFrmCombineDB::Choices() const { return {Cb_1, Cb_2, CA_1, CA_2, CA_3, CA_4, CA_5}; }

// Ignoring case is what makes the round trip work: SaveSettings stores names in upper case, so a
// field listed as "Name" is stored as "NAME" and must still be found.
void TFrmCombineDB::SelectComboItem(const QString& text, QComboBox* choice) {
    if (!choice) return;
    const QString wanted = text.trimmed().toUpper();
    for (int i = 0; i < choice->count(); ++i) {
        if (choice->itemText(i).trimmed().toUpper() == wanted) {
            choice->setCurrentIndex(i);
            return;
        }
    }
}

void TFrmCombineDB::LoadSettings() {
    // Without an open data set nothing is touched, neither the choices nor the separators and
    // check boxes.
    if (!SourceData || !SourceData->Active()) return;
    const auto choices = Choices();
    // Emptied first, so that a repeated load does not list the fields twice.
    for (QComboBox* c : choices) c->clear();
    for (int i = 0; i < SourceData->FieldCount(); ++i) {
        const QString name = SourceData->Field(i).FieldName().trimmed();
        // This column is not offered as a choice in any of the drop-downs, whatever its letter
        // case.
        if (name.toUpper() == "BOPRINT") continue;
        for (QComboBox* c : choices) c->addItem(name);
    }
    // A filled drop-down selects its first item by itself; a stored name that is gone
    // must leave the choice empty.
    for (int i = 0; i < 7; ++i) {
        choices[i]->setCurrentIndex(-1);
        SelectComboItem(GetXmlSetting(SettingsXml, QString(ChoiceKeys[i]).toUpper(), this), choices[i]);
    }
    QLineEdit* seps[3] = {sEdit1, sEdit2, sEdit3};
    // Separators are kept as Base64 text, so the decoding here must stay the counterpart of the
    // encoding in SaveSettings.
    for (int i = 0; i < 3; ++i)
        seps[i]->setText(SafeBase64DecodeText(GetXmlSetting(SettingsXml, QString(SeparatorKeys[i]).toUpper(), this)));
    XCheckBox1->setChecked(SettingAsInt(GetXmlSetting(SettingsXml, "COMBINE_CB_USE2", this)) == 1);
    XCheckBox2->setChecked(SettingAsInt(GetXmlSetting(SettingsXml, "COMBINE_CB_USE3", this)) == 1);
}

void TFrmCombineDB::SaveSettings() {
    auto set = [this](const char* key, const QString& value) {
        // Each call works on the XML returned by the one before. Dropping the assignment would
        // lose the change.
        SettingsXml = SetXmlSetting(SettingsXml, QString(key).toUpper(), value, false, this);
    };
    set("Combine_VER", "1.0");
    const auto choices = Choices();
    for (int i = 0; i < 7; ++i) set(ChoiceKeys[i], choices[i]->currentText().toUpper());
    QLineEdit* seps[3] = {sEdit1, sEdit2, sEdit3};
    for (int i = 0; i < 3; ++i) set(SeparatorKeys[i], SafeBase64EncodeText(seps[i]->text()));
    set("Combine_CB_Use2", XCheckBox1->isChecked() ? "1" : "0");
    set("Combine_CB_Use3", XCheckBox2->isChecked() ? "1" : "0");
    // Set last, so it stays false when one of the writes throws, even though SettingsXml may
    // already hold the earlier ones.
    SettingsSaved = true;
}

void TFrmCombineDB::XButton1Click() {
    SaveSettings();
    accept();
}

void TFrmCombineDB::XButton2Click() {
    try {
        SaveSettings();
    } catch (const std::exception&) {
        // The merge runs on the settings as they stand.
    }
    // Set whether or not the save succeeded. The caller can tell the two cases apart by
    // SettingsSaved.
    MergeRequested = true;
    accept();
}

void TFrmCombineDB::XButton3Click() { reject(); }

// Clears the widgets only. SettingsXml keeps its old values until one of the save buttons is
// pressed, so closing the dialog now discards the clearing.
void TFrmCombineDB::XButton4Click() {
    for (QComboBox* c : Choices()) c->setCurrentIndex(-1);
    for (QLineEdit* e : {sEdit1, sEdit2, sEdit3}) e->clear();
    XCheckBox1->setChecked(false);
    XCheckBox2->setChecked(false);
}
