/*
 * Starts and stops the foundation services twice each and checks the compression library, the
 * encoding threads and the entries in Config.ini.
 */
#include "foundation/services/FoundationServices.h"

#include "foundation/base/AppPaths.h"
#include "foundation/compression/EncodeThreads.h"
#include "foundation/compression/OrvoSqlZlib.h"
#include "foundation/settings/IniFile.h"

#include <gtest/gtest.h>

TEST(FoundationServices, StartAndStopAreIdempotent) {
    StartFoundationServices();
    StartFoundationServices();
    EXPECT_TRUE(IsZlibDllLoaded());
    // Two starts leave a single set of threads, so the second one added none.
    EXPECT_EQ(RunningEncodeThreadCount(), EncodeThreadCount);
    TIniFile config(ProgramPath("Config.ini"));
    EXPECT_TRUE(config.ValueExists("Server", "DbServerName"));
    EXPECT_TRUE(config.ValueExists("Server", "DBServerIP"));
    EXPECT_TRUE(config.ValueExists("Server", "AppServerPort"));

    StopFoundationServices();
    StopFoundationServices();
    EXPECT_EQ(RunningEncodeThreadCount(), 0);
    EXPECT_FALSE(IsZlibDllLoaded());

    // Ends with a stop, so that no threads stay behind for other tests.
    StartFoundationServices();  // a stopped program can start again
    EXPECT_EQ(RunningEncodeThreadCount(), EncodeThreadCount);
    StopFoundationServices();
}
