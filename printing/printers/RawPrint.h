#pragma once
// Raw bytes (printer control codes) straight to the printer, past every driver.
#include "printing/printers/PrintJob.h"

#include <QString>
#include <QtGlobal>

#include <array>

class PrinterObject;

// Paper-feed commands of the ESC/P printer language: ESC "j" 250 twice feeds the paper
// back, ESC "J" 250 twice feeds it forward.
inline constexpr std::array<unsigned char, 6> ReversePaperFeed{27, 106, 250, 27, 106, 250};
inline constexpr std::array<unsigned char, 6> ForwardPaperFeed{27, 74, 250, 27, 74, 250};

// Sends the `size` bytes at `data` to the printer object's selected printer as one raw
// document named `docName` (trimmed; no name when that is empty). True only when the
// spooler accepted all of them. A size of 0 or less starts no job. Failures are also
// written to the error log; `status`, when given, receives the details.
bool SendRawToPrinter(const PrinterObject& printer, const void* data, qint64 size, const QString& docName,
                      PrintJobStatus* status = nullptr);
