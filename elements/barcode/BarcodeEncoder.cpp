#include "elements/barcode/BarcodeEncoder.h"

#include "elements/barcode/BarcodeTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace bt = barcode_tables;

namespace {

constexpr std::string_view kFnc1Marker = "&FNC1;";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool MarkerAt(std::string_view t, size_t i) {
    return t[i] == '&' && t.compare(i, kFnc1Marker.size(), kFnc1Marker) == 0;
}

// The Code 128 symbols as pattern characters, made once.
const std::array<std::string, 107>& Code128Patterns() {
    static const std::array<std::string, 107> patterns = [] {
        std::array<std::string, 107> a;
        for (int v = 0; v < 107; ++v) {
            const char* w = v < 106 ? barcode_tables::kCode128[v] : barcode_tables::kCode128Stop;
            for (int i = 0; w[i]; ++i) a[size_t(v)].push_back(char((i % 2 == 0 ? '5' : '0') + (w[i] - '1')));
        }
        return a;
    }();
    return patterns;
}

// A character as a message shows it: printable ones in quotes, the others by code point.
QString CharName(char32_t cp) {
    if (cp > 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && !(cp >= 0xD800 && cp < 0xE000))
        return QStringLiteral("“") + QString::fromUcs4(&cp, 1) + QStringLiteral("”");
    return QStringLiteral("U+%1").arg(static_cast<uint>(cp), 4, 16, QLatin1Char('0')).toUpper();
}

std::string WithoutMarkers(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        if (MarkerAt(t, i)) {
            i += kFnc1Marker.size();
        } else {
            r.push_back(t[i++]);
        }
    }
    return r;
}

class Encoder {
public:
    Encoder(const TKivoBarcodeSettings& s, TBarcodeEncoding& out, QStringView cls)
        : s_(s), out_(out), p_(out.Pattern), cls_(cls), type_(s.CodeType) {}

    TBarcodeStatus Run(QStringView text);

private:
    // --- failures
    bool Fail(TBarcodeError e, const QString& message) {
        status_ = TBarcodeStatus::Fail(e, message);
        return false;
    }
    QString Prefix() const { return cls_.toString() + QStringLiteral(": "); }
    QString TypeName() const { return BarcodeTypeName(type_); }
    bool BadChar(char32_t cp) {
        if (type_ == bcCode93)
            return Fail(TBarcodeError::BadCharacter,
                        cls_.toString() + QStringLiteral(":Code93 bad Data <%1>: 不能编码字符%2")
                                              .arg(QString::fromLatin1(t_.data(), qsizetype(t_.size())), CharName(cp)));
        if (BarcodeTypeIsDigitsOnly(type_))
            return Fail(TBarcodeError::BadCharacter,
                        Prefix() + QStringLiteral("%1 条码只能编码数字，不能编码字符%2").arg(TypeName(), CharName(cp)));
        return Fail(TBarcodeError::BadCharacter,
                    Prefix() + QStringLiteral("%1 条码不能编码字符%2").arg(TypeName(), CharName(cp)));
    }
    bool TooLong(int most) {
        return Fail(
            TBarcodeError::TooLong,
            Prefix() + QStringLiteral("%1 条码最多 %2 位数字，现有 %3 位").arg(TypeName()).arg(most).arg(t_.size()));
    }

    // --- output helpers
    void Add(const char* s) { p_.append(s); }
    void Add(char c) { p_.push_back(c); }
    // Module widths "1".."4", bar first, into pattern characters.
    void AddWidths(const char* w) {
        for (bool bar = true; *w; ++w, bar = !bar) p_.push_back(char((bar ? '5' : '0') + (*w - '1')));
    }
    void AddEan(char set, char digit) {
        const int d = digit - '0';
        p_.append(set == 'A' ? bt::kEanA[d] : set == 'B' ? bt::kEanB[d] : bt::kEanC[d]);
    }
    void PadLeft(size_t length) {
        if (t_.size() < length) t_.insert(0, length - t_.size(), '0');
    }
    bool WantCheck() const { return s_.Checksum && s_.CheckSumMethod == csmModulo10; }

    // --- symbologies
    bool Interleaved();
    bool Industrial();
    bool Matrix();
    bool Code39(std::string_view data);
    bool Code128();
    bool Code93();
    bool Msi();
    bool PostNet();
    bool Codabar();
    bool Ean8();
    bool Ean13();
    bool UpcA();
    bool UpcE(bool e1);
    bool Supp5();
    bool Supp2();

    const TKivoBarcodeSettings& s_;
    TBarcodeEncoding& out_;
    std::string& p_;
    QStringView cls_;
    TKivoBarcodeType type_;
    std::string t_;  // working text, ASCII
    TBarcodeStatus status_;
};

TBarcodeStatus Encoder::Run(QStringView text) {
    p_.clear();
    const bool digitsOnly = BarcodeTypeIsDigitsOnly(type_);
    if (digitsOnly) {
        while (!text.isEmpty() && text.front().unicode() <= 0x20) text = text.mid(1);
        while (!text.isEmpty() && text.back().unicode() <= 0x20) text.chop(1);
    }
    const bool markers = type_ == bcCodeEAN128A || type_ == bcCodeEAN128B || type_ == bcCodeEAN128C;
    t_.clear();
    t_.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        if (markers && text.mid(i).startsWith(QLatin1StringView(kFnc1Marker.data(), qsizetype(kFnc1Marker.size())))) {
            t_.append(kFnc1Marker);
            i += qsizetype(kFnc1Marker.size());
            continue;
        }
        char32_t cp = text[i].unicode();
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            n = 2;
        }
        if (digitsOnly && !(cp >= '0' && cp <= '9')) {
            if (s_.Designing) {
                Fail(TBarcodeError::NotDigits, QStringLiteral("条码必须是数字"));
                return status_;
            }
            BadChar(cp);
            return status_;
        }
        if (cp >= 128) {
            BadChar(cp);
            return status_;
        }
        t_.push_back(char(cp));
        i += n;
    }
    if (!BarcodeTypeIsValid(type_)) {
        Fail(TBarcodeError::BadCodeType, Prefix() + QStringLiteral("无效的条码格式"));
        return status_;
    }

    bool ok = false;
    switch (type_) {
    case bcCode_2_5_interleaved: ok = Interleaved(); break;
    case bcCode_2_5_industrial: ok = Industrial(); break;
    case bcCode_2_5_matrix: ok = Matrix(); break;
    case bcCode39: ok = Code39(t_); break;
    case bcCode39Extended: {
        std::string full;
        full.reserve(t_.size() * 2);
        for (char c : t_) full.append(bt::Code39FullAscii(static_cast<unsigned char>(c)));
        ok = Code39(full);
        break;
    }
    case bcCode128A:
    case bcCode128B:
    case bcCode128C:
    case bcCodeEAN128A:
    case bcCodeEAN128B:
    case bcCodeEAN128C: ok = Code128(); break;
    case bcCode93:
    case bcCode93Extended: ok = Code93(); break;
    case bcCodeMSI: ok = Msi(); break;
    case bcCodePostNet: ok = PostNet(); break;
    case bcCodeCodabar: ok = Codabar(); break;
    case bcCodeEAN8: ok = Ean8(); break;
    case bcCodeEAN13: ok = Ean13(); break;
    case bcCodeUPC_A: ok = UpcA(); break;
    case bcCodeUPC_E0: ok = UpcE(false); break;
    case bcCodeUPC_E1: ok = UpcE(true); break;
    case bcCodeUPC_Supp2: ok = Supp2(); break;
    case bcCodeUPC_Supp5: ok = Supp5(); break;
    }
    if (!ok) {
        p_.clear();
        out_.ShownText.clear();
        out_.DataWidth = 0;
        return status_;
    }
    if (markers || type_ == bcCode128A || type_ == bcCode128B || type_ == bcCode128C) {
        const std::string shown = WithoutMarkers(t_);
        out_.ShownText = QString::fromLatin1(shown.data(), qsizetype(shown.size()));
    } else {
        out_.ShownText = QString::fromLatin1(t_.data(), qsizetype(t_.size()));
    }
    out_.DataWidth = PatternWidth(p_, out_.Modules);
    return status_;
}

bool Encoder::Interleaved() {
    if (s_.Checksum && t_.size() % 2 == 1 && s_.CheckSumMethod == csmModulo10)
        t_.push_back(char('0' + Modulo10CheckDigit(t_)));
    // An odd count gets a leading zero rather than losing its last digit.
    if (t_.size() % 2 == 1) t_.insert(0, 1, '0');
    Add("5050");
    for (size_t i = 0; i + 1 < t_.size(); i += 2) {
        const char* a = bt::kTwoOfFive[t_[i] - '0'];
        const char* b = bt::kTwoOfFive[t_[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            Add(a[k] == '1' ? '6' : '5');
            Add(b[k] == '1' ? '1' : '0');
        }
    }
    Add("605");
    return true;
}

bool Encoder::Industrial() {
    // Start and stop bars are wide bars, so that they follow Ratio like the data.
    Add("606050");
    for (char c : t_) {
        const char* f = bt::kTwoOfFive[c - '0'];
        for (int k = 0; k < 5; ++k) Add(f[k] == '1' ? "60" : "50");
    }
    Add("605060");
    return true;
}

bool Encoder::Matrix() {
    Add("705050");
    for (char c : t_) {
        const char* f = bt::kTwoOfFive[c - '0'];
        for (int k = 0; k < 5; ++k) {
            if (k % 2 == 0) {
                Add(f[k] == '1' ? '6' : '5');
            } else {
                Add(f[k] == '1' ? '1' : '0');
            }
        }
        Add('0');
    }
    Add("70505");
    return true;
}

bool Encoder::Code39(std::string_view data) {
    const char* star = bt::kCode39[bt::Code39Index('*')].Pattern;
    Add(star);
    Add('0');
    int sum = 0;
    for (char c : data) {
        const int idx = bt::Code39Index(static_cast<unsigned char>(c));
        // "*" is the start and stop character: inside the data a reader would stop there.
        if (idx < 0 || c == '*') return BadChar(static_cast<unsigned char>(c));
        Add(bt::kCode39[idx].Pattern);
        Add('0');
        sum = (sum + bt::kCode39[idx].Value) % 43;
    }
    if (s_.Checksum) {
        for (const bt::Code39Entry& e : bt::kCode39) {
            if (e.Value == sum) {
                Add(e.Pattern);
                Add('0');
                break;
            }
        }
    }
    Add(star);
    return true;
}

bool Encoder::Code128() {
    const bool ean = type_ == bcCodeEAN128A || type_ == bcCodeEAN128B || type_ == bcCodeEAN128C;
    const char set = (type_ == bcCode128A || type_ == bcCodeEAN128A)   ? 'A'
                     : (type_ == bcCode128B || type_ == bcCodeEAN128B) ? 'B'
                                                                       : 'C';
    const int start = set == 'A' ? bt::kCode128StartA : set == 'B' ? bt::kCode128StartB : bt::kCode128StartC;
    const std::array<std::string, 107>& symbols = Code128Patterns();
    p_.reserve(p_.size() + 6 * (t_.size() + 4) + 1);
    p_.append(symbols[size_t(start)]);
    int64_t sum = start;
    int64_t weight = 1;
    if (ean) {
        p_.append(symbols[bt::kCode128Fnc1]);
        sum += bt::kCode128Fnc1;
        weight = 2;
        if (WantCheck()) {
            const std::string digits = WithoutMarkers(t_);
            for (char c : digits)
                if (!IsDigit(c))
                    return Fail(TBarcodeError::BadCheckDigitData,
                                Prefix() + QStringLiteral("%1 条码的校验位只能由数字计算，不能含字符%2")
                                               .arg(TypeName(), CharName(static_cast<unsigned char>(c))));
            t_.push_back(char('0' + Modulo10CheckDigit(digits)));
        }
    }
    if (set == 'C') {
        // An odd number of digits gets a leading zero, in front of the first digit; the
        // markers do not count.
        size_t digits = 0;
        size_t first = std::string::npos;
        for (size_t i = 0; i < t_.size();) {
            if (MarkerAt(t_, i)) {
                i += kFnc1Marker.size();
            } else {
                if (first == std::string::npos) first = i;
                digits += IsDigit(t_[i]) ? 1 : 0;
                ++i;
            }
        }
        if (digits % 2 == 1) t_.insert(first, 1, '0');
    }
    for (size_t i = 0; i < t_.size();) {
        int value;
        if (MarkerAt(t_, i)) {
            value = bt::kCode128Fnc1;
            i += kFnc1Marker.size();
        } else if (set == 'C') {
            if (!IsDigit(t_[i])) return BadChar(static_cast<unsigned char>(t_[i]));
            if (i + 1 >= t_.size() || !IsDigit(t_[i + 1])) {
                if (i + 1 < t_.size() && !MarkerAt(t_, i + 1)) return BadChar(static_cast<unsigned char>(t_[i + 1]));
                return Fail(TBarcodeError::BadFnc1Position,
                            Prefix() + QStringLiteral("%1 条码中“&FNC1;”之间的数字必须是偶数个").arg(TypeName()));
            }
            value = (t_[i] - '0') * 10 + (t_[i + 1] - '0');
            i += 2;
        } else {
            const unsigned char c = static_cast<unsigned char>(t_[i]);
            const unsigned char last = set == 'A' ? 95 : 126;
            if (c < 32 || c > last) return BadChar(c);
            value = c - 32;
            ++i;
        }
        p_.append(symbols[size_t(value)]);
        sum = (sum + (weight % 103) * value) % 103;
        ++weight;
    }
    p_.append(symbols[size_t(sum % 103)]);
    p_.append(symbols[106]);
    return true;
}

bool Encoder::Code93() {
    std::vector<int> values;
    values.reserve(t_.size() * 2);
    if (type_ == bcCode93Extended) {
        for (char c : t_)
            for (const char* s = bt::Code93FullAscii(static_cast<unsigned char>(c)); *s; ++s)
                values.push_back(bt::Code93Value(static_cast<unsigned char>(*s)));
    } else {
        for (char c : t_) {
            const int v = bt::Code93Value(static_cast<unsigned char>(c));
            // The shift characters stand for other characters in a reader's output.
            if (v < 0 || v > 42) return BadChar(static_cast<unsigned char>(c));
            values.push_back(v);
        }
    }
    AddWidths(bt::kCode93Start);
    for (int v : values) AddWidths(bt::kCode93[v]);
    const std::array<int, 2> ck = Code93CheckValues(values.data(), values.size());
    AddWidths(bt::kCode93[ck[0]]);
    AddWidths(bt::kCode93[ck[1]]);
    AddWidths(bt::kCode93Stop);
    return true;
}

bool Encoder::Msi() {
    Add("60");
    for (char c : t_) Add(bt::kMsi[c - '0']);
    Add(bt::kMsi[MsiCheckDigit(t_)]);
    Add("515");
    return true;
}

bool Encoder::PostNet() {
    Add("51");
    for (char c : t_) Add(bt::kPostNet[c - '0']);
    Add('5');
    return true;
}

bool Encoder::Codabar() {
    Add(bt::CodabarPattern('A'));
    Add('0');
    for (char c : t_) {
        // A to D are start and stop characters: inside the data a reader would stop there.
        const char* pattern = (c >= 'A' && c <= 'D') ? nullptr : bt::CodabarPattern(static_cast<unsigned char>(c));
        if (!pattern) return BadChar(static_cast<unsigned char>(c));
        Add(pattern);
        Add('0');
    }
    Add(bt::CodabarPattern('B'));
    return true;
}

bool Encoder::Ean8() {
    if (t_.size() > 8) return TooLong(8);
    if (t_.size() < 8) {
        if (WantCheck()) {
            PadLeft(7);
            t_.push_back(char('0' + Modulo10CheckDigit(t_)));
        } else {
            PadLeft(8);
        }
    }
    Add("505");
    for (int i = 0; i < 4; ++i) AddEan('A', t_[i]);
    Add("05050");
    for (int i = 4; i < 8; ++i) AddEan('C', t_[i]);
    Add("505");
    return true;
}

bool Encoder::Ean13() {
    if (t_.size() > 13) return TooLong(13);
    if (t_.size() < 13) {
        if (WantCheck()) {
            PadLeft(12);
            t_.push_back(char('0' + Modulo10CheckDigit(t_)));
        } else {
            PadLeft(13);
        }
    }
    const char* parity = bt::kEan13Parity[t_[0] - '0'];
    Add("505");
    for (int i = 1; i <= 6; ++i) AddEan(parity[i - 1], t_[i]);
    Add("05050");
    for (int i = 7; i <= 12; ++i) AddEan('C', t_[i]);
    Add("505");
    return true;
}

bool Encoder::UpcA() {
    if (t_.size() > 12) return TooLong(12);
    if (t_.size() < 12) {
        if (WantCheck()) {
            PadLeft(11);
            t_.push_back(char('0' + Modulo10CheckDigit(t_)));
        } else {
            PadLeft(12);
        }
    }
    Add("505");
    for (int i = 0; i < 6; ++i) AddEan('A', t_[i]);
    Add("05050");
    for (int i = 6; i < 12; ++i) AddEan('C', t_[i]);
    Add("505");
    return true;
}

bool Encoder::UpcE(bool e1) {
    if (t_.size() > 7) return TooLong(7);
    int check;
    if (t_.size() == 7) {
        check = t_[6] - '0';  // given with the text: used as written
    } else {
        PadLeft(6);
        check = Modulo10CheckDigit(ExpandUpcE(t_, e1 ? '1' : '0'));
        if (s_.Checksum) t_.push_back(char('0' + check));
    }
    const char* parity = bt::kUpcEParity[check];
    const char even = e1 ? 'A' : 'B';
    const char odd = e1 ? 'B' : 'A';
    Add("505");
    for (int i = 0; i < 6; ++i) AddEan(parity[i] == 'E' ? even : odd, t_[i]);
    Add("050505");
    return true;
}

bool Encoder::Supp5() {
    if (t_.size() > 5) return TooLong(5);
    PadLeft(5);
    const int check = AddOnCheckDigit(t_);
    const char* parity = bt::kUpcEParity[check] + 1;
    Add("506");
    for (int i = 0; i < 5; ++i) {
        if (i > 0) Add("05");
        AddEan(parity[i] == 'E' ? 'B' : 'A', t_[i]);
    }
    if (s_.Checksum) t_.push_back(char('0' + check));
    return true;
}

bool Encoder::Supp2() {
    if (t_.size() > 2) return TooLong(2);
    PadLeft(2);
    static const char* const kParity[4] = {"oo", "oE", "Eo", "EE"};
    const char* parity = kParity[((t_[0] - '0') * 10 + (t_[1] - '0')) % 4];
    Add("506");
    AddEan(parity[0] == 'E' ? 'B' : 'A', t_[0]);
    Add("05");
    AddEan(parity[1] == 'E' ? 'B' : 'A', t_[1]);
    return true;
}

}  // namespace

TBarcodeModules BarcodeModules(const TKivoBarcodeSettings& settings) {
    TBarcodeModules m;
    const int type = settings.CodeType;
    double r = std::isfinite(settings.Ratio) ? settings.Ratio : 2.0;
    double low = 0, high = 0;
    if (type == bcCode_2_5_matrix) {
        low = 2.25, high = 3.0;
    } else if (type == bcCode_2_5_interleaved || type == bcCode_2_5_industrial || type == bcCode39 ||
               type == bcCode39Extended || type == bcCodeMSI || (type >= bcCodeCodabar && type <= bcCodeUPC_Supp5)) {
        low = 2.0, high = 3.0;
    } else if (type == bcCodePostNet) {
        low = 1.0, high = 3.0;
    }
    if (high > 0) r = std::clamp(r, low, high);
    m.Ratio = r;

    int modul = std::max(1, settings.Modul);
    if (BarcodeTypeIsModuleCoded(type) || high == 0) {
        modul = std::min(modul, 63);
        m.M = {modul, 2 * modul, 3 * modul, 4 * modul};
    } else {
        modul = std::min(modul, 255);
        while (modul > 1 && 2 * std::nearbyint(modul * r) > 255) --modul;
        const int m1 = std::max(1, int(std::nearbyint(modul * r)));
        m.M = {modul, m1, m1 * 3 / 2, m1 * 2};
    }
    m.Modul = modul;
    return m;
}

TBarcodeStatus EncodeBarcode(QStringView text, const TKivoBarcodeSettings& settings, TBarcodeEncoding& out,
                             QStringView className) {
    out.Modules = BarcodeModules(settings);
    return Encoder(settings, out, className).Run(text);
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
        const uint8_t m = uint8_t(modules.M[size_t(k)]);
        width[size_t('0' + k)] = width[size_t('5' + k)] = width[size_t('A' + k)] = m;
    }
    int64_t w = 0;
    for (char c : pattern) w += width[static_cast<unsigned char>(c)];
    return int(std::min<int64_t>(w, INT32_MAX));
}

int Modulo10CheckDigit(std::string_view digits) {
    int sum = 0;
    bool three = true;
    for (size_t i = digits.size(); i-- > 0; three = !three) sum = (sum + (digits[i] - '0') * (three ? 3 : 1)) % 10;
    return (10 - sum) % 10;
}

int AddOnCheckDigit(std::string_view digits) {
    int sum = 0;
    bool three = true;
    for (size_t i = digits.size(); i-- > 0; three = !three) sum = (sum + (digits[i] - '0') * (three ? 3 : 9)) % 10;
    return sum;
}

int MsiCheckDigit(std::string_view digits) {
    // The digit sum of twice the odd-position number is the sum over its digits of
    // 2d, less 9 for every digit of 5 or more (each of those carries one).
    int s = 0;
    bool odd = true;
    for (size_t i = digits.size(); i-- > 0; odd = !odd) {
        const int d = digits[i] - '0';
        s = (s + (odd ? (d < 5 ? 2 * d : 2 * d - 9) : d)) % 10;
    }
    return (10 - s) % 10;
}

std::array<int, 2> Code93CheckValues(const int* values, size_t count) {
    int64_t c = 0, k = 0;
    for (size_t j = 0; j < count; ++j) {
        const int v = values[count - 1 - j];
        c += int64_t(j % 20 + 1) * v;
        k += int64_t((j + 1) % 15 + 1) * v;
        c %= 47;
        k %= 47;
    }
    return {int(c), int((k + c) % 47)};
}

std::string ExpandUpcE(std::string_view six, char numberSystem) {
    std::string a(1, numberSystem);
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
