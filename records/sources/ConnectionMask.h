#pragma once
// Connection strings with their secrets hidden, for grids, hints and logs: the value
// of every PWD= or Password= pair reads "***". The stored text stays as entered.
#include <QString>

QString MaskConnectionSecrets(const QString& text);
