#include "foundation/FoundationServices.h"

#include "foundation/AppPaths.h"
#include "foundation/EncodeThreads.h"
#include "foundation/IniFile.h"
#include "foundation/OrvoSqlZlib.h"

#include <gtest/gtest.h>

TEST(FoundationServices, StartAndStopAreIdempotent) {
    StartFoundationServices();
    StartFoundationServices();
    EXPECT_TRUE(IsZlibDllLoaded());
    EXPECT_EQ(RunningEncodeThreadCount(), EncodeThreadCount);
    TIniFile config(ProgramPath("Config.ini"));
    EXPECT_TRUE(config.ValueExists("Server", "DbServerName"));
    EXPECT_TRUE(config.ValueExists("Server", "DBServerIP"));
    EXPECT_TRUE(config.ValueExists("Server", "AppServerPort"));

    StopFoundationServices();
    StopFoundationServices();
    EXPECT_EQ(RunningEncodeThreadCount(), 0);
    EXPECT_FALSE(IsZlibDllLoaded());

    StartFoundationServices();  // a stopped program can start again
    EXPECT_EQ(RunningEncodeThreadCount(), EncodeThreadCount);
    StopFoundationServices();
}
