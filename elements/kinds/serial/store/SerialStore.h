#pragma once
// Where the serial and goods number elements keep what outlives a print: the ten
// counters, the last date and the last entered integer of a segment, the ticket book of
// a segment, and the dictionary entries they read. The program's store is the database
// (SerialDbStore.h); tests and tools may install another one.
//
// Every operation raises ESerialError with a message a user can act on when it cannot
// do what it was asked; nothing is swallowed here.
#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

class ESerialError : public std::runtime_error {
public:
    explicit ESerialError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// The numbers of the counters: 0 .. 9.
inline constexpr int SerialCounterCount = 10;
inline bool IsSerialCounterIndex(qint64 index) { return index >= 0 && index < SerialCounterCount; }

// The generator of counter index: "GEN_PP_APP_ID_%d" with index + 1. Raises
// ESerialError for an index outside 0 .. 9, so that no other name is ever spliced into
// a statement.
QString SerialCounterName(int index);

// A ticket book: the first ticket number and the end number (never printed itself).
struct TSerialTicketBook {
    qint64 First = 0;
    qint64 End = 0;
};

// One dictionary entry.
struct TSerialDictEntry {
    qint64 Id = 0;
    QString Title;
    QString Data;
};

// Whose last entered integer: everybody's, or one operator's.
struct TSerialValueKey {
    QString ControlId;  // the element's ID (compared trimmed)
    int StoreNo = 0;    // the segment's store number
    std::optional<int> OperatorId;
};

class ISerialStore {
public:
    virtual ~ISerialStore() = default;

    // Other seats draw from the same counters at the same time, so a number is
    // reserved before its page prints rather than read and advanced afterwards.
    virtual bool Shared() { return false; }

    // The counter's current value.
    virtual qint64 ReadCounter(int index) = 0;
    // The current values of several counters (each read the way ReadCounter does).
    virtual std::map<int, qint64> ReadCounters(const std::set<int>& indexes);
    // Advances the counter by step and returns the new value.
    virtual qint64 AdvanceCounter(int index, int step) = 0;
    // The counter's current value becomes value.
    virtual void RestartCounter(int index, qint64 value) = 0;

    // The last date of a date segment; nothing when none is stored.
    virtual std::optional<QDate> ReadLastDate(const QString& controlId, int storeNo) = 0;
    // Replaces the last date in one step.
    virtual void StoreLastDate(const QString& controlId, int storeNo, const QDate& date) = 0;

    virtual std::optional<qint64> ReadLastInteger(const TSerialValueKey& key) = 0;
    virtual void StoreLastInteger(const TSerialValueKey& key, qint64 value) = 0;

    // The ticket book of segment index of the element; nothing when none is stored.
    virtual std::optional<TSerialTicketBook> ReadTicketBook(const QString& controlId, int segment) = 0;
    virtual void StoreTicketBook(const QString& controlId, int segment, const TSerialTicketBook& book) = 0;

    // The data text of the entry of the category; nothing when there is no such entry.
    virtual std::optional<QString> ReadDictionaryData(const QString& dirId, qint64 entryId) = 0;
    // The entries of a category, by ID.
    virtual QList<TSerialDictEntry> ReadDictionaryEntries(const QString& dirId) = 0;
    // The title of a category; empty when there is none.
    virtual QString ReadDictionaryTitle(const QString& dirId) = 0;
};

// The store in use: the database's unless another one is installed.
ISerialStore& SerialStore();
// Installs a store (nullptr: back to the database) and returns the one it replaces
// (nullptr for the database's). Main thread only.
std::unique_ptr<ISerialStore> SetSerialStore(std::unique_ptr<ISerialStore> store);
