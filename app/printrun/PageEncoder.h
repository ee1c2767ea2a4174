#pragma once
// The history text of stored pages made on threads of their own while the run draws the
// next pages: every page handed in is packed, compressed and Base64-encoded once; the
// text is taken when the page's rows are written.
#include "printing/block/PrintPage.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The text of one page, filled in by an encoder thread.
struct TEncodedPage {
    QByteArray Text;  // empty when the page could not be encoded
    QString Error;
    bool Done = false;
};

class TPageEncoder {
public:
    explicit TPageEncoder(int threads = 2);
    // Waits for the pages handed in, then ends the threads.
    ~TPageEncoder();
    TPageEncoder(const TPageEncoder&) = delete;
    TPageEncoder& operator=(const TPageEncoder&) = delete;

    // page stays alive and unchanged until Wait returned.
    std::shared_ptr<TEncodedPage> Encode(const TPrintPage& page);
    // Returns when every page handed in so far is done.
    void Wait();
    // Returns when this page is done (its text is then complete).
    void Wait(const TEncodedPage& page);

private:
    struct TJob {
        const TPrintPage* Page;
        std::shared_ptr<TEncodedPage> Out;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;  // a page was done
    std::deque<TJob> jobs_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
