/*
 * Draws pages on one thread of its own, in the order they were handed in. Draw packs a page into a
 * closure and queues it, Work runs the closures one by one, and Wait returns once nothing is
 * queued or being drawn. The first failure is kept, and later pages are passed over until Reset.
 */
#include "app/printrun/PageRenderer.h"

#include "printing/render/BlockRenderer.h"

#include <QPainter>

#include <exception>

TPageRenderer::TPageRenderer() : thread_([this] { Work(); }) {}

TPageRenderer::~TPageRenderer() {
    Wait();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TPageRenderer::Draw(QPainter& painter, std::shared_ptr<const TPrintBlock> block, int x, int y,
                         TRenderOptions options, std::function<bool()> newPage, int pageNumber) {
    // The block is shared and the options are copied, but the painter is held by reference: it
    // must outlive the queued drawing, so call Wait before ending it.
    auto draw = [this, &painter, block = std::move(block), x, y, options, newPage = std::move(newPage), pageNumber] {
        {
            std::lock_guard lock(mutex_);
            if (failedPage_ != 0) return;  // the job is given up
        }
        QString failure;
        try {
            // Runs on the drawing thread just before this page's block, so the page change cannot
            // overtake earlier pages. An empty newPage draws on the current page.
            if (newPage && !newPage()) {
                failure = QStringLiteral("无法开始新的一页");
            } else if (block) {
                const TRenderStatus drawn = RenderPrintBlock(painter, block.get(), plAll, x, y, options);
                if (!drawn.Ok()) failure = drawn.ErrorText();
            }
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (failure.isEmpty()) return;
        std::lock_guard lock(mutex_);
        // Zero means no failure, so page numbers must not be 0.
        failedPage_ = pageNumber;
        failure_ = failure;
    };
    std::unique_lock lock(mutex_);
    // Holds the caller back while maxWaiting pages are queued, which bounds the blocks kept in
    // memory.
    room_.wait(lock, [this] { return queue_.size() < maxWaiting; });
    queue_.push_back(std::move(draw));
    lock.unlock();
    wake_.notify_all();
}

void TPageRenderer::Wait() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

int TPageRenderer::FailedPage() const {
    std::lock_guard lock(mutex_);
    return failedPage_;
}

QString TPageRenderer::FailureText() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

// Call it after Wait; otherwise pages still queued from the abandoned job would be drawn again.
void TPageRenderer::Reset() {
    std::lock_guard lock(mutex_);
    failedPage_ = 0;
    failure_.clear();
}

void TPageRenderer::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        std::function<void()> draw = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // The closure takes mutex_ itself, so calling it with the lock held would deadlock.
        lock.unlock();
        draw();
        lock.lock();
        busy_ = false;
        room_.notify_all();
    }
}
