#pragma once
// Element ids and the text digest that stored template keys rest on.
#include <QString>

// A new control id: the MD5 digest of the 38 ANSI bytes of a new GUID's braced text,
// as 32 upper-case hex digits. Empty on any failure.
QString NewControlId();

// The 32 lower-case hex digits of the MD5 of the text in the ANSI code page, digesting
// as many bytes as the text has characters: a text with double-byte characters is
// digested over the first bytes of its ANSI form only. The template MD5 column and the
// cached-picture keys of print items depend on this rule (a template package digests
// its raw bytes instead). Empty on any failure.
QString MD5HexOfText(const QString& text);
