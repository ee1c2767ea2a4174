#pragma once
// Which of the three Excel routes bound workbooks are read through, chosen once per
// system version at start-up and remembered in Config.ini [db] under
// "exceltype_<version>". Every route is served by the program's own sheet readers
// (foundation/sheets), so the probe is a check that the shipped probe workbook reads.
#include <QString>

#include <cstdint>
#include <functional>

enum TExcelRoute : int {
    erJetExcel5 = 1,       // "Provider=Microsoft.Jet.OLEDB.4.0" with "Excel 5.0"
    erJetExcel8 = 2,       // the same with "Excel 8.0"
    erOdbcExcelFiles = 3,  // the ODBC data source "Excel Files"
};

// The small workbook in the program folder that the probe reads.
inline constexpr char ProbeWorkbookName[] = "kivo_test_{B8D39A16-E518-43D8-BE6C-D19012E10B6E}.xls";

// The 32-bit version number of the running system, packed as the route key has always
// been: major in the low byte, minor in the next, the build above them (here: the
// kernel release "6.1.0-18" gives 6, 1 and 0). A kernel update gives a new key, so the
// route is probed again after a system change.
std::uint32_t SystemVersionNumber();
// Tests put another version in; an empty function restores the real one.
void SetSystemVersionSource(std::function<std::uint32_t()> source);

// "exceltype_" followed by the decimal digits of the version (read as unsigned).
QString ExcelRouteKey(std::uint32_t version);

// One try of a route on the workbook: 1 when its first table opens, else -1.
int TryOpenFirstTable(int route, const QString& fileName);

// The first working route on the workbook, or -1 (also for a missing file). The
// routes are tried in the order 1, 2, 3: the system counts as a current one.
int ProbeExcelDriver(const QString& fileName);

// Writes the probe workbook (one sheet: a header row and one data row, our own BIFF)
// to fileName; false when it cannot (a file it began is removed again).
bool WriteExcelProbeWorkbook(const QString& fileName);

// The start-up choice: ExcelRoute := the route stored under this system's key in
// Config.ini [db]; a missing value or one below 1 probes the workbook
// ProgramFolder() + ProbeWorkbookName again (3 when that fails); the route is written
// back under the key. An unwritable Config.ini keeps the route reached and is logged.
// A missing probe workbook is written into the program folder first (or, when that
// folder takes no file, into a temporary folder removed after the probe), so that an
// installation without it probes as one with it does.
void ChooseExcelRoute();

// The program entry's registration of the *.PDT file type: nothing to do here.
void RegisterPdtFileType();
