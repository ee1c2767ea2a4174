#pragma once
// Rows written on a connection and a thread of their own while the caller goes on: the
// work handed in runs in order, every statement text prepared once, all of it in one
// transaction that the caller commits or rolls back at the end. The first failure stops
// the rest of the work and is answered by Commit. So a print run's rows go into the
// database while its pages are still being drawn, and are kept only if the job printed.
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class TFireBirdConnect;
class TFireBirdQuery;
class TFireBirdTransaction;

// What a piece of work writes through: a query per statement text, prepared once.
class TFireBirdRowSink {
public:
    virtual ~TFireBirdRowSink() = default;
    // Runs sql with the values given to the query by fill (AddParam / SetParam).
    // Raises EFireBirdError as a query does.
    virtual void Exec(const QString& sql, const std::function<void(TFireBirdQuery&)>& fill) = 0;
};

class TFireBirdRowWriter {
public:
    using TWork = std::function<void(TFireBirdRowSink& sink)>;

    // A writer on the database that is open now (its name and parameters). Null with
    // the reason in error when there is none or the connection cannot be made.
    static std::unique_ptr<TFireBirdRowWriter> Start(QString* error = nullptr);
    // What is not committed is rolled back.
    ~TFireBirdRowWriter();
    TFireBirdRowWriter(const TFireBirdRowWriter&) = delete;
    TFireBirdRowWriter& operator=(const TFireBirdRowWriter&) = delete;

    // Hands work in; waits while maxQueued pieces are waiting already, so that a caller
    // faster than the database does not pile up memory.
    void Post(TWork work);
    // Waits for the work handed in, then commits it. False with the first failure (the
    // work is then rolled back, nothing of it kept).
    bool Commit(QString* error = nullptr);
    // Drops the work not done yet and rolls back what was written.
    void Rollback();

    static constexpr std::size_t maxQueued = 256;

private:
    TFireBirdRowWriter() = default;
    void Work();
    void Finish(bool commit);

    class TSink;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable room_;
    std::deque<TWork> queue_;
    bool stopping_ = false;
    // Commit/rollback asked of the thread, and its answer.
    enum class TEnd { None, Commit, Rollback } end_ = TEnd::None;
    bool ended_ = false;
    QString error_;
    std::thread thread_;
    // Made and used on the thread only.
    std::unique_ptr<TFireBirdConnect> connect_;
    std::unique_ptr<TFireBirdTransaction> transaction_;
    std::map<QString, std::unique_ptr<TFireBirdQuery>> statements_;
};
