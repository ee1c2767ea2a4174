/*
 * Turns a barcode text into a string of bar and space characters, with one encoder function per
 * symbology. An encoder works on the shared TBarcodeEncoder: it may first pad or extend the text,
 * then appends the parts of the symbol to the pattern from left to right. Text and pattern are
 * held by reference, so changes reach the strings given to the constructor, which must outlive the
 * encoder. Bad input stores a status through Fail and returns false, and the pattern may then be
 * partly built.
 */
#include "elements/barcode/BarcodeSymbologies.h"

#include "elements/barcode/BarcodeEncoder.h"
#include "elements/barcode/BarcodeTables.h"
#include "elements/barcode/BarcodeTypeTable.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bt = barcode_tables;

namespace {

constexpr std::string_view kFnc1Marker = "&FNC1;";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The Code 128 symbols as pattern characters, made once.
const std::array<std::string, 107>& Code128Patterns() {
    static const std::array<std::string, 107> patterns = [] {
        std::array<std::string, 107> a;
        for (int v = 0; v < 107; ++v) {
            const char* w = v < 106 ? bt::kCode128[v] : bt::kCode128Stop;
            // Even positions are bars and odd ones spaces, so "212222" becomes "606161". The stop
            // has seven widths, hence the loop to the terminator.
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

// Fills a fixed EAN/UPC layout: a shorter text is padded on the left with zeros, to
// one digit less than the layout when the check digit follows.
bool FillWithCheckDigit(TBarcodeEncoder& e) {
    std::string& t = e.Text();
    const size_t length = size_t(e.Info().Length);
    if (t.size() > length) return e.TooLong();
    if (t.size() < length) {
        if (e.WantCheck()) {
            // Padding comes first, so that the check digit is computed over all data digits: "123"
            // in EAN-8 becomes "0000123", then gets its eighth digit.
            e.PadLeft(length - 1);
            t.push_back(char('0' + Modulo10CheckDigit(t)));
        } else {
            e.PadLeft(length);
        }
    }
    return true;
}

// The check digit has no bars of its own: it picks the number sets of the six digits, so it is
// computed even when the text will not show it. The parity table is written for number system 0,
// and system 1 swaps the sets. Check digit 0, row "EEEooo", gives BBBAAA for E0 and AAABBB for E1.
bool UpcE(TBarcodeEncoder& e, bool e1) {
    std::string& t = e.Text();
    if (t.size() > size_t(e.Info().Length)) return e.TooLong();
    int check;
    if (t.size() == 7) {
        check = t[6] - '0';  // given with the text: used as written
    } else {
        e.PadLeft(6);
        check = Modulo10CheckDigit(ExpandUpcE(t, e1 ? '1' : '0'));
        if (e.WantCheck()) t.push_back(char('0' + check));
    }
    const char* parity = bt::kUpcEParity[check];
    const char even = e1 ? 'A' : 'B';
    const char odd = e1 ? 'B' : 'A';
    e.Add("505");
    for (int i = 0; i < 6; ++i) e.AddEan(parity[i] == 'E' ? even : odd, t[size_t(i)]);
    e.Add("050505");
    return true;
}

bool Code39Data(TBarcodeEncoder& e, std::string_view data) {
    const char* star = bt::kCode39[bt::Code39Index('*')].Pattern;
    e.Add(star);
    e.Add('0');
    int sum = 0;
    for (char c : data) {
        const int idx = bt::Code39Index(static_cast<unsigned char>(c));
        // "*" is the start and stop character: inside the data a reader would stop there.
        if (idx < 0 || c == '*') return e.BadChar(static_cast<unsigned char>(c));
        e.Add(bt::kCode39[idx].Pattern);
        e.Add('0');
        sum = (sum + bt::kCode39[idx].Value) % 43;
    }
    if (e.WantCheck()) {
        // The sum is looked up by value, not by index. "0" and "*" both have value 0, but "0"
        // stands first in the table, so a sum of 0 never adds the stop character.
        for (const bt::Code39Entry& entry : bt::kCode39) {
            if (entry.Value == sum) {
                e.Add(entry.Pattern);
                e.Add('0');
                break;
            }
        }
    }
    e.Add(star);
    return true;
}

// The values index the table directly and must be 0 to 46. Both check characters are added
// whatever Checksum says, and the text does not show them.
bool Code93Values(TBarcodeEncoder& e, const std::vector<int>& values) {
    e.AddWidths(bt::kCode93Start);
    for (int v : values) e.AddWidths(bt::kCode93[v]);
    const std::array<int, 2> ck = Code93CheckValues(values.data(), values.size());
    e.AddWidths(bt::kCode93[ck[0]]);
    e.AddWidths(bt::kCode93[ck[1]]);
    e.AddWidths(bt::kCode93Stop);
    return true;
}

}  // namespace

// ---- TBarcodeEncoder -------------------------------------------------------------------

TBarcodeEncoder::TBarcodeEncoder(const TBarcodeTypeInfo* info, const TKivoBarcodeSettings& settings, std::string& text,
                                 std::string& pattern, QStringView className)
    : info_(info), settings_(settings), text_(text), pattern_(pattern), className_(className) {}

// A Modulo10 type needs both Checksum and the matching method; the other kinds depend on Checksum
// alone. Without a type entry no check is added.
bool TBarcodeEncoder::WantCheck() const {
    if (!settings_.Checksum || !info_) return false;
    if (info_->Check == TBarcodeCheck::Modulo10) return settings_.CheckSumMethod == csmModulo10;
    return info_->Check != TBarcodeCheck::None;
}

// Each call starts with a bar, so anything added before it must end with a space. "131112" becomes
// "525051".
void TBarcodeEncoder::AddWidths(const char* widths) {
    for (bool bar = true; *widths; ++widths, bar = !bar) pattern_.push_back(char((bar ? '5' : '0') + (*widths - '1')));
}

// The digit indexes the tables and must be '0' to '9'; a set other than 'A' or 'B' is taken as C.
// Sets A and B run from space to bar, C from bar to space, and the guards around them must keep
// that alternation.
void TBarcodeEncoder::AddEan(char set, char digit) {
    const int d = digit - '0';
    pattern_.append(set == 'A' ? bt::kEanA[d] : set == 'B' ? bt::kEanB[d] : bt::kEanC[d]);
}

void TBarcodeEncoder::PadLeft(std::size_t length) {
    if (text_.size() < length) text_.insert(0, length - text_.size(), '0');
}

bool TBarcodeEncoder::Fail(TBarcodeError error, const QString& message) {
    status_ = TBarcodeStatus::Fail(error, message);
    return false;
}

QString TBarcodeEncoder::Prefix() const { return className_.toString() + QStringLiteral(": "); }

QString TBarcodeEncoder::TypeName() const { return info_ ? QString::fromLatin1(info_->Name) : QString(); }

// Both values go into one arg call, so a "%2" inside the quoted text is not taken for a
// placeholder. The Code 93 wording is tested before the general ones.
bool TBarcodeEncoder::BadChar(char32_t cp) {
    if (info_ && info_->Code93BadData)
        return Fail(
            TBarcodeError::BadCharacter,
            className_.toString() + QStringLiteral(":Code93 bad Data <%1>: 不能编码字符%2")
                                        .arg(QString::fromLatin1(text_.data(), qsizetype(text_.size())), CharName(cp)));
    if (info_ && info_->DigitsOnly)
        return Fail(TBarcodeError::BadCharacter,
                    Prefix() + QStringLiteral("%1 条码只能编码数字，不能编码字符%2").arg(TypeName(), CharName(cp)));
    return Fail(TBarcodeError::BadCharacter,
                Prefix() + QStringLiteral("%1 条码不能编码字符%2").arg(TypeName(), CharName(cp)));
}

bool TBarcodeEncoder::TooLong() {
    return Fail(TBarcodeError::TooLong, Prefix() + QStringLiteral("%1 条码最多 %2 位数字，现有 %3 位")
                                                       .arg(TypeName())
                                                       .arg(info_ ? info_->Length : 0)
                                                       .arg(text_.size()));
}

// ---- the symbologies -------------------------------------------------------------------

namespace barcode_symbologies {

// i must lie inside the text. A marker cut short by the end of the text simply does not match.
bool Fnc1MarkerAt(std::string_view text, std::size_t i) {
    return text[i] == '&' && text.compare(i, kFnc1Marker.size(), kFnc1Marker) == 0;
}

std::string WithoutFnc1Markers(std::string_view text) {
    std::string r;
    r.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (Fnc1MarkerAt(text, i)) {
            i += kFnc1Marker.size();
        } else {
            r.push_back(text[i++]);
        }
    }
    return r;
}

// Digits go in pairs, the bars carrying the first digit and the spaces the second, so the count
// must be even. A check digit is added only to an odd count, which it makes even. Without it an
// odd count gets the zero: "123" becomes "0123".
bool Interleaved(TBarcodeEncoder& e) {
    std::string& t = e.Text();
    if (e.WantCheck() && t.size() % 2 == 1) t.push_back(char('0' + Modulo10CheckDigit(t)));
    // An odd count gets a leading zero rather than losing its last digit.
    if (t.size() % 2 == 1) t.insert(0, 1, '0');
    e.Add("5050");
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        const char* a = bt::kTwoOfFive[t[i] - '0'];
        const char* b = bt::kTwoOfFive[t[i + 1] - '0'];
        // For the pair "01", flags 00110 and 10001 interleave to "5150606051".
        for (int k = 0; k < 5; ++k) {
            e.Add(a[k] == '1' ? '6' : '5');
            e.Add(b[k] == '1' ? '1' : '0');
        }
    }
    e.Add("605");
    return true;
}

bool Industrial(TBarcodeEncoder& e) {
    // Start and stop bars are wide bars, so that they follow Ratio like the data.
    e.Add("606050");
    for (char c : e.Text()) {
        const char* f = bt::kTwoOfFive[c - '0'];
        for (int k = 0; k < 5; ++k) e.Add(f[k] == '1' ? "60" : "50");
    }
    e.Add("605060");
    return true;
}

bool Matrix(TBarcodeEncoder& e) {
    e.Add("705050");
    for (char c : e.Text()) {
        const char* f = bt::kTwoOfFive[c - '0'];
        // Bars and spaces both carry flags here. Digit 1, flags 10001, gives "60506", which ends
        // on a bar and so needs the narrow space after it.
        for (int k = 0; k < 5; ++k) {
            if (k % 2 == 0) {
                e.Add(f[k] == '1' ? '6' : '5');
            } else {
                e.Add(f[k] == '1' ? '1' : '0');
            }
        }
        e.Add('0');
    }
    e.Add("70505");
    return true;
}

bool Code39(TBarcodeEncoder& e) { return Code39Data(e, e.Text()); }

bool Code39Extended(TBarcodeEncoder& e) {
    // The full-ASCII pairs are encoded; the text stays as written.
    std::string full;
    full.reserve(e.Text().size() * 2);
    // "a" becomes "+A" and "*" becomes "/J", so Code39Data never meets "*" here. The check
    // character is computed over these pairs.
    for (char c : e.Text()) full.append(bt::Code39FullAscii(static_cast<unsigned char>(c)));
    return Code39Data(e, full);
}

// Adds start, FNC1 for EAN-128, data, check symbol and stop, staying in one character set. The
// check symbol is the start value plus each later value times its position, modulo 103. "AB" in
// set B runs 104, then (104 + 33) % 103 = 34, then 34 + 2 * 34 = 102.
bool Code128(TBarcodeEncoder& e) {
    std::string& t = e.Text();
    std::string& p = e.Pattern();
    const char set = e.Info().Code128Set;
    const int start = set == 'A' ? bt::kCode128StartA : set == 'B' ? bt::kCode128StartB : bt::kCode128StartC;
    const std::array<std::string, 107>& symbols = Code128Patterns();
    p.reserve(p.size() + 6 * (t.size() + 4) + 1);
    p.append(symbols[size_t(start)]);
    int64_t sum = start;
    int64_t weight = 1;
    if (e.Info().Ean128) {
        p.append(symbols[bt::kCode128Fnc1]);
        sum += bt::kCode128Fnc1;
        // FNC1 has taken weight 1, so the data starts at 2.
        weight = 2;
        if (e.WantCheck()) {
            const std::string digits = WithoutFnc1Markers(t);
            for (char c : digits)
                if (!IsDigit(c))
                    return e.Fail(TBarcodeError::BadCheckDigitData,
                                  e.Prefix() + QStringLiteral("%1 条码的校验位只能由数字计算，不能含字符%2")
                                                   .arg(e.TypeName(), CharName(static_cast<unsigned char>(c))));
            // This must precede the count for set C, because the new digit counts too: "123"
            // becomes four digits and needs no zero.
            t.push_back(char('0' + Modulo10CheckDigit(digits)));
        }
    }
    if (set == 'C') {
        // An odd number of digits gets a leading zero, in front of the first digit; the
        // markers do not count.
        size_t digits = 0;
        size_t first = std::string::npos;
        for (size_t i = 0; i < t.size();) {
            if (Fnc1MarkerAt(t, i)) {
                i += kFnc1Marker.size();
            } else {
                if (first == std::string::npos) first = i;
                digits += IsDigit(t[i]) ? 1 : 0;
                ++i;
            }
        }
        // An odd count means that a digit was seen, so first is a valid position. "&FNC1;123"
        // becomes "&FNC1;0123".
        if (digits % 2 == 1) t.insert(first, 1, '0');
    }
    for (size_t i = 0; i < t.size();) {
        int value;
        if (Fnc1MarkerAt(t, i)) {
            value = bt::kCode128Fnc1;
            i += kFnc1Marker.size();
        } else if (set == 'C') {
            if (!IsDigit(t[i])) return e.BadChar(static_cast<unsigned char>(t[i]));
            // This digit has no partner. In "123&FNC1;4" the total is even, so no zero was added,
            // and the 3 stands alone before the marker. A neighbour that is neither digit nor
            // marker is reported as the bad character instead.
            if (i + 1 >= t.size() || !IsDigit(t[i + 1])) {
                if (i + 1 < t.size() && !Fnc1MarkerAt(t, i + 1)) return e.BadChar(static_cast<unsigned char>(t[i + 1]));
                return e.Fail(TBarcodeError::BadFnc1Position,
                              e.Prefix() + QStringLiteral("%1 条码中“&FNC1;”之间的数字必须是偶数个").arg(e.TypeName()));
            }
            value = (t[i] - '0') * 10 + (t[i + 1] - '0');
            i += 2;
        } else {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            const unsigned char last = set == 'A' ? 95 : 126;
            if (c < 32 || c > last) return e.BadChar(c);
            value = c - 32;
            ++i;
        }
        p.append(symbols[size_t(value)]);
        sum = (sum + (weight % 103) * value) % 103;
        ++weight;
    }
    // Reduced once more, since with an empty text the sum has not yet been taken modulo 103.
    p.append(symbols[size_t(sum % 103)]);
    p.append(symbols[106]);
    return true;
}

bool Code93(TBarcodeEncoder& e) {
    std::vector<int> values;
    values.reserve(e.Text().size());
    for (char c : e.Text()) {
        const int v = bt::Code93Value(static_cast<unsigned char>(c));
        // The shift characters stand for other characters in a reader's output.
        if (v < 0 || v > 42) return e.BadChar(static_cast<unsigned char>(c));
        values.push_back(v);
    }
    return Code93Values(e, values);
}

// The full-ASCII strings hold only characters that have a value, so the lookup never gives -1
// here. "a" expands to "}A", values 46 and 10.
bool Code93Extended(TBarcodeEncoder& e) {
    std::vector<int> values;
    values.reserve(e.Text().size() * 2);
    for (char c : e.Text())
        for (const char* s = bt::Code93FullAscii(static_cast<unsigned char>(c)); *s; ++s)
            values.push_back(bt::Code93Value(static_cast<unsigned char>(*s)));
    return Code93Values(e, values);
}

// The check digit is encoded in every symbol but not written into the text.
bool Msi(TBarcodeEncoder& e) {
    e.Add("60");
    for (char c : e.Text()) e.Add(bt::kMsi[c - '0']);
    e.Add(bt::kMsi[MsiCheckDigit(e.Text())]);
    e.Add("515");
    return true;
}

bool PostNet(TBarcodeEncoder& e) {
    e.Add("51");
    for (char c : e.Text()) e.Add(bt::kPostNet[c - '0']);
    e.Add('5');
    return true;
}

// The symbol starts with A and stops with B, and the text shows neither.
bool Codabar(TBarcodeEncoder& e) {
    e.Add(bt::CodabarPattern('A'));
    e.Add('0');
    for (char c : e.Text()) {
        // A to D are start and stop characters: inside the data a reader would stop there.
        const char* pattern = (c >= 'A' && c <= 'D') ? nullptr : bt::CodabarPattern(static_cast<unsigned char>(c));
        if (!pattern) return e.BadChar(static_cast<unsigned char>(c));
        e.Add(pattern);
        e.Add('0');
    }
    e.Add(bt::CodabarPattern('B'));
    return true;
}

bool Ean8(TBarcodeEncoder& e) {
    if (!FillWithCheckDigit(e)) return false;
    const std::string& t = e.Text();
    e.Add("505");
    for (size_t i = 0; i < 4; ++i) e.AddEan('A', t[i]);
    // The left half ends on a bar and the right half starts with one, so the centre guard begins
    // and ends with a space.
    e.Add("05050");
    for (size_t i = 4; i < 8; ++i) e.AddEan('C', t[i]);
    e.Add("505");
    return true;
}

// The first digit has no bars of its own: it chooses between sets A and B for digits two to seven.
// A first digit 4 gives "ABAABB", so the second digit uses set A and the third set B.
bool Ean13(TBarcodeEncoder& e) {
    if (!FillWithCheckDigit(e)) return false;
    const std::string& t = e.Text();
    const char* parity = bt::kEan13Parity[t[0] - '0'];
    e.Add("505");
    for (size_t i = 1; i <= 6; ++i) e.AddEan(parity[i - 1], t[i]);
    e.Add("05050");
    for (size_t i = 7; i <= 12; ++i) e.AddEan('C', t[i]);
    e.Add("505");
    return true;
}

bool UpcA(TBarcodeEncoder& e) {
    if (!FillWithCheckDigit(e)) return false;
    const std::string& t = e.Text();
    e.Add("505");
    for (size_t i = 0; i < 6; ++i) e.AddEan('A', t[i]);
    e.Add("05050");
    for (size_t i = 6; i < 12; ++i) e.AddEan('C', t[i]);
    e.Add("505");
    return true;
}

bool UpcE0(TBarcodeEncoder& e) { return UpcE(e, false); }

bool UpcE1(TBarcodeEncoder& e) { return UpcE(e, true); }

bool Supp2(TBarcodeEncoder& e) {
    std::string& t = e.Text();
    if (t.size() > size_t(e.Info().Length)) return e.TooLong();
    e.PadLeft(2);
    static const char* const kParity[4] = {"oo", "oE", "Eo", "EE"};
    // The number modulo 4 picks the sets: "7" was padded to "07", and 7 % 4 = 3 gives "EE", set B
    // for both digits.
    const char* parity = kParity[((t[0] - '0') * 10 + (t[1] - '0')) % 4];
    e.Add("506");
    e.AddEan(parity[0] == 'E' ? 'B' : 'A', t[0]);
    e.Add("05");
    e.AddEan(parity[1] == 'E' ? 'B' : 'A', t[1]);
    return true;
}

bool Supp5(TBarcodeEncoder& e) {
    std::string& t = e.Text();
    if (t.size() > size_t(e.Info().Length)) return e.TooLong();
    e.PadLeft(5);
    const int check = AddOnCheckDigit(t);
    // Skips the "E" that begins each row; the five letters left are the sets of the add-on. Check
    // digit 0 gives "EEooo".
    const char* parity = bt::kUpcEParity[check] + 1;
    e.Add("506");
    for (size_t i = 0; i < 5; ++i) {
        if (i > 0) e.Add("05");
        e.AddEan(parity[i] == 'E' ? 'B' : 'A', t[i]);
    }
    // Only the text gets this digit, since the choice of sets already carries it in the bars.
    if (e.WantCheck()) t.push_back(char('0' + check));
    return true;
}

}  // namespace barcode_symbologies
