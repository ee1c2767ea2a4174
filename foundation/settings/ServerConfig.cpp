#include "foundation/settings/ServerConfig.h"

#include "foundation/base/AppPaths.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/settings/IniFile.h"

namespace {

// Written at start-up on the main thread, read afterwards.
TServerConfig g_config;

}  // namespace

TServerConfig ReadServerConfigFrom(const QString& iniFileName) {
    static const QString server = QStringLiteral("Server");
    static const QString client = QStringLiteral("Client");
    TIniFile ini(iniFileName);
    TServerConfig c;
    const TServerConfig d;  // the defaults

    // Read in this order; the write-backs sit right behind their readings. TIniFile
    // neither throws nor stops on a failed write, so a failure here is only logged.
    c.DBServerIP = ini.ReadString(server, QStringLiteral("DBServerIP"), d.DBServerIP);
    c.AppDBServerPort = ini.ReadInteger(server, QStringLiteral("AppDBServerPort"), d.AppDBServerPort);
    c.AppServerBindPort = ini.ReadInteger(server, QStringLiteral("AppServerBindPort"), d.AppServerBindPort);
    c.Encrypt = ini.ReadBool(server, QStringLiteral("Encrypt"), false);
    c.Encrypt = true;
    c.Compress = ini.ReadBool(server, QStringLiteral("Compress"), d.Compress);
    c.DbServerName = ini.ReadString(server, QStringLiteral("DbServerName"), d.DbServerName);
    ini.WriteString(server, QStringLiteral("DbServerName"), c.DbServerName);
    c.BoCustomIp = ini.ReadBool(server, QStringLiteral("BoCustomIp"), d.BoCustomIp);
    c.CustomIp_A = static_cast<std::uint8_t>(ini.ReadInteger(server, QStringLiteral("CustomIp_A"), 0) & 0xFF);
    c.CustomIp_B = ini.ReadInteger(server, QStringLiteral("CustomIp_B"), d.CustomIp_B);
    c.SingleClient = ini.ReadBool(client, QStringLiteral("SingleClient"), d.SingleClient);
    // The server address is read a second time here and written back.
    c.DBServerIP = ini.ReadString(server, QStringLiteral("DBServerIP"), d.DBServerIP);
    ini.WriteString(server, QStringLiteral("DBServerIP"), c.DBServerIP);
    c.AppServerPort = ini.ReadInteger(server, QStringLiteral("AppServerPort"), d.AppServerPort);
    ini.WriteInteger(server, QStringLiteral("AppServerPort"), c.AppServerPort);
    c.ClientLib = ini.ReadString(client, QStringLiteral("ClientLib"), d.ClientLib);
    c.ClientCharacterSet =
        AnsiEncode(ini.ReadString(client, QStringLiteral("ClientCharacterSet"), QStringLiteral("UTF8")));
    return c;
}

const TServerConfig& ReadServerConfig() {
    g_config = ReadServerConfigFrom(ProgramPath(QStringLiteral("Config.ini")));
    return g_config;
}

const TServerConfig& CurrentServerConfig() { return g_config; }
