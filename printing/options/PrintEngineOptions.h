#pragma once
// Program-wide options of the print engine: the global print offset, timed continuous
// printing, automatic paper feed, width compensation and landscape printing. The
// start-up settings load and the settings centre set them; the print runs read them.
// Main thread only.
//
// The interval of timed printing is AutoPrintWaitMs (printing/dialogs/FrmAutoPrint.h),
// the wait of the auto-print countdown: one value, not a copy here.
#include <cstdint>

extern bool GlobalOffsetOn;   // False: the global print offset is off
extern int GlobalOffsetX;     // 0
extern int GlobalOffsetY;     // 0
extern int GlobalOffsetUnit;  // 0; 1 = the global offsets are millimetres, else pixels

extern bool TimedPrintOn;  // False: continuous printing does not wait between pages

// False: paper length by the template's settings. Defined beside the stored-page print
// that reads it (printing/stored/StoredPagePrint.cpp).
extern bool AutoPaperFeed;
extern bool AutoPaperFeedSupported;  // True: the option may be switched on

extern bool WidthCompensationOn;  // True: dynamic paper-width compensation
extern bool LandscapeOn;          // True: landscape printing
// The orientation the print commands give the printer while LandscapeOn is set:
// 0, portrait; nothing changes it.
extern std::uint8_t PrinterOrientation;

// Puts every value above back to its start value (for tests and a new start).
void ResetPrintEngineOptions();
