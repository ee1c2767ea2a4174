#include "records/sources/ConnectionMask.h"

#include <QRegularExpression>

QString MaskConnectionSecrets(const QString& text) {
    // A value ends at the next ";" unless it is put in braces or quotes, as connection
    // strings allow (what follows a closing quote up to the ";" is dropped by the
    // readers); all of it is replaced so no part of it shows.
    static const QRegularExpression secret(
        QStringLiteral(
            R"((^|;)(\s*(?:PWD|Password)\s*=)\s*((?:\{(?:[^}]|\}\})*\}?|"(?:[^"]|"")*"?|'(?:[^']|'')*'?)[^;]*|[^;]*))"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(secret, QStringLiteral("\\1\\2***"));
    return masked;
}
