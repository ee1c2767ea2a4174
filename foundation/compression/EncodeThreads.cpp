/*
 * Runs compression jobs on a fixed set of threads, each with its own mutex, work flag and done
 * flag. EncodeOnWorker picks a worker by index and calls RunJob, which stores the input, raises
 * the work flag and sleeps until Run has compressed the buffer and raised the done flag. Input is
 * passed by pointer, without a copy, and output is moved back. The pool's shared mutex ties the
 * two levels together: jobs hold it shared for their whole length, so stopping waits for them.
 */
#include "foundation/compression/EncodeThreads.h"

#include "foundation/base/OrvoCriticalSection.h"
#include "foundation/compression/OrvoSqlZlib.h"
#include "foundation/log/FileLog.h"

#include <QString>

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <exception>
#include <memory>
#include <shared_mutex>

namespace {

// Raised by a worker before its constructor returns and lowered after Run ends, so it includes
// idle workers.
std::atomic<int> g_runningLoops{0};

struct Pool {
    // Jobs hold it shared, start and stop exclusively, so no worker goes away under a job.
    std::shared_mutex mutex;
    // Held by pointer because each thread captures its worker's address, which must not change
    // when the vector grows.
    std::vector<std::unique_ptr<TMultiCoreEnCodeThread>> workers;
    // The unit's own lock, made with the pool; nothing takes it yet.
    std::unique_ptr<TORvoCriticalSection> unitLock;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

bool PinToProcessor(std::thread& thread, int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    // A processor the machine lacks is refused; the thread keeps its default affinity.
    return pthread_setaffinity_np(thread.native_handle(), sizeof set, &set) == 0;
}

}  // namespace

TMultiCoreEnCodeThread::TMultiCoreEnCodeThread(int index) : index_(index) {
    bool started = false;
    std::condition_variable startedCv;
    thread_ = std::thread([this, &started, &startedCv] {
        {
            // Notified under the lock: the constructor, and with it startedCv, cannot
            // go away before the call returns.
            std::lock_guard lock(mutex_);
            ++g_runningLoops;
            started = true;
            startedCv.notify_all();
        }
        Run();
        --g_runningLoops;
    });
    pinned_ = PinToProcessor(thread_, index_);
    std::unique_lock lock(mutex_);
    // The predicate covers a thread that started before this wait began.
    startedCv.wait(lock, [&] { return started; });
}

TMultiCoreEnCodeThread::~TMultiCoreEnCodeThread() {
    RequestStop();
    Join();
}

void TMultiCoreEnCodeThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        workCv_.wait(lock, [this] { return workSignalled_ || stopping_; });
        // The work flag is tested before the stop flag counts, so a job already handed over is
        // still done and its caller wakes.
        if (!workSignalled_) break;  // stopping with no job in hand
        workSignalled_ = false;
        const void* input = input_;
        const std::size_t size = inputSize_;
        // Compression runs without the lock, so RequestStop and timed waits are not held up by a
        // long job.
        lock.unlock();
        std::vector<std::uint8_t> output;
        bool ok = false;
        try {
            ok = CompressBuffer(input, size, output);
        } catch (...) {
            // CompressBuffer logs its own errors; nothing may end the loop unseen.
            output.clear();
        }
        lock.lock();
        output_ = std::move(output);
        lastOk_ = ok;
        doneSignalled_ = true;
        doneCv_.notify_all();
    }
}

void TMultiCoreEnCodeThread::SetInput(const void* data, std::size_t size) {
    std::lock_guard lock(mutex_);
    input_ = data;
    inputSize_ = size;
}

void TMultiCoreEnCodeThread::SignalWork() {
    {
        std::lock_guard lock(mutex_);
        workSignalled_ = true;
    }
    workCv_.notify_one();
}

void TMultiCoreEnCodeThread::WaitDone() {
    std::unique_lock lock(mutex_);
    doneCv_.wait(lock, [this] { return doneSignalled_; });
    doneSignalled_ = false;
}

bool TMultiCoreEnCodeThread::WaitDoneFor(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // A timeout leaves the done flag alone, so a later wait can still collect the result.
    if (!doneCv_.wait_for(lock, timeout, [this] { return doneSignalled_; })) return false;
    doneSignalled_ = false;
    return true;
}

std::vector<std::uint8_t> TMultiCoreEnCodeThread::TakeOutput() {
    std::lock_guard lock(mutex_);
    return std::move(output_);
}

bool TMultiCoreEnCodeThread::RunJob(const void* data, std::size_t size, std::vector<std::uint8_t>& output) {
    // Held for the whole job, so a second caller cannot replace the input or take the output of
    // the first. It is taken before mutex_.
    std::lock_guard job(jobMutex_);
    {
        std::lock_guard lock(mutex_);
        // Once stopping, the loop may have ended, and a wait for the done event would never
        // return.
        if (stopping_) {
            output.clear();
            return false;
        }
        input_ = data;
        inputSize_ = size;
        // A done event nobody collected would otherwise end the wait below at once.
        doneSignalled_ = false;
        workSignalled_ = true;
    }
    workCv_.notify_one();
    WaitDone();
    std::lock_guard lock(mutex_);
    output = std::move(output_);
    output_.clear();
    return lastOk_;
}

void TMultiCoreEnCodeThread::RequestStop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    workCv_.notify_all();
}

void TMultiCoreEnCodeThread::Join() {
    if (thread_.joinable()) thread_.join();
}

bool StartEncodeThreads() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    // A running pool is left as it is, even when it holds fewer than eight workers.
    if (!pool.workers.empty()) return true;
    pool.unitLock = std::make_unique<TORvoCriticalSection>();
    try {
        for (int i = 0; i < EncodeThreadCount; ++i) pool.workers.push_back(std::make_unique<TMultiCoreEnCodeThread>(i));
    } catch (const std::exception& e) {
        // A machine that cannot make more threads runs with the workers made so far.
        LogException(&e, QStringLiteral("StartEncodeThreads"));
    }
    return !pool.workers.empty();
}

void StopEncodeThreads() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    // All workers are told to stop before the first join, so they finish their jobs side by side.
    for (auto& w : pool.workers) w->RequestStop();
    for (auto& w : pool.workers) w->Join();
    pool.workers.clear();
    pool.unitLock.reset();
}

TMultiCoreEnCodeThread* EncodeThread(int index) {
    Pool& pool = ThePool();
    // The lock covers only the lookup; the returned pointer is not protected against a later stop.
    std::shared_lock lock(pool.mutex);
    if (index < 0 || index >= static_cast<int>(pool.workers.size())) return nullptr;
    return pool.workers[static_cast<std::size_t>(index)].get();
}

int RunningEncodeThreadCount() { return g_runningLoops.load(); }

bool EncodeOnWorker(int index, const void* data, std::size_t size, std::vector<std::uint8_t>& output) {
    Pool& pool = ThePool();
    // Shared locking lets different workers run jobs at the same time.
    std::shared_lock lock(pool.mutex);
    if (index < 0 || index >= static_cast<int>(pool.workers.size())) {
        output.clear();
        return false;
    }
    return pool.workers[static_cast<std::size_t>(index)]->RunJob(data, size, output);
}
