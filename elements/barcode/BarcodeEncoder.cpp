/*
 * Turns text and settings into a bar pattern, the encoded and shown texts and a total width.
 * EncodeBarcode fixes the module widths, has TakeText check and copy the input into a working
 * string, then lets the type's Encode function work on that string and the pattern through one
 * shared TBarcodeEncoder. The width is summed last, from the finished pattern. The check digit
 * functions and ExpandUpcE are pure helpers that keep no state.
 */
#include "elements/barcode/BarcodeEncoder.h"

#include "elements/barcode/BarcodeSymbologies.h"
#include "elements/barcode/BarcodeTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr QLatin1StringView kFnc1Marker("&FNC1;");

// The text as the encoders take it: ASCII, blanks around a digits-only text trimmed,
// the type's character rules checked.
bool TakeText(QStringView text, const TBarcodeTypeInfo* info, TBarcodeEncoder& e) {
    const bool digitsOnly = info && info->DigitsOnly;
    const bool markers = info && info->Ean128;
    // Trims control characters as well as blanks, since everything up to 0x20 counts. Other types
    // keep their surrounding blanks as data.
    if (digitsOnly) {
        while (!text.isEmpty() && text.front().unicode() <= 0x20) text = text.mid(1);
        while (!text.isEmpty() && text.back().unicode() <= 0x20) text.chop(1);
    }
    std::string& t = e.Text();
    t.clear();
    t.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        // A marker is copied whole, before the character checks, so its letters pass even in a
        // digits-only type.
        if (markers && text.mid(i).startsWith(kFnc1Marker)) {
            t.append(kFnc1Marker.data(), size_t(kFnc1Marker.size()));
            i += kFnc1Marker.size();
            continue;
        }
        char32_t cp = text[i].unicode();
        qsizetype n = 1;
        // A surrogate pair is joined so that the error reports the whole character. A lone
        // surrogate keeps its own code and is refused as well.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            n = 2;
        }
        if (digitsOnly && !(cp >= '0' && cp <= '9')) {
            if (e.Settings().Designing) return e.Fail(TBarcodeError::NotDigits, QStringLiteral("条码必须是数字"));
            return e.BadChar(cp);
        }
        // Only ASCII gets through, so the narrowing to char below loses nothing.
        if (cp >= 128) return e.BadChar(cp);
        t.push_back(char(cp));
        i += n;
    }
    return true;
}

}  // namespace

TBarcodeModules BarcodeModules(const TKivoBarcodeSettings& settings) {
    TBarcodeModules m;
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(settings.CodeType);
    double r = std::isfinite(settings.Ratio) ? settings.Ratio : 2.0;
    const bool clamped = info && info->RatioHigh > 0;
    if (clamped) r = std::clamp(r, info->RatioLow, info->RatioHigh);
    m.Ratio = r;

    int modul = std::max(1, settings.Modul);
    // Four modules must fit in a byte: 4 * 63 = 252, while 64 would give 256.
    if (!clamped || info->ModuleCoded) {
        modul = std::min(modul, 63);
        m.M = {modul, 2 * modul, 3 * modul, 4 * modul};
    } else {
        // Narrows the module until twice the wide width fits in a byte. Modul 60 at ratio 2.5
        // drops to 50, because 51 gives 127.5, rounded to 128 and doubled to 256; the widths
        // become 50, 125, 187 and 250.
        modul = std::min(modul, 255);
        while (modul > 1 && 2 * std::nearbyint(modul * r) > 255) --modul;
        const int m1 = std::max(1, int(std::nearbyint(modul * r)));
        m.M = {modul, m1, m1 * 3 / 2, m1 * 2};
    }
    // The reduced width is kept because the drawing code places the pieces of the text line by it.
    m.Modul = modul;
    return m;
}

TBarcodeStatus EncodeBarcode(QStringView text, const TKivoBarcodeSettings& settings, TBarcodeEncoding& out,
                             QStringView className) {
    out.Modules = BarcodeModules(settings);
    out.Pattern.clear();
    const TBarcodeTypeInfo* info = BarcodeTypeInfo(settings.CodeType);
    std::string t;
    TBarcodeEncoder e(info, settings, t, out.Pattern, className);
    bool ok = TakeText(text, info, e);
    // The text is checked first, so a bad character is reported ahead of an unknown type. The
    // failure here also keeps the next line from using a null info.
    if (ok && !info) ok = e.Fail(TBarcodeError::BadCodeType, e.Prefix() + QStringLiteral("无效的条码格式"));
    if (ok) ok = info->Encode(e);
    // The encoder writes straight into out.Pattern, so a failure may leave part of a symbol there.
    // The zero width makes PaintBarcode draw nothing.
    if (!ok) {
        out.Pattern.clear();
        out.Text.clear();
        out.ShownText.clear();
        out.DataWidth = 0;
        return e.Status();
    }
    out.Text = QString::fromLatin1(t.data(), qsizetype(t.size()));
    if (info->Code128Set) {
        const std::string shown = barcode_symbologies::WithoutFnc1Markers(t);
        out.ShownText = QString::fromLatin1(shown.data(), qsizetype(shown.size()));
    } else {
        out.ShownText = out.Text;
    }
    out.DataWidth = PatternWidth(out.Pattern, out.Modules);
    return e.Status();
}

int PatternElementWidth(char c, const TBarcodeModules& modules) {
    if (c >= '0' && c <= '3') return modules.M[c - '0'];
    if (c >= '5' && c <= '8') return modules.M[c - '5'];
    if (c >= 'A' && c <= 'D') return modules.M[c - 'A'];
    return 0;
}

int PatternWidth(std::string_view pattern, const TBarcodeModules& modules) {
    std::array<uint8_t, 256> width{};
    for (int k = 0; k < 4; ++k) {
        // The byte cast relies on widths of at most 255, as BarcodeModules produces; a larger one
        // would wrap.
        const uint8_t m = uint8_t(modules.M[size_t(k)]);
        width[size_t('0' + k)] = width[size_t('5' + k)] = width[size_t('A' + k)] = m;
    }
    int64_t w = 0;
    // The cast to unsigned char keeps a negative char from indexing before the table.
    for (char c : pattern) w += width[static_cast<unsigned char>(c)];
    return int(std::min<int64_t>(w, INT32_MAX));
}

int Modulo10CheckDigit(std::string_view digits) {
    int sum = 0;
    bool three = true;
    for (size_t i = digits.size(); i-- > 0; three = !three) sum = (sum + (digits[i] - '0') * (three ? 3 : 1)) % 10;
    // The outer modulo turns 10 into 0: "1234567" sums to 60, so its digit is 0.
    return (10 - sum) % 10;
}

int AddOnCheckDigit(std::string_view digits) {
    int sum = 0;
    bool three = true;
    for (size_t i = digits.size(); i-- > 0; three = !three) sum = (sum + (digits[i] - '0') * (three ? 3 : 9)) % 10;
    // The sum itself is the digit, not its complement: "12345" gives 15 + 36 + 9 + 18 + 3 = 81, so
    // 1.
    return sum;
}

int MsiCheckDigit(std::string_view digits) {
    // The digit sum of twice the odd-position number is the sum over its digits of
    // 2d, less 9 for every digit of 5 or more (each of those carries one).
    int s = 0;
    bool odd = true;
    for (size_t i = digits.size(); i-- > 0; odd = !odd) {
        const int d = digits[i] - '0';
        // A doubled 7 counts as 14 - 9 = 5, the same as 1 + 4.
        s = (s + (odd ? (d < 5 ? 2 * d : 2 * d - 9) : d)) % 10;
    }
    return (10 - s) % 10;
}

std::array<int, 2> Code93CheckValues(const int* values, size_t count) {
    int64_t c = 0, k = 0;
    for (size_t j = 0; j < count; ++j) {
        const int v = values[count - 1 - j];
        c += int64_t(j % 20 + 1) * v;
        // Weights run from 2 to 15 and then restart at 1, because weight 1 at the right end
        // belongs to C, which the return adds. Values 10, 11 give C = 11 + 20 = 31 and K = (22 +
        // 30 + 31) mod 47 = 36.
        k += int64_t((j + 1) % 15 + 1) * v;
        c %= 47;
        k %= 47;
    }
    return {int(c), int((k + c) % 47)};
}

std::string ExpandUpcE(std::string_view six, char numberSystem) {
    std::string a(1, numberSystem);
    // Needs six characters. The last one selects where the zeros go; with number system 0,
    // "123450" becomes "01200000345" and "123456" becomes "01234500006".
    const char last = six[5];
    switch (last) {
    case '0':
    case '1':
    case '2':
        a.append(six.substr(0, 2)).push_back(last);
        a.append("0000").append(six.substr(2, 3));
        break;
    case '3': a.append(six.substr(0, 3)).append("00000").append(six.substr(3, 2)); break;
    case '4': a.append(six.substr(0, 4)).append("00000").push_back(six[4]); break;
    default: a.append(six.substr(0, 5)).append("0000").push_back(last); break;
    }
    return a;
}
