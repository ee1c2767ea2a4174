#pragma once
// Code tables of the symbologies. Patterns are in the engine's alphabet ("0".."3"
// spaces, "5".."8" bars, "A".."D" short bars, each of width M0..M3); Code 128 and
// Code 93 are kept as module widths ("1".."4"), bar first.

namespace barcode_tables {

// 2 of 5: five flags per digit, '1' wide.
extern const char* const kTwoOfFive[10];

// EAN/UPC number sets A, B and C, four elements per digit.
extern const char* const kEanA[10];
extern const char* const kEanB[10];
extern const char* const kEanC[10];
// EAN-13 parity by the first digit ('A' or 'B' per digit 2..7).
extern const char* const kEan13Parity[10];
// UPC-E parity by the check digit, number system 0 ('E' set B, 'o' set A).
extern const char* const kUpcEParity[10];

// Code 39: 44 characters, their 9 elements and check values.
struct Code39Entry {
    char Character;
    int Value;
    const char* Pattern;
};
inline constexpr int kCode39Count = 44;
extern const Code39Entry kCode39[kCode39Count];
// Index into kCode39 by character code (0..127), -1 when absent.
int Code39Index(unsigned char c);
// Full ASCII: the one or two Code 39 characters that stand for code 0..127.
const char* Code39FullAscii(unsigned char c);

// Code 128: widths of values 0..105, and the stop.
extern const char* const kCode128[106];
inline constexpr const char* kCode128Stop = "2331112";
inline constexpr int kCode128StartA = 103;
inline constexpr int kCode128StartB = 104;
inline constexpr int kCode128StartC = 105;
inline constexpr int kCode128Fnc1 = 102;

// Code 93: widths of values 0..46 ("0".."9", "A".."Z", "-", ".", " ", "$", "/", "+",
// "%", then the shifts written '[' ($), ']' (%), '{' (/), '}' (+)).
extern const char* const kCode93[47];
inline constexpr const char* kCode93Start = "111141";
inline constexpr const char* kCode93Stop = "1111411";
// Value by character code (0..127), -1 when absent.
int Code93Value(unsigned char c);
// Full ASCII: the one or two Code 93 characters that stand for code 0..127.
const char* Code93FullAscii(unsigned char c);

// MSI: 4 bits per digit, most significant first.
extern const char* const kMsi[10];
// PostNet: five bars, each followed by a space of width M1.
extern const char* const kPostNet[10];

// Codabar: seven elements per character.
struct CodabarEntry {
    char Character;
    const char* Pattern;
};
extern const CodabarEntry kCodabar[20];
// Pattern by character, nullptr when absent.
const char* CodabarPattern(unsigned char c);

}  // namespace barcode_tables
