#pragma once
// Facts about the open database for the About box, read from rdb$get_context and the
// monitoring tables in the given transaction (the connection's default one when none
// is given); monitoring values are those of the moment that transaction started.
// Each read raises EFireBirdError when it fails.
#include <QString>

class TFireBirdConnect;
class TFireBirdTransaction;

class TFireBirdDatabaseInfo {
public:
    explicit TFireBirdDatabaseInfo(TFireBirdConnect* database, TFireBirdTransaction* transaction = nullptr)
        : database_(database), transaction_(transaction) {}

    // "Firebird 3.0.11".
    QString Version() const;
    // The on-disk structure version, as 12.0.
    double ODSVersion() const;
    QString DBFileName() const;
    // Memory the engine uses for this database, in bytes.
    qint64 CurrentMemory() const;
    bool ForcedWrites() const;
    bool ReadOnly() const;
    int PageSize() const;

private:
    TFireBirdConnect* database_;
    TFireBirdTransaction* transaction_;
};
