#pragma once
// The serial counters in the program's database, on the shared connection
// (foundation/db/FireBirdDb.h):
// - the ten generators GEN_PP_APP_ID_1 .. GEN_PP_APP_ID_10 (the name is made from the
//   checked counter index only; values enter as numbers the program formats);
// - PP_EXTDATA rows: the last date (IVALUETYPE 5, EXTID 0) and the last entered integer
//   (IVALUETYPE 2; EXTID 1 and the operator's OPCODE when it is kept per operator) of a
//   segment, keyed by APPID, IVALUEIDX and the trimmed element ID in SVALUE;
// - PP_EXT_INVIOCESERIAL rows: the ticket book of a segment, keyed by the trimmed
//   element ID in CONTROLID, APPID and the segment index in SERIALID;
// - the dictionary tables PP_DictDir and PP_DictDetail, read only.
//
// Every value is a bound parameter. A stored row is replaced by one MERGE statement,
// so it is never left deleted when the new row cannot be written. Each change of a row
// is committed. Generator steps stand outside every transaction, so reading and
// advancing a counter commit nothing (and cost no commit per print). A failure raises
// ESerialError naming what failed, with the engine's message (also appended to
// DbLastError).
#include "elements/kinds/serial/store/SerialStore.h"

class TSerialDbStore : public ISerialStore {
public:
    // The database is opened through a server ([Client] SingleClient 0, or a server
    // on another machine), so other seats may share it.
    bool Shared() override;
    qint64 ReadCounter(int index) override;
    // One statement for all of them.
    std::map<int, qint64> ReadCounters(const std::set<int>& indexes) override;
    qint64 AdvanceCounter(int index, int step) override;
    void RestartCounter(int index, qint64 value) override;

    std::optional<QDate> ReadLastDate(const QString& controlId, int storeNo) override;
    void StoreLastDate(const QString& controlId, int storeNo, const QDate& date) override;
    std::optional<qint64> ReadLastInteger(const TSerialValueKey& key) override;
    void StoreLastInteger(const TSerialValueKey& key, qint64 value) override;
    std::optional<TSerialTicketBook> ReadTicketBook(const QString& controlId, int segment) override;
    void StoreTicketBook(const QString& controlId, int segment, const TSerialTicketBook& book) override;

    std::optional<QString> ReadDictionaryData(const QString& dirId, qint64 entryId) override;
    QList<TSerialDictEntry> ReadDictionaryEntries(const QString& dirId) override;
    QString ReadDictionaryTitle(const QString& dirId) override;
};
