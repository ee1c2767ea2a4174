/*
 * Checks which link addresses may be opened and what the user sees for the others. OpenableLinkUrl
 * is first checked alone, as a filter from address text to a URL that is invalid when refused.
 * OpenLinkAddress and the link dialog are then run on top of that filter. A recording opener and a
 * recording message box backend stand in for the browser and the error box, so both outcomes are
 * compared as plain lists. Both replacements last for a scope and must exist before the code that
 * opens a link runs.
 */
#include "foundation/dialogs/UrlOpener.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dialogs/DialogUi.h"
#include "foundation/messages/MessageBoxBackend.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// Records what would have been opened instead of starting a browser.
class RecordingOpener {
public:
    // The lambda holds this, so the object has to stay at one address while it is installed.
    // Returning true reports a successful opening, which lets OpenLinkAddress return true.
    RecordingOpener() {
        previous_ = SetUrlOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Puts the former opener back, or a later call would run a lambda whose object is gone.
    ~RecordingOpener() { SetUrlOpener(std::move(previous_)); }
    std::vector<QUrl> opened;

private:
    TUrlOpener previous_;
};

// The content is irrelevant, but the file has to exist: canonicalFilePath() gives an empty string
// for a missing one.
QString MakeFile(const QString& relative) {
    const QString path = kivo_test::Home() + '/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    kivo_test::WriteFileBytes(path, "x");
    return path;
}

TEST(LinkAddressTest, OnlyWebPagesAndOwnHelpFilesOpen) {
    const QString help = MakeFile("help/help.chm");
    const QString doc = MakeFile("Doc/手册.Doc");
    // This file exists too, so its refusal comes from the folder it is in and not from a failed
    // lookup.
    const QString outside = MakeFile("db/KIVO_DATA3.FDB");
    const QString canonicalHelp = QFileInfo(help).canonicalFilePath();
    struct Case {
        QString address;
        QString opened;  // empty: refused
    };
    // Surrounding blanks are dropped and the scheme is lower-cased, while backslashes count as
    // folder separators below the program folder.
    const Case cases[] = {
        {"https://www.example.com/down?x=1", "https://www.example.com/down?x=1"},
        {"  HTTP://example.com/a  ", "http://example.com/a"},
        {"help\\help.chm", QUrl::fromLocalFile(canonicalHelp).toString()},
        {help, QUrl::fromLocalFile(canonicalHelp).toString()},
        {QUrl::fromLocalFile(help).toString(), QUrl::fromLocalFile(canonicalHelp).toString()},
        {"Doc\\手册.Doc", QUrl::fromLocalFile(QFileInfo(doc).canonicalFilePath()).toString()},
        {"http:///nohost", ""},
        {"javascript:alert(1)", ""},
        {"mailto:a@b.c", ""},
        {"ftp://example.com/f", ""},
        {"file:///etc/passwd", ""},
        {"/bin/sh", ""},
        {outside, ""},                         // in the program folder, but no help file
        {"help\\..\\db\\KIVO_DATA3.FDB", ""},  // climbing out of the help folder
        {"help\\missing.chm", ""},
        {"help", ""},  // the folder itself
        {"", ""},
    };
    for (const Case& c : cases) {
        const QUrl url = OpenableLinkUrl(c.address);
        // A refused address gives a null QString, which compares equal to the empty text in the
        // table.
        EXPECT_EQ(url.isValid() ? url.toString() : QString(), c.opened) << c.address.toStdString();
    }
}

TEST(LinkAddressTest, RefusedAddressIsReportedAndNotOpened) {
    RecordingOpener opener;
    TScopedRecordingMessageBoxes boxes;
    EXPECT_FALSE(OpenLinkAddress("file:///etc/passwd"));
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("file:///etc/passwd"));

    EXPECT_TRUE(OpenLinkAddress("https://example.com/"));
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://example.com/"));
    EXPECT_EQ(boxes.Requests().size(), 1u);
}

// Clicking the link of the real dialog opens the address and closes the dialog.
TEST(LinkAddressTest, LinkDialogClick) {
    RecordingOpener opener;
    for (const QString& address : {QString("https://example.com/patch"), QString("cmd.exe")}) {
        TScopedRecordingMessageBoxes boxes;  // only the refusal box is recorded
        bool shown = false;
        // Set before exec(), which blocks: the timer fires inside the dialog's own event loop,
        // when the form is the active modal widget. The ASSERT leaves just the lambda, so shown
        // tells the outer code whether the click was reached.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TDialogUiFrm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            shown = true;
            QTest::mouseClick(form->WebLink_1, Qt::LeftButton);
        });
        // The recorder would answer the form itself; run it for real.
        TDialogUiFrm form;
        form.Setup("需安装补丁", "m", "点此下载补丁", Qt::blue, Qt::black, address);
        EXPECT_EQ(form.exec(), QDialog::Accepted);
        EXPECT_TRUE(shown);
        EXPECT_EQ(boxes.Requests().size(), address.startsWith("https") ? 0u : 1u);
    }
    // The opener outlives both rounds, so one entry means that cmd.exe added nothing.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://example.com/patch"));
}

TEST(LinkAddressTest, ShowLinkDialogThroughTheBackend) {
    RecordingOpener opener;
    TScopedRecordingMessageBoxes boxes;
    // Unanswered, the dialog is closed without following the link.
    ShowLinkDialog("文件错误", "m", "点此下载最新模板", Qt::blue, Qt::black, "https://example.com/a");
    // The queued handler answers the next dialog in place of a user. Casting to a reference throws
    // std::bad_cast if another kind of dialog turns up.
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TDialogUiFrm&>(d);
        EXPECT_EQ(form.XLabel10->text(), "提示：文件错误");
        form.WebLink_1Click();
    });
    ShowLinkDialog("文件错误", "m", "点此下载最新模板", Qt::blue, Qt::black, "https://example.com/b");
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl("https://example.com/b"));
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].Caption, "文件错误");
    EXPECT_EQ(boxes.Requests()[1].Answer, QDialog::Accepted);
}

}  // namespace
