#pragma once
// Base of the tests that need a print spooler: a private scheduler (see CupsFixture)
// runs for each test suite. Where the scheduler is not installed the tests are skipped
// with that reason; when it is installed but does not come up, they fail.
#include "printing/support/CupsFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace kivo_test {

class CupsTest : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    static CupsFixture& cups() { return *Fixture(); }

private:
    static std::unique_ptr<CupsFixture>& Fixture();
    static QString& StartError();
};

}  // namespace kivo_test
