#pragma once
// The hook table through which a remote data service serves the in-memory datasets.
//
// Call order, fixed: RegisterDataSet when a dataset is created; SendSql once per
// statement; when a result is ready the service posts message 1035 to the dataset's
// window, and the dataset then calls FetchResult with its id and sets the result's
// Consumed flag when it has finished with it; message 1036 is a bare signal that ends a
// wait; UnregisterDataSet first thing when the dataset is destroyed.
//
// The program installs no service, so every slot is empty and every call is skipped. The
// service this was designed for reached the table through an exported function named by
// a GUID; such a name cannot be a C++ symbol, so InstallOrvoSqlHooks takes its place.
// The table is read and written on the main thread only.
#include <QString>
#include <QStringView>
#include <QUuid>

#include <functional>
#include <memory>
#include <mutex>

class QObject;
class TCustomOrvoMemoryData;
class TRemoteResult;

constexpr quint32 kRemoteResultMessage = 1035;  // a result is ready: fetch and fill
constexpr quint32 kRemoteSignalMessage = 1036;  // end the current wait

// The address of a dataset's message window: the one way a service on another thread
// reaches the dataset. Copyable and thread-safe; once the dataset is gone, Post does
// nothing and answers false.
class TRemoteWindowHandle {
public:
    TRemoteWindowHandle() = default;
    bool Post(quint32 message) const;
    bool IsValid() const;

private:
    friend class TCustomOrvoMemoryData;
    struct Mailbox {
        std::mutex mutex;
        QObject* target = nullptr;
    };
    std::shared_ptr<Mailbox> mailbox_;
};

struct TOrvoSqlHookTable {
    // Slot 1: the waiting result of the dataset with the id, or null.
    std::function<std::shared_ptr<TRemoteResult>(const QUuid& id)> FetchResult;
    // Slot 2.
    std::function<void(TCustomOrvoMemoryData& dataSet, const TRemoteWindowHandle& window, const QUuid& id)>
        RegisterDataSet;
    // Slot 3.
    std::function<void(const QUuid& id)> UnregisterDataSet;
    // Slot 5. The text is Sql.Text without terminator and lives only during the call
    // (copy what is kept); byteLength is twice its length; reserved is always 0.
    std::function<void(QStringView text, quint32 byteLength, quint8 expectsResult, quint8 kind, quint8 reserved,
                       quint8 useDefaultDb, const QUuid& id)>
        SendSql;
};

// The installed hooks (empty slots: not installed).
const TOrvoSqlHookTable& OrvoSqlHooks();

// Slot i takes the given hook when count >= i (slots 1, 2, 3 and 5; slots 4 and 6 to 11
// of the original table were never called and have no counterpart); the slots beyond
// count keep their hooks. May be repeated at any time.
void InstallOrvoSqlHooks(const TOrvoSqlHookTable& hooks, int count);

// Empties every slot.
void ClearOrvoSqlHooks();
