/*
 * Reads the database settings from the shared Config.ini object at each call, and turns host, port
 * and client mode into the name a database is opened by.
 */
#include "foundation/settings/DbSettings.h"

#include "foundation/settings/ConfigIni.h"

#include <QSysInfo>

QString DatabasePassword() {
    return GetConfigIni().ReadString(QStringLiteral("db"), QStringLiteral("Password"), QStringLiteral("kqLTnova"));
}

QString InitialUserPassword() {
    return GetConfigIni().ReadString(QStringLiteral("User"), QStringLiteral("InitialUserPassword"),
                                     QStringLiteral("063027"));
}

QString DatabaseServerHost() {
    return GetConfigIni().ReadString(QStringLiteral("Server"), QStringLiteral("DBServerIP"),
                                     QStringLiteral("127.0.0.1"));
}

int DatabaseServerPort() {
    return GetConfigIni().ReadInteger(QStringLiteral("Server"), QStringLiteral("AppDBServerPort"), 3050);
}

bool DatabaseSingleClient() {
    return GetConfigIni().ReadBool(QStringLiteral("Client"), QStringLiteral("SingleClient"), true);
}

bool IsLocalHost(const QString& host) {
    const QString h = host.trimmed();
    if (h.isEmpty() || h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    if (h.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0) return true;
    // Loopback addresses: 127.0.0.0/8 and ::1 in its usual spellings.
    if (h.startsWith(QLatin1String("127."))) return true;
    QString v6 = h;
    // Brackets are stripped first, so "[::1]" counts as loopback just like "::1".
    if (v6.startsWith('[') && v6.endsWith(']')) v6 = v6.mid(1, v6.size() - 2);
    return v6 == QLatin1String("::1") || v6 == QLatin1String("0:0:0:0:0:0:0:1");
}

QString DatabaseConnectionName(const QString& path) {
    QString host = DatabaseServerHost().trimmed();
    // Both conditions are needed: a local host shared by several clients still gets a "host:path"
    // name and so goes through the server.
    if (IsLocalHost(host) && DatabaseSingleClient()) return path;
    // Reached with an empty host when DBServerIP is present without a value and SingleClient is 0.
    if (host.isEmpty()) host = QStringLiteral("localhost");
    const int port = DatabaseServerPort();
    // Host "dbhost" with port 3051 and path "/data/a.fdb" gives "dbhost/3051:/data/a.fdb". Port
    // 3050, zero or a negative number leaves the port out.
    if (port > 0 && port != 3050) return host + QChar('/') + QString::number(port) + QChar(':') + path;
    return host + QChar(':') + path;
}
