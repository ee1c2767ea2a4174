// The script splitter on arbitrary text: it splits or reports an error with a line,
// never more, and every statement it gives is text found in the script.
#include "foundation/db/FireBirdSqlScript.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TScriptSplit split = SplitFireBirdScript(script);
    for (const TScriptItem& item : split.Items) {
        if (item.Text.isEmpty() || item.Line < 1) __builtin_trap();
        if (script.size() < 4096 && !script.contains(item.Text)) __builtin_trap();
    }
    if (!split.Error.isEmpty() && split.ErrorLine < 1) __builtin_trap();
    return 0;
}
