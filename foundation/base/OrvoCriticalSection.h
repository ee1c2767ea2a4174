#pragma once
// A re-entrant process-wide lock: the thread that holds it may take it again, and
// must release it as often as it took it.
#include <mutex>

class TORvoCriticalSection {
public:
    TORvoCriticalSection() = default;
    TORvoCriticalSection(const TORvoCriticalSection&) = delete;
    TORvoCriticalSection& operator=(const TORvoCriticalSection&) = delete;

    void Acquire() { mutex_.lock(); }
    void Release() { mutex_.unlock(); }
    // Attempts to take the lock without waiting.
    bool TryAcquire() { return mutex_.try_lock(); }

    // For std::lock_guard / std::unique_lock.
    void lock() { Acquire(); }
    void unlock() { Release(); }
    bool try_lock() { return TryAcquire(); }

private:
    std::recursive_mutex mutex_;
};

// The one process-wide instance. It exists from program load to the end of the
// process, so no caller can find it missing.
extern TORvoCriticalSection OrvoLock;
