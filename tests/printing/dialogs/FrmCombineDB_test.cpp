/*
 * Checks the dialog that chooses which fields to compare and combine when records are merged. A
 * test gives the form a dataset and a settings XML text, calls LoadSettings to fill the combo
 * boxes and restore the stored choices, and finds the outcome in SettingsXml after a save. The
 * dataset supplies only field names, so no rows are needed. The buttons differ in whether they
 * save and whether they ask for the merge, and both are reported in flags the caller reads after
 * the dialog has closed.
 */
#include "printing/dialogs/FrmCombineDB.h"

#include "elements/xml/SettingsXml.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Returns an open dataset with text fields and no rows. The form is given only a plain pointer, so
// the caller has to keep the result alive as long as the form uses it.
std::unique_ptr<TCustomOrvoMemoryData> BoundData(const QStringList& names) {
    auto data = std::make_unique<TCustomOrvoMemoryData>();
    for (const QString& n : names) data->AddFieldDef({n, ftString, 40, false});
    data->Open();
    return data;
}

QStringList Items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

// The local owner takes whatever the XML function creates and releases it on return; the result is
// a plain string that does not depend on it.
QString Read(const QString& xml, const QString& key) {
    QObject owner;
    return GetXmlSetting(xml, key, &owner);
}

// The changed XML is the return value and the argument stays as it is, so calls can be nested to
// store several keys.
QString Write(const QString& xml, const QString& key, const QString& value) {
    QObject owner;
    return SetXmlSetting(xml, key, value, false, &owner);
}

const QString EmptySettings = "<?xml version=\"1.0\"?><SETTINGS/>";

// BoPrint is left out and " Phone" is offered without its leading space, so four fields give three
// choices in each of the seven boxes.
TEST(FrmCombineDBTest, ChoicesOfferEveryFieldButBoPrint) {
    auto data = BoundData({"Name", " Phone", "Item", "BoPrint"});
    TFrmCombineDB form;
    EXPECT_EQ(form.windowTitle(), "合并收件人相同的数据");
    form.SourceData = data.get();
    form.SettingsXml = EmptySettings;
    form.LoadSettings();
    for (QComboBox* c : {form.Cb_1, form.Cb_2, form.CA_1, form.CA_2, form.CA_3, form.CA_4, form.CA_5}) {
        EXPECT_EQ(Items(c), (QStringList{"Name", "Phone", "Item"}));
        // A QComboBox selects its first item by itself when it is filled from empty. Index -1
        // therefore needs an explicit reset, without which "Name" would look like a choice and
        // would be saved as one.
        EXPECT_EQ(c->currentIndex(), -1);  // nothing stored: nothing chosen
    }
}

TEST(FrmCombineDBTest, LoadingTwiceDoesNotRepeatFields) {
    auto data = BoundData({"Name", "Phone"});
    TFrmCombineDB form;
    form.SourceData = data.get();
    form.SettingsXml = Write(EmptySettings, "COMBINE_CA_1", "PHONE");
    form.LoadSettings();
    // The second load must empty the boxes before filling them, and then find the stored choice
    // again.
    form.LoadSettings();
    EXPECT_EQ(Items(form.CA_1), (QStringList{"Name", "Phone"}));
    EXPECT_EQ(form.CA_1->currentText(), "Phone");
}

// The field is defined but the dataset is never opened. Loading then stops before it reads any
// setting, so the check box stays clear although "1" is stored for it.
TEST(FrmCombineDBTest, ClosedSourceFillsNothing) {
    TCustomOrvoMemoryData data;
    data.AddFieldDef({"Name", ftString, 40, false});
    TFrmCombineDB form;
    form.SourceData = &data;
    form.SettingsXml = Write(EmptySettings, "COMBINE_CB_USE2", "1");
    form.LoadSettings();
    EXPECT_EQ(form.Cb_1->count(), 0);
    EXPECT_FALSE(form.XCheckBox1->isChecked());
}

// Names are compared without regard to case or surrounding spaces, so " phone " finds "Phone". A
// stored field the data does not have and a key that was never stored both leave the box without a
// choice.
TEST(FrmCombineDBTest, StoredNamesAreSelectedIgnoringCaseAndMissingOnesStayEmpty) {
    auto data = BoundData({"Name", "Phone", "Item"});
    QString xml = EmptySettings;
    xml = Write(xml, "COMBINE_CB_1", "NAME");
    xml = Write(xml, "COMBINE_CB_2", " phone ");
    xml = Write(xml, "COMBINE_CA_1", "ITEM");
    xml = Write(xml, "COMBINE_CA_2", "GONE");
    TFrmCombineDB form;
    form.SourceData = data.get();
    form.SettingsXml = xml;
    form.LoadSettings();
    EXPECT_EQ(form.Cb_1->currentText(), "Name");
    EXPECT_EQ(form.Cb_2->currentText(), "Phone");
    EXPECT_EQ(form.CA_1->currentText(), "Item");
    EXPECT_EQ(form.CA_2->currentIndex(), -1);
    EXPECT_EQ(form.CA_3->currentIndex(), -1);
}

// Without a match the earlier selection stays, here index 1. Whoever needs an empty box for an
// unknown name has to clear the selection before calling.
TEST(FrmCombineDBTest, SelectComboItemLeavesSelectionWithoutMatch) {
    QComboBox box;
    box.addItems({"Name", "Phone"});
    box.setCurrentIndex(1);
    TFrmCombineDB::SelectComboItem("nothing", &box);
    EXPECT_EQ(box.currentIndex(), 1);
    TFrmCombineDB::SelectComboItem("  name", &box);
    EXPECT_EQ(box.currentIndex(), 0);
}

// The text is read as a number and compared with 1, so " 1 " counts while "2", text and an empty
// value do not. Both boxes get the same value to show that they follow the same rule.
TEST(FrmCombineDBTest, CheckBoxesReadOnlyTheIntegerOne) {
    struct Case {
        QString stored;
        bool checked;
    };
    const Case cases[] = {{"1", true}, {" 1 ", true}, {"0", false}, {"2", false}, {"x", false}, {"", false}};
    auto data = BoundData({"Name"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        TFrmCombineDB form;
        form.SourceData = data.get();
        form.SettingsXml = Write(Write(EmptySettings, "COMBINE_CB_USE2", c.stored), "COMBINE_CB_USE3", c.stored);
        form.LoadSettings();
        EXPECT_EQ(form.XCheckBox1->isChecked(), c.checked);
        EXPECT_EQ(form.XCheckBox2->isChecked(), c.checked);
    }
}

TEST(FrmCombineDBTest, SaveWritesEveryKeyUpperCasedAndSeparatorsEncoded) {
    auto data = BoundData({"Name", "Phone", "Item", "Memo"});
    TFrmCombineDB form;
    form.SourceData = data.get();
    form.SettingsXml = EmptySettings;
    form.LoadSettings();
    // Cb_2 and the last three CA boxes are left without a choice, and their keys must come out
    // empty.
    form.Cb_1->setCurrentIndex(0);
    form.CA_1->setCurrentIndex(3);
    form.CA_2->setCurrentIndex(2);
    form.sEdit1->setText("/");
    form.sEdit2->setText("???");
    form.sEdit3->setText("ab");
    form.XCheckBox2->setChecked(true);
    form.SaveSettings();
    EXPECT_TRUE(form.SettingsSaved);
    const QString xml = form.SettingsXml;
    EXPECT_EQ(Read(xml, "COMBINE_VER"), "1.0");
    EXPECT_EQ(Read(xml, "COMBINE_CB_1"), "NAME");
    EXPECT_EQ(Read(xml, "COMBINE_CB_2"), "");
    EXPECT_EQ(Read(xml, "COMBINE_CA_1"), "MEMO");
    EXPECT_EQ(Read(xml, "COMBINE_CA_2"), "ITEM");
    EXPECT_EQ(Read(xml, "COMBINE_CA_5"), "");
    // The separators are stored encoded, so characters such as "/" do not reach the XML as typed.
    EXPECT_EQ(Read(xml, "COMBINE_SEDIT_1"), SafeBase64EncodeText("/"));
    // "???" encodes to "Pz8/": the stored form carries "_" for the slash.
    EXPECT_EQ(Read(xml, "COMBINE_SEDIT_2"), "Pz8_");
    // Base64 distinguishes upper and lower case, so the upper-casing applied to the field names
    // would make a separator decode to something else.
    EXPECT_EQ(Read(xml, "COMBINE_SEDIT_3"), SafeBase64EncodeText("ab"));  // not upper-cased
    EXPECT_EQ(Read(xml, "COMBINE_CB_USE2"), "0");
    EXPECT_EQ(Read(xml, "COMBINE_CB_USE3"), "1");

    // Reopened, the form shows what was saved.
    TFrmCombineDB again;
    // This form starts from the saved text alone. MEMO must lead back to the field Memo, and the
    // separators must be decoded to what was typed.
    again.SourceData = data.get();
    again.SettingsXml = xml;
    again.LoadSettings();
    EXPECT_EQ(again.Cb_1->currentText(), "Name");
    EXPECT_EQ(again.CA_1->currentText(), "Memo");
    EXPECT_EQ(again.sEdit1->text(), "/");
    EXPECT_EQ(again.sEdit2->text(), "???");
    EXPECT_TRUE(again.XCheckBox2->isChecked());
    EXPECT_FALSE(again.XCheckBox1->isChecked());
}

// Saving works with no dataset attached and changes only the dialog's own keys in the shared
// settings.
TEST(FrmCombineDBTest, SaveKeepsOtherSettings) {
    TFrmCombineDB form;
    form.SettingsXml = Write(EmptySettings, "PRINTLEFT", "12");
    form.SaveSettings();
    EXPECT_EQ(Read(form.SettingsXml, "PRINTLEFT"), "12");
    EXPECT_EQ(Read(form.SettingsXml, "COMBINE_VER"), "1.0");
}

// `button` picks the control to press, and the other fields say what the caller must see
// afterwards. Saving and merging are separate because the first button saves without asking for a
// merge.
struct ButtonCase {
    const char* name;
    int button;  // 1..3, 0 = Escape
    bool saved;
    bool merge;
    int result;
};

class FrmCombineDBButtons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(FrmCombineDBButtons, ModalRun) {
    const ButtonCase c = GetParam();
    TScopedRecordingMessageBoxes boxes;
    auto data = BoundData({"Name", "Phone"});
    TFrmCombineDB form;
    form.SourceData = data.get();
    form.SettingsXml = EmptySettings;
    form.LoadSettings();
    boxes.Recorder().QueueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TFrmCombineDB&>(d);
        // Every run changes a choice before leaving, so the cases that do not save have something
        // to discard.
        f.Cb_1->setCurrentIndex(1);
        switch (c.button) {
        case 1: f.XButton1->click(); break;
        case 2: f.XButton2->click(); break;
        case 3: f.XButton3->click(); break;
        default: QTest::keyClick(&f, Qt::Key_Escape); break;
        }
    });
    EXPECT_EQ(ExecModalDialog(form), c.result);
    EXPECT_EQ(form.SettingsSaved, c.saved);
    EXPECT_EQ(form.MergeRequested, c.merge);
    // The key holds PHONE only after a save. After Close or Escape the XML must be as it was
    // before the dialog opened.
    EXPECT_EQ(Read(form.SettingsXml, "COMBINE_CB_1"), c.saved ? "PHONE" : "");
}

INSTANTIATE_TEST_SUITE_P(Buttons, FrmCombineDBButtons,
                         ::testing::Values(ButtonCase{"SaveOnly", 1, true, false, QDialog::Accepted},
                                           ButtonCase{"SaveAndMerge", 2, true, true, QDialog::Accepted},
                                           ButtonCase{"Close", 3, false, false, QDialog::Rejected},
                                           ButtonCase{"Escape", 0, false, false, QDialog::Rejected}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrmCombineDBTest, ClearThenCloseStoresNothing) {
    auto data = BoundData({"Name", "Phone"});
    QString xml = Write(Write(EmptySettings, "COMBINE_CB_1", "NAME"), "COMBINE_CB_USE2", "1");
    xml = Write(xml, "COMBINE_SEDIT_1", SafeBase64EncodeText(","));
    TFrmCombineDB form;
    form.SourceData = data.get();
    form.SettingsXml = xml;
    form.LoadSettings();
    ASSERT_EQ(form.Cb_1->currentText(), "Name");
    ASSERT_TRUE(form.XCheckBox1->isChecked());
    // Clearing empties the controls only. Closing afterwards must leave the XML identical to the
    // text it was loaded from.
    form.XButton4->click();
    EXPECT_EQ(form.Cb_1->currentIndex(), -1);
    EXPECT_EQ(form.sEdit1->text(), "");
    EXPECT_FALSE(form.XCheckBox1->isChecked());
    form.XButton3->click();
    EXPECT_FALSE(form.SettingsSaved);
    EXPECT_EQ(form.SettingsXml, xml);

    // Cleared and saved: the keys become empty.
    form.XButton1->click();
    // Empty choices are written out over the old values. If saving skipped them, NAME would return
    // at the next load.
    EXPECT_EQ(Read(form.SettingsXml, "COMBINE_CB_1"), "");
    EXPECT_EQ(Read(form.SettingsXml, "COMBINE_CB_USE2"), "0");
}

}  // namespace
