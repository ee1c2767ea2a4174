#include "foundation/compression/EncodeThreads.h"

#include "foundation/compression/OrvoSqlZlib.h"

#include <zlib.h>

#include <gtest/gtest.h>
#include <sched.h>

#include <cstring>
#include <string>
#include <thread>

namespace {

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& stream, std::size_t size) {
    std::vector<std::uint8_t> out(size);
    uLongf outSize = size;
    if (uncompress(out.data(), &outSize, stream.data(), stream.size()) != Z_OK) return {};
    out.resize(outSize);
    return out;
}

std::vector<std::uint8_t> SampleData(int seed) {
    std::string text;
    for (int i = 0; i < 4000; ++i) text += "label " + std::to_string(i * 7 + seed) + " 条码;";
    return {text.begin(), text.end()};
}

class EncodeThreadsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartEncodeThreads()); }
    void TearDown() override { StopEncodeThreads(); }
};

}  // namespace

TEST(OrvoSqlZlib, EntryTableIsFilledFromTheLinkedLibrary) {
    FreeZlibDll();
    EXPECT_FALSE(IsZlibDllLoaded());
    EXPECT_EQ(ZlibEntry(0), nullptr);
    EXPECT_TRUE(LoadZlibDll());
    EXPECT_TRUE(IsZlibDllLoaded());
    for (int i = 0; i < ZlibEntryPointCount; ++i) EXPECT_NE(ZlibEntry(i), nullptr) << ZlibEntryPointNames[i];
    EXPECT_STREQ(ZlibEntryPointNames[31], "get_crc_table");
    EXPECT_EQ(ZlibEntry(32), nullptr);
    EXPECT_EQ(ZlibProc("nosuchfunction"), nullptr);
    const auto version = reinterpret_cast<const char* (*)()>(ZlibEntry(0));
    EXPECT_STREQ(version(), zlibVersion());
    const auto crc = reinterpret_cast<uLong (*)(uLong, const Bytef*, uInt)>(ZlibEntry(28));
    EXPECT_EQ(crc(0, reinterpret_cast<const Bytef*>("123456789"), 9), 0xCBF43926u);
}

TEST(OrvoSqlZlib, CompressBufferWritesALevelFiveZlibStream) {
    const std::vector<std::uint8_t> data = SampleData(1);
    std::vector<std::uint8_t> out{1, 2, 3};
    ASSERT_TRUE(CompressBuffer(data.data(), data.size(), out));
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], 0x78);
    EXPECT_EQ(out[1], 0x5E);  // the header of levels 2 to 5
    EXPECT_LT(out.size(), data.size());
    EXPECT_EQ(Inflate(out, data.size()), data);

    ASSERT_TRUE(CompressBuffer(data.data(), 0, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(CompressBuffer(nullptr, 10, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(EncodeThreadsTest, EightWorkersRunPinnedWhereTheProcessorExists) {
    EXPECT_EQ(RunningEncodeThreadCount(), 8);
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    for (int i = 0; i < EncodeThreadCount; ++i) {
        ASSERT_NE(EncodeThread(i), nullptr);
        EXPECT_EQ(EncodeThread(i)->Index(), i);
        EXPECT_EQ(EncodeThread(i)->Pinned(), CPU_ISSET(i, &allowed) != 0) << i;
    }
    EXPECT_EQ(EncodeThread(8), nullptr);
    EXPECT_TRUE(StartEncodeThreads());  // already running: nothing new
    EXPECT_EQ(RunningEncodeThreadCount(), 8);
}

TEST_F(EncodeThreadsTest, WorkersCompressHandedOverJobs) {
    // Step by step through the two events.
    const std::vector<std::uint8_t> data = SampleData(2);
    TMultiCoreEnCodeThread* w = EncodeThread(3);
    ASSERT_NE(w, nullptr);
    w->SetInput(data.data(), data.size());
    w->SignalWork();
    ASSERT_TRUE(w->WaitDoneFor(std::chrono::seconds(30)));
    EXPECT_EQ(Inflate(w->TakeOutput(), data.size()), data);
    EXPECT_FALSE(w->WaitDoneFor(std::chrono::milliseconds(1)));  // the done event reset itself

    // Every worker at once, each from its own caller.
    std::vector<std::vector<std::uint8_t>> inputs, outputs(EncodeThreadCount);
    for (int i = 0; i < EncodeThreadCount; ++i) inputs.push_back(SampleData(100 + i));
    std::vector<std::thread> callers;
    std::vector<int> ok(EncodeThreadCount, 0);
    for (int i = 0; i < EncodeThreadCount; ++i)
        callers.emplace_back([&, i] { ok[i] = EncodeOnWorker(i, inputs[i].data(), inputs[i].size(), outputs[i]); });
    for (auto& t : callers) t.join();
    for (int i = 0; i < EncodeThreadCount; ++i) {
        EXPECT_TRUE(ok[i]) << i;
        EXPECT_EQ(Inflate(outputs[i], inputs[i].size()), inputs[i]) << i;
    }
    std::vector<std::uint8_t> empty{9};
    EXPECT_TRUE(EncodeOnWorker(0, nullptr, 0, empty));
    EXPECT_TRUE(empty.empty());
}

TEST_F(EncodeThreadsTest, StopEndsAndJoinsEveryWorker) {
    StopEncodeThreads();
    EXPECT_EQ(RunningEncodeThreadCount(), 0);
    EXPECT_EQ(EncodeThread(0), nullptr);
    std::vector<std::uint8_t> out;
    const char data[] = "abc";
    EXPECT_FALSE(EncodeOnWorker(0, data, 3, out));
    StopEncodeThreads();                // a second stop is harmless
    ASSERT_TRUE(StartEncodeThreads());  // and the pool can start again
    EXPECT_EQ(RunningEncodeThreadCount(), 8);
    EXPECT_TRUE(EncodeOnWorker(7, data, 3, out));
    EXPECT_EQ(Inflate(out, 3), std::vector<std::uint8_t>({'a', 'b', 'c'}));
}
