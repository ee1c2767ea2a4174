/*
 * Encodes stored pages on worker threads that share one queue. Encode queues a page and returns
 * its result object at once; a worker fills that object in, and the caller reads it after one of
 * the Wait calls. One mutex guards the queue, the busy count and the results.
 */
#include "app/printrun/PageEncoder.h"

#include "printing/block/StoredPageCodec.h"

#include <algorithm>

TPageEncoder::TPageEncoder(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { Work(); });
}

TPageEncoder::~TPageEncoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::shared_ptr<TEncodedPage> TPageEncoder::Encode(const TPrintPage& page) {
    auto out = std::make_shared<TEncodedPage>();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({&page, out});
    }
    wake_.notify_one();
    return out;
}

void TPageEncoder::Wait() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a page already taken by a worker is counted in busy_ until its
    // text is stored.
    done_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void TPageEncoder::Wait(const TEncodedPage& page) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&page] { return page.Done; });
}

void TPageEncoder::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Pages handed in before the end are still encoded.
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        TJob job = std::move(jobs_.front());
        jobs_.pop_front();
        ++busy_;
        // Encoding runs unlocked so that the workers overlap and Encode is not held up.
        lock.unlock();
        QString error;
        QByteArray text = EncodeStoredPage(*job.Page, true, &error);
        lock.lock();
        job.Out->Text = std::move(text);
        job.Out->Error = std::move(error);
        // Set under the same lock as the text, so whoever sees Done also sees the finished text.
        job.Out->Done = true;
        --busy_;
        done_.notify_all();
    }
}
