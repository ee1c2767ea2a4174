#pragma once
// Pinyin initials of Chinese text, for search: 条码标签 -> TMBQ.
#include <QByteArray>
#include <QString>

// The upper-case initials of the text, one per character that has one: the first pinyin
// letter of a Chinese character, an ASCII letter upper-cased, a digit as itself.
QString GetPinyinInitials(const QString& text);

// Flags of PinyinOfAnsiText.
enum PinyinFlags { PinyinWholeSyllables = 1, PinyinMarkUnknown = 2, PinyinKeepOthers = 4 };

// The pinyin form of GB18030 (GBK) text, cut to maxLength characters.
QString PinyinOfAnsiText(const QByteArray& ansi, int flags, int maxLength);
