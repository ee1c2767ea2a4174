// Every Base64 decoding form over arbitrary bytes: no form may crash or read outside
// its input, and all forms must agree with the one-call decoder.
#include "foundation/encoding/Base64.h"
#include "foundation/encoding/PointerStream.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

QByteArray DecodeInPieces(const QByteArray& text, TBase64Alphabet alphabet, qsizetype piece) {
    TBase64Decoder decoder(alphabet);
    QByteArray out;
    for (qsizetype at = 0; at < text.size(); at += piece)
        decoder.Feed(text.constData() + at, qMin(piece, text.size() - at), out);
    decoder.Finish(out);
    return out;
}

QByteArray DecodeStream(const QByteArray& text, TBase64Alphabet alphabet) {
    TPointerStream in(text.constData(), text.size());
    QByteArray out;
    QBuffer sink(&out);
    sink.open(QIODevice::WriteOnly);
    Base64DecodeStream(in, sink, alphabet);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy of exactly `size` bytes, so that the sanitizer sees any read past them.
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype piece = size == 0 ? 1 : 1 + data[0] % 97;

    for (TBase64Alphabet alphabet : {TBase64Alphabet::Standard, TBase64Alphabet::Safe}) {
        const QByteArray bytes = Base64DecodeBytes(text, alphabet);
        Check(bytes.size() <= (text.size() + 3) / 4 * 3);
        Check(DecodeInPieces(text, alphabet, piece) == bytes);
        Check(DecodeStream(text, alphabet) == bytes);
        // What was decoded encodes to text that decodes back to the same bytes.
        Check(Base64DecodeBytes(Base64EncodeBytes(bytes, alphabet), alphabet) == bytes);
    }
    Check(Base64ToBytes(text) == Base64DecodeBytes(text));

    QBuffer in;
    in.setData(text);
    in.open(QIODevice::ReadOnly);
    QByteArray appended("x");
    QBuffer out(&appended);
    out.open(QIODevice::ReadWrite);
    out.seek(1);
    SafeBase64ToStream(&in, &out);
    Check(appended == "x" + Base64DecodeBytes(text, TBase64Alphabet::Safe));

    // The text forms, from the bytes read as Latin-1 and as UTF-8.
    (void)Base64DecodeText(QString::fromLatin1(text));
    (void)SafeBase64DecodeText(QString::fromUtf8(text));
    return 0;
}
