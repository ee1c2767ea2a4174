// Connection strings of stored data sources: splitting them and choosing the route
// must end on any text without reading past it.
#include "records/excel/OutsideSource.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto pairs = ParseConnectionString(text);
    for (const auto& pair : pairs)
        if (pair.first.isEmpty()) __builtin_trap();
    for (const int type : {0, 1, 2}) (void)ResolveOutsideRoute(type, text);
    return 0;
}
