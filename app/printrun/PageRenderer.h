#pragma once
// The pages of a job drawn on a thread of their own, in the order they are handed in,
// while the run fills and composes the next rows. The painter is the job's: nothing else
// touches it until Wait returned. The first page that cannot be drawn is remembered and
// the pages after it are not drawn (the job is given up).
#include "printing/block/PrintBlock.h"
#include "printing/render/RendererOptions.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QPainter;

class TPageRenderer {
public:
    TPageRenderer();
    // Waits for the pages handed in, then ends the thread.
    ~TPageRenderer();
    TPageRenderer(const TPageRenderer&) = delete;
    TPageRenderer& operator=(const TPageRenderer&) = delete;

    // Draws block on painter at (x, y), after newPage when it is given (a page that is
    // not the job's first). Waits while a few pages are waiting already.
    void Draw(QPainter& painter, std::shared_ptr<const TPrintBlock> block, int x, int y, TRenderOptions options,
              std::function<bool()> newPage, int pageNumber);
    // Returns when every page handed in is drawn (or skipped after a failure).
    void Wait();
    // The first page that failed (0: none) and why; final once Wait returned.
    int FailedPage() const;
    QString FailureText() const;
    // Forgets a failure, for the next job.
    void Reset();

    static constexpr std::size_t maxWaiting = 8;

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable room_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    int failedPage_ = 0;
    QString failure_;
    std::thread thread_;
};
