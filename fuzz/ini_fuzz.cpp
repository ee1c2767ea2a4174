// Config.ini and the other settings files come from outside: any bytes must read without
// a crash, a write must keep every line it does not change, and what was written must
// read back.
#include "foundation/settings/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.path() + "/Config.ini";
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    TIniFile ini(path);
    for (const QString& section : ini.ReadSections()) {
        for (const QString& key : ini.ReadSection(section)) {
            ini.ReadString(section, key, QString());
            ini.ReadInteger(section, key, 0);
            ini.ReadFloat(section, key, 0.0);
        }
    }
    const QString before =
        ini.ReadString(QStringLiteral("Server"), QStringLiteral("DBServerIP"), QStringLiteral("none"));
    if (!ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("值 1"))) return 0;
    if (ini.ReadString(QStringLiteral("fuzz"), QStringLiteral("KEY"), QString()) != QStringLiteral("值 1"))
        std::abort();
    if (ini.ReadString(QStringLiteral("Server"), QStringLiteral("DBServerIP"), QStringLiteral("none")) != before)
        std::abort();
    return 0;
}
