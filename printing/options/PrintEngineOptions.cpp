/*
 * Holds the start values of the print engine's shared options and one function that restores them;
 * definitions and reset repeat the values, so a changed default must be edited in both.
 */
#include "printing/options/PrintEngineOptions.h"

bool GlobalOffsetOn = false;
int GlobalOffsetX = 0;
int GlobalOffsetY = 0;
int GlobalOffsetUnit = 0;
bool TimedPrintOn = false;
bool AutoPaperFeedSupported = true;
bool WidthCompensationOn = true;
bool LandscapeOn = true;
std::uint8_t PrinterOrientation = 0;

void ResetPrintEngineOptions() {
    GlobalOffsetOn = false;
    GlobalOffsetX = 0;
    GlobalOffsetY = 0;
    GlobalOffsetUnit = 0;
    TimedPrintOn = false;
    AutoPaperFeed = false;
    AutoPaperFeedSupported = true;
    WidthCompensationOn = true;
    LandscapeOn = true;
    PrinterOrientation = 0;
}
