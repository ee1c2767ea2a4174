// The dictionary window driven through its controls, and its pickers, on a real
// embedded database with every box answered by the recording backend.
#include "records/dictionaries/DictionaryStore.h"
#include "records/dictionaries/FrmDicts.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/text/Pinyin.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every test gets a database in a new folder with both dictionary tables emptied, so the exact row
// counts checked below depend only on rows the test itself makes.
class DictionariesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This is a global, so an error from an earlier test would otherwise still be there.
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("dicts") + "/KIVO_DATA3.FDB"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_DictDetail"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_DictDir"));
    }
    // The connection is shared by the whole program and has to be closed before the next SetUp()
    // opens another file.
    void TearDown() override { CloseFireBirdDb(); }

    static QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        return kivo_test::DbScalar(sql, params);
    }
    // Rows as the program makes them, ids from the generators.
    static void AddDir(const QString& innerId, const QString& title, const QVariant& dirType) {
        // A null `dirType` makes a shared category and AppId one of this program's own. A failing
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(
            RunSqlCommitted("insert into PP_DictDir (ID, Title, InnerID, DIRTYPE) "
                            "values (gen_id(GEN_PP_DICTDIR_ID, 1), ?, ?, ?)",
                            {title, innerId, dirType}));
    }
    // `dir` is the InnerID of the category, not its numeric ID. PYM is stored empty here, so the
    // pinyin checks rest on rows that the window saved itself.
    static void AddEntry(const QString& innerId, const QString& dir, const QString& title, const QString& data) {
        ASSERT_TRUE(
            RunSqlCommitted("insert into PP_DictDetail (ID, InnerID, Title, DictData, PYM, DirID) "
                            "values (gen_id(GEN_PP_DICTDETAIL_ID, 1), ?, ?, ?, '', ?)",
                            {innerId, title, data, dir}));
    }
    // Walks the data set the form is using, so the form's current row moves too; it ends on the
    // first row, which is what the checks after it rely on.
    static QStringList Titles(TOrvoDataSet* set) {
        QStringList titles;
        for (set->First(); !set->Eof(); set->Next()) titles << set->FieldByName("TITLE").AsString().trimmed();
        set->First();
        return titles;
    }
    // Input boxes and message boxes both appear, in the order they were opened.
    static QStringList Texts(const TScopedRecordingMessageBoxes& boxes) {
        QStringList texts;
        for (const auto& r : boxes.Requests()) texts << r.Text;
        return texts;
    }
};

// D1 is shared, D2 belongs to this program and D3 to another one, so only the first two may show.
// D1 and D2 have the same title on purpose: a shared and an own category of one name are both
// listed.
TEST_F(DictionariesTest, ListsSharedAndOwnCategoriesOnly) {
    AddDir("D1", "快递", QVariant());
    AddDir("D2", "快递", AppId);
    AddDir("D3", "别的程序", AppId + 1);
    AddEntry("E1", "D1", "顺丰", "顺丰速运");
    // Built after the rows are in, because the checks read what the form loaded while it was
    // constructed.
    TFrmDicts form;
    EXPECT_EQ(form.windowTitle(), "数据字典");
    EXPECT_EQ(Titles(form.Categories()), QStringList({"快递", "快递"}));
    EXPECT_EQ(form.CurrentDirInnerId(), "D1");
    EXPECT_EQ(Titles(form.Entries()), QStringList({"顺丰"}));
    EXPECT_EQ(form.XEdit1->text(), "顺丰");
    EXPECT_EQ(form.XEdit2->text(), "顺丰速运");
    // Only when KIVO_DICTS_SHOT names a file is the window shown and its picture saved there; no
    // check depends on it.
    if (const QByteArray shot = qgetenv("KIVO_DICTS_SHOT"); !shot.isEmpty()) {
        form.show();
        // Several rounds of events let the window lay out and paint itself before it is grabbed.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        form.grab().save(QString::fromLocal8Bit(shot));
    }
    // Moving to the other category shows its (empty) entries.
    ASSERT_TRUE(form.Categories()->Locate("INNERID", "D2"));
    EXPECT_TRUE(Titles(form.Entries()).isEmpty());
    EXPECT_EQ(form.XEdit1->text(), "");
}

TEST_F(DictionariesTest, CategoryNamesAreChecked) {
    AddDir("D1", "共享", QVariant());
    AddDir("D2", "已有", AppId);
    // The order counts, as each accepted name stays in the table for the cases after it. 25 and 26
    // characters lie on either side of the length limit, and the last name holds a quote and SQL
    // that must be stored as plain text.
    struct Case {
        QString typed;
        QString message;  // empty: added
    } cases[] = {
        {"   ", "请输入有效的分类名称"},
        {QString(26, QChar(u'字')), "新分类名称过长，最长25"},
        {"已有", "分类名称已存在"},
        {QString(25, QChar(u'字')), ""},
        {"共享", ""},  // a shared category of that name does not count
        {"'; delete from PP_DictDir", ""},
    };
    TFrmDicts form;
    for (const Case& c : cases) {
        TScopedRecordingMessageBoxes boxes;
        // Queued before the click, because the click opens the box and needs its answer straight
        // away.
        boxes.Recorder().QueueInput(true, c.typed);
        form.XBitBtn1Click();
        const QStringList texts = Texts(boxes);
        if (c.message.isEmpty()) {
            EXPECT_EQ(texts, QStringList({"请输入新分类名称"})) << texts.join("|").toStdString();
            // Looks for AppId as well as the title, so the shared row D1 does not count when "共享"
            // is added.
            EXPECT_EQ(Scalar("select count(*) from PP_DictDir where Title = ? and DIRTYPE = ?", {c.typed, AppId}), 1);
        } else {
            // The first text is the input prompt and the second the refusal; the ASSERT keeps
            // texts[1] from being read when no refusal came.
            ASSERT_EQ(texts.size(), 2) << texts.join("|").toStdString();
            EXPECT_EQ(texts[1], c.message);
        }
    }
    // Two rows from the start plus the three accepted names; the refused ones add nothing.
    EXPECT_EQ(Scalar("select count(*) from PP_DictDir"), 5);
    EXPECT_EQ(form.Categories()->RecordCount(), 5);
    // A cancelled input box adds nothing.
    TScopedRecordingMessageBoxes boxes;
    // The false stands for a cancelled box, so the text "new" has to be ignored.
    boxes.Recorder().QueueInput(false, "new");
    form.XBitBtn1Click();
    EXPECT_EQ(Scalar("select count(*) from PP_DictDir"), 5);
}

// One entry goes through its whole life here, each step building on the row the step before left:
// added, changed, a change cancelled, deletion refused, then confirmed.
TEST_F(DictionariesTest, EntriesAreAddedChangedAndDeleted) {
    AddDir("D1", "物品", AppId);
    TFrmDicts form;
    EXPECT_FALSE(form.XEdit1->isEnabled());
    EXPECT_FALSE(form.Btn5->isEnabled());

    form.Btn1Click();
    EXPECT_EQ(form.EditState(), TFrmDicts::esNew);
    EXPECT_TRUE(form.XEdit1->isEnabled());
    EXPECT_FALSE(form.Btn1->isEnabled());
    // Typing the title fills the data; changing the data afterwards keeps the title.
    QTest::keyClicks(form.XEdit1, "ab");
    EXPECT_EQ(form.XEdit2->text(), "ab");
    // Emptied so that the next check tells replacing from appending: the data must become "文件" and
    // not "ab文件".
    form.XEdit1->clear();
    // Typed Chinese arrives as key events carrying their text.
    for (const QChar c : QStringLiteral("文件"))
        QTest::sendKeyEvent(QTest::Click, form.XEdit1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(form.XEdit2->text(), "文件");
    form.XEdit2->setText("文件资料");
    EXPECT_EQ(form.XEdit1->text(), "文件");
    form.Btn5Click();
    EXPECT_EQ(form.EditState(), TFrmDicts::esBrowse);
    // The data typed by hand is what gets saved, not the copy that was filled in from the title.
    EXPECT_EQ(Scalar("select DictData from PP_DictDetail where Title = '文件'").toString(), "文件资料");
    EXPECT_EQ(Scalar("select PYM from PP_DictDetail where Title = '文件'").toString(), GetPinyinInitials("文件"));
    EXPECT_EQ(Scalar("select DirID from PP_DictDetail where Title = '文件'").toString().trimmed(), "D1");
    EXPECT_EQ(form.XEdit1->text(), "文件");

    // A change of title brings its pinyin initials along.
    form.Btn2Click();
    EXPECT_EQ(form.EditState(), TFrmDicts::esEdit);
    form.XEdit1->setText("衣服");
    form.XEdit2->setText("衣服类");
    form.Btn5Click();
    // Still one row, so saving in the edit state changes the row and does not insert a second one.
    EXPECT_EQ(Scalar("select count(*) from PP_DictDetail"), 1);
    EXPECT_EQ(Scalar("select PYM from PP_DictDetail where Title = '衣服'").toString(), GetPinyinInitials("衣服"));
    EXPECT_EQ(Titles(form.Entries()), QStringList({"衣服"}));

    // Cancel leaves the row as it was and shows it again.
    form.Btn2Click();
    form.XEdit1->setText("changed");
    form.Btn3Click();
    EXPECT_EQ(form.XEdit1->text(), "衣服");
    EXPECT_EQ(Scalar("select count(*) from PP_DictDetail where Title = 'changed'"), 0);

    {
        TScopedRecordingMessageBoxes boxes;
        // Answering no must leave the row in place; the yes that follows removes it. Both clicks
        // have to ask, hence the same question twice in the list.
        boxes.Recorder().QueueAnswer(IDNO);
        form.Btn4Click();
        EXPECT_EQ(Scalar("select count(*) from PP_DictDetail"), 1);
        boxes.Recorder().QueueAnswer(IDYES);
        form.Btn4Click();
        EXPECT_EQ(Texts(boxes), QStringList({"确定删除?", "确定删除?"}));
    }
    EXPECT_EQ(Scalar("select count(*) from PP_DictDetail"), 0);
    EXPECT_EQ(form.XEdit1->text(), "");
}

// The first form is built while there are no categories, so it has none selected and must refuse a
// new entry. A second form is built once D1 exists.
TEST_F(DictionariesTest, NewEntryNeedsACategoryAndFailuresAreShown) {
    TFrmDicts empty;
    {
        // The inner scope ends this recorder, so the one further down starts without this message
        // and can expect exactly one request.
        TScopedRecordingMessageBoxes boxes;
        empty.Btn1Click();
        EXPECT_EQ(Texts(boxes), QStringList({"请先选择字典分类"}));
        EXPECT_EQ(empty.EditState(), TFrmDicts::esBrowse);
    }
    AddDir("D1", "物品", AppId);
    TFrmDicts form;
    form.Btn1Click();
    form.XEdit1->setText("标题");
    // Exactly the longest data allowed, so the length check passes and the refusal can come only
    // from the database.
    form.XEdit2->setText(QString(kDictDataMax, 'x'));
    // The database refuses the row: the failure is shown and the typing kept.
    ASSERT_TRUE(RunSqlCommitted("create exception E_NO_DICT 'no dictionaries here'"));
    ASSERT_TRUE(
        RunSqlCommitted("create trigger T_NO_DICT for PP_DictDetail before insert as begin "
                        "exception E_NO_DICT; end"));
    TScopedRecordingMessageBoxes boxes;
    form.Btn5Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("保存字典数据失败")) << boxes.Requests()[0].Text.toStdString();
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("no dictionaries here"));
    // The window stays in the new-entry state with the title still in its box, so the user can try
    // again without typing it anew.
    EXPECT_EQ(form.EditState(), TFrmDicts::esNew);
    EXPECT_EQ(form.XEdit1->text(), "标题");
    EXPECT_EQ(Scalar("select count(*) from PP_DictDetail"), 0);
}

// Only the category row goes. Its entry stays in the table with DirID D1 but no longer shows in
// the window, which matches the warning in the question.
TEST_F(DictionariesTest, DeletingACategoryKeepsItsEntries) {
    AddDir("D1", "物品", QVariant());
    AddEntry("E1", "D1", "书", "书本");
    TFrmDicts form;
    TScopedRecordingMessageBoxes boxes;
    boxes.Recorder().QueueAnswer(IDNO);
    form.XBitBtn2Click();
    EXPECT_EQ(Scalar("select count(*) from PP_DictDir"), 1);
    boxes.Recorder().QueueAnswer(IDYES);
    form.XBitBtn2Click();
    EXPECT_EQ(Texts(boxes).last(), "确定删除?\r\n删除将导致子项无效!");
    EXPECT_EQ(Scalar("select count(*) from PP_DictDir"), 0);
    EXPECT_EQ(Scalar("select count(*) from PP_DictDetail where DirID = 'D1'"), 1);
    EXPECT_EQ(form.XEdit1->text(), "");
}

// Each queued function runs while the picker's dialog is open and plays the user; the functions
// are used up in order, one per dialog. The casts rely on PickDictEntry opening a TFrmDicts and
// FindDictEntry a TFrmDictFinds.
TEST_F(DictionariesTest, PickersAnswerOnlyAPickedEntry) {
    AddDir("D1", "物品", AppId);
    AddEntry("E1", "D1", "书", "书本");
    AddEntry("E2", "D1", "笔", "钢笔");
    TScopedRecordingMessageBoxes boxes;
    // Closed without a double click: nothing is picked.
    boxes.Recorder().QueueDialog([](QDialog& d) { static_cast<TFrmDicts&>(d).XBitBtn5Click(); });
    EXPECT_FALSE(PickDictEntry(nullptr).has_value());
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& form = static_cast<TFrmDicts&>(d);
        // In pick mode the same window hides its editing controls and shows a hint instead.
        EXPECT_TRUE(form.PickMode());
        EXPECT_TRUE(form.Btn5->isHidden());
        EXPECT_TRUE(form.XEdit1->isHidden());
        EXPECT_EQ(form.XLabel3->text(), "请选择一条数据,请在字典表设置中修改数据");
        // E2 is not the first entry, so the result proves that the current row is returned. A
        // failing ASSERT leaves only this function, not the test.
        ASSERT_TRUE(form.Entries()->Locate("INNERID", "E2"));
        form.DBGrid2DblClick();
    });
    const auto picked = PickDictEntry(nullptr);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->InnerId, "E2");
    EXPECT_EQ(picked->Title, "笔");
    EXPECT_EQ(picked->DictData, "钢笔");

    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& form = static_cast<TFrmDictFinds&>(d);
        EXPECT_EQ(form.windowTitle(), "选择数据");
        EXPECT_EQ(form.Entries()->RecordCount(), 2);
        ASSERT_TRUE(form.Entries()->Locate("INNERID", "E1"));
        form.DBGrid2DblClick();
    });
    // The spaces around D1 are deliberate: the two entries seen in the dialog show that the
    // category id is trimmed before it is looked up.
    const auto found = FindDictEntry(" D1 ", nullptr);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->DictData, "书本");
    // Closing this picker without a double click gives no value either, even though a row is
    // current.
    boxes.Recorder().QueueDialog([](QDialog& d) { static_cast<TFrmDictFinds&>(d).XBitBtn5Click(); });
    EXPECT_FALSE(FindDictEntry("D1", nullptr).has_value());
}

}  // namespace
