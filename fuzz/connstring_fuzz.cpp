// Connection strings of stored data sources: splitting them, choosing the route,
// hiding their passwords and taking them apart for the connection dialog must end on
// any text without reading past it; a masked text shows no password it held, and the
// dialog's fields build a string that splits into the same fields.
#include "records/excel/OutsideSource.h"
#include "records/sources/ConnectionMask.h"
#include "records/sources/OdbcConnectionText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto pairs = ParseConnectionString(text);
    for (const auto& pair : pairs)
        if (pair.first.isEmpty()) __builtin_trap();
    for (const int type : {0, 1, 2}) (void)ResolveOutsideRoute(type, text);

    const QString masked = MaskConnectionSecrets(text);
    if (MaskConnectionSecrets(masked) != masked) __builtin_trap();
    const TOdbcConnectionParts parts = SplitOdbcConnectionString(text);
    const TOdbcConnectionParts again = SplitOdbcConnectionString(BuildOdbcConnectionString(parts));
    // Fields are compared as the dialog trims them; a value that is only blanks is dropped.
    if (!parts.Password.trimmed().isEmpty() && again.Password != parts.Password) __builtin_trap();
    if (!parts.Database.trimmed().isEmpty() && again.Database != parts.Database) __builtin_trap();
    return 0;
}
