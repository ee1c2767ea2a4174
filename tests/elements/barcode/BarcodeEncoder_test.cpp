// The pure encoder: texts of every kind to patterns and human-readable lines.
#include "BarcodeTestSupport.h"
#include "elements/barcode/BarcodeTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace barcode_test;

namespace {

// Module widths ("211214"...) as pattern characters, bar first.
std::string Widths(std::initializer_list<const char*> symbols) {
    // Bars take '5' to '8' and spaces '0' to '3' for widths 1 to 4, so "211214" becomes "605153".
    // The index restarts for each symbol, so each one begins with a bar; that fits only symbols
    // with an even number of elements. The seven-element stop "2331112" ends on a bar and must
    // come last.
    std::string p;
    for (const char* s : symbols)
        for (int i = 0; s[i]; ++i) p.push_back(char((i % 2 == 0 ? '5' : '0') + (s[i] - '1')));
    return p;
}

// Returns only the status and drops the encoding, for tests that care about errors. Ratio and
// Modul keep the defaults of the settings type.
TBarcodeStatus EncodeStatus(TKivoBarcodeType type, const QString& text, bool checksum = false,
                            TKivoCheckSumMethod method = csmModulo10, bool designing = false) {
    TKivoBarcodeSettings s;
    s.CodeType = type;
    s.Checksum = checksum;
    s.CheckSumMethod = method;
    s.Designing = designing;
    TBarcodeEncoding e;
    return EncodeBarcode(text, s, e);
}

}  // namespace

// Check digit rules on their own, without a pattern. Modulo 10 weighs from the right with 3, 1, 3
// and so on: 690123456789 sums to 128, so 2 completes the ten, and 1234567 sums to 60, which gives
// 0 and not 10.
TEST(BarcodeEncoder, CheckDigits) {
    EXPECT_EQ(Modulo10CheckDigit("690123456789"), 2);
    EXPECT_EQ(Modulo10CheckDigit("1234567"), 0);
    EXPECT_EQ(Modulo10CheckDigit(""), 0);
    // The add-on digit is the last digit of the weighted sum itself, not its complement to ten.
    EXPECT_EQ(AddOnCheckDigit("12345"), 1);  // 3 x 9 + 9 x 6 = 81
    // Every second digit from the right is joined into one number and doubled: 1357 x 2 = 2714 has
    // digit sum 14, the remaining 2 + 4 + 6 add 12, and 26 needs 4.
    EXPECT_EQ(MsiCheckDigit("1234567"), 4);
    EXPECT_EQ(MsiCheckDigit("80523"), 4);  // 853 x 2 = 1706: 14, + 0 + 2 = 16
    // The last of the six digits selects where the zeros go: 0 gives 12 + 0 + 0000 + 345, 3 gives
    // 123 + 00000 + 45, 4 gives 1234 + 00000 + 5, and 6 gives 12345 + 0000 + 6. The number system
    // is put in front, making 11 digits.
    EXPECT_EQ(ExpandUpcE("123450", '0'), "01200000345");
    EXPECT_EQ(ExpandUpcE("123453", '0'), "01230000045");
    EXPECT_EQ(ExpandUpcE("123454", '1'), "11234000005");
    EXPECT_EQ(ExpandUpcE("123456", '0'), "01234500006");
}

TEST(BarcodeEncoder, GoldenPatterns) {
    // Code 128 B of AB: start B, values 33 and 34, check (104 + 33 + 2 x 34) mod 103 = 102
    EXPECT_EQ(Encode(bcCode128B, "AB").Pattern, Widths({"211214", "111323", "131123", "411131", "2331112"}));
    // Code 128 C of 123: 0123 as 01 and 23, check (105 + 1 + 2 x 23) mod 103 = 49
    const TBarcodeEncoding c = Encode(bcCode128C, "123");
    // The odd digit count is filled with a 0 in front, so the pairs are 01 and 23; the shown text
    // must carry the same 0 as the bars.
    EXPECT_EQ(c.Pattern, Widths({"211232", "222122", "312131", "211331", "2331112"}));
    EXPECT_EQ(c.ShownText, "0123");
    // EAN-128: FNC1 after the start, weight 2 for the first data symbol: (105 + 102 + 2 x 12) mod 103 = 25
    EXPECT_EQ(Encode(bcCodeEAN128C, "12").Pattern, Widths({"211232", "411131", "112232", "321122", "2331112"}));

    namespace bt = barcode_tables;
    // Entry 39 of the table is the star, which serves as both start and stop character.
    const std::string star = bt::kCode39[39].Pattern;
    const std::string code39 = Encode(bcCode39, "12345", true).Pattern;
    // The values 1 + 2 + 3 + 4 + 5 add up to 15, the entry for F. The tail is 19 elements long:
    // nine for the check character, one narrow gap and nine for the stop.
    EXPECT_EQ(code39.substr(code39.size() - 19), std::string(bt::kCode39[15].Pattern) + "0" + star);  // F
    // Each character is nine elements and a gap, but no gap follows the stop, hence the minus one.
    EXPECT_EQ(Encode(bcCode39, "12345").Pattern.size(), 7 * 10 - 1u);  // start, 5 characters, stop
    EXPECT_EQ(Encode(bcCode39Extended, "a").Pattern, Encode(bcCode39, "+A").Pattern);

    const std::string msi = Encode(bcCodeMSI, "1234567").Pattern;
    // Checksum is off here and the digit 4 is still expected, since MSI adds it regardless. The
    // tail holds eight elements for that digit and three for the stop.
    EXPECT_EQ(msi.substr(msi.size() - 11), std::string(bt::kMsi[4]) + "515");
    // Start bar and space, then the digit 0 as two tall and three short bars, each followed by a
    // space, then the stop bar.
    EXPECT_EQ(Encode(bcCodePostNet, "0").Pattern,
              "51"
              "5151A1A1A1"
              "5");
    // The first digit of a pair sets the bars and the second the spaces: 1 is
    // wide-narrow-narrow-narrow-wide (6 5 5 5 6) and 2 is narrow-wide-narrow-narrow-wide (0 1 0 0
    // 1), which interleave to 6051505061.
    EXPECT_EQ(Encode(bcCode_2_5_interleaved, "12").Pattern,
              "5050"
              "6051505061"
              "605");
}

// Expected totals follow from the symbol layout: EAN13 is 3 + 42 + 5 + 42 + 3 = 95, the 5-digit
// add-on is 4 + 5 x 7 + 4 x 2 = 47, and AB in Code 128 is 4 x 11 + 13 = 57.
TEST(BarcodeEncoder, WidthsOfTheFixedLayouts) {
    struct Case {
        TKivoBarcodeType Type;
        const char* Text;
        int Width;
    };
    for (const Case& c :
         {Case{bcCodeEAN13, "690123456789", 95}, Case{bcCodeEAN8, "1234567", 67}, Case{bcCodeUPC_A, "03600029145", 95},
          Case{bcCodeUPC_E0, "123456", 51}, Case{bcCodeUPC_Supp5, "12345", 47}, Case{bcCodeUPC_Supp2, "12", 20},
          Case{bcCode128B, "AB", 57}}) {
        // Checksum is on for all rows, yet the add-on widths hold only their 5 or 2 digits: an
        // add-on check digit takes up no modules.
        EXPECT_EQ(Encode(c.Type, QString::fromLatin1(c.Text), true).DataWidth, c.Width) << c.Text;
        // Modul 2 doubles each element, so the total must double exactly, even with Ratio raised
        // to 3.
        EXPECT_EQ(Encode(c.Type, QString::fromLatin1(c.Text), true, 3.0, 2).DataWidth, 2 * c.Width)
            << "module-coded: Ratio does not change the widths";
    }
}

TEST(BarcodeEncoder, HumanReadableTexts) {
    struct Case {
        TKivoBarcodeType Type;
        const char* Text;
        bool Checksum;
        // Kept apart from Checksum because both matter: with csmNone, an EAN13 text is padded to
        // 13 digits and gets no calculated check digit.
        TKivoCheckSumMethod Method;
        const char* Shown;
    };
    // The UPC_E rows show that the number system enters the check digit: 123456 expands to
    // 01234500006 with sum 45 and digit 5, while system 1 adds 3, giving 48 and digit 2. In the
    // EAN128C row with Checksum, 16 digits and the check digit 3 make 17, so a 0 goes in front to
    // complete the pairs.
    const Case cases[] = {
        {bcCodeEAN13, "690123456789", true, csmModulo10, "6901234567892"},
        {bcCodeEAN13, "6901234567890", true, csmModulo10, "6901234567890"},  // 13 characters stay as written
        {bcCodeEAN13, "690123456789", false, csmModulo10, "0690123456789"},
        {bcCodeEAN13, " 690123456789\t", true, csmModulo10, "6901234567892"},  // digits-only types are trimmed
        {bcCodeEAN13, "12", true, csmNone, "0000000000012"},                   // no method: no check digit
        {bcCodeEAN13, "", false, csmModulo10, "0000000000000"},
        {bcCodeEAN8, "1234567", true, csmModulo10, "12345670"},
        {bcCodeEAN8, "12345670", true, csmModulo10, "12345670"},
        {bcCodeEAN8, "123", false, csmModulo10, "00000123"},
        {bcCodeUPC_A, "03600029145", true, csmModulo10, "036000291452"},  // 11 digits keep all of them
        {bcCodeUPC_A, "036000291452", true, csmModulo10, "036000291452"},
        {bcCodeUPC_E0, "123456", true, csmModulo10, "1234565"},
        {bcCodeUPC_E1, "123456", true, csmModulo10, "1234562"},
        {bcCodeUPC_E0, "123456", false, csmModulo10, "123456"},
        {bcCodeUPC_E0, "1234565", false, csmModulo10, "1234565"},
        {bcCodeUPC_E0, "45", true, csmModulo10, "0000451"},  // check of 00000400005
        {bcCodeUPC_Supp5, "12345", true, csmModulo10, "123451"},
        {bcCodeUPC_Supp5, "12345", false, csmModulo10, "12345"},
        {bcCodeUPC_Supp2, "12", true, csmModulo10, "12"},  // Checksum adds nothing to the 2-digit add-on
        {bcCodeUPC_Supp2, "5", false, csmModulo10, "05"},
        {bcCode_2_5_interleaved, "12345", false, csmModulo10, "012345"},  // odd count: leading 0
        {bcCode_2_5_interleaved, "1234567", true, csmModulo10, "12345670"},
        {bcCode_2_5_interleaved, "1234567", true, csmNone, "01234567"},
        {bcCode_2_5_interleaved, "123456", true, csmModulo10, "123456"},  // even count: no check digit
        {bcCode128C, "&FNC1;123", false, csmModulo10, "0123"},
        {bcCodeEAN128C, "10123&FNC1;17", false, csmModulo10, "01012317"},  // digits counted, markers not
        {bcCodeEAN128C, "0109501101020917", true, csmModulo10, "001095011010209173"},
        {bcCodeEAN128B, "10AB&FNC1;21X", false, csmModulo10, "10AB21X"},
        {bcCodeEAN128B, "1234", true, csmNone, "1234"},
        {bcCode39, "CODE 39", true, csmModulo10, "CODE 39"},
        {bcCode39Extended, "a~", false, csmModulo10, "a~"},
        {bcCodeMSI, "1234567", false, csmModulo10, "1234567"},
        {bcCodeCodabar, "", false, csmModulo10, ""},
    };
    for (const Case& c : cases) {
        // The settings are filled here because the Encode helper has no parameter for the method
        // and drops the status.
        TKivoBarcodeSettings s;
        s.CodeType = c.Type;
        s.Checksum = c.Checksum;
        s.CheckSumMethod = c.Method;
        TBarcodeEncoding e;
        const TBarcodeStatus st = EncodeBarcode(QString::fromLatin1(c.Text), s, e);
        EXPECT_TRUE(st.Ok()) << c.Text << ": " << st.Message.toStdString();
        EXPECT_EQ(e.ShownText, QString::fromLatin1(c.Shown)) << BarcodeTypeName(c.Type).toStdString() << " " << c.Text;
    }
}

TEST(BarcodeEncoder, UnencodableTextIsAnErrorNamingCharacterAndSymbology) {
    struct Case {
        TKivoBarcodeType Type;
        // A QString rather than Latin-1 bytes, since some rows hold Chinese text, full-width
        // digits or a character outside the basic plane. The latter takes two UTF-16 units, and
        // the message must quote it whole.
        QString Text;
        bool Checksum;
        TBarcodeError Error;
        QString InMessage;  // must appear in the message
    };
    // Full-width digits are refused, so only ASCII digits count as digits. In 12&FNC1;345 the five
    // digits get a leading 0 and pair as 01 23 45, which puts the marker inside the pair 23. The
    // types 23 and -1 lie just outside the valid ordinals 0 to 22.
    const Case cases[] = {
        {bcCode39, "ab", false, TBarcodeError::BadCharacter, "Code39 条码不能编码字符“a”"},
        {bcCode39, "A*B", false, TBarcodeError::BadCharacter, "“*”"},
        {bcCode93, "AB[C", false, TBarcodeError::BadCharacter, "TKivoBarcode:Code93 bad Data <AB[C>"},
        {bcCode93, "x", false, TBarcodeError::BadCharacter, "“x”"},
        {bcCode128A, "Ab", false, TBarcodeError::BadCharacter, "Code128A 条码不能编码字符“b”"},
        {bcCode128A, "A\tB", false, TBarcodeError::BadCharacter, "U+0009"},
        {bcCode128B, "A\x7f", false, TBarcodeError::BadCharacter, "U+007F"},
        {bcCode128B, QString::fromUtf8("条码"), false, TBarcodeError::BadCharacter, "“条”"},
        {bcCode128B, QString::fromUtf8("a\xF0\x9F\x98\x80"), false, TBarcodeError::BadCharacter,
         QString::fromUtf8("“\xF0\x9F\x98\x80”")},
        {bcCode128C, "12a4", false, TBarcodeError::BadCharacter, "Code128C 条码不能编码字符“a”"},
        {bcCodeEAN128C, "12&FNC1;345", false, TBarcodeError::BadFnc1Position, "EAN128C"},
        {bcCodeEAN128B, "AB", true, TBarcodeError::BadCheckDigitData, "EAN128B"},
        {bcCodeCodabar, "1A2", false, TBarcodeError::BadCharacter, "Codebar 条码不能编码字符“A”"},
        {bcCodeCodabar, "1a", false, TBarcodeError::BadCharacter, "“a”"},
        {bcCodeEAN13, "12a", false, TBarcodeError::BadCharacter, "EAN13 条码只能编码数字，不能编码字符“a”"},
        {bcCodeMSI, QString::fromUtf8("１２"), false, TBarcodeError::BadCharacter, "MSI"},
        {bcCodeEAN8, "123456789", false, TBarcodeError::TooLong, "EAN8 条码最多 8 位数字，现有 9 位"},
        {bcCodeEAN13, "12345678901234", true, TBarcodeError::TooLong, "最多 13 位"},
        {bcCodeUPC_A, "1234567890123", false, TBarcodeError::TooLong, "最多 12 位"},
        {bcCodeUPC_E0, "01234565", false, TBarcodeError::TooLong, "最多 7 位"},
        {bcCodeUPC_Supp5, "123456", false, TBarcodeError::TooLong, "最多 5 位"},
        {bcCodeUPC_Supp2, "123", true, TBarcodeError::TooLong, "最多 2 位"},
        {static_cast<TKivoBarcodeType>(23), "1", false, TBarcodeError::BadCodeType, "TKivoBarcode: 无效的条码格式"},
        {static_cast<TKivoBarcodeType>(-1), "1", false, TBarcodeError::BadCodeType, "无效的条码格式"},
    };
    for (const Case& c : cases) {
        const TBarcodeStatus st = EncodeStatus(c.Type, c.Text, c.Checksum);
        EXPECT_EQ(st.Error, c.Error) << c.Text.toStdString();
        EXPECT_TRUE(st.Message.contains(c.InMessage)) << st.Message.toStdString();
    }
    TKivoBarcodeSettings s;
    s.CodeType = bcCode39;
    // The encoding is filled by a successful call first; otherwise the empty result after the
    // failure would prove nothing.
    TBarcodeEncoding e = Encode(bcCode39, "A");
    EncodeBarcode(u"a", s, e);
    EXPECT_TRUE(e.Pattern.empty() && e.ShownText.isEmpty() && e.DataWidth == 0) << "a failed encoding leaves nothing";
}

TEST(BarcodeEncoder, DesignerGetsTheDigitsMessage) {
    // With Designing set, digits-only types report one general message instead of naming the bad
    // character.
    for (TKivoBarcodeType t : {bcCodeEAN13, bcCode_2_5_interleaved, bcCodePostNet, bcCodeEAN128C}) {
        const TBarcodeStatus st = EncodeStatus(t, "12x", false, csmModulo10, true);
        EXPECT_EQ(st.Error, TBarcodeError::NotDigits);
        EXPECT_EQ(st.Message, QString::fromUtf8("条码必须是数字"));
    }
    // FNC1 markers are not data, so their letters must not trip the digits test. Code 128 B takes
    // letters and is exempt from it.
    EXPECT_TRUE(EncodeStatus(bcCodeEAN128C, "12&FNC1;34", false, csmModulo10, true).Ok());
    EXPECT_TRUE(EncodeStatus(bcCode128B, "12x", false, csmModulo10, true).Ok());
}

// M holds the four element widths: Modul, Modul x Ratio rounded, and 1.5 and 2 times that rounded
// width. With Ratio 2.5 and Modul 3, 7.5 rounds to 8, then 12 and 16 follow.
TEST(BarcodeEncoder, ModuleWidthsAndRatioClamping) {
    auto modules = [](TKivoBarcodeType type, double ratio, int modul = 1) {
        TKivoBarcodeSettings s;
        s.CodeType = type;
        s.Ratio = ratio;
        s.Modul = modul;
        return BarcodeModules(s);
    };
    // The lower limit depends on the type: 2.0 for Code 39, 2.25 for matrix 2 of 5, while Code 128
    // B keeps 1.5 because its widths do not use Ratio.
    EXPECT_EQ(modules(bcCode39, 1.5).Ratio, 2.0);
    EXPECT_EQ(modules(bcCode128B, 1.5).Ratio, 1.5);
    EXPECT_EQ(modules(bcCode128B, 1.5).M, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(modules(bcCode128B, 7.0).M, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(modules(bcCode_2_5_matrix, 2.0).Ratio, 2.25);
    EXPECT_EQ(modules(bcCodeEAN13, 9.0).Ratio, 3.0);
    EXPECT_EQ(modules(bcCode39, 2.5).M, (std::array<int, 4>{1, 2, 3, 4}));  // round half to even
    EXPECT_EQ(modules(bcCode39, 2.5, 3).M, (std::array<int, 4>{3, 8, 12, 16}));
    EXPECT_EQ(modules(bcCode39, 3.0).M, (std::array<int, 4>{1, 3, 4, 6}));
    EXPECT_EQ(modules(bcCodeMSI, 0.5).Ratio, 2.0);      // a narrower wide bar would change the bits
    EXPECT_EQ(modules(bcCodePostNet, 0.1).Ratio, 1.0);  // spaces never vanish
    // NaN compares false with every limit, so it needs handling of its own to end at the lower
    // limit.
    EXPECT_EQ(modules(bcCode39, std::numeric_limits<double>::quiet_NaN()).Ratio, 2.0);
    // A zero or negative Modul is raised to 1, so no element loses its width.
    EXPECT_EQ(modules(bcCode39, 2.0, 0).M[0], 1);
    EXPECT_EQ(modules(bcCode39, 2.0, -7).M[0], 1);
    for (TKivoBarcodeType t : {bcCode39, bcCode128B, bcCodePostNet, bcCode_2_5_matrix}) {
        // At Ratio 3 the widest element is 6 x Modul for Code 39, so 1000 is cut to 42 and gives
        // 252; 43 would give 258. Code 128 B has 4 x 63 = 252.
        const TBarcodeModules m = modules(t, 3.0, 1000);
        EXPECT_LE(m.M[3], 255) << "the widest element fits its byte";
        EXPECT_GE(m.M[3], 240) << "and Modul is as large as that allows";
    }
}

TEST(BarcodeEncoder, LongTextsAreEncodedWhole) {
    const QString digits(10000, QLatin1Char('7'));
    const TBarcodeEncoding c = Encode(bcCode128B, digits);
    // Start, 10000 characters and check take 11 modules each and the stop 13, in all 110035, more
    // than 16 bits can hold.
    EXPECT_EQ(c.DataWidth, 11 * (10000 + 2) + 13);
    EXPECT_EQ(c.ShownText, digits);
    EXPECT_EQ(Encode(bcCode128C, digits).DataWidth, 11 * (5000 + 2) + 13);
    // Each lower-case letter becomes a shift and a letter, so 20000 symbols; start, two check
    // characters and stop add 4, and a closing bar adds 1 module.
    EXPECT_EQ(Encode(bcCode93Extended, QString(10000, QLatin1Char('a'))).DataWidth, 9 * (20000 + 4) + 1);
    // Two elements of start, eight for each of the 10000 digits and the check digit, three of
    // stop.
    EXPECT_EQ(Encode(bcCodeMSI, digits, true).Pattern.size(), 2 + 8 * 10001 + 3u);
    EXPECT_EQ(EncodeStatus(bcCodeEAN13, digits).Error, TBarcodeError::TooLong);
}
