// The export and import forms driven through their controls on a real embedded
// database, every box and chooser answered by the recording backend.
#include "records/packages/FrmExports.h"
#include "records/packages/FrmImports.h"
#include "records/packages/PackageReader.h"

#include "elements/values/ControlId.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dialogs/DialogUi.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/text/Pinyin.h"

#include "records/packages/PackageTestDb.h"

#include <QFile>
#include <QRegularExpression>

#include <cstring>
#include <functional>

namespace {

using namespace package_layout;
using Kind = TRecordingMessageBoxBackend::Request::Kind;

// Stored texts as the library holds them: Base64 with "_" for "/".
const QString kPage = QString("PD94bWwgdmVyc2lvbj0iMS4wIj8_PFJvb3Q_").repeated(40);
// 16 characters, against 1440 in kPage (36 repeated 40 times). The different lengths show in the
// file size: a package of both has 761 + 2 * (1440 + 16) = 3673 bytes.
const QString kSettings = QStringLiteral("PFNldHRpbmdzIC8_");

// Adds to the database fixture the steps most import tests share: answer the chooser, press the
// import button, collect what was shown, read the stored row. Answers must be queued on the
// recorder before the click that needs them, because the click runs the whole exchange before it
// returns.
class TemplatePackageForms : public kivo_test::PackageDbTest {
protected:
    // Chooses the file in the import form through its button.
    static void Choose(TScopedRecordingMessageBoxes& boxes, TFrmImports& form, const QString& path) {
        // One chosen file with Ok set stands for the user's choice. A click without a queued
        // result counts as a cancelled chooser, which two tests below rely on.
        TFileDialogResult r;
        r.Ok = true;
        r.Files = {path};
        boxes.Recorder().QueueFile(r);
        form.PNGButton2->click();
    }
    // The boxes and forms shown (choosers left out).
    static QStringList Texts(const TScopedRecordingMessageBoxes& boxes) {
        // Forms get the prefix "form:" and their caption, so a test can tell them from message
        // boxes in the same list, and the order in which they were shown is kept.
        QStringList texts;
        for (const auto& r : boxes.Requests()) {
            if (r.RequestKind == Kind::Message) texts << r.Text;
            if (r.RequestKind == Kind::Dialog) texts << "form:" + r.Caption;
        }
        return texts;
    }
    // Chooses and imports a file in a fresh form; answers the form's boxes.
    QStringList ImportFile(const QString& path, int* reloads = nullptr, bool* accepted = nullptr) {
        // Declared before the form, so it is destroyed after it and the recorder is in place for
        // the form's whole life.
        TScopedRecordingMessageBoxes boxes;
        TFrmImports form;
        // The counter belongs to the caller and is added to, not reset, so it runs on over several
        // calls with the same variable.
        form.TemplateTreeReload = [reloads] {
            if (reloads) ++*reloads;
        };
        form.LoadCategories();
        Choose(boxes, form, path);
        form.XButton1->click();
        // The form is never run with exec, so its result starts as Rejected and becomes Accepted
        // when the import closes the form itself.
        if (accepted) *accepted = form.result() == QDialog::Accepted;
        return Texts(boxes);
    }
    // The one template row that the import added (not the given one).
    static QVariantList ImportedRow(const QString& exceptId = "-") {
        // The default exceptId "-" equals no generated id, so then every row of PP_Items counts.
        // More than one row fails the check below, so tests that import twice must delete the
        // first row or pass its id. The returned list keeps the column order of the select: 0 id,
        // 1 category id, 2 title, 3 PYM, 4 MD5, 5 ITEMTYPE, 6 APPID, 7 and 8 the dates, 9 the page
        // text.
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(),
                                "select Trim(INNERID), Trim(PARAID), TITLE, PYM, MD5, ITEMTYPE, APPID, CREATEDATE, "
                                "MODIFTYDATE, RPDATA from PP_Items where Trim(INNERID) <> ?",
                                {exceptId}));
        EXPECT_EQ(q->RecordCount(), 1);
        QVariantList row;
        for (int i = 0; i < q->FieldCount(); ++i)
            row << (i == 9 ? QVariant(q->Field(i).AsString()) : q->Field(i).Value());
        FreeFireBirdQuery(q);
        return row;
    }
    static QString SettingsOf(const QString& innerId) {
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), "select CUSTOMDATA from PP_CustomData where Trim(INNERID) = ?", {innerId}));
        EXPECT_EQ(q->RecordCount(), 1);
        // The check above does not stop the function, so the empty case is caught here before a
        // field is read.
        const QString text = q->IsEmpty() ? QString() : q->Field(0).AsString();
        FreeFireBirdQuery(q);
        return text;
    }
};

// Takes one template from the library into a file and back, with the exported row still present,
// so the import has to add a second row under an id of its own.
TEST_F(TemplatePackageForms, ExportThenImportStoresIdenticalRows) {
    const QString cat = NewControlId(), tpl = NewControlId();
    AddCategory(cat, rootId_, "快递单");
    // The blanks around the title are there to be trimmed: the export form, the package and the
    // imported row all show it without them.
    AddTemplate(tpl, cat, " 顺丰 ", kPage, &kSettings);
    const QString path = File("sf.KIVO");
    {
        // This recorder ends with the block, so the one for the import further down starts with no
        // requests and its indexes begin at 0.
        TScopedRecordingMessageBoxes boxes;
        // Runs while ShowTemplateExport has the form open, so the whole use of the form has to
        // happen in here. The cast to a reference throws if another dialog comes up.
        boxes.Recorder().QueueDialog([&](QDialog& d) {
            auto& form = dynamic_cast<TFrmExports&>(d);
            EXPECT_EQ(form.windowTitle(), "导出模板");
            EXPECT_EQ(form.XEdit2->text(), "顺丰");
            EXPECT_EQ(form.XEdit3->text(), "快递单");
            // Has to be replaced before the click, which builds the package; the import form below
            // must show exactly this time.
            form.Now = [] { return QDateTime(QDate(2015, 9, 3), QTime(14, 30, 5)); };
            form.XEdit1->setText(path);
            form.XEdit4->setText("张三");
            form.XEdit5->setText("电话 123");
            form.XButton1->click();
        });
        ShowTemplateExport(nullptr, tpl);
        // The form is recorded first and the message about the created file second, although the
        // message comes up while the form is still being driven.
        ASSERT_EQ(boxes.Requests().size(), 2u);
        EXPECT_EQ(boxes.Requests()[0].Answer, QDialog::Accepted);
        EXPECT_EQ(boxes.Requests()[1].Text, "文件被创建在:\r\n" + path);
        EXPECT_EQ(boxes.Requests()[1].Caption, "提示");
        EXPECT_EQ(boxes.Requests()[1].Flags & MB_ICONMASK, MB_ICONINFORMATION);
    }
    const QByteArray bytes = kivo_test::ReadFileBytes(path);
    // The header takes 761 bytes and each character of the two texts two bytes.
    ASSERT_EQ(bytes.size(), 761 + 2 * (kPage.size() + kSettings.size()));
    const TTemplateFileHeader h = ReadPackageHeader(bytes);
    EXPECT_EQ(h.AppId, 82);
    EXPECT_EQ(h.HasDigest, 1);
    EXPECT_EQ(h.AuthorText(), "张三");
    EXPECT_EQ(h.MajorVersion, 5);

    TScopedRecordingMessageBoxes boxes;
    TFrmImports form;
    int reloads = 0;
    form.TemplateTreeReload = [&] { ++reloads; };
    form.LoadCategories();
    Choose(boxes, form, path);
    EXPECT_EQ(form.XEdit1->text(), path);
    EXPECT_EQ(form.XComboBox1->currentText(), "快递单");
    // Index 0 is the first category under the root, as the root itself is not in the list.
    EXPECT_EQ(form.SelectedCategoryIndex(), 0);
    EXPECT_EQ(form.XEdit2->text(), "顺丰");
    EXPECT_EQ(form.XEdit3->text(), "2015-09-03 14:30:05");
    EXPECT_EQ(form.XEdit4->text(), "张三");
    EXPECT_EQ(form.XEdit5->text(), "电话 123");
    form.XButton1->click();
    // A successful import shows no message; the reload call and the accepted result are its
    // outward signs.
    EXPECT_TRUE(Texts(boxes).isEmpty()) << Texts(boxes).join('|').toStdString();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(form.result(), QDialog::Accepted);

    const QVariantList row = ImportedRow(tpl);
    const QString newId = row[0].toString();
    // 32 capital hex digits without braces or hyphens, and by the filter in ImportedRow not the id
    // of the exported template.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(newId).hasMatch()) << newId.toStdString();
    EXPECT_EQ(row[1].toString(), cat);
    EXPECT_EQ(row[2].toString(), "顺丰");
    EXPECT_EQ(row[3].toString(), GetPinyinInitials("顺丰"));
    // AddTemplate stored 'm' for the source row, so a true digest here shows that the import
    // computes it from the page text.
    EXPECT_EQ(row[4].toString(), MD5HexOfText(kPage));
    EXPECT_EQ(row[5].toInt(), 0);  // an existing category
    EXPECT_EQ(row[6].toInt(), 82);
    // CREATEDATE keeps the day of the package time and loses the hour: 14:30:05 is stored as
    // 00:00.
    EXPECT_EQ(row[7].toDateTime(), QDateTime(QDate(2015, 9, 3), QTime(0, 0)));
    EXPECT_TRUE(row[8].toDateTime().isValid());
    EXPECT_EQ(row[9].toString(), kPage);
    EXPECT_EQ(SettingsOf(newId), kSettings);
    // The root and "快递单", so the matching title was reused and no second category made.
    EXPECT_EQ(Count("PP_List"), 2);
}

// Covers both ways of placing a template: a title found in the list reuses that category and
// stores ITEMTYPE 0, a title not found adds a category and stores ITEMTYPE 1.
TEST_F(TemplatePackageForms, CategoryOfThePackageOrANewOneUnderTheRoot) {
    AddCategory(NewControlId(), rootId_, "快递单");
    const QString other = NewControlId();
    AddCategory(other, rootId_, "Labels");
    // Another application's categories are not offered.
    ASSERT_TRUE(
        RunSqlCommitted("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) values "
                        "(Gen_Id(GEN_PP_LIST_ID, 1), 'X', ?, '别家', 7)",
                        {rootId_}));
    {
        TFrmImports form;
        form.LoadCategories();
        // The row with APPID 7 also lies under the root, so it is its application number that
        // keeps it out.
        EXPECT_EQ(form.Categories().Titles, QStringList({"快递单", "Labels"}));
        EXPECT_EQ(form.Categories().RootId.trimmed(), rootId_);
        EXPECT_EQ(form.XComboBox1->currentIndex(), 0);
    }
    // The category title matches without regard to case.
    int reloads = 0;
    EXPECT_TRUE(ImportFile(WritePackage("a.KIVO", Package(kPage, kSettings, "甲", "labels")), &reloads).isEmpty());
    EXPECT_EQ(ImportedRow()[1].toString(), other);
    EXPECT_EQ(ImportedRow()[5].toInt(), 0);
    // ImportedRow expects a single row, so the first import has to go before the second one is
    // read.
    ASSERT_TRUE(RunSqlCommitted("delete from PP_Items"));

    // A title not here makes a new category below the root; its text enters as the
    // program stores user text.
    bool accepted = false;
    // Both texts are chosen to change on the way in: the blanks are trimmed, and the half-width
    // semicolon and comma become "；" and "，".
    EXPECT_TRUE(ImportFile(WritePackage("b.KIVO", Package(kPage, kSettings, "乙;", " 新,分类 ")), &reloads, &accepted)
                    .isEmpty());
    EXPECT_TRUE(accepted);
    // The second import adds to the same counter, hence 2 and not 1.
    EXPECT_EQ(reloads, 2);
    const QVariantList row = ImportedRow();
    EXPECT_EQ(row[2].toString(), "乙；");
    EXPECT_EQ(row[5].toInt(), 1);  // a new category
    EXPECT_EQ(Scalar("select Trim(PARAID) from PP_List where Trim(INNERID) = ?", {row[1]}).toString(), rootId_);
    EXPECT_EQ(Scalar("select TITLE from PP_List where Trim(INNERID) = ?", {row[1]}).toString(), "新，分类");
    EXPECT_EQ(Scalar("select APPID from PP_List where Trim(INNERID) = ?", {row[1]}).toInt(), 82);
}

TEST_F(TemplatePackageForms, TypedCategoryNameUsesTheEntryOfThatName) {
    AddCategory(NewControlId(), rootId_, "快递单");
    const QString labels = NewControlId();
    AddCategory(labels, rootId_, "Labels");
    TScopedRecordingMessageBoxes boxes;
    TFrmImports form;
    form.LoadCategories();
    Choose(boxes, form, WritePackage("a.KIVO", Package(kPage, kSettings, "甲", "不在这里")));
    // A package title that matches nothing selects no entry but stays as text in the box, ready to
    // become a new category.
    EXPECT_EQ(form.SelectedCategoryIndex(), -1);
    EXPECT_EQ(form.XComboBox1->currentText(), "不在这里");
    // Sets the text without picking an entry, so the index 1 that follows has to come from looking
    // the name up in the list.
    form.XComboBox1->setEditText("Labels");
    EXPECT_EQ(form.SelectedCategoryIndex(), 1);
    form.XButton1->click();
    EXPECT_EQ(ImportedRow()[1].toString(), labels);
    // The root and the two added categories; neither the package's title nor the typed one made
    // another.
    EXPECT_EQ(Count("PP_List"), 3);
}

TEST_F(TemplatePackageForms, MissingRootCategoryIsCreated) {
    // Also removes the root that SetUp found, so rootId_ no longer names a row and the test reads
    // the new root from the table.
    ASSERT_TRUE(RunSqlCommitted("delete from PP_List"));
    EXPECT_TRUE(ImportFile(WritePackage("a.KIVO", Package(kPage, kSettings, "甲", "新分类"))).isEmpty());
    auto q = NewFireBirdQuery();
    // Order by ID puts the root first, as its row is numbered before that of the category below
    // it.
    ASSERT_TRUE(OpenSqlText(q.get(), "select Trim(INNERID), Trim(PARAID), TITLE, APPID from PP_List order by ID"));
    ASSERT_EQ(q->RecordCount(), 2);
    const QString root = q->Field(0).AsString();
    EXPECT_EQ(q->Field(1).AsString(), "RPNULL");
    EXPECT_EQ(q->Field(2).AsString(), "全部模板");
    EXPECT_EQ(q->Field(3).AsInteger(), 82);
    q->Next();
    // The parent is compared with the id just read, which ties the new category to the new root.
    EXPECT_EQ(q->Field(1).AsString(), root);
    EXPECT_EQ(q->Field(2).AsString(), "新分类");
    // The query now stands on its second row, so Field(0) is the id of the new category. It has to
    // be read before the query is freed.
    EXPECT_EQ(ImportedRow()[1].toString(), q->Field(0).AsString());
    FreeFireBirdQuery(q);
}

TEST_F(TemplatePackageForms, DatabaseFailureInTheMiddleRollsBackEverything) {
    // The exception must exist before the trigger that raises it can be created. The trigger then
    // refuses each insert into PP_CustomData, while the other two tables still take rows.
    ASSERT_TRUE(RunSqlCommitted("create exception E_PKG_TEST 'settings row refused'"));
    ASSERT_TRUE(RunSqlCommitted(
        "create trigger T_PKG_TEST for PP_CustomData before insert as begin exception E_PKG_TEST; end"));
    // Taken after the trigger is in place and before the form touches the library, so any row that
    // survives the failure shows up as a difference.
    const QString before = LibraryState();

    TScopedRecordingMessageBoxes boxes;
    TFrmImports form;
    int reloads = 0;
    form.TemplateTreeReload = [&] { ++reloads; };
    form.LoadCategories();
    // A new category: three rows go in before the settings row fails.
    Choose(boxes, form, WritePackage("a.KIVO", Package(kPage, kSettings, "甲", "新分类")));
    form.XButton1->click();
    // The last request, because the file chooser was recorded before it. Texts leaves choosers out
    // and therefore counts one.
    const auto& shown = boxes.Requests().back();
    EXPECT_EQ(Texts(boxes).size(), 1);
    EXPECT_EQ(shown.Caption, "错误");
    EXPECT_TRUE(shown.Text.contains("导入模板失败")) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains("settings row refused"));
    // Neither the new category nor the template row may remain, though both were inserted before
    // the failure.
    EXPECT_EQ(LibraryState(), before);
    EXPECT_EQ(reloads, 0);
    EXPECT_NE(form.result(), QDialog::Accepted);

    // The form stays open, and the same package goes in once the database takes it.
    ASSERT_TRUE(RunSqlCommitted("drop trigger T_PKG_TEST"));
    // No file is chosen again, so this works only if the form still holds the package after the
    // failure.
    form.XButton1->click();
    EXPECT_EQ(Texts(boxes).size(), 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Count("PP_Items"), 1);
    // The root and one new category; a leftover from the first attempt would make it 3.
    EXPECT_EQ(Count("PP_List"), 2);
}

// Writes the value at offset at with the lowest byte first, whatever the byte order of the
// machine: 762 (0x2FA) becomes FA 02 00 00, and -8 becomes F8 FF FF FF. The cast to unsigned keeps
// the sign out of the shift.
void SetInt(QByteArray& p, int at, qint32 value) {
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xFF);
}

// Changes one thing at a time in an otherwise good package and pins down which fields decide about
// the import. Three outcomes occur: imported, refused when the file is chosen, or refused at the
// import button because the digest does not fit the texts.
TEST_F(TemplatePackageForms, EveryHeaderFieldCorruptedInTurn) {
    AddCategory(NewControlId(), rootId_, "快递单");
    const QString incomplete = "读取模板不完整!";
    const QString link = "form:文件错误";
    struct Case {
        // Names the case in failure messages, since all cases share the same checks.
        const char* Field;
        std::function<void(QByteArray&)> Change;
        QString Refusal;  // the first box; empty: the package is imported
    };
    // Sizes are in bytes and the file must be exactly 761 + XmlSize + SettingsSize long, so two
    // bytes too few or too many are refused. The limit case sets XmlSize to 8388609 - 761 - 32 =
    // 8387816, one byte over 8388608 in total. Its file is far shorter than that, so its message
    // shows the limit is tested before the real length; 1 << 20 stays below the limit and gives
    // the other message. Text fields start with a length byte, hence the + 1 for a first
    // character.
    const Case cases[] = {
        {"FormatNo (not checked)", [](QByteArray& p) { SetInt(p, kFormatNo, 2); }, {}},
        {"Reserved (not checked)", [](QByteArray& p) { SetInt(p, kReserved, 9); }, {}},
        {"DataOffset", [](QByteArray& p) { SetInt(p, kDataOffset, 762); }, incomplete},
        {"XmlSize negative", [](QByteArray& p) { SetInt(p, kXmlSize, -8); }, incomplete},
        {"XmlSize odd", [](QByteArray& p) { SetInt(p, kXmlSize, 7); }, incomplete},
        {"XmlSize too long for the file", [](QByteArray& p) { SetInt(p, kXmlSize, 1 << 20); }, incomplete},
        {"XmlSize of 8 MiB + 1 in all",
         [](QByteArray& p) { SetInt(p, kXmlSize, 8388609 - 761 - static_cast<qint32>(kSettings.size()) * 2); },
         "文件过大,无法打开\r\n能够读取最大的模板: 8M =8388608字节"},
        {"SettingsSize negative", [](QByteArray& p) { SetInt(p, kSettingsSize, -2); }, incomplete},
        {"SettingsSize odd", [](QByteArray& p) { SetInt(p, kSettingsSize, 5); }, incomplete},
        {"AppId", [](QByteArray& p) { SetInt(p, kAppId, 81); }, "不是" + AppTitle + "使用的模板"},
        {"Title", [](QByteArray& p) { p[kTitle + 1] = 'T'; }, {}},
        {"Category length 255", [](QByteArray& p) { p[kCategory] = char(255); }, {}},
        {"Author", [](QByteArray& p) { p[kAuthor] = 0; }, {}},
        {"Contact", [](QByteArray& p) { p[kContact + 1] = 'c'; }, {}},
        {"CreateTime not a number", [](QByteArray& p) { std::memset(p.data() + kCreateTime, 0xFF, 8); }, {}},
        {"gap behind CreateTime", [](QByteArray& p) { p[452] = 1; }, {}},
        {"HasDigest 0 over changed texts", [](QByteArray& p) { p[kHasDigest] = 0, p[761] = 'X'; }, {}},
        {"Digest", [](QByteArray& p) { p[kDigest + 5] = p[kDigest + 5] == 'a' ? 'b' : 'a'; }, link},
        {"Digest in upper case",
         [](QByteArray& p) {
             // Byte 0 of the field is the length, so the digits are at 1 to 32. Digits 0 to 9 stay
             // as they are, and the import accepts capital letters.
             for (int i = 1; i <= 32; ++i) p[kDigest + i] = QChar(p[kDigest + i]).toUpper().toLatin1();
         },
         {}},
        {"texts behind a good header", [](QByteArray& p) { p[p.size() - 2] = '!'; }, link},
        {"Signature", [](QByteArray& p) { p[kSignature + 3] = '0'; }, incomplete},
        {"Signature length", [](QByteArray& p) { p[kSignature] = 3; }, incomplete},
        {"MajorVersion", [](QByteArray& p) { p[kMajorVersion] = 9; }, {}},
        {"MinorVersion", [](QByteArray& p) { p[kMinorVersion] = 9; }, {}},
        {"padding", [](QByteArray& p) { p[760] = 1; }, {}},
        {"file cut in the header", [](QByteArray& p) { p.truncate(500); }, incomplete},
        {"file cut in the texts", [](QByteArray& p) { p.chop(2); }, incomplete},
        {"bytes behind the texts", [](QByteArray& p) { p.append(QByteArray(2, 'A')); }, incomplete},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Built anew for each case, so no change carries over to the next.
        QByteArray bytes = Package(kPage, kSettings, "甲", "快递单");
        c.Change(bytes);
        // Read in every round, because accepted packages stay in the library and the counts grow
        // from case to case.
        const QString before = LibraryState();
        const int items = Count("PP_Items");
        int reloads = 0;
        bool accepted = false;
        // Each case gets its own file name, c0.KIVO, c1.KIVO and so on, and a fresh form, so no
        // package from an earlier round is left in it.
        const QStringList boxes = ImportFile(WritePackage(QString("c%1.KIVO").arg(n++), bytes), &reloads, &accepted);
        if (c.Refusal.isEmpty()) {
            EXPECT_TRUE(boxes.isEmpty()) << c.Field << ": " << boxes.join('|').toStdString();
            EXPECT_EQ(Count("PP_Items"), items + 1) << c.Field;
            EXPECT_TRUE(accepted) << c.Field;
        } else {
            // Refused at the choice; "确定" then finds no package.
            const QStringList expected =
                c.Refusal == link ? QStringList{link} : QStringList{c.Refusal, "请选择模版文件"};
            // A digest mismatch gives a single entry, the form with the download link: the choice
            // itself passes and the import button is what refuses.
            EXPECT_EQ(boxes, expected) << c.Field;
            EXPECT_EQ(LibraryState(), before) << c.Field;
            EXPECT_EQ(reloads, 0) << c.Field;
            EXPECT_FALSE(accepted) << c.Field;
        }
    }
}

TEST_F(TemplatePackageForms, DigestMismatchOffersTheDownloadPage) {
    QByteArray bytes = Package(kPage, kSettings, "甲", "");
    // The first byte behind the header, so the header stays valid and just the digest no longer
    // fits.
    bytes[761] = 'X';
    TScopedRecordingMessageBoxes boxes;
    TFrmImports form;
    form.LoadCategories();
    Choose(boxes, form, WritePackage("a.KIVO", bytes));
    QString address, message;
    // Queued after the choice and before the click, because the digest is tested when the import
    // starts. The texts are copied out, as the dialog is at hand only while this runs.
    boxes.Recorder().QueueDialog([&](QDialog& d) {
        auto& link = dynamic_cast<TDialogUiFrm&>(d);
        address = link.Address();
        message = link.XLabel11->text() + "|" + link.WebLink_1->text();
    });
    form.XButton1->click();
    EXPECT_EQ(address, "https://www.example.com/kivo/download.html?app=82&mainver=5&subver=0");
    EXPECT_TRUE(message.contains("模板文件不完整，无法导入")) << message.toStdString();
    EXPECT_EQ(Count("PP_Items"), 0);
}

TEST_F(TemplatePackageForms, ChoosingAFile) {
    const QString good = WritePackage("good.KIVO", Package(kPage, kSettings, "甲", "分类一"));
    // The two texts are swapped against the first package, so the stored page text tells which of
    // the two packages was imported.
    const QString second = WritePackage("second.KIVO", Package(kSettings, kPage, "乙", "分类二"));
    TScopedRecordingMessageBoxes boxes;
    TFrmImports form;
    form.LoadCategories();

    // Pressed with no file chosen: the form answers with a message and stays usable for the rest
    // of the test.
    form.XButton1->click();
    EXPECT_EQ(Texts(boxes), QStringList{"请选择模版文件"});

    Choose(boxes, form, good);
    // The message from the first click is request 0, so the chooser is request 1.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].RequestKind, Kind::OpenFile);
    EXPECT_EQ(boxes.Requests()[1].FileOptions.Filter, "KIVO|*.KIVO");
    // A cancelled chooser changes nothing.
    form.PNGButton2->click();
    EXPECT_EQ(form.XEdit1->text(), good);
    EXPECT_EQ(form.XEdit2->text(), "甲");
    EXPECT_EQ(form.XComboBox1->currentText(), "分类一");
    EXPECT_FALSE(form.Package().isEmpty());

    // The last package read is the one imported.
    Choose(boxes, form, second);
    EXPECT_EQ(form.XEdit2->text(), "乙");
    // The title typed in the form wins over the one in the package, while page text and category
    // still come from the package.
    form.XEdit2->setText("改名");
    form.XButton1->click();
    EXPECT_EQ(ImportedRow()[2].toString(), "改名");
    EXPECT_EQ(ImportedRow()[9].toString(), kSettings);
    EXPECT_EQ(Scalar("select TITLE from PP_List where Trim(INNERID) = ?", {ImportedRow()[1]}).toString(), "分类二");
}

TEST_F(TemplatePackageForms, RefusedFileDropsTheEarlierPackage) {
    TScopedRecordingMessageBoxes boxes;
    TFrmImports form;
    form.LoadCategories();
    Choose(boxes, form, WritePackage("good.KIVO", Package(kPage, kSettings, "甲", "分类一")));
    const QString missing = File("missing.KIVO");
    // The file does not exist, so reading fails with a good package already loaded.
    Choose(boxes, form, missing);
    // The path box shows the new choice even though it failed, while the title and the package of
    // the earlier file are cleared.
    EXPECT_EQ(form.XEdit1->text(), missing);
    EXPECT_EQ(form.XEdit2->text(), "");
    EXPECT_TRUE(form.Package().isEmpty());
    // Were the earlier package kept, this click would import a file other than the one shown in
    // the path box.
    form.XButton1->click();
    EXPECT_EQ(Texts(boxes), QStringList({"无法打开模板文件:\r\n" + missing, "请选择模版文件"}));
    EXPECT_EQ(Count("PP_Items"), 0);
}

TEST_F(TemplatePackageForms, ExportCommandRefusals) {
    TScopedRecordingMessageBoxes boxes;
    // First no selection at all, then an id without a row. Each is answered with one error box,
    // and two requests in all mean that the export form did not open.
    ShowTemplateExport(nullptr, QString());
    ShowTemplateExport(nullptr, "NOSUCHTEMPLATE");
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Text, "未选择模板");
    EXPECT_EQ(boxes.Requests()[1].Text, "读取模板失败");
    for (const auto& r : boxes.Requests()) {
        EXPECT_EQ(r.Caption, "错误");
        EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONERROR);
    }
}

TEST_F(TemplatePackageForms, ExportWithoutSettingsRowOrCategory) {
    const QString tpl = NewControlId();
    // No PP_List row has the id "GONE" and the null pointer leaves out the settings row, so both
    // lookups of the export come back empty.
    AddTemplate(tpl, "GONE", "孤儿", kPage, nullptr);
    const QString path = File("o.KIVO");
    TScopedRecordingMessageBoxes boxes;
    boxes.Recorder().QueueDialog([&](QDialog& d) {
        auto& form = dynamic_cast<TFrmExports&>(d);
        EXPECT_EQ(form.XEdit3->text(), "");
        form.XEdit1->setText(path);
        form.XButton1->click();
    });
    ShowTemplateExport(nullptr, tpl);
    const QByteArray bytes = kivo_test::ReadFileBytes(path);
    // 761 + 2 * 1440 = 3641 bytes, the page text alone.
    EXPECT_EQ(bytes.size(), 761 + 2 * kPage.size());
    EXPECT_EQ(ReadPackageHeader(bytes).SettingsSize, 0);
    // A package without settings still passes the check the import relies on, so SettingsSize 0 is
    // a valid value.
    EXPECT_EQ(CheckPackageBytes(bytes, AppId), TPackageRefusal::None);
}

TEST_F(TemplatePackageForms, ExportErrorsKeepTheFormOpen) {
    const QString existing = File("old.KIVO");
    // Longer than the 3641 bytes written at the end of this test, so an overwrite that left the
    // old tail in place would show.
    const QByteArray old(5000, 'o');
    ASSERT_TRUE(kivo_test::WriteFileBytes(existing, old));
    struct Case {
        const char* Name;
        QString FileName;
        std::vector<int> Answers;
        // Holds the start of each expected message; the comparison below allows more text behind
        // it.
        QStringList Boxes;
    };
    const QString unwritable = File("no/such/folder/a.KIVO");
    const Case cases[] = {
        {"empty name", "", {}, {"请选择模板保存路径"}},
        {"blank name", "   ", {}, {"请选择模板保存路径"}},
        {"unwritable", unwritable, {}, {"文件无法写入:\r\n" + unwritable}},
        {"overwrite refused", existing, {IDNO}, {"文件以存在\r\n是否覆盖?"}},
    };
    for (const Case& c : cases) {
        TScopedRecordingMessageBoxes boxes;
        // Just the overwrite question needs an answer; the other cases end in a message before
        // anything is asked.
        for (int a : c.Answers) boxes.Recorder().QueueAnswer(a);
        TFrmExports form;
        // Hands the texts over directly, so this test needs no template in the library.
        form.SetTemplateTexts(kPage, kSettings);
        form.XEdit1->setText(c.FileName);
        form.XButton1->click();
        ASSERT_EQ(boxes.Requests().size(), static_cast<size_t>(c.Boxes.size())) << c.Name;
        for (int i = 0; i < c.Boxes.size(); ++i)
            EXPECT_TRUE(boxes.Requests()[i].Text.startsWith(c.Boxes[i]))
                << c.Name << ": " << boxes.Requests()[i].Text.toStdString();
        EXPECT_NE(form.result(), QDialog::Accepted) << c.Name;
        // Checked after every case, so that neither a refused overwrite nor a wrong path has
        // touched the old file.
        EXPECT_EQ(kivo_test::ReadFileBytes(existing), old) << c.Name;
    }
    EXPECT_FALSE(QFile::exists(unwritable));

    // Yes replaces the whole old content.
    TScopedRecordingMessageBoxes boxes;
    boxes.Recorder().QueueAnswer(IDYES);
    TFrmExports form;
    form.SetTemplateTexts(kPage, QString());
    form.XEdit1->setText(existing);
    form.XButton1->click();
    // The question first, then the message that reports the created file.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "警告");
    EXPECT_EQ(boxes.Requests()[0].Flags, MB_YESNO | MB_ICONWARNING | MB_TOPMOST);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // 3641 bytes where 5000 stood before.
    EXPECT_EQ(kivo_test::ReadFileBytes(existing).size(), 761 + 2 * kPage.size());
}

TEST_F(TemplatePackageForms, SaveChooserSetsTheNameAndItsCancelChangesNothing) {
    TScopedRecordingMessageBoxes boxes;
    TFrmExports form;
    form.XEdit1->setText("/keep/me.KIVO");
    // Nothing is queued, so the chooser returns without a file and the typed path has to stay.
    form.BitBtn1->click();  // cancelled
    EXPECT_EQ(form.XEdit1->text(), "/keep/me.KIVO");
    TFileDialogResult r;
    r.Ok = true;
    r.Files = {File("chosen.KIVO")};
    boxes.Recorder().QueueFile(r);
    form.BitBtn1->click();
    EXPECT_EQ(form.XEdit1->text(), File("chosen.KIVO"));
    // The tooltip follows the path too, so a name too long for the box can still be read.
    EXPECT_EQ(form.XEdit1->toolTip(), File("chosen.KIVO"));
    // The cancelled chooser is recorded as well, so the successful one is request 1.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].RequestKind, Kind::SaveFile);
    EXPECT_EQ(boxes.Requests()[1].FileOptions.DefaultExt, "Kivo");
    EXPECT_EQ(boxes.Requests()[1].FileOptions.Filter, "KIVO|*.KIVO");
    EXPECT_EQ(form.BitBtn1->toolTip(), "选择文件储存路径");
}

}  // namespace
