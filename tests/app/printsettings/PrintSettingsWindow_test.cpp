// The offset bar and the paper and printer commands of the main window on an open
// template of a real database: what the settings row and the page row hold afterwards,
// what a reopening reads back, a refused write, the lone sign while typing, and (on the
// test's own spooler) the template's printer, the conversion and the paper form.
#include "app/printsettings/PrintSettingsCommands.h"

#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/library/TemplateRunSettings.h"
#include "app/library/TemplateTreeItems.h"
#include "app/mainwindow/FrmMain.h"

#include "app/library/LibraryTestDb.h"
#include "printing/support/CupsTest.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/page/EditPanels.h"
#include "elements/xml/XmlDocument.h"
#include "printing/block/PrintUnits.h"
#include "printing/dialogs/FrmDefaultPrint.h"
#include "printing/dialogs/FrmPrintOffSet.h"
#include "printing/dialogs/FrmPrintSetting.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterProperties.h"

#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XTreeView.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace library_test;

namespace {

// Both seeded templates hold elements with these two ids. The entry's id is also built into a
// data-bind key of the settings text, which lets a test check that saving offsets leaves keys of
// other origin in place.
const QString kLabelId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kEditId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
const QString kTemplate = QStringLiteral("T10");
const QString kOther = QStringLiteral("T11");

QString Field(const QString& sql, const QString& field, const QVariantList& params = {}) {
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
    const QString value = q->IsEmpty() ? QStringLiteral("<none>") : q->FieldByName(field).AsString();
    FreeFireBirdQuery(q);
    return value;
}

// Reads the row itself, never the window's copy, and undoes two layers in order: first the
// stored-text encoding, then Base64. Comparing the result with CurrentTemplateSettings shows
// whether memory and database agree.
QString StoredSettings(const QString& innerId) {
    return SafeBase64DecodeText(DecodeStoredText(
        Field(QStringLiteral("select CustomData from PP_CustomData where InnerID = ?"), "CUSTOMDATA", {innerId})));
}

// Same two decoding steps as for the settings, but from PP_Items, where the page layout is kept.
// The page and the settings are separate rows in separate tables, so one can be refused while the
// other is still written.
QString StoredPage(const QString& innerId) {
    return SafeBase64DecodeText(
        DecodeStoredText(Field(QStringLiteral("select RPData from PP_Items where InnerID = ?"), "RPDATA", {innerId})));
}

// The VALUE of a key of the page node in a page text; "<none>" without one.
QString PageKey(const QString& xml, const char* key) {
    // The document stays in scope until the attribute has been read, because page and node are
    // plain pointers into it.
    const auto doc = TXmlDocument::Parse(xml);
    const TXmlNode* page = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    const TXmlNode* node = page ? page->FindChildElement(QString::fromLatin1(key)) : nullptr;
    return node ? node->Attribute(u"VALUE") : QStringLiteral("<none>");
}

// The rotation of every run-time element with a font face.
std::vector<int> Rotations() {
    // Walks the global run-time list, so it reflects what is applied to the open page, not what is
    // stored. Elements without the needed faces are skipped, so the result's size counts elements
    // with a font, not all elements.
    std::vector<int> out;
    TElementList& list = RunElementList();
    for (int i = 0; i < list.Count(); ++i) {
        IKIVOElment* element = queryFace<IKIVOElment>(list.Item(i));
        // Both queries may give null: the item may not be an element, and its design may have no
        // font. The first null is carried through the conditional, so GetDesign is not called on
        // it.
        if (IKIVOFontDesign* font = element ? queryFace<IKIVOFontDesign>(element->GetDesign()) : nullptr)
            out.push_back(font->GetFontExtStyle());
    }
    return out;
}

// Makes the database itself reject a write, so the real error path runs. Table and moment are put
// into the text because identifiers and keywords cannot be bound as parameters. A failing ASSERT
// here leaves only this helper, not the test that called it.
void Refuse(const char* table, const char* when) {
    // The exception has to exist before the trigger whose body names it. It outlives a dropped
    // trigger, so a test can create another trigger on the same exception.
    ASSERT_TRUE(RunSqlCommitted(QStringLiteral("create exception KIVO_TEST_REFUSED 'refused by the test'")))
        << DbLastError.toStdString();
    ASSERT_TRUE(RunSqlCommitted(QStringLiteral("create trigger KIVO_TEST_REFUSE for %1 %2 as begin exception "
                                               "KIVO_TEST_REFUSED; end")
                                    .arg(QLatin1StringView(table), QLatin1StringView(when))))
        << DbLastError.toStdString();
}

// A main window on a fresh library: a root category with the template T10 (a label and
// an entry, 100 × 150 mm) and a sub-category with T11; T10 is open.
class PrintSettingsWindow {
public:
    // The order matters: the library is filled before the window exists, the timer is stopped
    // before events are processed, and the tree is loaded last. The tests then start with T10 open
    // and selected, and with zero offsets in pixels (REALTYPE 0).
    PrintSettingsWindow() {
        OpenEmptyLibrary(QStringLiteral("printsettings"));
        AddCategory(1, "R1", "RPNULL", "全部模板");
        AddCategory(2, "C2", "R1", "韵达专区");
        const QString page = PageXml(LabelNode(kLabelId, "收件人") + EditNode(kEditId, "上海"));
        const QString settings = SettingsXml({{"REALWIDTH", "100"},
                                              {"REALHEIGHT", "150"},
                                              {"PrintPaperWidth", "100"},
                                              {"PrintPaperHeight", "150"},
                                              {"REALTYPE", "0"},
                                              {"PRINTLEFT", "0"},
                                              {"PRINTTOP", "0"},
                                              {"KIVODataBind_" + kEditId + "DataBindType", "-1"}});
        AddTemplate(10, kTemplate, "R1", "中通快递", page, settings);
        AddTemplate(11, kOther, "C2", "韵达快递", page, settings);
        w = std::make_unique<TFrmMain>();
        // With the real timer running, a tick during processEvents could store offsets at an
        // unplanned moment. From here on the timer's work is done only when a test calls Tick.
        w->Timer1->stop();
        // The clock reads the member now through this, so the helper must stay at its address
        // while the window lives.
        w->TickClock = [this] { return now; };
        w->LoadTemplateTree();
        QApplication::processEvents();
    }
    ~PrintSettingsWindow() {
        // The window goes while the database is still open. OffsetsEdited is a global that would
        // survive the window, so it is cleared to keep an unsaved edit from reaching the next
        // test.
        w.reset();
        OffsetsEdited = false;
        CloseFireBirdDb();
    }

    // Looks a tree item up by the id in its record, ignoring blanks around it, and skips items
    // without a record. It gives nullptr when nothing matches, so a mistyped id would select no
    // item.
    QTreeWidgetItem* Node(const QString& innerId) const {
        for (QTreeWidgetItem* item : TreeItemsInIndexOrder(*w->XTreeView1))
            if (const TRPItem* r = TreeItemRecord(item); r && r->InnerID.trimmed() == innerId) return item;
        return nullptr;
    }
    // Dereferences the current page without a check, so a template must be open.
    TEditPanels& Page() const { return *w->Opener->CurrentPage; }
    // Parses the settings afresh from the database on each call. A check on it therefore proves
    // that a write took place, whereas Opener->Settings shows only the state in memory.
    TTemplateRunSettings StoredRun(const QString& innerId = kTemplate) const {
        return ReadTemplateRunSettings(StoredSettings(innerId), w.get());
    }
    // Opens whatever node is selected in the tree, so a test that moved the selection must set it
    // back first to reopen T10.
    void Reopen() {
        w->OpenSelectedTemplate();
        QApplication::processEvents();
    }
    // Moves the clock on before calling the handler, so each tick sees a second more than the one
    // before. Starting from 100000, the first tick sees 101000.
    void Tick() {
        now += 1000;
        w->Timer1Timer();
    }

    std::unique_ptr<TFrmMain> w;
    std::int64_t now = 100000;
};

// The message box recorder is declared before the window, so it is already in place while the
// window is built and is still there while the window is destroyed. No real dialog can then block
// the run.
class PrintSettingsTest : public ::testing::Test {
protected:
    TScopedRecordingMessageBoxes boxes_;
    PrintSettingsWindow t_;
    TFrmMain& w() { return *t_.w; }
};

// Each arrow click moves its edit by one. Right, right, left, right gives 1 + 1 - 1 + 1 = 2, and
// one click on top gives -1. The clicks only mark the offsets as edited; the tick writes them and
// clears the mark.
TEST_F(PrintSettingsTest, ArrowsChangeTheEditsAndTheTimerStoresTheOffsets) {
    ASSERT_NE(w().Opener->CurrentPage, nullptr);
    ASSERT_EQ(w().XTreeView1->currentItem(), t_.Node(kTemplate));
    w().OffSetPtn_Right->click();
    w().OffSetPtn_Right->click();
    w().OffSetPtn_Left->click();
    w().OffSetPtn_Right->click();
    w().OffSetPtn_Top->click();
    EXPECT_EQ(w().XEdit3->text(), "2");
    EXPECT_EQ(w().XEdit4->text(), "-1");
    EXPECT_TRUE(OffsetsEdited);
    t_.Tick();
    EXPECT_FALSE(OffsetsEdited);
    EXPECT_FALSE(TCommFun::WaitShown());
    EXPECT_TRUE(boxes_.Requests().empty());

    const TTemplateRunSettings stored = t_.StoredRun();
    EXPECT_EQ(stored.PrintLeft, 2);
    EXPECT_EQ(stored.PrintTop, -1);
    EXPECT_EQ(stored.RealType, 0);
    EXPECT_EQ(stored.RealWidth, 100);
    EXPECT_DOUBLE_EQ(stored.PrintPaperHeight, 150);
    EXPECT_EQ(w().Opener->CurrentTemplateSettings, StoredSettings(kTemplate));
    // The binding keys of the elements are kept.
    EXPECT_TRUE(StoredSettings(kTemplate).contains(("KIVODATABIND_" + kEditId).toUpper()));
    EXPECT_EQ(t_.Page().PrintLeft, 2);

    // The bottom arrow and a reopening read the stored values back.
    w().OffSetPtn_Bottom->click();
    // Two clicks down take the stored -1 to 1, and the tick saves it. The 77 that follows gets
    // neither a tick nor a save click, so reopening must replace it with the stored 2.
    w().OffSetPtn_Bottom->click();
    t_.Tick();
    w().XEdit3->setText("77");
    t_.Reopen();
    EXPECT_EQ(w().XEdit3->text(), "2");
    EXPECT_EQ(w().XEdit4->text(), "1");
    EXPECT_FALSE(OffsetsEdited);

    // With KIVO_PRINTSETTINGS_SHOT set, the window with the changed bar is saved there.
    if (const QByteArray shot = qgetenv("KIVO_PRINTSETTINGS_SHOT"); !shot.isEmpty()) {
        w().OffSetRd2->setChecked(true);
        w().XEdit3->setText("-3");
        w().cySpeedButton3->click();
        w().CbRoatePrint->click();
        w().cySpeedButton13->click();
        w().resize(1280, 860);
        w().show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        w().grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(PrintSettingsTest, OffsetsAreStoredWithTheirUnitAndReadBack) {
    struct Case {
        bool millimetres;
        const char* x;
        const char* y;
        int left;
        int top;
    };
    // The third case shows the limits of the stored number: 40000 is held at 32767 and -40000 at
    // -32768, without wrapping round. The last shows that a leading blank is dropped and an empty
    // edit counts as 0.
    for (const Case& c : {Case{true, "-3", "4", -3, 4}, Case{false, "15", "-8", 15, -8},
                          Case{true, "40000", "-40000", 32767, -32768}, Case{false, " 6", "", 6, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << (c.millimetres ? " mm" : " px"));
        (c.millimetres ? w().OffSetRd2 : w().OffSetRd1)->setChecked(true);
        w().XEdit3->setText(QString::fromUtf8(c.x));
        w().XEdit4->setText(QString::fromUtf8(c.y));
        // This button saves at once, so no tick is needed before the stored row is read.
        w().cySpeedButton3->click();
        const TTemplateRunSettings stored = t_.StoredRun();
        EXPECT_EQ(stored.RealType, c.millimetres ? 1 : 0);
        EXPECT_EQ(stored.PrintLeft, c.left);
        EXPECT_EQ(stored.PrintTop, c.top);

        // The other unit is checked before the reopening, which takes the stored one.
        (c.millimetres ? w().OffSetRd1 : w().OffSetRd2)->setChecked(true);
        // After reopening, the edits show the number as stored, not as typed: "40000" comes back
        // as 32767, and an empty edit as 0.
        t_.Reopen();
        EXPECT_EQ(w().OffSetRd2->isChecked(), c.millimetres);
        EXPECT_EQ(w().OffSetRd1->isChecked(), !c.millimetres);
        EXPECT_EQ(w().XEdit3->text(), QString::number(c.left));
        EXPECT_EQ(w().XEdit4->text(), QString::number(c.top));
        EXPECT_EQ(t_.Page().RealType, c.millimetres ? 1 : 0);
    }
}

TEST_F(PrintSettingsTest, TheUnitSwitchDecidesHowThePrintRunConvertsTheSameNumbers) {
    // The numbers stay as typed; at 600 dpi 10 mm are 236 pixels, 10 pixels stay 10.
    QImage device(4, 4, QImage::Format_RGB32);
    // 600 dots per inch are 600 / 0.0254, about 23622 dots per metre or 23.622 per millimetre. Ten
    // millimetres make 236.22, rounded to 236. Only the image's resolution matters here, so four
    // by four pixels are enough.
    device.setDotsPerMeterX(23622);
    device.setDotsPerMeterY(23622);
    w().XEdit3->setText("10");
    w().XEdit4->setText("-10");
    w().OffSetRd2->setChecked(true);
    w().cySpeedButton3->click();
    auto now = w().PrintSettings->Current();
    ASSERT_TRUE(now);
    EXPECT_EQ(w().XEdit3->text(), "10");
    EXPECT_EQ(OffsetDevicePixels(&device, AxisHorizontal, now->PrintLeft, now->RealType), 236);
    EXPECT_EQ(OffsetDevicePixels(&device, AxisVertical, now->PrintTop, now->RealType), -236);
    w().OffSetRd1->setChecked(true);
    w().cySpeedButton3->click();
    // Asked for again after the save, so that the checks below work with the new unit.
    now = w().PrintSettings->Current();
    EXPECT_EQ(t_.StoredRun().RealType, 0);
    EXPECT_EQ(OffsetDevicePixels(&device, AxisHorizontal, now->PrintLeft, now->RealType), 10);
    // An offset kept in pixels counts as no millimetres at all; it is not converted back.
    EXPECT_EQ(OffsetMillimetres(&device, AxisHorizontal, now->PrintLeft, now->RealType), 0);
}

TEST_F(PrintSettingsTest, ALoneSignWaitsForTheNumberThatFollows) {
    w().XEdit3->setFocus();
    QTest::keyClicks(w().XEdit3, "x");  // only numbers are taken
    EXPECT_EQ(w().XEdit3->text(), "0");
    // Typed keys are added to what the edit holds, so the 0 must go before the sign is typed.
    w().XEdit3->clear();
    QTest::keyClicks(w().XEdit3, "-");
    EXPECT_EQ(w().XEdit3->text(), "-");
    EXPECT_TRUE(OffsetsEdited);
    t_.Tick();
    // A second tick makes sure the edit is not merely postponed by one round: as long as the text
    // is a bare sign, the mark stays and the stored 0 is left alone.
    t_.Tick();
    EXPECT_TRUE(OffsetsEdited);
    EXPECT_EQ(t_.StoredRun().PrintLeft, 0);
    QTest::keyClicks(w().XEdit3, "0");  // "-0" is still being written
    t_.Tick();
    EXPECT_TRUE(OffsetsEdited);
    // The text is now "-07", which reads as -7. The same tick that had to wait at "-0" now stores
    // the number and clears the mark.
    QTest::keyClicks(w().XEdit3, "7");
    t_.Tick();
    EXPECT_FALSE(OffsetsEdited);
    EXPECT_EQ(t_.StoredRun().PrintLeft, -7);
}

TEST_F(PrintSettingsTest, WithACategorySelectedThePageChangesButNothingIsStored) {
    const QString settings = w().Opener->CurrentTemplateSettings;
    const QString xml = w().Opener->CurrentTemplateXml;
    const QString storedSettings = StoredSettings(kTemplate);
    const QString storedPage = StoredPage(kTemplate);
    // The selection leaves T10 while its page stays open. Saving goes by the selected node, while
    // the page in memory follows the edits all the same, so the two must be checked apart.
    w().XTreeView1->setCurrentItem(t_.Node("C2"));
    w().XEdit3->setText("9");
    w().OffSetRd2->setChecked(true);
    w().cySpeedButton3->click();
    EXPECT_EQ(t_.Page().PrintLeft, 9);
    EXPECT_EQ(t_.Page().RealType, 1);
    w().CbRoatePrint->click();
    // The handler is queued before the click because the dialog is run inside the click; the
    // lambda then plays the user and closes the form.
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrintSettings&>(d);
        form.EdPrintXCount->setValue(4);
        form.cyBitBtn1Click();
    });
    w().cySpeedButton4->click();
    // The parsed settings in memory take the new count, yet the settings text beside them keeps
    // its old content, as do both database rows.
    EXPECT_EQ(w().Opener->Settings.PrintXCount, 4);
    EXPECT_EQ(w().Opener->CurrentTemplateSettings, settings);
    EXPECT_EQ(w().Opener->CurrentTemplateXml, xml);
    EXPECT_EQ(StoredSettings(kTemplate), storedSettings);
    EXPECT_EQ(StoredPage(kTemplate), storedPage);
    // Counting rows also catches a save that would have created new rows under the category's id,
    // which comparing T10's texts would miss.
    EXPECT_EQ(Field("select count(*) as N from PP_CustomData where InnerID = 'C2'", "N"), "0");
    EXPECT_EQ(Field("select count(*) as N from PP_Items where InnerID = 'C2'", "N"), "0");
    // Another template selected but not opened: its rows keep their own texts.
    const QString otherSettings = StoredSettings(kOther);
    w().XTreeView1->setCurrentItem(t_.Node(kOther));
    w().cySpeedButton3->click();
    w().CbRoatePrint->click();
    EXPECT_EQ(StoredSettings(kOther), otherSettings);
    EXPECT_EQ(PageKey(StoredPage(kOther), "BoRoatePrint"), "<none>");
}

TEST_F(PrintSettingsTest, LayoutIsStoredWhenConfirmedAndKeepsTheSavedOffsets) {
    w().XEdit3->setText("12");
    w().XEdit4->setText("-4");
    w().cySpeedButton3->click();
    // The expectations inside the handler check the values the form starts with when nothing was
    // stored: layout off, one column, width 10.
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrintSettings&>(d);
        EXPECT_FALSE(form.CBBoUserPrintSetting->isChecked());
        EXPECT_EQ(form.EdPrintXCount->value(), 1);
        EXPECT_EQ(form.EdPrintXWidth->value(), 10);
        form.CBBoUserPrintSetting->setChecked(true);
        form.EdPrintXCount->setValue(3);
        form.EdPrintXWidth->setValue(35);
        form.EdPrintYCount->setValue(8);
        form.EdPrintYWidth->setValue(22);
        form.cyBitBtn1Click();
    });
    w().cySpeedButton4->click();
    const TTemplateRunSettings stored = t_.StoredRun();
    EXPECT_TRUE(stored.UserPrintLayout);
    EXPECT_EQ(stored.PrintXCount, 3);
    EXPECT_EQ(stored.PrintXWidth, 35);
    EXPECT_EQ(stored.PrintYCount, 8);
    EXPECT_EQ(stored.PrintYWidth, 22);
    // Layout and offsets share one settings text, so saving the layout rewrites the offsets too.
    // 12 and -4 must survive that rewrite.
    EXPECT_EQ(stored.PrintLeft, 12);
    EXPECT_EQ(stored.PrintTop, -4);
    EXPECT_TRUE(w().Opener->Settings.UserPrintLayout);
    EXPECT_EQ(w().Opener->Settings.PrintYCount, 8);
    EXPECT_EQ(w().Opener->CurrentTemplateSettings, StoredSettings(kTemplate));
    EXPECT_FALSE(TCommFun::WaitShown());

    // The form shows the layout again; closed by its window button it changes nothing.
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrintSettings&>(d);
        EXPECT_TRUE(form.CBBoUserPrintSetting->isChecked());
        EXPECT_EQ(form.EdPrintYWidth->value(), 22);
        // The 9 is typed but the form is rejected, so memory and database must both still hold the
        // 3 confirmed before.
        form.EdPrintXCount->setValue(9);
        form.reject();
    });
    w().cySpeedButton4->click();
    EXPECT_EQ(w().Opener->Settings.PrintXCount, 3);
    EXPECT_EQ(t_.StoredRun().PrintXCount, 3);

    t_.Reopen();
    EXPECT_TRUE(w().Opener->Settings.UserPrintLayout);
    EXPECT_EQ(w().Opener->Settings.PrintXWidth, 35);
    EXPECT_EQ(w().XEdit3->text(), "12");
}

TEST_F(PrintSettingsTest, RotatedPrintingIsStoredInThePageAndApplied) {
    // The page has two elements with a font, the label and the entry, both unrotated at first.
    // Every later check expects both values to change together.
    ASSERT_EQ(Rotations(), (std::vector<int>{0, 0}));
    w().CbRoatePrint->click();
    ASSERT_TRUE(w().CbRoatePrint->isChecked());
    EXPECT_EQ(Rotations(), (std::vector<int>{900, 900}));
    EXPECT_EQ(PageKey(StoredPage(kTemplate), "BoRoatePrint"), "True");
    EXPECT_EQ(w().Opener->CurrentTemplateXml, StoredPage(kTemplate));
    EXPECT_TRUE(t_.Page().BoRoatePrint());
    EXPECT_TRUE(w().PrintSettings->Current()->BoRoatePrint);
    EXPECT_FALSE(TCommFun::WaitShown());
    // The stored page still opens with its elements.
    t_.Reopen();
    ASSERT_NE(w().Opener->CurrentPage, nullptr);
    EXPECT_EQ(Rotations().size(), 2u);
    EXPECT_TRUE(w().CbRoatePrint->isChecked());  // the box is not read back
    // As the box stayed checked through the reopening, this click switches rotation off. The page
    // then holds an explicit "False", not a missing key.
    w().CbRoatePrint->click();
    EXPECT_EQ(Rotations(), (std::vector<int>{0, 0}));
    EXPECT_EQ(PageKey(StoredPage(kTemplate), "BoRoatePrint"), "False");
    EXPECT_TRUE(boxes_.Requests().empty());
}

TEST_F(PrintSettingsTest, RefusedWritesAreShownAndLeaveTheOpenTextsAsTheyWere) {
    const QString settings = w().Opener->CurrentTemplateSettings;
    const QString xml = w().Opener->CurrentTemplateXml;
    // Saving the settings inserts a row, so refusing inserts is enough to stop it. That the old
    // row can still be read afterwards shows that nothing the save did before the insert took
    // effect.
    Refuse("PP_CustomData", "before insert");
    w().XEdit3->setText("5");
    w().cySpeedButton3->click();
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_TRUE(boxes_.Requests()[0].Text.contains("模板设置保存失败")) << boxes_.Requests()[0].Text.toStdString();
    EXPECT_TRUE(boxes_.Requests()[0].Text.contains("refused by the test"));
    EXPECT_FALSE(TCommFun::WaitShown());
    EXPECT_EQ(w().Opener->CurrentTemplateSettings, settings);
    EXPECT_EQ(t_.StoredRun().PrintLeft, 0);  // the old row was kept
    EXPECT_EQ(w().Opener->Settings.PrintLeft, 0);
    // The mark is cleared even though the write failed, so this offset is not left pending for the
    // timer.
    EXPECT_FALSE(OffsetsEdited);

    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrintSettings&>(d);
        form.EdPrintXCount->setValue(2);
        form.cyBitBtn1Click();
    });
    w().cySpeedButton4->click();
    // One message from the first failure, then the form, which the recorder counts as a request
    // too, then the second failure: three in all.
    EXPECT_EQ(boxes_.Requests().size(), 3u);  // the form and the second failure
    EXPECT_EQ(w().Opener->CurrentTemplateSettings, settings);
    EXPECT_EQ(t_.StoredRun().PrintXCount, 1);

    // Only the trigger is dropped. The exception stays and serves the next one, which refuses
    // updates because the page is saved by updating its row in PP_Items.
    ASSERT_TRUE(RunSqlCommitted(QStringLiteral("drop trigger KIVO_TEST_REFUSE")));
    ASSERT_TRUE(RunSqlCommitted(QStringLiteral(
        "create trigger KIVO_TEST_REFUSE_PAGE for PP_Items before update as begin exception KIVO_TEST_REFUSED; end")));
    // Counting from here keeps the check below independent of how many requests the earlier steps
    // left behind.
    const std::size_t before = boxes_.Requests().size();
    w().CbRoatePrint->click();
    ASSERT_EQ(boxes_.Requests().size(), before + 1);
    EXPECT_TRUE(boxes_.Requests().back().Text.contains("模板保存失败"));
    EXPECT_EQ(w().Opener->CurrentTemplateXml, xml);
    EXPECT_EQ(PageKey(StoredPage(kTemplate), "BoRoatePrint"), "<none>");
    EXPECT_FALSE(t_.Page().BoRoatePrint());
    EXPECT_EQ(Rotations(), (std::vector<int>{900, 900}));  // applied in any case
    EXPECT_FALSE(TCommFun::WaitShown());
}

TEST_F(PrintSettingsTest, OffsetDialogReadsWritesAndSavesTheBar) {
    w().XEdit3->setText("-6");
    w().XEdit4->setText("8");
    // Built directly from the handlers and never run as a modal dialog. Its constructor already
    // takes unit and offsets from the bar, so the edits must be set before this line.
    TFrmPrintOffSet dialog(w().PrintSettings->OffsetDialogHandlers());
    EXPECT_TRUE(dialog.OffSetRd1->isChecked());
    EXPECT_EQ(dialog.XEdit3->value(), -6);
    EXPECT_EQ(dialog.XEdit4->value(), 8);
    dialog.OffSetRd2->setChecked(true);
    dialog.XEdit3->setValue(25);
    // Confirming both writes the dialog's values to the bar and saves them; no button of the bar
    // is clicked. The vertical 8 was not touched in the dialog and must come through unchanged.
    dialog.XOk1Click();
    EXPECT_EQ(w().XEdit3->text(), "25");
    EXPECT_TRUE(w().OffSetRd2->isChecked());
    const TTemplateRunSettings stored = t_.StoredRun();
    EXPECT_EQ(stored.RealType, 1);
    EXPECT_EQ(stored.PrintLeft, 25);
    EXPECT_EQ(stored.PrintTop, 8);

    w().cySpeedButton7->click();
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].Caption, "提示");
    EXPECT_EQ(boxes_.Requests()[0].Text,
              "例如: -10 向左偏移 10 向右偏移 \r\n        -10 向上偏移 10 向下偏移 \r\n\r\n说明:  0.0原点坐标为左上角");
}

TEST_F(PrintSettingsTest, ElementGaugeRefusesMoreThan700Elements) {
    // The page's own element count marks where the added widgets begin, so that the clean-up at
    // the end removes just those.
    const int own = RunElementList().Count();
    // The element list gets plain pointers, while this vector owns the widgets. They must be out
    // of the list before the vector ends, or the global list would point to deleted widgets.
    std::vector<std::unique_ptr<QWidget>> extra;
    while (RunElementList().Count() < 700) {
        extra.push_back(std::make_unique<QWidget>());
        RunElementList().Add(extra.back().get());
    }
    w().cySpeedButton13->click();
    EXPECT_TRUE(boxes_.Requests().empty());
    // The window is never shown here, so isVisible would be false in any case. Asking relative to
    // the window tells whether the bar itself has been switched on.
    EXPECT_TRUE(w().PageProgressBar->isVisibleTo(&w()));
    EXPECT_EQ(w().PageProgressBar->maximum(), 700);
    EXPECT_EQ(w().PageProgressBar->value(), 700);
    // The limit is inclusive: 700 elements pass without a message, and this 701st brings the
    // refusal.
    extra.push_back(std::make_unique<QWidget>());
    RunElementList().Add(extra.back().get());
    w().cySpeedButton13->click();
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].Caption, "新建纸张失败!");
    EXPECT_TRUE(boxes_.Requests()[0].Text.startsWith("新建纸张失败:\r\n已经达到最大页数!"));
    // The flags hold the buttons as well as the icon, so the icon bits are masked out before
    // comparing.
    EXPECT_EQ(boxes_.Requests()[0].Flags & MB_ICONMASK, MB_ICONERROR);
    // Going from the end down keeps the remaining indexes valid while items are removed.
    for (int i = RunElementList().Count() - 1; i >= own; --i) RunElementList().RemoveAt(i);
}

TEST_F(PrintSettingsTest, BatchFontRunsTheDesignerInItsModeOnce) {
    int runs = 0;
    w().PrintSettings->RunDesigner = [&] {
        ++runs;
        EXPECT_TRUE(BatchFontMode);
        // Calls the handler again from inside the running designer. It must answer with a message
        // and not start a second run, so runs stays 1 and exactly one request is recorded.
        w().PrintSettings->FontBtnClick();  // a second click while it runs
    };
    w().FontBtn->click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(BatchFontMode);
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].Text, "请稍后再试!");
    // A designer that fails still ends the mode.
    w().PrintSettings->RunDesigner = [] { throw std::runtime_error("designer failed"); };
    w().FontBtn->click();
    // The click returns although the designer threw, and the global mode is off again; left on, it
    // would carry over into later tests.
    EXPECT_FALSE(BatchFontMode);
}

// ---- on the test's own spooler --------------------------------------------------------------

using kivo_test::CupsFixture;
const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kRaw = QString::fromLatin1(CupsFixture::kRawQueue);

class PrintSettingsPrinterTest : public kivo_test::CupsTest {
protected:
    // The window and the printer object are built here and not as plain members, because the
    // spooler must be running first.
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        t_ = std::make_unique<PrintSettingsWindow>();
        printers_ = std::make_unique<PrinterObject>();
        t_->w->PrintSettings->Printer = printers_.get();
    }
    void TearDown() override {
        // The window holds a plain pointer to the printer object, so it goes first. After a
        // skipped SetUp both are null, and resetting them does nothing.
        t_.reset();
        printers_.reset();
    }
    TFrmMain& w() { return *t_->w; }

    TScopedRecordingMessageBoxes boxes_;
    std::unique_ptr<PrintSettingsWindow> t_;
    std::unique_ptr<PrinterObject> printers_;
};

TEST_F(PrintSettingsPrinterTest, TemplatePrinterIsChosenStoredAndReadBack) {
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TDefaultPrintFrm&>(d);
        EXPECT_FALSE(form.XCheckBox1->isChecked());
        form.XCheckBox1->setChecked(true);
        form.PrintList->setCurrentIndex(form.PrintList->findText(kRaw));
        form.XButton1Click();
    });
    w().Button1->click();
    EXPECT_TRUE(t_->Page().BoUseDocDefaultPrint());
    EXPECT_EQ(t_->Page().DefaultPrinter, kRaw);
    const QString stored = StoredPage(kTemplate);
    EXPECT_EQ(PageKey(stored, "BoUseDocDefaultPrint"), "True");
    // The page keeps the printer name in Base64, so it is decoded before being compared with the
    // queue's name.
    EXPECT_EQ(SafeBase64DecodeText(PageKey(stored, "Base64DefaultPrint")), kRaw);
    EXPECT_EQ(w().Opener->CurrentTemplateXml, stored);
    EXPECT_FALSE(TCommFun::WaitShown());

    t_->Reopen();
    EXPECT_TRUE(t_->Page().BoUseDocDefaultPrint());
    EXPECT_EQ(t_->Page().DefaultPrinter, kRaw);
    // Follows the stored name through to printing: the settings of the reopened template must lead
    // to the index of the same queue in the printer list.
    EXPECT_EQ(TemplatePrinterIndex(printers_->printers(), *w().PrintSettings->Current()),
              printers_->printers().indexOf(kRaw));

    // The page's link opens the same form; closed without "确定" it changes nothing.
    TMylinkEx* link = t_->Page().DefaultPrinterLink();
    ASSERT_NE(link, nullptr);
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TDefaultPrintFrm&>(d);
        EXPECT_TRUE(form.XCheckBox1->isChecked());
        EXPECT_EQ(form.PrintList->currentText(), kRaw);
        form.XCheckBox1->setChecked(false);
        form.reject();
    });
    const std::size_t before = boxes_.Requests().size();
    // The signal is emitted directly, so no mouse event or visible window is needed. The one new
    // request is the form itself; rejecting it brings no further message.
    emit link->clicked();
    ASSERT_EQ(boxes_.Requests().size(), before + 1);
    EXPECT_EQ(boxes_.Requests().back().RequestKind, TRecordingMessageBoxBackend::Request::Kind::Dialog);
    EXPECT_TRUE(t_->Page().BoUseDocDefaultPrint());
    EXPECT_EQ(PageKey(StoredPage(kTemplate), "BoUseDocDefaultPrint"), "True");

    // Switched off, the name goes too.
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TDefaultPrintFrm&>(d);
        form.XCheckBox1->setChecked(false);
        form.XButton1Click();
    });
    emit link->clicked();
    EXPECT_FALSE(t_->Page().BoUseDocDefaultPrint());
    EXPECT_EQ(t_->Page().DefaultPrinter, "");
    EXPECT_EQ(PageKey(StoredPage(kTemplate), "BoUseDocDefaultPrint"), "False");
    // The key is still written, with an empty value, so no old name is left in the stored page.
    EXPECT_EQ(PageKey(StoredPage(kTemplate), "Base64DefaultPrint"), "");
}

TEST_F(PrintSettingsPrinterTest, ConversionShowsTheFactorsOfTheChosenPrinter) {
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TFrmPrint&>(d);
        EXPECT_TRUE(form.printOffSetBtn->isHidden());
        const auto found = form.XListBox1->findItems(kPdf, Qt::MatchExactly);
        // An ASSERT in the lambda leaves only the lambda, not the test, but it keeps front() from
        // being called on an empty list.
        ASSERT_FALSE(found.isEmpty());
        form.XListBox1->setCurrentItem(found.front());
        form.XOk1Click();
    });
    w().cySpeedButton6->click();
    // The three requests come in a fixed order: the note that a printer is needed, the choice of
    // printer, and the result.
    ASSERT_EQ(boxes_.Requests().size(), 3u);
    EXPECT_EQ(boxes_.Requests()[0].Text, "进行像素、毫米换算，需要您指定一个打印机");
    EXPECT_EQ(boxes_.Requests()[1].RequestKind, TRecordingMessageBoxBackend::Request::Kind::Dialog);
    EXPECT_EQ(boxes_.Requests()[2].Caption, "提示");
    EXPECT_EQ(boxes_.Requests()[2].Flags & MB_ICONMASK, MB_ICONINFORMATION);
    // The test queue prints at 600 dpi.
    EXPECT_EQ(boxes_.Requests()[2].Text,
              "水平(左右)方向 1毫米=24像素\r\n垂直(上下)方向 1毫米=24像素\r\n水平(左右)方向 1像素=0.042333毫米\r\n"
              "垂直(上下)方向 1像素=0.042333毫米");
}

TEST_F(PrintSettingsPrinterTest, PaperFormOfTheTemplateSizeGoesToThePrinter) {
    ASSERT_TRUE(printers_->setPrinterIndex(printers_->printers().indexOf(kPdf)));
    boxes_.Recorder().QueueAnswer(IDYES);
    w().N47->trigger();
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].Text,
              "创建自定义纸张\r\n     水平[100.000000]毫米 垂直[150.000000]毫米 \r\n名称: 中通快递_10");
    // The size comes from the template's stored 100 by 150, and the name is its title, an
    // underscore and its number. Both are read from the printer's device, which shows that the
    // form was applied there and not just announced.
    const QPageSize paper = printers_->device().pageLayout().pageSize();
    EXPECT_EQ(paper.name(), "中通快递_10");
    EXPECT_NEAR(paper.size(QPageSize::Millimeter).width(), 100, 0.01);
    EXPECT_NEAR(paper.size(QPageSize::Millimeter).height(), 150, 0.01);

    // "No" leaves the paper; a root node (no parent) asks nothing.
    ASSERT_TRUE(printers_->setPrinterIndex(printers_->printers().indexOf(kPdf)));
    // The name is noted after the printer has been selected again, so the check for "No" compares
    // with the state just before the question.
    const QString fresh = printers_->device().pageLayout().pageSize().name();
    boxes_.Recorder().QueueAnswer(IDNO);
    w().N47->trigger();
    EXPECT_EQ(boxes_.Requests().size(), 2u);
    EXPECT_EQ(printers_->device().pageLayout().pageSize().name(), fresh);
    w().XTreeView1->setCurrentItem(t_->Node("R1"));
    w().N47->trigger();
    // Still two requests: the root category raised no question, so no answer had to be queued for
    // it.
    EXPECT_EQ(boxes_.Requests().size(), 2u);

    // A printer that went away is reported.
    w().XTreeView1->setCurrentItem(t_->Node(kTemplate));
    // The steps need this order: the queue must exist for the refresh to list it, and it must be
    // selected before it is removed. The printer object then still points to a queue the spooler
    // no longer has.
    ASSERT_TRUE(cups().addRawQueue("KivoTestGone"));
    printers_->refresh();
    ASSERT_TRUE(printers_->setPrinterIndex(printers_->printers().indexOf("KivoTestGone")));
    ASSERT_TRUE(cups().removeQueue("KivoTestGone"));
    boxes_.Recorder().QueueAnswer(IDYES);
    w().N47->trigger();
    // Two requests from before, then the question answered with yes, then the failure message.
    ASSERT_EQ(boxes_.Requests().size(), 4u);
    EXPECT_EQ(boxes_.Requests()[3].Text, "创建自定义纸张 失败 ");
}

TEST_F(PrintSettingsPrinterTest, PrinterPropertiesOpenOnThePrinterObject) {
    ASSERT_TRUE(printers_->setPrinterIndex(printers_->printers().indexOf(kRaw)));
    w().PrinterPropertiesButton->click();
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].RequestKind, TRecordingMessageBoxBackend::Request::Kind::Dialog);
    EXPECT_EQ(boxes_.Requests()[0].ObjectName, kPrinterPropertiesDialogName);
    // Opening the properties must not change which printer is selected.
    EXPECT_EQ(printers_->printerName(), kRaw);
}

}  // namespace
