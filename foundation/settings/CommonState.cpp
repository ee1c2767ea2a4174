/*
 * Defines the program-wide variables with their start values, and the helpers for waiting,
 * per-user settings, text and file lists. The wait loop takes its time and sleep from one
 * replaceable clock object. The designer switch goes through a settings file whose path is worked
 * out from the environment on each call. The text and file helpers keep no state and work only on
 * their arguments and, for ListFiles, the disk.
 */
#include "foundation/settings/CommonState.h"

#include "foundation/settings/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

const QString AppBuildDate = QStringLiteral("2015年06月27日");
const QString AppEditionText;
const QString AppTitle = QStringLiteral("KIVO 标签打印系统 - tessarosoft");

bool LoginOk = false;
int CurrentUserId = -99;
QString CurrentUserName = QStringLiteral("admin");
QString CurrentUserPrintId;
bool IsAdminUser = false;

int MaxValueLength = 100;
int StatementDecimals = 3;
int PriceDecimals = 2;
bool PreferExcelApp = false;
int ExcelRoute = 3;
bool OffsetsEdited = false;
bool TemplateReloadRequested = false;
bool RowFillEnabled = true;

QStringList DistrictNameList;
QStringList CityNameList;
QStringList ProvinceNameList;
QStringList SurnameList;
QStringList SpareNameList1;
QStringList SpareNameList2;

// ---- WaitWithMessages ---------------------------------------------------------------

namespace {

constexpr int kMaxWaitMs = 60000;
constexpr int kWaitStepMs = 100;

std::int64_t RealNowMs() {
    using namespace std::chrono;
    // The steady clock never runs backwards, so a change of the system time neither shortens nor
    // prolongs a wait.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealSleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

WaitClock& CurrentWaitClock() {
    static WaitClock clock{RealNowMs, RealSleepMs};
    return clock;
}

}  // namespace

// The previous clock is copied before its members are replaced, so a caller can hand the result
// back later to restore it.
WaitClock SetWaitClock(WaitClock clock) {
    WaitClock previous = CurrentWaitClock();
    CurrentWaitClock().nowMs = clock.nowMs ? std::move(clock.nowMs) : RealNowMs;
    CurrentWaitClock().sleepMs = clock.sleepMs ? std::move(clock.sleepMs) : RealSleepMs;
    return previous;
}

void WaitWithMessages(int ms) {
    const int limit = std::min(ms, kMaxWaitMs);
    const WaitClock& clock = CurrentWaitClock();
    const std::int64_t start = clock.nowMs();
    // The time is tested only between steps, so a wait is rounded up: with ms = 250 and exact
    // sleeps the tests see 0, 100, 200 and 300, which makes three sleeps and about 300 ms. Slow
    // event handlers count towards the limit too.
    while (clock.nowMs() - start < limit) {
        clock.sleepMs(kWaitStepMs);
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
    }
}

// ---- Per-user settings ----------------------------------------------------------------

QString UserRegistryPath() {
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    const QString base = xdg.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                       : QString::fromLocal8Bit(xdg);
    return base + QStringLiteral("/kivo/registry.ini");
}

bool IsDesignerToolsMode() {
    // The backslash is simply part of one INI section name; no nested sections are involved.
    static const QString section = QStringLiteral("Software\\tessarosoft");
    static const QString value = QStringLiteral("Expr");
    const QString path = UserRegistryPath();
    TIniFile registry(path);
    if (!registry.SectionExists(section)) {
        // The key is made when missing, as the designer's first run did. A write that
        // fails (no home folder, read-only file) is logged by the INI class and the
        // value simply reads as absent.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Writing the value creates the section header along with it, and DeleteKey then removes
        // only the key's line. The empty section stays behind, so the next call finds it and skips
        // this branch.
        if (registry.WriteString(section, value, QString())) registry.DeleteKey(section, value);
    }
    return registry.ReadString(section, value, QString()).trimmed().toUpper() == QLatin1String("EXPR");
}

QString GetSystemDir() { return {}; }
bool IsWindows7() { return false; }
bool IsWindows8() { return false; }
bool IsServerWindows() { return false; }

QString EncodeStoredText(const QString& text, int, int) { return text; }
QString DecodeStoredText(const QString& text) { return text; }

// ---- Text, byte and file helpers ------------------------------------------------------

QString UnicodeBytesToString(const void* buffer, qsizetype count) {
    if (!buffer || count <= 0) return {};
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    QString text;
    text.reserve(count / 2 + 1);
    for (qsizetype i = 0; i < count; i += 2) {
        const unsigned lo = bytes[i];
        const unsigned hi = i + 1 < count ? bytes[i + 1] : 0u;
        // The low byte comes first: the bytes 41 00 2D 4E give the units 0x0041 and 0x4E2D, "A中".
        // Three bytes 41 00 42 give "AB", the missing high byte counting as zero.
        const char16_t unit = static_cast<char16_t>(lo | (hi << 8));
        if (unit == 0) break;
        text.append(QChar(unit));
    }
    return text;
}

bool IsPrintableAscii(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 32 && c.unicode() <= 126; });
}

void ReplaceAnsiRange(const QString& source, int low, int high, QString& dest, const QString& replacement) {
    for (QChar c : source) {
        const int code = c.unicode();
        // Both ranges must hold, so a wide low..high still leaves control and non-ASCII characters
        // alone. With 48..57 and "#", "A1中2" becomes "A#中#".
        if (code >= 32 && code <= 126 && code >= low && code <= high)
            dest += replacement;
        else
            dest += c;
    }
}

QString ReplaceAnsiRange(const QString& source, int low, int high, const QString& replacement) {
    QString dest;
    ReplaceAnsiRange(source, low, high, dest, replacement);
    return dest;
}

void ListFiles(const QString& folder, const QString& mask, QStringList& list, bool clear) {
    // Clearing comes before the folder test, so a missing folder leaves an empty list rather than
    // the old entries.
    if (clear) list.clear();
    QString base = folder;
    base.replace('\\', '/');
    if (!base.isEmpty() && !base.endsWith('/')) base += '/';
    QString pattern = mask;
    pattern.replace('\\', '/');
    // A mask with a folder part searches that folder; the names keep the folder part.
    const qsizetype slash = pattern.lastIndexOf('/');
    // Folder "out" with mask "img\*.png" searches "out/img/" for "*.png" and yields names such as
    // "out/img/a.png".
    if (slash >= 0) {
        base += pattern.left(slash + 1);
        pattern = pattern.mid(slash + 1);
    }
    // Qt would match "*.*" only against names that contain a dot, so it is widened to "*".
    if (pattern.isEmpty() || pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    // With no folder at all the current directory is searched, while the names are added without a
    // prefix because base stays empty.
    const QDir dir(base.isEmpty() ? QStringLiteral(".") : base);
    if (!dir.exists()) return;
    const QStringList names =
        dir.entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) list << base + name;
}
