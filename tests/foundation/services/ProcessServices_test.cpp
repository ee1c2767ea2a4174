/*
 * Checks the services shared by the whole program: identifiers, the folders beside the program,
 * its version text and the wait window. The identifiers are tested for form and newness, and for
 * one fixed GUID against a hash worked out here. The wait window is a single shared object, so its
 * test begins and ends with nothing shown.
 */
#include "foundation/services/ProcessServices.h"

#include "foundation/base/AppPaths.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "foundation/dialogs/WaitFrm.h"

namespace {

// The pattern is anchored, so lower case letters, braces or a 33rd character fail.
bool IsUpperHexId(const QString& id) {
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{32}$"));
    return re.match(id).hasMatch();
}

// topLevelWidgets() lists hidden windows too, so a wait window that was merely hidden would still
// be counted.
int WaitWindowCount() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<TFrmWait*>(w)) ++n;
    return n;
}

}  // namespace

TEST(CommFun, GetStrIdIsNewUpperHexEachCall) {
    const QString a = TCommFun::GetStrID();
    const QString b = TCommFun::GetStrID();
    EXPECT_TRUE(IsUpperHexId(a)) << a.toStdString();
    EXPECT_TRUE(IsUpperHexId(b)) << b.toStdString();
    EXPECT_NE(a.toStdString(), b.toStdString());
    const QByteArray id = TCommFun::GetID();
    EXPECT_TRUE(IsUpperHexId(QString::fromLatin1(id))) << id.toStdString();
    EXPECT_NE(id.toStdString(), a.toStdString());
}

TEST(CommFun, StrIdHashesTheGuidTextByTheTextRule) {
    // A 38-character text is hashed as its first 38 UTF-16LE bytes.
    const QUuid guid(QStringLiteral("{6f9619ff-8b86-d011-b42d-00c04fc964ff}"));
    const QString text = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // The 38 characters take 76 bytes, two for each. The first 38 bytes cover 19 characters, which
    // is "{6F9619FF-8B86-D011", and only these enter the hash.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const QByteArray expected = QCryptographicHash::hash(utf16.left(38), QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_EQ(TCommFun::StrIDOfGuid(guid).toStdString(), expected.toStdString());
}

TEST(CommFun, AppPathFoldersLieInTheProgramFolder) {
    const TAppPath& p = GetCommFun().AppPath();
    // Every folder path ends in a slash, so callers can append a file name directly. The case of
    // the names counts on systems that distinguish it.
    const QString base = ProgramFolder() + '/';
    EXPECT_EQ(p.Path(), base);
    EXPECT_EQ(p.DBPath(), base + "db/");
    EXPECT_EQ(p.Add_ins(), base + "Add-ins/");
    EXPECT_EQ(p.Config(), base + "Config/");
    EXPECT_EQ(p.Core(), base + "Core/");
    EXPECT_EQ(p.Report(), base + "Report/");
    EXPECT_EQ(p.Res(), base + "res/");
    // Each call returns the same object, so references to its paths may be kept.
    EXPECT_EQ(&GetCommFun(), &GetCommFun());
}

TEST(CommFun, OnlyTheRunningProgramHasAFileVersion) {
    EXPECT_EQ(GetFileVersionText(ExecutableFilePath()), "5.0.1.0");
    EXPECT_EQ(GetCommFun().FrameVer(), QStringLiteral(" 框架版本:5.0.1.0"));
    // This file exists but is not the running program, so its version text is empty, as for a
    // missing file or an empty path.
    const QString other = kivo_test::NewFolder("ver") + "/other.exe";
    ASSERT_TRUE(kivo_test::WriteFileBytes(other, "MZ"));
    EXPECT_EQ(GetFileVersionText(other), "");
    EXPECT_EQ(GetFileVersionText(other + ".missing"), "");
    EXPECT_EQ(GetFileVersionText(""), "");
}

TEST(CommFun, ShowWaitKeepsOneWindowWithTheLatestMessage) {
    TCommFun::HideWait();  // nothing shown: nothing happens
    EXPECT_FALSE(TCommFun::WaitShown());
    // Updating changes an open window only and never creates one.
    TCommFun::UpdateWait(QStringLiteral("无窗口"));
    EXPECT_FALSE(TCommFun::WaitShown());

    TCommFun::ShowWait(QStringLiteral("第一"));
    TCommFun::ShowWait(QStringLiteral("保存模板设置..."));
    // The second ShowWait took over the window of the first and replaced its message.
    EXPECT_EQ(WaitWindowCount(), 1);
    EXPECT_EQ(TCommFun::WaitMessage(), QStringLiteral("保存模板设置..."));
    TFrmWait* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFrmWait*>(w)) window = f;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(399, 112));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);

    TCommFun::UpdateWait(QStringLiteral("打印准备中..."));
    EXPECT_EQ(window->Message(), QStringLiteral("打印准备中..."));

    TCommFun::HideWait();
    EXPECT_FALSE(TCommFun::WaitShown());
    // The window is gone at once and not just hidden, so the pointer found above must not be used
    // from here on.
    EXPECT_EQ(WaitWindowCount(), 0);
    TCommFun::HideWait();
}
