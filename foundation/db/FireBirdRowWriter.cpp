/*
 * Runs posted pieces of work on a second thread that has its own database connection, and ends
 * them together in a commit or a rollback. Start waits until that thread has connected; after that
 * Post, Commit and Rollback only touch the queue, the flags and the error text under mutex_, and
 * the Work loop acts on them. wake_ calls the worker, while room_ calls back whoever waits for
 * queue space or for an answer. The database objects are used by the worker alone and so have no
 * lock.
 */
#include "foundation/db/FireBirdRowWriter.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/db/FireBirdError.h"
#include "foundation/db/FireBirdQuery.h"

#include <exception>

class TFireBirdRowWriter::TSink : public TFireBirdRowSink {
public:
    explicit TSink(TFireBirdRowWriter& writer) : writer_(writer) {}
    void Exec(const QString& sql, const std::function<void(TFireBirdQuery&)>& fill) override {
        // The lookup adds an empty entry for a new text, filled just below. The text itself is the
        // key, so two texts that differ by one blank get two statements.
        std::unique_ptr<TFireBirdQuery>& query = writer_.statements_[sql];
        if (!query) {
            query = std::make_unique<TFireBirdQuery>(writer_.connect_.get(), writer_.transaction_.get());
            query->SetKeepPrepared(true);
        }
        // Needed on every run although the text is the same: it clears the values of the previous
        // row, which AddParam would otherwise add to.
        query->SetSql(sql);
        if (fill) fill(*query);
        query->ExecQuery();
    }

private:
    TFireBirdRowWriter& writer_;
};

std::unique_ptr<TFireBirdRowWriter> TFireBirdRowWriter::Start(QString* error) {
    if (!FBConnect || !FBConnect->Connected()) {
        if (error) *error = QStringLiteral("数据库没有打开");
        return nullptr;
    }
    std::unique_ptr<TFireBirdRowWriter> writer(new TFireBirdRowWriter);
    // Copied on the caller's thread, so that the new thread does not read FBConnect.
    const QString name = FBConnect->DatabaseName();
    const QStringList params = FBConnect->Params();
    bool opened = false;
    QString openError;
    std::mutex readyMutex;
    std::condition_variable ready;
    TFireBirdRowWriter* w = writer.get();
    writer->thread_ = std::thread([w, name, params, &opened, &openError, &readyMutex, &ready] {
        QString failure;
        try {
            // Made on this thread because a Qt SQL connection belongs to the thread that created
            // it.
            w->connect_ = std::make_unique<TFireBirdConnect>();
            w->connect_->SetDatabaseName(name);
            w->connect_->Params() = params;
            w->connect_->Open();
            w->transaction_ = std::make_unique<TFireBirdTransaction>(w->connect_.get());
            w->transaction_->AllowAutoStart = true;
            w->connect_->SetDefaultTransaction(w->transaction_.get());
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            // An empty text means success further down, so an exception without a message gets one
            // here.
            if (failure.isEmpty()) failure = QStringLiteral("无法连接数据库");
        }
        {
            std::lock_guard lock(readyMutex);
            opened = true;
            openError = failure;
        }
        ready.notify_all();
        if (failure.isEmpty()) w->Work();
        // Freed on this thread and in this order, as queries are built on the transaction and the
        // transaction on the connection.
        w->statements_.clear();
        w->transaction_.reset();
        w->connect_.reset();
    });
    {
        std::unique_lock lock(readyMutex);
        ready.wait(lock, [&] { return opened; });
    }
    if (!openError.isEmpty()) {
        // The thread has ended without entering Work. Once it is joined the destructor returns at
        // once; otherwise its Rollback would wait for an answer that nobody gives.
        writer->thread_.join();
        if (error) *error = openError;
        return nullptr;
    }
    return writer;
}

TFireBirdRowWriter::~TFireBirdRowWriter() {
    if (!thread_.joinable()) return;
    Rollback();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void TFireBirdRowWriter::Post(TWork work) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return queue_.size() < maxQueued; });
    queue_.push_back(std::move(work));
    lock.unlock();
    wake_.notify_all();
}

// The worker looks at end_ only when the queue is empty, so work posted before runs first.
// Clearing error_ lets the writer take new work afterwards. Must not be called from inside a piece
// of work, since it would wait for its own thread.
bool TFireBirdRowWriter::Commit(QString* error) {
    std::unique_lock lock(mutex_);
    end_ = TEnd::Commit;
    ended_ = false;
    wake_.notify_all();
    room_.wait(lock, [this] { return ended_; });
    const bool ok = error_.isEmpty();
    if (error) *error = error_;
    error_.clear();
    return ok;
}

void TFireBirdRowWriter::Rollback() {
    std::unique_lock lock(mutex_);
    // Pieces not begun are dropped; one already running finishes first and is then undone with the
    // rest.
    queue_.clear();
    end_ = TEnd::Rollback;
    ended_ = false;
    wake_.notify_all();
    room_.wait(lock, [this] { return ended_; });
    error_.clear();
}

void TFireBirdRowWriter::Work() {
    TSink sink(*this);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || end_ != TEnd::None; });
        if (!queue_.empty()) {
            TWork work = std::move(queue_.front());
            queue_.pop_front();
            const bool failed = !error_.isEmpty();
            // Unlocked while the work runs, so that Post can go on filling the queue.
            lock.unlock();
            room_.notify_all();
            QString failure;
            // After a failure the rest is skipped: the transaction is rolled back anyway.
            if (!failed) {
                try {
                    work(sink);
                } catch (const std::exception& e) {
                    failure = QString::fromUtf8(e.what());
                    if (failure.isEmpty()) failure = QStringLiteral("写入数据库失败");
                }
            }
            lock.lock();
            if (!failure.isEmpty() && error_.isEmpty()) error_ = failure;
            continue;
        }
        if (end_ != TEnd::None) {
            const bool commit = end_ == TEnd::Commit && error_.isEmpty();
            // Finish may lock mutex_ itself, and one thread cannot lock a std::mutex twice.
            lock.unlock();
            Finish(commit);
            lock.lock();
            end_ = TEnd::None;
            ended_ = true;
            room_.notify_all();
            continue;
        }
        // Reached only with an empty queue and no commit or rollback pending, so stopping cuts off
        // neither.
        if (stopping_) return;
    }
}

void TFireBirdRowWriter::Finish(bool commit) {
    // Prepared statements belong to the transaction that ends here.
    statements_.clear();
    QString failure;
    try {
        if (transaction_->InTransaction()) {
            if (commit)
                transaction_->Commit();
            else
                transaction_->Rollback();
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        if (failure.isEmpty()) failure = QStringLiteral("提交数据失败");
    }
    if (!failure.isEmpty()) {
        std::lock_guard lock(mutex_);
        if (error_.isEmpty()) error_ = failure;
    }
}
