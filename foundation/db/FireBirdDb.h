#pragma once
// The program's one database connection with its one transaction, the shared
// queries, the script and information objects, and the helpers that run SQL text,
// collect error messages in DbLastError, draw generator values and write the
// operation log.
//
// Values from users, files, templates and rows are passed as parameters ("?" marks,
// or ":name" marks for ExecSqlWithBlob), never written into the text. All database
// work runs on the main thread.
//
// The transaction stays open across statements and starts again by itself after a
// commit. A helper asked to commit commits after its statement, and also when the
// statement fails: the engine undoes a failed statement by itself, and rolling back
// would throw away earlier uncommitted work of other commands in the one transaction.
// A command of several statements that must stand or fall together runs them without
// commit and rolls the transaction back itself when one fails.
#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdDatabaseInfo.h"
#include "foundation/db/FireBirdError.h"
#include "foundation/db/FireBirdQuery.h"
#include "foundation/db/FireBirdSqlScript.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

extern std::unique_ptr<TFireBirdConnect> FBConnect;
extern std::unique_ptr<TFireBirdTransaction> FBTransaction;

// The shared queries, on FBConnect and FBTransaction.
extern std::unique_ptr<TFireBirdQuery> HistoryQuery;
extern std::unique_ptr<TFireBirdQuery> UpgradeQuery;
extern std::unique_ptr<TFireBirdQuery> TemplateStoreQuery;
extern std::unique_ptr<TFireBirdQuery> DesignDictDirQuery;
extern std::unique_ptr<TFireBirdQuery> TemplateReadQuery;
extern std::unique_ptr<TFireBirdQuery> BindDictDataQuery;
extern std::unique_ptr<TFireBirdQuery> DesignDataBindQuery;
extern std::unique_ptr<TFireBirdQuery> ImportListQuery;
extern std::unique_ptr<TFireBirdQuery> DictDirQuery;
extern std::unique_ptr<TFireBirdQuery> DictDetailQuery;
extern std::unique_ptr<TFireBirdQuery> DataBindQuery;
extern std::unique_ptr<TFireBirdQuery> ExprEvalQuery;
extern std::unique_ptr<TFireBirdQuery> DictItemQuery;
extern std::unique_ptr<TFireBirdQuery> SpareQuery1;
extern std::unique_ptr<TFireBirdQuery> SpareQuery2;

extern std::unique_ptr<TFireBirdSqlScript> FBScript;
extern std::unique_ptr<TFireBirdDatabaseInfo> FBDatabaseInfo;

// Messages of failed statements, appended (never cleared here).
extern QString DbLastError;

// Opens the database file named relative to the program folder ("db\\KIVO_DATA3.FDB";
// an absolute path is taken as it is) and makes the objects above. A missing file is
// created from the schema script first. With a database server named in Config.ini
// the file is opened on that server ("host:path") and never created; a server that
// does not answer raises ServerConnectionLostText. A file that is
// damaged, in use by another process, read-only or not the program's database raises
// EFireBirdError with a message naming the file and the reason; nothing is written
// to the file then.
void OpenFireBirdDb(const QString& fileName);
// Frees everything OpenFireBirdDb made (pending work is rolled back). Runs by itself
// when the application object goes away.
void CloseFireBirdDb();

// True for the client library's messages of a database server that cannot be reached
// or whose connection broke (the server stopped, the network went away).
bool IsServerConnectionLost(const QString& engineMessage);
// The message for a seat that cannot reach its database server: the name it was opened
// by (never the password), what to do, then the engine's own text.
QString ServerConnectionLostText(const QString& name, const QString& engineMessage);
// Opens the connection of the open database again, for a seat whose server went away
// and came back: the shared queries and the transaction stay the same objects, work
// not committed before the loss is gone. False with ServerConnectionLostText (or the
// reason the database is not open) in error when it cannot connect.
bool ReconnectFireBirdDb(QString* error = nullptr);

// A new query on FBConnect and FBTransaction; FreeFireBirdQuery closes and frees it.
std::unique_ptr<TFireBirdQuery> NewFireBirdQuery();
void FreeFireBirdQuery(std::unique_ptr<TFireBirdQuery>& query);

// Closes the query, sets the text and parameters and opens it. On failure appends
// CR LF "Ctrl+C 拷贝此信息" CR LF and the message to DbLastError and answers false,
// the query left closed. A missing query answers false.
bool OpenSqlText(TFireBirdQuery* query, const QString& sql, const QVariantList& params = {});

// Closes the query, sets the text and parameters and runs the statement; with commit
// the transaction is committed afterwards, also when the statement failed (a failed
// commit is rolled back). On failure appends CR LF and the message to DbLastError and
// answers false.
bool ExecSqlText(TFireBirdQuery* query, const QString& sql, bool commit, const QVariantList& params = {});

// Runs the statement with commit, then reopens the query on the select and returns
// to the row it was on (the last row when it has fewer rows now). False when either
// failed; the messages are in DbLastError (replaced by the message of any other
// failure on the way).
bool ExecAndReopenQuery(TFireBirdQuery* query, const QString& statement, const QString& select,
                        const QVariantList& statementParams = {}, const QVariantList& selectParams = {});

// One statement on a temporary query, committed.
bool RunSqlCommitted(const QString& sql, const QVariantList& params = {});

// Reopens the query with its text and parameters; when it has rows and the field
// (loose name match), moves to the first row whose field equals key, staying on the
// last row when none does. Answers whether the reopen succeeded.
bool ReopenAndLocate(TFireBirdQuery* query, const QString& fieldName, qint64 key);

// Runs a statement whose parameter paramName (":Blob") receives the text as a text
// blob, with further named parameters; with commit the transaction is committed, as
// ExecSqlText does. A failed statement or a failed commit is appended to DbLastError
// and answered with false.
bool ExecSqlWithBlob(TFireBirdQuery* query, const QString& sql, const QString& blobText, bool commit,
                     const QString& paramName, const QVariantMap& otherParams = {});

// GEN_ID(name, 1); -1 when the name is not a plain identifier or anything fails.
qint64 NextGeneratorValue(const QString& generatorName);

// The application counter GEN_PP_APP_ID_<n + 1> advanced by step (step 0 reads it).
// The transaction is committed in every case; failures raise EFireBirdError.
int NextAppId(int serialIndex, int step);

// One PP_LOG row; the message is cut to 512 characters with "..." added when it was
// longer. Errors never reach the caller; they go to the daily error log.
void WriteOpLog(int appId, int group, const QString& operatorName, const QString& message);

// Field tests of an open query. Strict: upper-cased names equal. Loose: the field
// name upper-cased, trimmed and without blanks equals the given name upper-cased
// and trimmed.
bool DataSetHasField(const QString& name, const TFireBirdQuery* query, bool loose);
// The query's own spelling of a field found by the loose match.
bool FindDataSetFieldName(const QString& name, const TFireBirdQuery* query, QString& found);
bool DataSetIsOpen(const TFireBirdQuery* query, bool rowsWanted);
// Appends a blank and the text of each field of the current row.
void RowToText(const TFireBirdQuery* query, QString& text);

// "2015-March-5" with the flag; "1900-January-01" without it or for an invalid date.
QString FormatMonthNameDate(bool flag, const QDateTime& date);
inline bool FlagToBool(quint8 flag) { return flag != 0; }
