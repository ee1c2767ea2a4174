#pragma once
// A printer as libcups addresses it. Printer names may carry an instance after "/"
// ("Label/wide"), as Qt lists them; libcups takes name and instance apart.
#include <QString>

#include <cups/cups.h>

#include <memory>

struct CupsDestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct CupsDestInfoDeleter {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using CupsDestPtr = std::unique_ptr<cups_dest_t, CupsDestDeleter>;
using CupsDestInfoPtr = std::unique_ptr<cups_dinfo_t, CupsDestInfoDeleter>;

// The spooler's destination of that printer name; null when it has none.
CupsDestPtr FindCupsDest(const QString& printerName);
