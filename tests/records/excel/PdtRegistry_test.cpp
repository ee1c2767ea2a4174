// The per-user key of the *.PDT file type is made once and keeps what else the file holds.
#include "records/excel/PdtRegistry.h"

#include "foundation/settings/CommonState.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(PdtRegistry, KeyIsMadeBesideWhatTheFileHolds) {
    const QString path = UserRegistryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        TIniFile before(path);
        ASSERT_TRUE(before.WriteString("Software\\tessarosoft", "Expr", "EXPR"));
    }
    TIniFile& registry = PdtRegistry();
    EXPECT_EQ(&registry, &PdtRegistry());
    TIniFile after(path);
    EXPECT_TRUE(after.SectionExists("PDT"));
    EXPECT_TRUE(after.ReadSection("PDT").isEmpty());
    EXPECT_EQ(after.ReadString("Software\\tessarosoft", "Expr", ""), "EXPR");
}
