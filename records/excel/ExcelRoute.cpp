/*
 * Settles at start-up which Excel route the program uses and keeps the answer in Config.ini.
 * ChooseExcelRoute looks up a key made from the system version; when no usable number is stored,
 * it probes a small workbook, written on demand, by trying to read its first table. The result
 * goes into the global ExcelRoute and back into the file. The version can be replaced through
 * SetSystemVersionSource, which has to happen before the choice to affect it.
 */
#include "records/excel/ExcelRoute.h"

#include "foundation/base/AppPaths.h"
#include "foundation/log/FileLog.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/IniFile.h"
#include "foundation/sheets/ExcelImport.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/SheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/utsname.h>

namespace {

// An empty function here means the kernel's own version is used.
std::function<std::uint32_t()>& VersionSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

std::uint32_t KernelVersionNumber() {
    utsname name{};
    if (uname(&name) != 0) return 0;
    static const QRegularExpression digits(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = digits.match(QString::fromLatin1(name.release));
    if (!m.hasMatch()) return 0;
    // Packs the release as major in bits 0-7, minor in bits 8-15 and build above. "6.1.52" gives 6
    // + 256 + 52 * 65536 = 3408134; a part that is absent counts as 0.
    const std::uint32_t major = m.captured(1).toUInt() & 0xFF;
    const std::uint32_t minor = m.captured(2).toUInt() & 0xFF;
    const std::uint32_t build = m.captured(3).toUInt() & 0xFFFF;
    return major | (minor << 8) | (build << 16);
}

// The probe of the start-up choice on the program folder's workbook, written when
// missing.
int ProbeProgramWorkbook() {
    const QString path = ProgramFolder() + '/' + QLatin1String(ProbeWorkbookName);
    if (QFileInfo::exists(path) || WriteExcelProbeWorkbook(path)) return ProbeExcelDriver(path);
    // Used when the program folder cannot be written to. The temporary folder is deleted on
    // return, after the probe has read the file.
    const QTemporaryDir temp;
    if (!temp.isValid()) return -1;
    const QString elsewhere = temp.filePath(QLatin1String(ProbeWorkbookName));
    return WriteExcelProbeWorkbook(elsewhere) ? ProbeExcelDriver(elsewhere) : -1;
}

}  // namespace

std::uint32_t SystemVersionNumber() { return VersionSource() ? VersionSource()() : KernelVersionNumber(); }

void SetSystemVersionSource(std::function<std::uint32_t()> source) { VersionSource() = std::move(source); }

// Version 3408134 gives "exceltype_3408134", so a kernel update leads to a new key and a fresh
// probe.
QString ExcelRouteKey(std::uint32_t version) { return QStringLiteral("exceltype_") + QString::number(version); }

int TryOpenFirstTable(int route, const QString& fileName) {
    // The three routes differ only in the provider a Windows installation had; our
    // sheet readers serve them all, so a try is whether the first table reads.
    if (route < erJetExcel5 || route > erOdbcExcelFiles) return -1;
    const QStringList tables = ListSheetNames(fileName);
    if (tables.isEmpty()) return -1;
    SheetReadLimits limits;
    limits.maxCells = 1'000'000;
    return ReadSheetTable(fileName, ImportSheetName(fileName, tables.first()), limits).ok() ? 1 : -1;
}

int ProbeExcelDriver(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) return -1;
    // The first success wins. As reading does not depend on the route, a readable workbook yields
    // erJetExcel5.
    for (const int route : {erJetExcel5, erJetExcel8, erOdbcExcelFiles})
        if (TryOpenFirstTable(route, fileName) == 1) return route;
    return -1;
}

bool WriteExcelProbeWorkbook(const QString& fileName) {
    GridExportTable table;
    table.titles = {QStringLiteral("ID"), QStringLiteral("NAME")};
    table.rows = {{QStringLiteral("1"), QStringLiteral("kivo")}};
    // Noted before writing, so that a failure removes only a file this call created.
    const bool existed = QFileInfo::exists(fileName);
    if (WriteGridBiffFile(table, fileName).written) return true;
    if (!existed) QFile::remove(fileName);  // no half-written workbook left behind
    WriteErrorLog(QStringLiteral("ChooseExcelRoute: the probe workbook could not be written to ") + fileName);
    return false;
}

void ChooseExcelRoute() {
    static const QString section = QStringLiteral("db");
    TIniFile ini(ProgramPath(QStringLiteral("Config.ini")));
    const QString key = ExcelRouteKey(SystemVersionNumber());
    int route = ini.ReadInteger(section, key, -1);
    // Catches a missing key as well as a stored 0 or negative number; any other stored number is
    // taken without a probe.
    if (route < 1) {
        route = ProbeProgramWorkbook();
        if (route < 1) route = erOdbcExcelFiles;
    }
    ExcelRoute = route;
    // Written back also when it was read, as before; the INI class logs a failure.
    ini.WriteInteger(section, key, route);
}

void RegisterPdtFileType() {}
