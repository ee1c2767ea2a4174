#pragma once
// Read access to the parts of a zip package (an .xlsx workbook) held in a device,
// with bounds on what a part may inflate to.
#include "foundation/sheets/SheetTable.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

class ZipPackage {
public:
    // Opens the package in device (open for reading, or openable), which it keeps.
    // Null with *error set when the data is not a zip package.
    static std::unique_ptr<ZipPackage> open(std::unique_ptr<QIODevice> device, QString* error);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Part names compare without case.
    bool contains(const QString& name);

    // The whole part, inflating to at most maxBytes.
    bool readPart(const QString& name, qint64 maxBytes, const SheetReadLimits& limits, QByteArray* out, QString* error);

    // The part in chunks, in order; sink returns false to stop early (not an error).
    using Sink = std::function<bool(const char* data, qsizetype size)>;
    bool streamPart(const QString& name, qint64 maxBytes, const SheetReadLimits& limits, const Sink& sink,
                    QString* error);

private:
    ZipPackage() = default;

    std::unique_ptr<QIODevice> device_;
    void* zip_ = nullptr;
};
