#include "foundation/base/AppPaths.h"

#include "support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(AppPaths, ProgramFolderFollowsKivoHome) { EXPECT_EQ(ProgramFolder(), QDir(kivo_test::Home()).absolutePath()); }

TEST(AppPaths, BackslashPathsTakeTheProgramsSpelling) {
    const QString home = ProgramFolder();
    EXPECT_EQ(ProgramPath(QStringLiteral("db\\KIVO_DATA3.FDB")), home + "/db/KIVO_DATA3.FDB");
    EXPECT_EQ(ProgramPath(QStringLiteral("DB\\KIVO_DATA3.FDB")), home + "/db/KIVO_DATA3.FDB");
    EXPECT_EQ(ProgramPath(QStringLiteral("cache\\image\\")), home + "/Cache/Image/");
    EXPECT_EQ(ProgramPath(QStringLiteral("LOG\\2026")), home + "/log/2026");
}

TEST(AppPaths, UnknownNamesTakeTheSpellingOnDisk) {
    const QString home = ProgramFolder();
    QDir(home).mkpath(QStringLiteral("Templates/Sub"));
    EXPECT_EQ(ProgramPath(QStringLiteral("templates\\SUB\\x.xml")), home + "/Templates/Sub/x.xml");
    EXPECT_EQ(ProgramPath(QStringLiteral("nothere\\x.xml")), home + "/nothere/x.xml");
}

TEST(AppPaths, NormalizePathKeepsAbsoluteRoot) {
    EXPECT_EQ(NormalizePath(QStringLiteral("/tmp\\a\\b/")), QStringLiteral("/tmp/a/b/"));
}
