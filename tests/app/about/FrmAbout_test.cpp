// The About box: its version line, the database lines, the banner and the link.
#include "app/about/FrmAbout.h"
#include "app/about/AboutText.h"
#include "app/about/ScrollText.h"

#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/UrlOpener.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The build number follows the minor version without a dot: 5, 0 and 1 give 5.01, and 12 gives
// 5.012, while 0 and -1 add nothing. An empty edition keeps the blank on both its sides, hence two
// blanks before the date text. An edition of "%1" must come out as typed, which chained
// QString::arg calls could not promise.
TEST(AboutTextTest, VersionLineRunsTheBuildNumberOnOnlyWhenThereIsOne) {
    struct Case {
        int build;
        QString edition;
        QString expected;
    };
    const Case cases[] = {
        {1, "", "Ver:5.01  创建于:2015年06月27日"},
        {0, "", "Ver:5.0  创建于:2015年06月27日"},
        {-1, "专业版", "Ver:5.0 专业版 创建于:2015年06月27日"},
        {12, "%1", "Ver:5.012 %1 创建于:2015年06月27日"},
    };
    for (const Case& c : cases) EXPECT_EQ(AboutVersionLine(5, 0, c.build, c.edition, AppBuildDate), c.expected);
}

TEST(AboutTextTest, InfoPageTakesTheApplicationIdAndTheVersion) {
    EXPECT_EQ(InfoPageAddress("https://host/app/%d.html", 82, 5, 0), "https://host/app/82.html?mainver=5?subver=0");
    // Blanks around the address are trimmed, and an address without %d gets no id, only the
    // version parameters.
    EXPECT_EQ(InfoPageAddress(" https://host/about ", 82, 5, 1), "https://host/about?mainver=5?subver=1");
    // Only the first %d takes the id; the second stays in the address.
    EXPECT_EQ(InfoPageAddress("https://host/%d/%d", 7, 1, 2), "https://host/7/%d?mainver=1?subver=2");
}

TEST(AboutTextTest, NoDatabaseOrAFailedReadGivesTheLinesSoFar) {
    // Neither a null info object nor one on a connection that was never opened may throw; both end
    // in an empty list.
    EXPECT_TRUE(DatabaseFactLines(nullptr).isEmpty());
    TFireBirdConnect closed;
    TFireBirdDatabaseInfo info(&closed);
    EXPECT_TRUE(DatabaseFactLines(&info).isEmpty());
}

// The open database and logo.jpg in the program folder both outlive a single test. A logo left
// behind would replace the designed banner in the next one, so TearDown removes both, also after
// tests that made neither.
class FrmAboutTest : public ::testing::Test {
protected:
    void TearDown() override {
        CloseFireBirdDb();
        QFile::remove(ProgramPath("logo.jpg"));
    }
};

TEST_F(FrmAboutTest, ShowsProgramAndDatabaseFacts) {
    // The database must be open before the box is built, because the box collects its lines while
    // it is constructed.
    ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"));
    TAbout box;
    EXPECT_EQ(box.windowTitle(), "关于...");
    ASSERT_EQ(box.PageControl1->count(), 4);
    const QStringList pages = {"程序信息", "数据库信息", "版权信息", "特别提示"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box.PageControl1->tabText(i), pages[i]);
    EXPECT_EQ(box.PageControl1->currentIndex(), 0);
    EXPECT_EQ(box.Lbl_App_info->text(), AppTitle + AppEditionWord);
    EXPECT_EQ(box.Lbl_App_Ver->text(), "Ver:5.01  创建于:2015年06月27日");
    EXPECT_EQ(box.ResolutionLabel->text(), "建议采用1680*1050及以上分辨率");
    EXPECT_EQ(box.cyBitBtn1->text(), "确定");
    EXPECT_TRUE(box.MemoInfo->toPlainText().isEmpty());
    EXPECT_FALSE(box.ScrollText->Lines().isEmpty());

    const QStringList lines = box.XMemo1->toPlainText().split('\n');
    // The checks below index the list up to 4, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 5) << box.XMemo1->toPlainText().toStdString();
    EXPECT_TRUE(lines[0].startsWith("数据库版本:Firebird 3.")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "数据库文件版本:12.00");
    EXPECT_TRUE(lines[2].startsWith("数据库文件路径:") && lines[2].endsWith("KIVO_DATA3.FDB"));
    // The memory figure differs from run to run, so only its form is fixed: a whole number above
    // zero, without leading zeros.
    EXPECT_TRUE(QRegularExpression("^数据库当前内存:[1-9][0-9]* KB$").match(lines[3]).hasMatch())
        << lines[3].toStdString();
    EXPECT_TRUE(lines[4] == "数据库强制写入:开启" || lines[4] == "数据库强制写入:未开启");
}

TEST_F(FrmAboutTest, WithoutADatabaseTheBoxStillShows) {
    TScopedRecordingMessageBoxes boxes;
    // The script has to be queued before the call, since ShowAboutBox comes back only once its
    // dialog has been answered.
    boxes.Recorder().QueueDialog([](QDialog& d) { dynamic_cast<TAbout&>(d).cyBitBtn1->click(); });
    ShowAboutBox(nullptr);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Answer, QDialog::Accepted);
    TAbout box;
    EXPECT_TRUE(box.XMemo1->toPlainText().isEmpty());
}

TEST_F(FrmAboutTest, LogoFileReplacesTheBannerWhenItCanBeRead) {
    {
        // The banner is chosen when a box is built, so each state of logo.jpg needs a new box.
        TAbout box;
        EXPECT_EQ(box.XImage1->Picture(), TAbout::DesignedBanner());
        EXPECT_EQ(box.XImage1->size(), QSize(663, 121));
    }
    QImage logo(300, 60, QImage::Format_RGB32);
    logo.fill(QColor(10, 200, 30));
    ASSERT_TRUE(logo.save(ProgramPath("logo.jpg"), "JPG"));
    {
        TAbout box;
        EXPECT_EQ(box.XImage1->Picture().size(), QSize(300, 60));
        // JPEG is lossy: the green of 200 may come back as anything from 192 to 208.
        EXPECT_NEAR(QColor(box.XImage1->Picture().pixel(150, 30)).green(), 200, 8);
    }
    // A damaged file keeps the banner.
    ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath("logo.jpg"), QByteArray("\xFF\xD8\xFF not a picture", 18)));
    // The damaged bytes begin like a JPEG file, so a look at the signature is not enough: the
    // picture must really decode before it replaces the banner.
    TAbout box;
    EXPECT_EQ(box.XImage1->Picture(), TAbout::DesignedBanner());
}

TEST_F(FrmAboutTest, LinkOpensTheConfiguredInfoPage) {
    QList<QUrl> opened;
    const TUrlOpener previous = SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    TAbout box;
    // No InfoPage is configured yet, so the first click gives the built-in address; the second,
    // after the setting, goes through the real mouse event.
    box.WebLink_1Click();
    GetConfigIni().WriteString("Help", "InfoPage", "https://info.example.org/p/%d");
    QTest::mouseClick(box.WebLink_1, Qt::LeftButton);
    // An address that is no web page is refused with a box, and nothing opens.
    GetConfigIni().WriteString("Help", "InfoPage", "/bin/sh %d");
    TScopedRecordingMessageBoxes boxes;
    box.WebLink_1Click();
    // Put back before the first ASSERT, which may leave the test early: the replaced opener writes
    // to a list local to this test.
    SetUrlOpener(previous);
    GetConfigIni().DeleteKey("Help", "InfoPage");

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].toString(), "https://www.example.com/kivo/82/about.html?mainver=5?subver=0");
    EXPECT_EQ(opened[1].toString(), "https://info.example.org/p/82?mainver=5?subver=0");
    EXPECT_EQ(boxes.Requests().size(), 1u);
}

TEST(ScrollTextTest, RunsUpAndStartsAgainBelow) {
    TScrollText text;
    text.resize(200, 40);
    text.SetLines({"a", "b"});
    // One run is the widget's height plus the height of the two lines. With a line spacing of 15
    // that is 40 + 30 = 70 steps up to offset 70, and step 71 starts again at 0.
    const int travel = 40 + 2 * text.fontMetrics().lineSpacing();
    for (int i = 0; i < travel; ++i) text.Step();
    EXPECT_EQ(text.Offset(), travel);
    text.Step();
    EXPECT_EQ(text.Offset(), 0);
    text.SetLines({"c"});
    EXPECT_EQ(text.Offset(), 0);
}

}  // namespace
