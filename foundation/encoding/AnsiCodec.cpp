#include "foundation/encoding/AnsiCodec.h"

#include <cerrno>
#include <iconv.h>

namespace {

// iconv descriptors are not thread-safe and cost a table load to open, so each thread
// keeps its own pair for the life of the thread.
class IconvPair {
public:
    IconvPair() : toAnsi_(iconv_open("GB18030", "UTF-16LE")), fromAnsi_(iconv_open("UTF-16LE", "GB18030")) {}
    ~IconvPair() {
        if (toAnsi_ != invalid()) iconv_close(toAnsi_);
        if (fromAnsi_ != invalid()) iconv_close(fromAnsi_);
    }
    IconvPair(const IconvPair&) = delete;
    IconvPair& operator=(const IconvPair&) = delete;

    iconv_t toAnsi() const { return toAnsi_; }
    iconv_t fromAnsi() const { return fromAnsi_; }
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    iconv_t toAnsi_;
    iconv_t fromAnsi_;
};

IconvPair& Codecs() {
    thread_local IconvPair pair;
    return pair;
}

bool IsAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

}  // namespace

QByteArray AnsiEncode(const QString& text) {
    if (text.isEmpty()) return {};
    if (IsAscii(text)) return text.toLatin1();
    iconv_t cd = Codecs().toAnsi();
    if (cd == IconvPair::invalid()) return text.toLatin1();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    // GB18030 takes at most 4 bytes per UTF-16 unit pair, 4 per lone unit.
    QByteArray out(text.size() * 4 + 4, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<QChar*>(text.constData()));
    size_t inLeft = static_cast<size_t>(text.size()) * 2;
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
        if (r != static_cast<size_t>(-1)) break;
        if (errno == EILSEQ || errno == EINVAL) {
            // A lone surrogate: write "?" and step over the unit.
            if (outLeft == 0) break;
            *dst++ = '?';
            --outLeft;
            in += 2;
            inLeft = inLeft >= 2 ? inLeft - 2 : 0;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            break;  // E2BIG cannot happen with the size reserved above
        }
    }
    out.resize(dst - out.data());
    return out;
}

QString AnsiDecode(const char* bytes, qsizetype count) {
    if (count <= 0 || bytes == nullptr) return {};
    bool ascii = true;
    for (qsizetype i = 0; i < count; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return QString::fromLatin1(bytes, count);

    iconv_t cd = Codecs().fromAnsi();
    if (cd == IconvPair::invalid()) return QString::fromLatin1(bytes, count);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);

    QString out(count + 1, Qt::Uninitialized);  // never more UTF-16 units than bytes
    char* in = const_cast<char*>(bytes);
    size_t inLeft = static_cast<size_t>(count);
    char* dst = reinterpret_cast<char*>(out.data());
    size_t outLeft = static_cast<size_t>(out.size()) * 2;
    while (inLeft > 0) {
        size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
        if (r != static_cast<size_t>(-1)) break;
        if ((errno == EILSEQ || errno == EINVAL) && outLeft >= 2) {
            const char16_t replacement = 0xFFFD;
            memcpy(dst, &replacement, 2);
            dst += 2;
            outLeft -= 2;
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else {
            break;
        }
    }
    out.resize((dst - reinterpret_cast<char*>(out.data())) / 2);
    return out;
}

QString AnsiDecode(const QByteArray& bytes) { return AnsiDecode(bytes.constData(), bytes.size()); }

QString AnsiCut(const QString& text, qsizetype maxBytes) {
    if (maxBytes <= 0) return {};
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        qsizetype units = (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2 : 1;
        qsizetype width;
        if (c.unicode() < 0x80)
            width = 1;
        else
            width = AnsiEncode(text.mid(i, units)).size();
        if (bytes + width > maxBytes) break;
        bytes += width;
        i += units;
    }
    return text.left(i);
}

QByteArray AnsiEncodeCut(const QString& text, qsizetype maxBytes) {
    QByteArray all = AnsiEncode(text);
    if (all.size() <= maxBytes) return all;
    return AnsiEncode(AnsiCut(text, maxBytes));
}
