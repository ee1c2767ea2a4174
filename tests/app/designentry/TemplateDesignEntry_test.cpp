// The designer entry on a real database: who may open it and on what, the designer's
// fields and bindings filled from the template's settings (with the defaults of missing
// keys), the two saves writing the template's rows, a page over the limit refused and
// left unsaved, and the template reopened on the run-time page after the designer.
#include "app/designentry/TemplateDesignEntry.h"

#include "app/library/LibraryTestDb.h"
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"

#include "designer/window/FrmDesign.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/page/EditPanels.h"
#include "elements/reflection/ClassInfo.h"
#include "elements/values/ControlId.h"
#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace library_test;

namespace {

const QString kLabelId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kEditId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
// Start of the settings keys that hold the edit element's binding; a suffix such as DataBindType
// or DataBindName completes a key.
const QString kBindKey = QStringLiteral("KIVODataBind_") + kEditId;

// Sets the global administrator mark for the life of the object. The destructor restores it even
// when a failed ASSERT leaves a test early, and also undoes direct assignments to IsAdminUser made
// in between.
class AdminMark {
public:
    explicit AdminMark(bool on) : saved_(IsAdminUser) { IsAdminUser = on; }
    ~AdminMark() { IsAdminUser = saved_; }

private:
    bool saved_;
};

// Tests compare this text whole with the page the designer loaded and with the page left in the
// database, so a change here moves both sides together.
QString Page() { return PageXml(LabelNode(kLabelId, "收件人") + EditNode(kEditId, "上海")); }

// Values are chosen to differ from the defaults that MissingKeysAndAMissingRowGiveTheDefaults
// expects (width 100 against 1, column width 50 against 10), so a field that was never filled
// shows up. PrintPaperHeight is left out on purpose, to test its fallback to REALHEIGHT.
QString FullSettings() {
    return SettingsXml({{"REALWIDTH", "100"},
                        {"REALHEIGHT", "150"},
                        {"PRINTLEFT", "-3"},
                        {"PRINTTOP", "2"},
                        {"DOCTYPE", "4"},
                        {"REALTYPE", "1"},
                        {"BoUserPrintSetting", "1"},
                        {"PrintXCount", "2"},
                        {"PrintXWidth", "50"},
                        {"PrintYCount", "3"},
                        {"PrintYWidth", "45"},
                        {"ExprStr", SafeBase64EncodeText("a=b*2;")},
                        {"BoExprStr", "1"},
                        {"Combine_CB_1", "收件人"},
                        {"Combine_sEdit_2", "LA__"},
                        {"Combine_CB_Use3", "1"},
                        {"PrintPaperWidth", "80,5"},
                        {kBindKey + "DataBindType", "1"},
                        {kBindKey + "DataBindName", "DIR-9"},
                        {kBindKey + "DataBindTable", "T"},
                        {kBindKey + "DataBindHelpName", "F"}});
}

// The template's stored rows as the database has them.
struct TStoredRows {
    // RpData is the column as stored and PageXml the same text decoded. Md5 belongs to the stored
    // form, not to the decoded page.
    QString Md5, RpData, PageXml;
    int ItemType = 0;
    std::vector<QString> Settings;  // decoded, one per PP_CustomData row
};

// Reads the rows straight from the database, past the designer's own copies. Without a page row
// the texts stay empty and ItemType stays 0. EXPECT is used because ASSERT cannot return from a
// function that has a result.
TStoredRows ReadRows(const QString& innerId) {
    TStoredRows rows;
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), "select MD5, RPDATA, ITEMTYPE from PP_Items where INNERID = ?", {innerId}));
    if (!q->IsEmpty()) {
        rows.Md5 = q->FieldByName("MD5").AsString();
        rows.RpData = q->FieldByName("RPDATA").AsString();
        rows.ItemType = q->FieldByName("ITEMTYPE").AsInteger();
        // Two layers come off in this order: the stored-text form first, then the Base64 inside
        // it.
        rows.PageXml = SafeBase64DecodeText(DecodeStoredText(rows.RpData));
    }
    EXPECT_TRUE(OpenSqlText(q.get(), "select CUSTOMDATA from PP_CustomData where INNERID = ?", {innerId}));
    // Takes every settings row, not just the first, so a test can tell one replaced row from a
    // second one added.
    for (q->First(); !q->Eof(); q->Next())
        rows.Settings.push_back(SafeBase64DecodeText(DecodeStoredText(q->FieldByName("CUSTOMDATA").AsString())));
    FreeFireBirdQuery(q);
    return rows;
}

// Builds the opener, the tree library and the designer entry over a small database with one
// category and one template, without a main window. The reopen callback only counts its calls, and
// message boxes and dialogs go to the recorder, where a script plays the user.
class TemplateDesignEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenEmptyLibrary(QStringLiteral("designentry"));
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        AddCategory(1, "R1", "RPNULL", "全部模板");
        AddTemplate(10, "T10", "R1", "中通快递", Page(), FullSettings());
        TTemplateRunControls run;
        // Only the page area is given; the other run controls keep their default values.
        run.PageArea = &area_;
        opener_ = std::make_unique<TTemplateOpener>(run);
        // The library takes the opener and the entry takes both, which fixes the order here;
        // TearDown releases them in reverse, before the database closes.
        library_ = std::make_unique<TTemplateLibrary>(TTemplateLibraryControls{&tree_}, *opener_);
        entry_ = std::make_unique<TTemplateDesignEntry>(*library_, *opener_);
        // Nothing is reopened by this callback. A test that wants the run-time page afterwards
        // calls OpenSelectedTemplate itself.
        entry_->ReopenTemplate = [this] { ++reopened_; };
    }
    void TearDown() override {
        entry_.reset();
        library_.reset();
        opener_.reset();
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        CloseFireBirdDb();
    }
    // Loads the tree (which opens and selects the first template), then runs the entry
    // with the script standing in for the user at the designer.
    void Run(const std::function<void(TFrmDesign&)>& script, bool loadTree = true) {
        // With loadTree false the tree and its selection stay as the previous run left them.
        if (loadTree) library_->LoadTemplateTree();
        // The script is captured by reference, so the dialog has to run inside the click below,
        // before Run returns.
        boxes.Recorder().QueueDialog([&](QDialog& dialog) {
            auto* form = dynamic_cast<TFrmDesign*>(&dialog);
            // On failure this leaves the lambda alone, so the script is skipped and shown_ is not
            // raised.
            ASSERT_NE(form, nullptr);
            ++shown_;
            EXPECT_TRUE(DesignerModeFlag);
            script(*form);
        });
        entry_->AToolBarButton6Click();
    }
    int DesignerRequests() const {
        return static_cast<int>(std::count_if(boxes.Requests().begin(), boxes.Requests().end(), [](const auto& r) {
            return r.RequestKind == TRecordingMessageBoxBackend::Request::Kind::Dialog;
        }));
    }

    TScopedRecordingMessageBoxes boxes;
    AdminMark admin_{true};
    // Declared ahead of the three objects that work on them, so the widgets are destroyed after
    // those.
    QScrollArea area_;
    QTreeWidget tree_;
    std::unique_ptr<TTemplateOpener> opener_;
    std::unique_ptr<TTemplateLibrary> library_;
    std::unique_ptr<TTemplateDesignEntry> entry_;
    int reopened_ = 0;
    int shown_ = 0;
};

TEST_F(TemplateDesignEntryTest, RefusesWithoutRightsOrATemplate) {
    struct Case {
        const char* name;
        bool admin;
        std::function<void(QTreeWidget&)> prepare;
        // text is the beginning of the message, since the corrupt page's message goes on with
        // error details; caption is compared whole.
        const char *text, *caption;
        unsigned flags;
        // Expected calls of ReopenTemplate. Only the missing right gives 0: the other refusals
        // still ask for the template to be reopened, though no designer was shown.
        int reopened;
    };
    const Case cases[] = {
        {"no administrator", false, {}, "需要管理员权限,请使用管理员用户登陆", "无法操作", MB_ICONWARNING, 0},
        {"nothing selected", true, [](QTreeWidget& tree) { tree.setCurrentItem(nullptr); }, "未选择模板", "错误",
         MB_ICONERROR, 1},
        {"a category", true, [](QTreeWidget& tree) { tree.setCurrentItem(tree.topLevelItem(0)); }, "未选择模板", "错误",
         MB_ICONERROR, 1},
        // A stored page that is not XML: said, the designer freed unshown, the flags cleared.
        {"corrupt page", true,
         [](QTreeWidget&) {
             // No where clause is needed, as T10 is the only template. The TEditPanels element is
             // never closed, so the text decodes but does not parse. The change comes after the
             // tree has loaded, so the entry is the one to meet it.
             ASSERT_TRUE(RunSqlCommitted("update PP_Items set RPDATA = ?",
                                         {SafeBase64EncodeText("<Root><TEditPanels TYPE=\"CLASS\"></Root>")}));
         },
         "打开设计模版失败!\r\n请重新运行程序...\r\n错误明细:", "错误", MB_OK, 1},
        {"row gone", true, [](QTreeWidget&) { ASSERT_TRUE(RunSqlCommitted("delete from PP_Items")); },
         "读取模版数据失败!", "错误", MB_ICONERROR, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading afresh restores the selection that the previous case may have cleared or moved
        // to the category.
        library_->ClearTemplateTree();
        library_->LoadTemplateTree();
        IsAdminUser = c.admin;
        if (c.prepare) c.prepare(tree_);
        // Cleared after loading and preparing, so boxes from those steps do not count; the last
        // case, for one, loads the tree over the corrupt page left by the case before it.
        boxes.Recorder().Requests.clear();
        reopened_ = 0;
        entry_->AToolBarButton6Click();
        // Dialogs are recorded as requests too, so a single request means the message came and no
        // designer did.
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_TRUE(boxes.Requests()[0].Text.startsWith(QString::fromUtf8(c.text)))
            << boxes.Requests()[0].Text.toStdString();
        EXPECT_EQ(boxes.Requests()[0].Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(boxes.Requests()[0].Flags, c.flags);
        EXPECT_EQ(reopened_, c.reopened);
        EXPECT_FALSE(DesignerModeFlag);
    }
}

TEST_F(TemplateDesignEntryTest, FillsTheDesignerFromTheSettings) {
    const QString settings = FullSettings();
    Run([&](TFrmDesign& f) {
        EXPECT_EQ(f.windowTitle(), "设计器--中通快递");
        EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(f.XEdit1->text(), "100");
        EXPECT_EQ(f.XEdit2->text(), "150");
        EXPECT_EQ(f.XEdit3->text(), "-3");
        EXPECT_EQ(f.XEdit4->text(), "2");
        EXPECT_EQ(f.CB_ModelTypeList->currentIndex(), -1) << "the list has no entries";
        // REALTYPE 1 selects the second radio button; 0 or a missing key selects the first.
        EXPECT_TRUE(f.OffSetRd2->isChecked());
        EXPECT_TRUE(f.BoUserPrintSetting);
        EXPECT_EQ(f.PrintXCount, 2);
        EXPECT_EQ(f.PrintXWidth, 50);
        EXPECT_EQ(f.PrintYCount, 3);
        EXPECT_EQ(f.PrintYWidth, 45);
        EXPECT_EQ(f.ExprText, "a=b*2;");
        EXPECT_TRUE(f.ExprEnabled);
        // Each Combine key has a fixed place: Combine_CB_1 at 0, Combine_sEdit_2 at 8,
        // Combine_CB_Use3 at 11. The separator is handed over in its stored form, and a key that
        // is not set leaves its place empty.
        EXPECT_EQ(f.MergeOptionTexts[0], "收件人");
        EXPECT_EQ(f.MergeOptionTexts[8], "LA__");
        EXPECT_EQ(f.MergeOptionTexts[11], "1");
        EXPECT_TRUE(f.MergeOptionTexts[1].isEmpty());
        // Stored as "80,5": the comma is read as the decimal point.
        EXPECT_DOUBLE_EQ(f.PrintPaperWidth, 80.5);
        EXPECT_DOUBLE_EQ(f.PrintPaperHeight, 150) << "no key: the physical height";
        EXPECT_EQ(f.SavedSettingsXml, settings);
        EXPECT_EQ(f.SavedTemplateXml, Page());
        ASSERT_NE(f.DesignPage(), nullptr);
        EXPECT_EQ(f.DesignPage()->Title(), "中通快递");
        EXPECT_EQ(f.DesignPage()->DBID(), "T10");
        EXPECT_TRUE(f.DesignPage()->Loaded());
        // The designer's own edit took the binding, not the run-time page's.
        auto* element = dynamic_cast<IKIVOElment*>(FindElementById(kEditId));
        ASSERT_NE(element, nullptr);
        // An index below 0 would mean that the lookup by id found an element outside the designer.
        EXPECT_GE(DesignElementList().IndexOf(element->Reserved()), 0);
        auto* bind = queryFace<IKIVODataBind>(element->GetDesign()->GetObject());
        ASSERT_NE(bind, nullptr);
        EXPECT_EQ(bind->GetBindKind(), 1);
        EXPECT_EQ(bind->GetBindSource(), "DIR-9");
        EXPECT_EQ(bind->GetBindTable(), "T");
        EXPECT_EQ(bind->GetBindField(), "F");
    });
    EXPECT_EQ(shown_, 1);
    EXPECT_EQ(boxes.Requests().size(), 1u) << "the designer only";
    EXPECT_FALSE(DesignerModeFlag);
    // The elements the script saw have left the shared list once the designer is closed.
    EXPECT_EQ(DesignElementList().Count(), 0);
    EXPECT_EQ(reopened_, 1);
}

TEST_F(TemplateDesignEntryTest, MissingKeysAndAMissingRowGiveTheDefaults) {
    struct Case {
        const char* name;
        bool row;  // a settings row without keys, or none
    };
    for (const Case& c : {Case{"empty settings", true}, Case{"no settings row", false}}) {
        SCOPED_TRACE(c.name);
        // Needed in the second case as well, because the save at the end of the first one leaves a
        // settings row behind.
        ASSERT_TRUE(RunSqlCommitted("delete from PP_CustomData"));
        // This row holds valid settings XML with no keys in it, which differs from having no row:
        // only the missing row brings the warning checked below.
        if (c.row) AddSettingsRow(20, "T10", SafeBase64EncodeText(SettingsXml({})));
        boxes.Recorder().Requests.clear();
        Run([&](TFrmDesign& f) {
            EXPECT_EQ(f.XEdit1->text(), "1");
            EXPECT_EQ(f.XEdit2->text(), "1");
            EXPECT_EQ(f.XEdit3->text(), "0");
            EXPECT_EQ(f.XEdit4->text(), "0");
            EXPECT_TRUE(f.OffSetRd1->isChecked());
            EXPECT_FALSE(f.BoUserPrintSetting);
            EXPECT_EQ(f.PrintXCount, 1);
            EXPECT_EQ(f.PrintXWidth, 10);
            EXPECT_EQ(f.PrintYCount, 1);
            EXPECT_EQ(f.PrintYWidth, 10);
            EXPECT_TRUE(f.ExprText.isEmpty());
            EXPECT_FALSE(f.ExprEnabled);
            // The paper size falls back to the physical size, which itself defaults to 1.
            EXPECT_DOUBLE_EQ(f.PrintPaperWidth, 1);
            EXPECT_DOUBLE_EQ(f.PrintPaperHeight, 1);
            EXPECT_EQ(f.SavedSettingsXml.isEmpty(), !c.row);
            auto* element = dynamic_cast<IKIVOElment*>(FindElementById(kEditId));
            ASSERT_NE(element, nullptr);
            // -1 stands for an element without a binding, as no DataBindType key was found.
            EXPECT_EQ(queryFace<IKIVODataBind>(element->GetDesign()->GetObject())->GetBindKind(), -1);
            // Saving makes a settings row with every key.
            ASSERT_TRUE(f.SaveTemplate());
        });
        const auto& r = boxes.Requests();
        // Searched by content instead of position, since the designer is in the same list of
        // requests.
        const bool warned = std::any_of(r.begin(), r.end(), [](const auto& q) {
            return q.Text == QStringLiteral("读取设计模版数据不完整!") && q.Caption == QStringLiteral("错误") &&
                   q.Flags == MB_ICONERROR;
        });
        EXPECT_EQ(warned, !c.row);
        const TStoredRows rows = ReadRows("T10");
        // One row in both cases: the empty row was replaced, the missing one created.
        ASSERT_EQ(rows.Settings.size(), 1u);
        QObject owner;
        // The defaults shown in the fields are written out as real values, so this key now exists.
        EXPECT_EQ(GetXmlSetting(rows.Settings[0], "PrintXWidth", &owner), "10");
        EXPECT_EQ(GetXmlSetting(rows.Settings[0], "REALTYPE", &owner), "0");
    }
}

TEST_F(TemplateDesignEntryTest, SavesWriteThePageAndOneSettingsRowAndTheTemplateReopens) {
    QString savedPage;
    Run([&](TFrmDesign& f) {
        FindElementById(kLabelId)->move(70, 90);
        f.XEdit1->setText("120");
        // Switches from the second button to the first, so the saved REALTYPE must turn from 1 to
        // 0.
        f.OffSetRd1->setChecked(true);
        ASSERT_TRUE(f.SaveTemplate());
        ASSERT_TRUE(f.SaveTemplate());  // the previous settings row goes first
        // Built from the live page after both saves; it must equal the text the designer remembers
        // and, further down, the one in the database.
        savedPage = BuildTemplateXml(*f.DesignPage());
        EXPECT_EQ(f.SavedTemplateXml, savedPage);
        f.reject();  // nothing changed since the save: no question
    });
    EXPECT_EQ(boxes.Requests().size(), 1u) << "no box beside the designer";
    const TStoredRows rows = ReadRows("T10");
    EXPECT_EQ(rows.PageXml, savedPage);
    // The sum is taken over the encoded text in RPDATA; one made from the decoded page would not
    // match.
    EXPECT_EQ(rows.Md5, MD5HexOfText(rows.RpData));
    EXPECT_EQ(rows.ItemType, 1);
    ASSERT_EQ(rows.Settings.size(), 1u);
    QObject owner;
    EXPECT_EQ(GetXmlSetting(rows.Settings[0], "REALWIDTH", &owner), "120");
    EXPECT_EQ(GetXmlSetting(rows.Settings[0], "REALTYPE", &owner), "0");
    // The script never touched the binding, yet the whole settings row was rewritten, so this
    // shows that the binding was carried over.
    EXPECT_EQ(GetXmlSetting(rows.Settings[0], kBindKey + "DataBindName", &owner), "DIR-9");
    EXPECT_EQ(reopened_, 1);

    // Opened again on what it saved, the designer closes without a question.
    boxes.Recorder().Requests.clear();
    Run(
        [&](TFrmDesign& f) {
            // Loading the saved rows into the page and the fields must not itself count as a
            // change.
            EXPECT_FALSE(f.HasUnsavedChanges());
            f.reject();
        },
        false);
    EXPECT_EQ(boxes.Requests().size(), 1u);

    // What the main window's timer does next: the run-time page shows the saved template.
    library_->OpenSelectedTemplate();
    // The fixture's callback only counted, so the page seen here comes from the
    // OpenSelectedTemplate call above.
    ASSERT_NE(opener_->CurrentPage, nullptr);
    EXPECT_EQ(opener_->CurrentTemplateXml, savedPage);
    EXPECT_EQ(opener_->Settings.RealWidth, 120);
    ASSERT_NE(FindElementById(kLabelId), nullptr);
    EXPECT_EQ(FindElementById(kLabelId)->pos(), QPoint(70, 90));
}

TEST_F(TemplateDesignEntryTest, APageOverTheLimitIsRefusedAndStaysUnsaved) {
    const TStoredRows before = ReadRows("T10");
    Run([&](TFrmDesign& f) {
        // A page text whose stored form is over 8388608 characters.
        f.DesignPage()->SetTitle(QString(6'400'000, QLatin1Char('a')));
        // The limit applies to the encoded text. Base64 turns 3 bytes into 4 characters, so
        // 6,400,000 letters become more than 8,533,333, over 8,388,608, although the plain title
        // is shorter than that.
        EXPECT_FALSE(f.SaveTemplate());
        // A refused save leaves the remembered page as it was, which is why the designer still
        // reports unsaved changes.
        EXPECT_EQ(f.SavedTemplateXml, Page());
        EXPECT_TRUE(f.HasUnsavedChanges());
        // Queued before reject, which asks about the unsaved changes; the answer no closes the
        // designer without another attempt to save.
        boxes.Recorder().QueueAnswer(IDNO);
        f.reject();
    });
    const auto& r = boxes.Requests();
    // The first request is the designer itself, so r[1] is the first box raised from inside it;
    // the size check guards that index.
    ASSERT_GE(r.size(), 2u);
    EXPECT_TRUE(r[1].Text.startsWith(QStringLiteral("数据太大，超过数据库的限制，无法保存")))
        << r[1].Text.toStdString();
    const int tooLarge = static_cast<int>(
        std::count_if(r.begin(), r.end(), [](const auto& q) { return q.Text.contains(QStringLiteral("数据太大")); }));
    EXPECT_EQ(tooLarge, 1) << "said once";
    // The general failure message must not follow the specific one.
    EXPECT_FALSE(std::any_of(r.begin(), r.end(), [](const auto& q) { return q.Text.contains("模板保存失败"); }));
    const TStoredRows after = ReadRows("T10");
    // The refusal covers the save as a whole: neither the page row nor the settings row has
    // changed.
    EXPECT_EQ(after.Md5, before.Md5);
    EXPECT_EQ(after.PageXml, Page());
    EXPECT_EQ(after.Settings, before.Settings);
    // The template is reopened even though nothing was saved.
    EXPECT_EQ(reopened_, 1);
}

}  // namespace
