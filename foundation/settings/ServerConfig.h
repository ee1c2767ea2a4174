#pragma once
// The [Server] and [Client] settings of Config.ini, read once at start-up. Three keys
// are written back so that the file always shows them: DbServerName, DBServerIP and
// AppServerPort.
#include <QByteArray>
#include <QString>

#include <cstdint>

struct TServerConfig {
    QString DBServerIP = QStringLiteral("127.0.0.1");
    int AppDBServerPort = 3050;
    int AppServerBindPort = 3611;
    bool Encrypt = true;  // always on, whatever the file says
    bool Compress = false;
    QString DbServerName = QStringLiteral("127.0.0.1");
    bool BoCustomIp = false;
    std::uint8_t CustomIp_A = 0;  // the low byte of the stored number
    int CustomIp_B = 0;
    bool SingleClient = true;
    int AppServerPort = 3611;
    QString ClientLib = QStringLiteral("fbembed.dll");
    QByteArray ClientCharacterSet = "UTF8";  // GB18030 bytes of the stored text
};

// Reads the settings from Config.ini in the program folder, writes the three keys back,
// and keeps the result as the program's server settings. A missing, unreadable or
// read-only file gives the defaults; a failed write-back is logged and changes nothing.
const TServerConfig& ReadServerConfig();
// The same on the given file; the result is returned, not kept.
TServerConfig ReadServerConfigFrom(const QString& iniFileName);

// The settings kept by the last ReadServerConfig (defaults before it).
const TServerConfig& CurrentServerConfig();
