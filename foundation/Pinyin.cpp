// Placeholder until the reading table lands.
#include "foundation/Pinyin.h"
QString GetPinyinInitials(const QString&) { return {}; }
QString PinyinOfAnsiText(const QByteArray&, int, int) { return {}; }
