#pragma once
// The last print, kept for the repeat commands: LastPrintInfo.dat in the program
// folder holds the printed block followed by 36 zero bytes, and Config.ini's
// [LastPrintInfo] section holds where and on what paper it was printed (nLeft, nTop in
// device pixels; LastPaperWidth, LastPaperHeigth in millimetres; AutoSpaceLine is read,
// never written). File and keys belong together: they change together or not at all.
#include "printing/block/PrintBlock.h"

#include <QString>

#include <memory>

inline constexpr const char* LastPrintFileName = "LastPrintInfo.dat";
inline constexpr const char* LastPrintSection = "LastPrintInfo";

// Writes the block's StoredBytes (secret texts masked, TPrintBlock::StoredBytes) and
// 36 zero bytes to a temporary file beside LastPrintInfo.dat and puts it in place
// only once it is complete; the [LastPrintInfo] keys are written with it, and put
// back as they were when the file cannot be put in place. False (reason in the error
// log and error) for no block, a block that disagrees with itself, or a failed write;
// the earlier file and keys then stay.
bool SaveLastPrintInfo(const TPrintBlock* block, int nLeft, int nTop, double paperWidth, double paperHeight,
                       QString* error = nullptr);

struct TLastPrintInfo {
    std::unique_ptr<TPrintBlock> Block;
    int Left = 0;
    int Top = 0;
    double PaperWidth = 0;
    double PaperHeight = 0;
    bool AutoSpaceLine = false;
};

// Reads the last print back. False (reason in error) when there is no file, it is
// shorter than a block head, its block is larger than a stored page may be
// (MaxStoredPageSize), or the block disagrees with itself or with the file.
bool LoadLastPrintInfo(TLastPrintInfo& info, QString* error = nullptr);
