#pragma once
// The numbered settings kept in the database table PP_CONFIG: the shared in-memory
// copy ConfigQuery, readers that fall back to the caller's default when a setting has
// no row, and writers that replace a setting's row and then reload the copy.
//
// A write is the delete of the setting's row and the insert of the new one, committed
// together; when either fails the pair is rolled back, the old row stays, the message
// goes to the error log and to DbLastError, and the writer answers false.
#include "foundation/settings/CommonState.h"

#include <QString>

#include <memory>

class TFireBirdQuery;

// ---- Setting ids ---------------------------------------------------------------------

inline constexpr int CfgGlobalOffset = 1;           // non-zero: the global print offset is on
inline constexpr int CfgGlobalOffsetX = 2;          // horizontal global offset
inline constexpr int CfgGlobalOffsetY = 3;          // vertical global offset
inline constexpr int CfgTimedPrint = 4;             // non-zero: timed continuous printing
inline constexpr int CfgTimedPrintInterval = 5;     // its interval in milliseconds
inline constexpr int CfgOffsetInMm = 6;             // 1: global offsets in millimetres, else pixels
inline constexpr int CfgAutoPaperFeed = 7;          // 1: paper feed by the template's settings
inline constexpr int CfgMaxValueLength = 8;         // raises MaxValueLength when larger
inline constexpr int CfgStripPhoneSymbols = 9;      // 1: strip useless phone symbols
inline constexpr int CfgWidthCompensationOff = 10;  // 1: dynamic paper-width compensation off
inline constexpr int CfgStatementDecimals = 12;     // decimals of statement amounts
inline constexpr int CfgPriceDecimals = 15;         // decimals of goods prices
inline constexpr int CfgLandscapeOff = 16;          // 1: landscape printing off
inline constexpr int CfgPreferExcelApp = 36;        // 1: read workbooks through Excel first

// The marks of the schema-upgrade steps (1 done, 0 failed), and the ids whose marks
// the start-up load also tests although no step writes them.
inline constexpr int CfgUpgradeStepMark18 = 18;
inline constexpr int CfgUpgradeStepMark28 = 28;
inline constexpr int CfgUpgradeStepMark30 = 30;
inline constexpr int CfgUpgradeMarkIds[] = {18, 28, 29, 30, 31, 32, 37, 38, 40};

// The user caption of goods field n.
inline constexpr int CfgGoodsCaptionBase = AppId * 100000 + 10000;
inline constexpr int CfgGoodsCaption(int n) { return CfgGoodsCaptionBase + n; }

// Whether the useless symbols of phone numbers are stripped (setting 9); set by the
// start-up load and the settings centre.
extern bool StripPhoneSymbols;

// ---- The table -------------------------------------------------------------------------

// All rows of PP_CONFIG ("select * from PP_CONFIG order by CONFIGID; "), made on the
// first load and remade when the database was opened anew.
extern std::unique_ptr<TFireBirdQuery> ConfigQuery;

// Loads or reloads ConfigQuery. On failure the copy is left closed (every read then
// gives its default), the message is added to DbLastError and to the error log, and
// error (when given) receives it.
bool LoadConfigTable(QString* error = nullptr);

// CONFIG_IVALUE of the setting's row, else the default. The search starts at the
// query's current row and wraps round once; the cursor stays on the row found, so
// reading ids in rising order walks the table once. Any failure gives the default.
int GetConfigInt(TFireBirdQuery* query, int id, int defaultValue);
// The trimmed CONFIG_CVALUE of the setting's row, else the default.
QString GetConfigStr(TFireBirdQuery* query, int id, const QString& defaultValue);
// The same on ConfigQuery.
int GetConfigInt(int id, int defaultValue);
QString GetConfigStr(int id, const QString& defaultValue);

// Store an integer setting (text part empty) or a text setting (integer part 0), then
// reload ConfigQuery. A text holding a line break is refused and nothing is written.
bool SetConfigInt(int id, int value, QString* error = nullptr);
bool SetConfigStr(int id, const QString& value, QString* error = nullptr);

// The write itself on the given query (a new one when null), without the reload: the
// settings centre and the schema-upgrade marks use it. text must hold no line break.
bool StoreConfigRow(TFireBirdQuery* query, int id, const QString& text, int value, QString* error = nullptr);

// The text that refuses a setting with a line break.
QString ConfigLineBreakMessage();
