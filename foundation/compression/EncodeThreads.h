#pragma once
// The pool of compression workers started with the program: eight threads, worker i
// pinned to processor i where the machine has it. Each sleeps on its work event; a
// caller hands it an input buffer, signals the work event, waits for the done event and
// takes the zlib-compressed output (CompressBuffer). The pool is stopped and its
// threads joined at shutdown.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Always eight, whatever the processor count.
inline constexpr int EncodeThreadCount = 8;

class TMultiCoreEnCodeThread {
public:
    explicit TMultiCoreEnCodeThread(int index);
    ~TMultiCoreEnCodeThread();  // stops and joins
    TMultiCoreEnCodeThread(const TMultiCoreEnCodeThread&) = delete;
    TMultiCoreEnCodeThread& operator=(const TMultiCoreEnCodeThread&) = delete;

    int Index() const { return index_; }
    // Whether the thread was bound to processor Index().
    bool Pinned() const { return pinned_; }

    // The hand-over, step by step. The input stays the caller's and must live until the
    // done event came.
    void SetInput(const void* data, std::size_t size);
    void SignalWork();  // the work event (auto-reset)
    void WaitDone();    // the done event (auto-reset)
    bool WaitDoneFor(std::chrono::milliseconds timeout);
    std::vector<std::uint8_t> TakeOutput();

    // The whole hand-over, one caller at a time per worker. False when the compression
    // failed (the error is logged) or the worker is stopping.
    bool RunJob(const void* data, std::size_t size, std::vector<std::uint8_t>& output);

    // Ends the loop after a job in hand; Join waits for the thread.
    void RequestStop();
    void Join();

private:
    void Run();

    const int index_;
    bool pinned_ = false;
    std::mutex mutex_;
    std::condition_variable workCv_;
    std::condition_variable doneCv_;
    bool workSignalled_ = false;
    bool doneSignalled_ = false;
    bool stopping_ = false;
    bool lastOk_ = true;
    const void* input_ = nullptr;
    std::size_t inputSize_ = 0;
    std::vector<std::uint8_t> output_;
    std::mutex jobMutex_;
    std::thread thread_;
};

// Starts the eight workers when they are not running. Returns when every worker sleeps
// on its work event. Failures (no thread could be made) are logged; answers whether the
// pool runs.
bool StartEncodeThreads();
// Stops every worker (a job in hand is finished first) and joins it. Safe to call more
// than once and when the pool never started.
void StopEncodeThreads();
// Worker i, or nullptr when the pool is not running. Valid until StopEncodeThreads.
TMultiCoreEnCodeThread* EncodeThread(int index);
// The number of worker threads whose loop is running now.
int RunningEncodeThreadCount();
// RunJob on worker index; false when the pool is not running or index is out of range.
bool EncodeOnWorker(int index, const void* data, std::size_t size, std::vector<std::uint8_t>& output);
