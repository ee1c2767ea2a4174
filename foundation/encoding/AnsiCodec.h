#pragma once
// The program's "ANSI" text: GB18030 through glibc iconv. It writes the same bytes as
// GBK for every GBK character and loses nothing for the rest; GBK and GB2312 input
// decodes with it as well.
#include <QByteArray>
#include <QString>

// Text to GB18030 bytes. A lone surrogate, which no encoding can hold, becomes "?".
QByteArray AnsiEncode(const QString& text);

// GB18030 bytes to text. A byte sequence that is not GB18030 becomes U+FFFD, one per
// bad byte, and decoding goes on behind it.
QString AnsiDecode(const QByteArray& bytes);
QString AnsiDecode(const char* bytes, qsizetype count);

// The GB18030 bytes of text, cut to at most maxBytes without splitting a character.
QByteArray AnsiEncodeCut(const QString& text, qsizetype maxBytes);

// The longest prefix of text whose GB18030 form has at most maxBytes bytes.
QString AnsiCut(const QString& text, qsizetype maxBytes);

// The byte size of a text in memory, not its ANSI form: two bytes per UTF-16 unit, 0
// for the empty text (the payload size of a text print item, for one).
inline qsizetype StringByteLength(const QString& text) { return text.size() * 2; }
