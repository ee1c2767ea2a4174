/*
 * Holds the patterns that the encoders append, and the lookups that turn a character into an
 * index, a value, a pattern or its full-ASCII pair. In the tables without a character field, the
 * position of a row is the digit or symbol value it stands for, so rows must not be reordered. The
 * arrays behind the character lookups are built on the first call and kept until the program ends,
 * which keeps the returned pointers valid.
 */
#include "elements/barcode/BarcodeTables.h"

#include <array>
#include <string>

namespace barcode_tables {

// Two flags are wide in each row. Whether a flag shapes a bar or a space is up to the encoder.
const char* const kTwoOfFive[10] = {"00110", "10001", "01001", "11000", "00101",
                                    "10100", "01100", "00011", "10010", "01010"};

// Each digit is seven modules wide. B has the widths of A in reverse order, and C has those of A
// with bars and spaces exchanged: digit 0 is 3-2-1-1 in A and C, but 1-1-2-3 in B.
const char* const kEanA[10] = {"2605", "1615", "1516", "0805", "0526", "0625", "0508", "0706", "0607", "2506"};
const char* const kEanB[10] = {"0517", "0616", "1606", "0535", "1705", "0715", "3505", "1525", "2515", "1507"};
const char* const kEanC[10] = {"7150", "6160", "6061", "5350", "5071", "5170", "5053", "5251", "5152", "7051"};
// Row 0 is all 'A', so an EAN-13 symbol with first digit 0 has the same bars as UPC-A.
const char* const kEan13Parity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                      "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// Each row starts with 'E', and Supp5 depends on it: it skips that letter and uses the other five
// for its own digits.
const char* const kUpcEParity[10] = {"EEEooo", "EEoEoo", "EEooEo", "EEoooE", "EoEEoo",
                                     "EooEEo", "EoooEE", "EoEoEo", "EoEooE", "EooEoE"};

// Narrow bar "5", wide bar "6", narrow space "0", wide space "1".
const Code39Entry kCode39[kCode39Count] = {
    {'0', 0, "505160605"},  {'1', 1, "605150506"},  {'2', 2, "506150506"},  {'3', 3, "606150505"},
    {'4', 4, "505160506"},  {'5', 5, "605160505"},  {'6', 6, "506160505"},  {'7', 7, "505150606"},
    {'8', 8, "605150605"},  {'9', 9, "506150605"},  {'A', 10, "605051506"}, {'B', 11, "506051506"},
    {'C', 12, "606051505"}, {'D', 13, "505061506"}, {'E', 14, "605061505"}, {'F', 15, "506061505"},
    {'G', 16, "505051606"}, {'H', 17, "605051605"}, {'I', 18, "506051605"}, {'J', 19, "505061605"},
    {'K', 20, "605050516"}, {'L', 21, "506050516"}, {'M', 22, "606050515"}, {'N', 23, "505060516"},
    {'O', 24, "605060515"}, {'P', 25, "506060515"}, {'Q', 26, "505050616"}, {'R', 27, "605050615"},
    {'S', 28, "506050615"}, {'T', 29, "505060615"}, {'U', 30, "615050506"}, {'V', 31, "516050506"},
    {'W', 32, "616050505"}, {'X', 33, "515060506"}, {'Y', 34, "615060505"}, {'Z', 35, "516060505"},
    {'-', 36, "515050606"}, {'.', 37, "615050605"}, {' ', 38, "516050605"}, {'*', 0, "515060605"},
    {'$', 39, "515151505"}, {'/', 40, "515150515"}, {'+', 41, "515051515"}, {'%', 42, "505151515"},
};

// Rows 103 to 105 are the start symbols. The stop is kept apart because it has seven widths, not
// six.
const char* const kCode128[106] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232",
};

// The rows follow the character string in Code93Value; a change of order in one needs the same
// change in the other.
const char* const kCode93[47] = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114", "131211", "141111",
    "211113", "211212", "211311", "221112", "221211", "231111", "112113", "112212", "112311", "122112",
    "132111", "111123", "111222", "111321", "121122", "131121", "212112", "212211", "211122", "211221",
    "221121", "222111", "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
};

// A 0 bit is "51" and a 1 bit "60": digit 5, bits 0101, gives "51605160".
const char* const kMsi[10] = {"51515151", "51515160", "51516051", "51516060", "51605151",
                              "51605160", "51606051", "51606060", "60515151", "60515160"};

// Two bars of each row are tall ('5') and three short ('A'). From the left a tall bar counts 7, 4,
// 2, 1 or 0, so digit 9 is 7 + 2.
const char* const kPostNet[10] = {"5151A1A1A1", "A1A1A15151", "A1A151A151", "A1A15151A1", "A151A1A151",
                                  "A151A151A1", "A15151A1A1", "51A1A1A151", "51A1A151A1", "51A151A1A1"};

const CodabarEntry kCodabar[20] = {
    {'1', "5050615"}, {'2', "5051506"}, {'3', "6150505"}, {'4', "5060515"}, {'5', "6050515"},
    {'6', "5150506"}, {'7', "5150605"}, {'8', "5160505"}, {'9', "6051505"}, {'0', "5050516"},
    {'-', "5051605"}, {'$', "5061505"}, {':', "6050606"}, {'/', "6060506"}, {'.', "6060605"},
    {'+', "5060606"}, {'A', "5061515"}, {'B', "5151506"}, {'C', "5051516"}, {'D', "5051615"},
};

namespace {

// The full-ASCII rule shared by Code 39 and Code 93; the four shift characters differ.
std::array<std::string, 128> FullAsciiTable(char dollar, char percent, char slash, char plus) {
    std::array<std::string, 128> t;
    // The braces make a string of these two characters; parentheses would pick the constructor
    // that takes a count and a character.
    auto pair = [](char shift, char letter) { return std::string{shift, letter}; };
    t[0] = pair(percent, 'U');
    for (int c = 1; c <= 26; ++c) t[c] = pair(dollar, char('A' + c - 1));
    for (int c = 27; c <= 31; ++c) t[c] = pair(percent, char('A' + c - 27));
    t[32] = std::string(1, ' ');
    // In Code 39 this range holds the shift characters themselves, which must go as pairs, or a
    // reader would take them for shifts. "$" is code 36, so its letter is 'A' + 3 and the pair
    // "/D".
    for (int c = 33; c <= 47; ++c) t[c] = pair(slash, char('A' + c - 33));
    for (int c = 48; c <= 57; ++c) t[c] = std::string(1, char(c));
    t[58] = pair(slash, 'Z');
    for (int c = 59; c <= 63; ++c) t[c] = pair(percent, char('F' + c - 59));
    t[64] = pair(percent, 'V');
    for (int c = 65; c <= 90; ++c) t[c] = std::string(1, char(c));
    for (int c = 91; c <= 95; ++c) t[c] = pair(percent, char('K' + c - 91));
    t[96] = pair(percent, 'W');
    for (int c = 97; c <= 122; ++c) t[c] = pair(plus, char('A' + c - 97));
    for (int c = 123; c <= 127; ++c) t[c] = pair(percent, char('P' + c - 123));
    return t;
}

}  // namespace

int Code39Index(unsigned char c) {
    static const std::array<signed char, 128> index = [] {
        std::array<signed char, 128> a;
        // Characters without an entry keep -1, so an index of 0 always means a real entry.
        a.fill(-1);
        for (int i = 0; i < kCode39Count; ++i)
            a[static_cast<unsigned char>(kCode39[i].Character)] = static_cast<signed char>(i);
        return a;
    }();
    return c < 128 ? index[c] : -1;
}

// Codes from 128 up give nullptr, not an empty string, so callers that use the result directly
// must pass ASCII.
const char* Code39FullAscii(unsigned char c) {
    static const std::array<std::string, 128> table = FullAsciiTable('$', '%', '/', '+');
    return c < 128 ? table[c].c_str() : nullptr;
}

int Code93Value(unsigned char c) {
    static const std::array<signed char, 128> value = [] {
        std::array<signed char, 128> a;
        a.fill(-1);
        // The position in this string is the value: "A" is 10, and "[" is 43, the first of the
        // four shifts.
        const char* chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%[]{}";
        for (int i = 0; chars[i]; ++i) a[static_cast<unsigned char>(chars[i])] = static_cast<signed char>(i);
        return a;
    }();
    return c < 128 ? value[c] : -1;
}

// Brackets and braces in the data become pairs themselves, so they cannot be mistaken for shifts:
// "[" is code 91 and gives "]K".
const char* Code93FullAscii(unsigned char c) {
    static const std::array<std::string, 128> table = FullAsciiTable('[', ']', '{', '}');
    return c < 128 ? table[c].c_str() : nullptr;
}

const char* CodabarPattern(unsigned char c) {
    for (const CodabarEntry& e : kCodabar)
        if (static_cast<unsigned char>(e.Character) == c) return e.Pattern;
    return nullptr;
}

}  // namespace barcode_tables
