#pragma once
// Pinyin initials of Chinese text, for search: 条码标签 -> TMBQ.
// Both work on the GB18030 (GBK) bytes of the text and the tables built into the
// program; a character outside GBK, or a double-byte code without a reading, gives
// nothing.
#include <QByteArray>
#include <QString>

// The upper-case initials of the text, one per character that has one: the first pinyin
// letter of a Chinese character, an ASCII letter upper-cased, a digit as itself, a
// full-width letter or digit in its own case, the first digit of an enclosed number, the
// first Latin letter of a Greek letter's transliteration. Never throws.
QString GetPinyinInitials(const QString& text);

// Flags of PinyinOfAnsiText.
enum PinyinFlags { PinyinWholeSyllables = 1, PinyinMarkUnknown = 2, PinyinKeepOthers = 4 };

// The pinyin form of GB18030 (GBK) text, cut to maxLength characters (none when
// maxLength <= 0 or flags < 0).
//   PinyinWholeSyllables: the whole syllable (ZHONG), number (10) or transliteration (TH)
//     instead of its first letter.
//   PinyinMarkUnknown: "?" for a double-byte code without a reading.
//   PinyinKeepOthers: ASCII characters that are not letters or digits, and full-width
//     ones (row 0xA3), are kept as they are; a stray byte or a four-byte character
//     outside GBK is kept as "?", as a code page without it would have written it.
QString PinyinOfAnsiText(const QByteArray& ansi, int flags, int maxLength);
