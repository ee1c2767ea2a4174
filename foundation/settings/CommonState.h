#pragma once
// Program-wide state and small helpers every part reaches without ceremony: the
// program's constants, the session of the logged-in user (set once by the login),
// program-wide options, and text, byte and file helpers.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// ---- Program constants -------------------------------------------------------------

// The application id written to every APPID column and into template packages.
inline constexpr int AppId = 82;
inline constexpr int AppMajorVersion = 5;
inline constexpr int AppMinorVersion = 0;
inline constexpr int AppBuildNumber = 1;
extern const QString AppBuildDate;    // "2015年06月27日"
extern const QString AppEditionText;  // empty
extern const QString AppTitle;        // the product's title line

// ---- Session of the logged-in user (written only by the login) ----------------------

extern bool LoginOk;                // False until a correct password was given
extern int CurrentUserId;           // USERID; -99 before a login
extern QString CurrentUserName;     // USERNAME; "admin" before a login
extern QString CurrentUserPrintId;  // USERPRINTID; empty before a login
extern bool IsAdminUser;            // the user's ISADMIN column is 11

// ---- Program-wide values ------------------------------------------------------------

extern int MaxValueLength;            // 100
extern int StatementDecimals;         // 3
extern int PriceDecimals;             // 2
extern bool PreferExcelApp;           // False
extern int ExcelRoute;                // 3
extern bool OffsetsEdited;            // False
extern bool TemplateReloadRequested;  // False
extern bool RowFillEnabled;           // True: moving the bound row fills the elements

// The name lists of the address parser. They start empty and nothing fills them.
extern QStringList DistrictNameList;
extern QStringList CityNameList;
extern QStringList ProvinceNameList;
extern QStringList SurnameList;
// Two further lists made beside them; nothing reads or fills them.
extern QStringList SpareNameList1;
extern QStringList SpareNameList2;

// ---- Small helpers ------------------------------------------------------------------

inline bool ByteToBool(std::uint8_t b) { return b != 0; }
inline bool IntToBool(int i) { return i != 0; }

// Waits until min(ms, 60000) milliseconds have passed since the call, sleeping 100 ms at
// a time and processing the pending events of the main thread after each sleep. A value
// of 0 or below returns at once. Main thread only.
void WaitWithMessages(int ms);

// The clock and the sleep WaitWithMessages uses; tests put a simulated clock in.
struct WaitClock {
    std::function<std::int64_t()> nowMs;  // a monotonic millisecond count
    std::function<void(int)> sleepMs;
};
// Installs clock (an empty member keeps the real one) and returns the previous one.
WaitClock SetWaitClock(WaitClock clock);

// True when the per-user setting "Expr" under "Software\tessarosoft", trimmed and
// upper-cased, is "EXPR". The designer then shows its extended tools. The setting lives
// in the per-user file UserRegistryPath(); its section is created when missing.
bool IsDesignerToolsMode();
// The per-user settings file that stands in for the Windows registry:
// $XDG_CONFIG_HOME/kivo/registry.ini (~/.config when the variable is unset).
QString UserRegistryPath();

// There is no Windows system folder here: empty.
QString GetSystemDir();
// Windows version tests: this is not Windows, so all answer False.
bool IsWindows7();
bool IsWindows8();
bool IsServerWindows();

// Hooks around stored template settings; both return the text unchanged.
QString EncodeStoredText(const QString& text, int reserved1 = 0, int reserved2 = 0);
QString DecodeStoredText(const QString& text);

// count bytes of UTF-16LE read as a text that ends at the first zero character; an odd
// last byte is read with a zero high byte. Empty for a null buffer or count <= 0.
QString UnicodeBytesToString(const void* buffer, qsizetype count);

// True when every character lies in 32..126; True for the empty text.
bool IsPrintableAscii(const QString& text);

// Appends to dest, for each character of source, replacement when the character is
// printable ASCII with its code in low..high, else the character itself. dest is not
// cleared first.
void ReplaceAnsiRange(const QString& source, int low, int high, QString& dest, const QString& replacement);
// The same into a fresh text.
QString ReplaceAnsiRange(const QString& source, int low, int high, const QString& replacement);

// Adds folder + name for every entry of folder matching the wildcard mask (files,
// folders, hidden and system entries alike; "." and ".." are not entries), in name
// order, matching without regard to letter case as the program's folders were named on
// a case-blind system. A "/" (or "\") is put behind folder when it has none; "*.*"
// matches every name. list is cleared first when clear is set. A missing folder adds
// nothing.
void ListFiles(const QString& folder, const QString& mask, QStringList& list, bool clear);
