/*
 * Turns a connection string into separate fields and back. Splitting sorts each parsed pair into a
 * field by its key, accepting several spellings, and collects unknown keys as ready text. Building
 * writes the fields under one fixed spelling each, then appends the collected text, so settings
 * without a field survive an edit.
 */
#include "records/sources/OdbcConnectionText.h"

#include "records/excel/OutsideSource.h"

#include <QStringList>

namespace {

QString Unbraced(const QString& value) {
    return value.size() >= 2 && value.startsWith('{') && value.endsWith('}') ? value.mid(1, value.size() - 2) : value;
}

// Braces keep a ";" inside a value from ending it, and an inner "}" is doubled so that it does not
// close the braces: "a;b}" becomes "{a;b}}}". Outer spaces are braced as well.
QString Quoted(const QString& value) {
    // A value that a reader would take for a quoted one is braced as well.
    const bool plain = !value.contains(';') && !value.contains('{') && !value.contains('}') && !value.startsWith('"') &&
                       !value.startsWith('\'') && value.trimmed() == value;
    if (plain) return value;
    QString inner = value;
    inner.replace('}', QStringLiteral("}}"));
    return '{' + inner + '}';
}

bool IsOneOf(const QString& key, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

TOdbcConnectionParts SplitOdbcConnectionString(const QString& text) {
    TOdbcConnectionParts parts;
    // When several keys lead to the same field, the last one in the string wins.
    for (const auto& [key, raw] : ParseConnectionString(text)) {
        const QString value = Unbraced(raw);
        if (IsOneOf(key, {"DSN"}))
            parts.Dsn = value;
        else if (IsOneOf(key, {"Driver"}))
            parts.Driver = value;
        else if (IsOneOf(key, {"Database", "DBQ", "Data Source", "Initial Catalog"}))
            parts.Database = value;
        else if (IsOneOf(key, {"Server", "Servername", "Host"}))
            parts.Server = value;
        else if (IsOneOf(key, {"Port"}))
            parts.Port = value;
        else if (IsOneOf(key, {"UID", "User ID", "User", "Username"}))
            parts.User = value;
        else if (IsOneOf(key, {"PWD", "Password"}))
            parts.Password = value;
        else if (!IsOneOf(key, {"Provider", "Persist Security Info"}))
            parts.Others += key + '=' + Quoted(value) + ';';
    }
    return parts;
}

// An empty driver name, as with a plain DSN, gives Database.
QString OdbcDatabaseKey(const QString& driver) {
    const bool access = driver.contains(QLatin1String("MDB"), Qt::CaseInsensitive) ||
                        driver.contains(QLatin1String("Access"), Qt::CaseInsensitive);
    return access ? QStringLiteral("DBQ") : QStringLiteral("Database");
}

// Empty fields are left out. A DSN takes precedence, and the driver is then not written. Driver
// "MDBTools" with database "/tmp/a.mdb" gives "Driver={MDBTools};DBQ=/tmp/a.mdb".
QString BuildOdbcConnectionString(const TOdbcConnectionParts& parts) {
    QStringList pairs;
    auto add = [&](const QString& key, const QString& value) {
        if (!value.isEmpty()) pairs << key + '=' + Quoted(value);
    };
    if (!parts.Dsn.isEmpty())
        add(QStringLiteral("DSN"), parts.Dsn);
    else if (!parts.Driver.isEmpty())  // driver names are always braced, as ODBC writes them
        pairs << QStringLiteral("Driver={") + QString(parts.Driver).replace('}', QStringLiteral("}}")) + '}';
    add(OdbcDatabaseKey(parts.Driver), parts.Database);
    add(QStringLiteral("Server"), parts.Server);
    add(QStringLiteral("Port"), parts.Port);
    add(QStringLiteral("UID"), parts.User);
    add(QStringLiteral("PWD"), parts.Password);
    QString text = pairs.join(';');
    // Others already ends each pair with ";", so only a separator in front is needed, and none
    // when nothing precedes it.
    if (!parts.Others.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(";")) + parts.Others;
    return text;
}
