// The dictionary pickers of run-time elements on a real embedded database: the pick-list
// of a text entry bound to a category, the pick button of the cell edits (finder, editing
// the bound entry, copying the text), and the main window giving each element made by
// the run-time page its handlers. Every box and form is answered by the recording backend.
#include "app/dictpickers/DictPickers.h"
#include "app/dictpickers/DictPickRows.h"

#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"

#include "app/library/LibraryTestDb.h"

#include "records/dictionaries/FrmDicts.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/cells/PPersonCardCode.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/kinds/text/KivoEdit.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/lookup/OrvoSqlPopupForm.h"
#include "foundation/lookup/PopupLinkLabel.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Request = TRecordingMessageBoxBackend::Request;

IKIVODataBind* Binding(QObject* element) {
    IKIVOElment* face = queryFace<IKIVOElment>(element);
    return face ? queryFace<IKIVODataBind>(face->GetDesign()) : nullptr;
}

void Bind(QObject* element, int kind, const QString& source) {
    IKIVODataBind* bind = Binding(element);
    ASSERT_NE(bind, nullptr);
    bind->SetBindKind(kind);
    bind->SetBindSource(source);
}

QString EntryData(const QString& innerId) {
    return kivo_test::DbScalar("select DictData from PP_DictDetail where InnerID = ?", {innerId}).toString();
}

class DictPickersTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("dictpickers") + "/KIVO_DATA3.FDB"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_DictDetail"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_DictDir"));
        // Stored the way older rows may be: ids and texts with blanks around them.
        AddEntry("E1", "D1 ", "中通", " 中通快递 ");
        AddEntry("E2", "D1", "圆通", "圆通速递");
        AddEntry("E3", "D9", "别的", "别的分类");
        AddEntry("P1", "DP", "上海", "200120");
        AddEntry("P2", "DP", "北京", "100010");
        page_.resize(600, 400);
    }
    void TearDown() override { CloseFireBirdDb(); }

    static void AddEntry(const QString& innerId, const QString& dir, const QString& title, const QString& data) {
        ASSERT_TRUE(
            RunSqlCommitted("insert into PP_DictDetail (ID, InnerID, Title, DictData, PYM, DirID) "
                            "values (gen_id(GEN_PP_DICTDETAIL_ID, 1), ?, ?, ?, '', ?)",
                            {innerId, title, data, dir}));
    }

    int opened_ = 0;  // runs of the dictionary window's command
    TDictPickers pickers_{nullptr, [this] { ++opened_; }};
    QWidget page_;
};

// ---- the pick-list of a text entry ---------------------------------------------------------

TEST_F(DictPickersTest, AnEntryBoundToACategoryListsItsEntriesAndTakesThePickedData) {
    struct Case {
        const char* source;
        QStringList titles;
    } cases[] = {
        {" D1 ", {"中通", "圆通"}},  // the bound id is trimmed
        {"DEMPTY", {}},              // a category without entries: an empty list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TKIVOEdit edit(&page_);
        pickers_.InstallOn(&edit);
        Bind(&edit, TDictPickers::kBindCategory, c.source);
        edit.TogglePopup();
        EXPECT_TRUE(edit.PopupShown());
        EXPECT_EQ(edit.NameField(), "DictData");
        EXPECT_EQ(edit.CodeField(), "Title");
        EXPECT_EQ(edit.PopupWidth(), 350);
        TOrvoMemoryDataSet* rows = edit.DataSet();
        ASSERT_TRUE(rows->Active());
        QStringList titles;
        for (rows->First(); !rows->Eof(); rows->Next()) titles << rows->FieldByName("Title").AsString();
        EXPECT_EQ(titles, c.titles);

        // The columns as the list shows them.
        QStringList shown;
        for (int col = 0; col < edit.Grid()->ColumnCount(); ++col) {
            const TOrvoGridColumn& column = edit.Grid()->Column(col);
            shown << QStringLiteral("%1 %2").arg(column.Title).arg(column.Width);
        }
        EXPECT_EQ(shown, QStringList({"序号 50", "字典标题 130", "字典数据 180"}));
        if (c.titles.isEmpty()) continue;

        // Choosing an entry puts its trimmed data into the element.
        rows->SetRecNo(1);
        edit.GridDblClick();
        EXPECT_EQ(edit.text(), "中通快递");
        EXPECT_EQ(edit.GetCodeValue(), "中通");
        EXPECT_FALSE(edit.PopupShown());

        // Its "新建" link opens the dictionary window.
        edit.TogglePopup();
        ASSERT_TRUE(edit.NewLink()->isVisibleTo(edit.PopupForm()));
        edit.NewLinkClick();
        EXPECT_EQ(opened_, 1);

        if (const QByteArray shot = qgetenv("KIVO_DICTPICK_SHOT"); !shot.isEmpty()) {
            page_.show();
            edit.move(20, 20);
            edit.resize(200, 24);
            edit.TogglePopup();
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
            edit.PopupForm()->grab().save(QString::fromLocal8Bit(shot));
            edit.ClosePopup();
        }
    }
}

TEST_F(DictPickersTest, AnEntryBoundToOutsideDataDoesNotDropDown) {
    TKIVOEdit edit(&page_);
    pickers_.InstallOn(&edit);
    Bind(&edit, TDictPickers::kBindOutsideData, "D1");
    edit.TogglePopup();
    EXPECT_TRUE(edit.DisablePopup());
    EXPECT_FALSE(edit.PopupShown());
    EXPECT_FALSE(edit.DataSet()->Active());
}

TEST_F(DictPickersTest, ColumnLooksByFieldName) {
    struct Case {
        const char* field;
        bool known;
        const char* caption;
        int width;
    } cases[] = {
        {"ID", true, "序号", 50},
        {" title ", true, "字典标题", 130},
        {"DictData", true, "字典数据", 180},
        {"PYM", false, "keep", 77},
    };
    for (const Case& c : cases) {
        QString caption = "keep";
        int width = 77;
        EXPECT_EQ(DictPickColumnLook(c.field, caption, width), c.known) << c.field;
        EXPECT_EQ(caption, c.caption) << c.field;
        EXPECT_EQ(width, c.width) << c.field;
    }
}

// ---- the pick button of a cell edit ------------------------------------------------------

struct CellKind {
    const char* name;
    std::function<std::unique_ptr<TPCustomZipCodeEdit>(QWidget*)> make;
};

const CellKind kCellKinds[] = {
    {"TKIVOZipCodeEdit", [](QWidget* p) { return std::make_unique<TKIVOZipCodeEdit>(p); }},
    {"TPersonCardCodeEdit", [](QWidget* p) { return std::make_unique<TPersonCardCodeEdit>(p); }},
};

TEST_F(DictPickersTest, ACellBoundToACategoryTakesOnlyAPickedEntry) {
    using Script = std::function<void(TFrmDictFinds&)>;
    struct Case {
        const char* what;
        Script script;
        QString expected;  // the element's value afterwards
    } cases[] = {
        {"picked",
         [](TFrmDictFinds& f) {
             EXPECT_EQ(f.Entries()->RecordCount(), 2);
             ASSERT_TRUE(f.Entries()->Locate("INNERID", "P2"));
             f.DBGrid2DblClick();
         },
         "100010"},
        {"closed", [](TFrmDictFinds& f) { f.XBitBtn5Click(); }, "999999"},
        {"window button", [](TFrmDictFinds& f) { f.reject(); }, "999999"},
    };
    for (const CellKind& kind : kCellKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + c.what);
            auto edit = kind.make(&page_);
            pickers_.InstallOn(edit.get());
            Bind(edit.get(), TDictPickers::kBindCategory, " DP ");
            Binding(edit.get())->SetBindValue("999999");
            TScopedRecordingMessageBoxes boxes;
            boxes.Recorder().QueueDialog([&](QDialog& d) { c.script(static_cast<TFrmDictFinds&>(d)); });
            edit->PickButton()->click();
            ASSERT_EQ(boxes.Requests().size(), 1u);
            EXPECT_EQ(boxes.Requests()[0].Caption, "选择数据");
            EXPECT_EQ(Binding(edit.get())->GetBindValue(), c.expected);
            EXPECT_TRUE(edit->GetValueText().startsWith(c.expected.left(6)));
        }
    }
}

TEST_F(DictPickersTest, ACellBoundToAnEntryEditsTheEntryItself) {
    for (const CellKind& kind : kCellKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(RunSqlCommitted("update PP_DictDetail set DictData = ' 200120 ' where InnerID = 'P1'"));
        auto edit = kind.make(&page_);
        pickers_.InstallOn(edit.get());
        Bind(edit.get(), TDictPickers::kBindEntry, " P1 ");
        Binding(edit.get())->SetBindValue("200120");

        // Cancelled: nothing changes.
        {
            TScopedRecordingMessageBoxes boxes;
            boxes.Recorder().QueueInput(false, "000000");
            edit->PickButton()->click();
            ASSERT_EQ(boxes.Requests().size(), 1u);
            const Request& r = boxes.Requests()[0];
            EXPECT_EQ(r.RequestKind, Request::Kind::Input);
            EXPECT_EQ(r.Text, "<b><font color=\"#0000FF\">点确定修改</font>");
            EXPECT_EQ(r.Caption, "点确定修改");
            EXPECT_EQ(r.InitialText, "200120");  // the stored data, trimmed
        }
        EXPECT_EQ(EntryData("P1"), " 200120 ");
        EXPECT_EQ(Binding(edit.get())->GetBindValue(), "200120");

        // Confirmed: the entry (seen by every template bound to it) and the element take
        // the trimmed text; a quote stays a quote.
        {
            TScopedRecordingMessageBoxes boxes;
            boxes.Recorder().QueueInput(true, "  20'0121 ");
            edit->PickButton()->click();
            EXPECT_EQ(boxes.Requests().size(), 1u);
        }
        EXPECT_EQ(EntryData("P1"), "20'0121");
        EXPECT_EQ(EntryData("P2"), "100010");
        EXPECT_EQ(Binding(edit.get())->GetBindValue(), "20'0121");
        QString data;
        EXPECT_TRUE(ReadDictEntryData("P1", data));
        EXPECT_EQ(data, "20'0121");
    }
}

TEST_F(DictPickersTest, AFailedChangeOfTheEntryIsReportedAndChangesNothing) {
    ASSERT_TRUE(RunSqlCommitted("create exception E_DICT_LOCKED 'dictionary locked'"));
    ASSERT_TRUE(RunSqlCommitted(
        "create trigger T_DICT_LOCKED for PP_DictDetail before update as begin exception E_DICT_LOCKED; end"));
    TKIVOZipCodeEdit edit(&page_);
    pickers_.InstallOn(&edit);
    Bind(&edit, TDictPickers::kBindEntry, "P1");
    Binding(&edit)->SetBindValue("200120");
    TScopedRecordingMessageBoxes boxes;
    boxes.Recorder().QueueInput(true, "300000");
    edit.PickButton()->click();
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("修改字典数据失败")) << boxes.Requests()[1].Text.toStdString();
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("dictionary locked"));
    EXPECT_EQ(boxes.Requests()[1].Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(EntryData("P1"), "200120");
    EXPECT_EQ(Binding(&edit)->GetBindValue(), "200120");
}

TEST_F(DictPickersTest, ACellBoundToNoEntryCopiesItsTextToTheClipboard) {
    for (const CellKind& kind : kCellKinds) {
        SCOPED_TRACE(kind.name);
        auto edit = kind.make(&page_);
        pickers_.InstallOn(edit.get());
        Bind(edit.get(), TDictPickers::kBindEntry, "  ");
        edit->SetZipCodeStr("123456");
        QGuiApplication::clipboard()->setText("before");
        TScopedRecordingMessageBoxes boxes;
        edit->PickButton()->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), edit->GetValueText());
        EXPECT_TRUE(edit->GetValueText().startsWith("123456"));
        ASSERT_EQ(boxes.Requests().size(), 1u);
        const Request& r = boxes.Requests()[0];
        EXPECT_EQ(r.Text, "数据已经拷贝到剪贴板");
        EXPECT_EQ(r.Caption, "提示");
        EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONWARNING);
    }
}

TEST_F(DictPickersTest, ElementsWithoutADictionaryBindingAreLeftAlone) {
    // Another bind kind: the button does nothing.
    TKIVOZipCodeEdit edit(&page_);
    pickers_.InstallOn(&edit);
    Bind(&edit, 3, "DP");
    edit.SetZipCodeStr("123456");
    TScopedRecordingMessageBoxes boxes;
    edit.PickButton()->click();
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_TRUE(edit.GetValueText().startsWith("123456"));
}

// ---- the main window's run-time page -------------------------------------------------------

TEST(MainWindowDictPickers, EveryElementOfTheRunTimePageGetsItsPicker) {
    using namespace library_test;
    CloseFireBirdDb();
    TScopedRecordingMessageBoxes boxes;
    auto window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData", "PP_DictDetail"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
    ASSERT_TRUE(
        RunSqlCommitted("insert into PP_DictDetail (ID, InnerID, Title, DictData, DirID) "
                        "values (gen_id(GEN_PP_DICTDETAIL_ID, 1), 'E1', '中通', '200120', 'D1')"));
    const QString editId = "FEDCBA9876543210FEDCBA9876543210";
    const QString zipId = "0123456789ABCDEF0123456789ABCDEF";
    const QString page =
        PageXml(EditNode(editId, "") + QStringLiteral("<TKIVOZipCodeEdit TYPE=\"CLASS\"><ControlId "
                                                      "VALUE=\"%1\" TYPE=\"CHAR\"/></TKIVOZipCodeEdit>")
                                           .arg(zipId));
    AddCategory(1, "R1", "RPNULL", "全部模板");
    AddTemplate(10, "T10", "R1", "中通快递", page, SettingsXml({{"REALWIDTH", "100"}, {"REALHEIGHT", "150"}}));
    GetConfigIni().EraseSection("histroy");
    window->LoadTemplateTree();
    ASSERT_NE(window->Opener->CurrentPage, nullptr);

    auto* edit = dynamic_cast<TKIVOEdit*>(FindElementById(editId));
    auto* zip = dynamic_cast<TKIVOZipCodeEdit*>(FindElementById(zipId));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(zip, nullptr);

    Bind(edit, TDictPickers::kBindCategory, "D1");
    edit->TogglePopup();
    ASSERT_TRUE(edit->DataSet()->Active());
    EXPECT_EQ(edit->DataSet()->RecordCount(), 1);
    edit->GridDblClick();
    EXPECT_EQ(edit->text(), "200120");
    // "新建" runs the dictionary command, with its administrator check.
    const bool wasAdmin = IsAdminUser;
    IsAdminUser = true;
    boxes.Recorder().QueueDialog([](QDialog& d) { d.reject(); });
    edit->TogglePopup();
    edit->NewLinkClick();
    IsAdminUser = wasAdmin;
    ASSERT_FALSE(boxes.Requests().empty());
    EXPECT_EQ(boxes.Requests().back().Caption, "数据字典");

    Bind(zip, TDictPickers::kBindCategory, "D1");
    boxes.Recorder().QueueDialog([](QDialog& d) { static_cast<TFrmDictFinds&>(d).DBGrid2DblClick(); });
    zip->PickButton()->click();
    EXPECT_EQ(boxes.Requests().back().Caption, "选择数据");
    EXPECT_EQ(Binding(zip)->GetBindValue(), "200120");

    window.reset();
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

}  // namespace
