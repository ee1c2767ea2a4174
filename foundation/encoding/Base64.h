#pragma once
// Base64 (RFC 4648 alphabet and padding) as the program stores binary and XML data in
// text columns and settings. Encoded text has CR LF after every 76 characters, counted
// over the whole output (so also after the last group when the length is a multiple of
// 76). The "safe" alphabet writes "_" for "/" and keeps "+".
//
// Decoding is tolerant: every byte outside the alphabet (line breaks, blanks, any other
// byte) is skipped wherever it stands, and "=" ends only its own group of four, so two
// texts written one after the other decode to their two byte strings in turn. A group
// gives the whole bytes that its characters before the first "=" carry: four give
// three, three give two, two give one. A last group that the text cuts short is read
// the same way, as if padded; a lone character carries no whole byte and gives nothing.
#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

enum class TBase64Alphabet {
    Standard,  // "+/"
    Safe,      // "+_"; its decoder also takes "/"
};

// Incremental encoder: bytes in any pieces give the same text as one call.
class TBase64Encoder {
public:
    explicit TBase64Encoder(TBase64Alphabet alphabet = TBase64Alphabet::Standard);
    // Appends the text of every whole group now available; keeps up to two bytes.
    void Feed(const char* data, qsizetype count, QByteArray& out);
    // Appends the padded last group (and its line break when it ends a line).
    void Finish(QByteArray& out);

private:
    char* EncodeGroups(const std::uint8_t* in, qsizetype groups, char* out);
    const char* alphabet_;
    int column_ = 0;  // groups written on the current line, 0..18
    std::uint8_t carry_[2] = {0, 0};
    int carryCount_ = 0;
};

// Incremental decoder: text in any pieces gives the same bytes as one call.
class TBase64Decoder {
public:
    explicit TBase64Decoder(TBase64Alphabet alphabet = TBase64Alphabet::Standard);
    void Feed(const char* data, qsizetype count, QByteArray& out);
    // Appends what a last, cut-short group carries.
    void Finish(QByteArray& out);

private:
    char* EmitGroup(char* out);
    const std::uint8_t* values_;  // 0-63, 64 for "=", 255 outside the alphabet
    std::uint8_t group_[4] = {0, 0, 0, 0};
    int groupCount_ = 0;
};

// One-call forms over memory.
QByteArray Base64EncodeBytes(const void* data, qsizetype count, TBase64Alphabet alphabet = TBase64Alphabet::Standard);
QByteArray Base64DecodeBytes(const void* data, qsizetype count, TBase64Alphabet alphabet = TBase64Alphabet::Standard);
inline QByteArray Base64EncodeBytes(const QByteArray& bytes, TBase64Alphabet alphabet = TBase64Alphabet::Standard) {
    return Base64EncodeBytes(bytes.constData(), bytes.size(), alphabet);
}
inline QByteArray Base64DecodeBytes(const QByteArray& text, TBase64Alphabet alphabet = TBase64Alphabet::Standard) {
    return Base64DecodeBytes(text.constData(), text.size(), alphabet);
}

// The stream core: everything from the input's current position to its end. A failed
// read or write throws std::runtime_error with the device's error text.
void Base64EncodeStream(QIODevice& input, QIODevice& output, TBase64Alphabet alphabet = TBase64Alphabet::Standard);
void Base64DecodeStream(QIODevice& input, QIODevice& output, TBase64Alphabet alphabet = TBase64Alphabet::Standard);

// Text forms: a text is encoded as its ANSI (GB18030) bytes and decoded bytes are read
// back as ANSI text. When decoding, a character outside ASCII is skipped as a whole.
QString Base64EncodeText(const QString& text);
QString Base64DecodeText(const QString& text);
QString SafeBase64EncodeText(const QString& text);
QString SafeBase64DecodeText(const QString& text);

QByteArray Base64ToBytes(const QByteArray& text);
QByteArray BytesToBase64(const void* data, qsizetype count);

// The safe text of the whole stream (read from position 0); empty for no stream.
QString StreamToSafeBase64(QIODevice* stream);
// Decodes the whole input (from position 0) as safe text and writes the bytes at the
// output's current position. Does nothing when either stream is missing.
void SafeBase64ToStream(QIODevice* input, QIODevice* output);

// The text with every occurrence of the first character of `from` replaced by the
// first character of `to`, passed through ANSI. Replaces whole characters, so the
// bytes of a double-byte character are never touched. An empty text, `from` or `to`
// leaves the text unchanged.
QString ReplaceAnsiChar(const QString& text, const QString& from, const QString& to);
