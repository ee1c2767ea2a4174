#pragma once
// The print request of the main window: what kind of run a call of the print run is
// (to its own printer, on the caller's open job, a preview) and the shift of one copy.
// Callers start from a default-constructed record (all zero) for every call.
#include "printing/block/PrintPage.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class PrinterObject;
class TPrintJobRun;

struct TPrintControlDef {
    // The run makes its own printer object, chooses the printer, opens and closes the job.
    bool ToPrinter = false;
    // Without ToPrinter: the caller's printer, whose document the caller has begun.
    PrinterObject* Printer = nullptr;
    // With ToPrinter: the page goes into this job of the caller's (its printer chosen
    // and its document begun on the first page), and the page's rows and its keeping
    // as the last print wait until the caller ends the job.
    TPrintJobRun* Job = nullptr;
    // Nothing goes to paper; the value-length and range checks are skipped.
    bool Preview = false;
    // With Preview: serials advance and the rows are stored as after a real print.
    bool KeepRecords = false;
    // With Preview and not KeepRecords: a copy of each stored page (the caller keeps them).
    std::vector<std::unique_ptr<TPrintPage>> Pages;
    // One layout cell in printer pixels (the layout sheets); not read by the run.
    std::int32_t CellWidthPx = 0;
    std::int32_t CellHeightPx = 0;
    // Shift of this copy in printer pixels; used only without ToPrinter.
    std::int32_t CopyOffsetXPx = 0;
    std::int32_t CopyOffsetYPx = 0;
    // Shift of this copy in millimetres, added to the stored page's offsets.
    std::int32_t CopyOffsetXMm = 0;
    std::int32_t CopyOffsetYMm = 0;
    QString Note;  // not used
};

// Print modes: let the operator choose, or take the template's (else the default) printer.
inline constexpr int pmChoosePrinter = 0;
inline constexpr int pmDefaultPrinter = 1;
