/*
 * Keeps the scheduler and its start error in function-local statics shared by the derived suites:
 * suite setup fills them, each test's SetUp() only reads them, and suite teardown stops the
 * scheduler.
 */
#include "printing/support/CupsTest.h"

namespace kivo_test {

std::unique_ptr<CupsFixture>& CupsTest::Fixture() {
    static std::unique_ptr<CupsFixture> fixture;
    return fixture;
}

QString& CupsTest::StartError() {
    static QString error;
    return error;
}

void CupsTest::SetUpTestSuite() {
    // Drops the reason left by an earlier suite.
    StartError().clear();
    if (!CupsFixture::Available()) {
        StartError() = QStringLiteral("the CUPS scheduler (cupsd) is not installed");
        return;
    }
    Fixture() = CupsFixture::Start(&StartError());
}

void CupsTest::TearDownTestSuite() { Fixture().reset(); }

void CupsTest::SetUp() {
    if (!CupsFixture::Available()) GTEST_SKIP() << StartError().toStdString();
    ASSERT_TRUE(Fixture()) << "private CUPS scheduler: " << StartError().toStdString();
}

}  // namespace kivo_test
