/*
 * Checks how amounts, digits, tens and month numbers are written in Chinese characters, mostly by
 * running tables of input and expected text. Amounts start as decimal text, so no binary fraction
 * gets in, and results are turned into UTF-8 strings for comparison with the literals. An amount
 * conversion returns either a text or an error, never both in the cases tested. The logged variant
 * also writes to a file through the log thread, so its test fixes the clock first and stops the
 * thread before it reads the file.
 */
#include "elements/text/ChineseNumerals.h"

#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A literal that cannot be parsed is reported together with its text, and the test goes on with a
// default amount. The check is not a fatal one because those can be used only in functions
// returning void.
TCurrency Amount(const char* text) {
    const auto a = TCurrency::FromText(QString::fromUtf8(text));
    EXPECT_TRUE(a.has_value()) << text;
    return a.value_or(TCurrency());
}

std::string Std(const QString& s) { return s.toStdString(); }

// Amounts as written on cheques. Style 1 differs only where a second text is given.
TEST(AmountToChineseCapitals, WritesAmountsAsOnCheques) {
    struct Case {
        const char* amount;
        const char* style0;
        const char* style1;  // nullptr: same as style 0
    };
    // A 零 stands before the jiao when the yuan digit is zero, as in 1680.32, but not in 1409.5. It
    // also stands for missing jiao before fen, as in 1.05. The styles part where the ten-thousands
    // end in zero and the thousands follow: for 107000 style 0 goes from 万 straight to 柒仟, style 1
    // puts 零 between them.
    const Case cases[] = {
        {"1409.5", "壹仟肆佰零玖元伍角", nullptr},
        {"6007.14", "陆仟零柒元壹角肆分", nullptr},
        {"1680.32", "壹仟陆佰捌拾元零叁角贰分", nullptr},
        {"107000.12", "壹拾万柒仟元零壹角贰分", "壹拾万零柒仟元零壹角贰分"},
        {"123456789", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元", nullptr},
        {"10001", "壹万零壹元", nullptr},
        {"100", "壹佰元", nullptr},
        {"1.05", "壹元零伍分", nullptr},
        {"0", "元", nullptr},  // the money label makes it 元整
        // One 零 for a run of zeros, also across 万 in style 1.
        {"100010", "壹拾万零壹拾元", nullptr},
        // No 万 for an empty ten-thousands group; no 零 dangling before 元.
        {"100000000", "壹亿元", nullptr},
        {"100005678", "壹亿零伍仟陆佰柒拾捌元", nullptr},
        {"110000000", "壹亿壹仟万元", nullptr},
        {"100000", "壹拾万元", nullptr},
        {"1000100", "壹佰万零壹佰元", "壹佰万零壹佰元"},
        {"1010000", "壹佰零壹万元", nullptr},
        // The zero hundreds keep their 零 when jiao or fen follow.
        {"102030.40", "壹拾万贰仟零叁拾元零肆角", "壹拾万零贰仟零叁拾元零肆角"},
        // Jiao or fen alone: no 元 in front.
        {"0.5", "伍角", nullptr},
        {"0.05", "伍分", nullptr},
        {"0.55", "伍角伍分", nullptr},
        {"16409.02", "壹万陆仟肆佰零玖元零贰分", nullptr},
        {"325.04", "叁佰贰拾伍元零肆分", nullptr},
        // Digits beyond the fen are not written and leave no 零 behind.
        {"0.125", "壹角贰分", nullptr},
        {"1680.0099", "壹仟陆佰捌拾元", nullptr},
        {"0.0099", "元", nullptr},
        {"999999999.99", "玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分", nullptr},
    };
    for (const Case& c : cases) {
        const TCurrency a = Amount(c.amount);
        const CnMoneyText s0 = AmountToChineseCapitals(0, a);
        const CnMoneyText s1 = AmountToChineseCapitals(1, a);
        // Streams both error texts, so a refusal in either style explains itself.
        EXPECT_TRUE(s0.ok() && s1.ok()) << c.amount << Std(s0.error) << Std(s1.error);
        EXPECT_EQ(Std(s0.text), c.style0) << c.amount;
        EXPECT_EQ(Std(s1.text), c.style1 ? c.style1 : c.style0) << c.amount << " style 1";
    }
    // An unknown style writes as style 0.
    EXPECT_EQ(Std(AmountToChineseCapitals(7, Amount("107000.12")).text), "壹拾万柒仟元零壹角贰分");
}

TEST(AmountToChineseCapitals, RefusesAmountsItCannotWrite) {
    // The limits are sharp: 999999999.99 is still written in the table above, 1000000000 is
    // refused. The smallest raw value is included because it has no positive counterpart in 64
    // bits, so simply dropping its sign would overflow.
    const TCurrency refused[] = {
        Amount("-123.45"),
        Amount("-0.01"),
        Amount("1000000000"),
        Amount("1234567890.12"),
        TCurrency::FromRaw(std::numeric_limits<qint64>::min()),
        TCurrency::FromRaw(std::numeric_limits<qint64>::max()),
    };
    for (const TCurrency a : refused) {
        for (int style : {0, 1}) {
            const CnMoneyText r = AmountToChineseCapitals(style, a);
            EXPECT_FALSE(r.ok()) << Std(a.ToText());
            // No partial text may be left behind, or a caller that looks only at the text could
            // print a wrong amount.
            EXPECT_TRUE(r.text.isEmpty()) << Std(a.ToText()) << " gave " << Std(r.text);
        }
    }
    // A negative amount and one that is too large must be told apart by their messages.
    EXPECT_NE(AmountToChineseCapitals(0, Amount("-1")).error, AmountToChineseCapitals(0, Amount("1000000000")).error);
}

TEST(AmountToCapitalsLogged, LogsNonZeroAmountsThenConverts) {
    // The settings and the fixed clock have to be in place before the first conversion, because
    // the date decides the path: 4 March 2022 leads to 2022/03/2022_03_04_log.log.
    ASSERT_TRUE(kivo_test::WriteFileBytes(kivo_test::Home() + "/Config.ini", "[Log]\r\nBoLog=1\r\n"));
    SetLogClock([] { return QDateTime(QDate(2022, 3, 4), QTime(5, 6, 7)); });
    EXPECT_EQ(Std(AmountToCapitalsLogged(0, Amount("1409.5")).text), "壹仟肆佰零玖元伍角");
    EXPECT_EQ(Std(AmountToCapitalsLogged(0, Amount("0")).text), "元");
    EXPECT_FALSE(AmountToCapitalsLogged(0, Amount("-0.05")).ok());
    // Has to come before the file is read, since lines may still be on their way through the log
    // thread. The empty clock afterwards removes the fixed date, which would otherwise reach later
    // tests in the same process.
    StopLogThread();
    SetLogClock({});
    const QByteArray log = kivo_test::ReadFileBytes(kivo_test::Home() + "/log/2022/03/2022_03_04_log.log");
    EXPECT_TRUE(log.contains("]  GetCnMoney-->1409.5\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("]  GetCnMoney-->-0.05\r\n")) << log.toStdString();
    // Three conversions but two lines: zero is not logged, while the negative amount is, even
    // though its conversion is refused.
    EXPECT_EQ(log.count("GetCnMoney-->"), 2) << log.toStdString();
}

TEST(ChineseNumerals, DigitsBecomeCapitalsOrLowerCase) {
    const char* capitals[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(Std(DigitToCapital(QString::number(d))), capitals[d]);
    // Exactly one ASCII digit is accepted. The last entry is a full-width five, which Unicode also
    // classes as a digit but which gives an empty text here.
    for (const char* other : {"_", "", "a", "12", "-", "５"})
        EXPECT_TRUE(DigitToCapital(QString::fromUtf8(other)).isEmpty()) << other;

    // Digits are replaced one by one with no place names, and a minus sign is kept in front.
    EXPECT_EQ(Std(DigitsToCapitals(2023)), "贰零贰叁");
    EXPECT_EQ(Std(DigitsToCapitals(0)), "零");
    EXPECT_EQ(Std(DigitsToCapitals(-45)), "-肆伍");
    // The lower-case form leaves zero as the ASCII character 0.
    EXPECT_EQ(Std(DigitsToChineseLower(2023)), "二0二三");
    EXPECT_EQ(Std(DigitsToChineseLower(1987654)), "一九八七六五四");

    EXPECT_EQ(Std(ReversedCapitalDigits(123, "")), "叁贰壹");
    // The digits run from the ones upwards and the given text is put after them: 1020 gives 0, 2,
    // 0, 1 and then the sign. A minus ends up last for the same reason.
    EXPECT_EQ(Std(ReversedCapitalDigits(1020, "￥")), "零贰零壹￥");
    EXPECT_EQ(Std(ReversedCapitalDigits(-12, "")), "贰壹-");
    EXPECT_EQ(Std(YuanSign()), "￥");
}

TEST(ChineseNumerals, TensInCapitalsAndInChequeDateForm) {
    struct Case {
        int n;
        const char* tens;
        const char* chequeDate;
    };
    // The forms differ at 10, 20 and 30, where the cheque form puts 零 in front. Ten also gains its
    // 壹 there, while the plain form is a bare 拾, although 11 has 壹 in both.
    const Case cases[] = {
        {0, "零", "零"},          {5, "零伍", "零伍"},      {9, "零玖", "零玖"},      {10, "拾", "零壹拾"},
        {11, "壹拾壹", "壹拾壹"}, {15, "壹拾伍", "壹拾伍"}, {20, "贰拾", "零贰拾"},   {21, "贰拾壹", "贰拾壹"},
        {30, "叁拾", "零叁拾"},   {31, "叁拾壹", "叁拾壹"}, {99, "玖拾玖", "玖拾玖"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Std(TensToCapitals(c.n)), c.tens) << c.n;
        EXPECT_EQ(Std(NumberToChineseTens(c.n)), c.chequeDate) << c.n;
    }
    // Both functions cover 0 to 99 and give an empty text outside it.
    for (int n : {-1, 100, 1000}) {
        EXPECT_TRUE(TensToCapitals(n).isEmpty()) << n;
        EXPECT_TRUE(NumberToChineseTens(n).isEmpty()) << n;
    }
}

TEST(ChineseNumerals, MonthAndNumberNames) {
    const char* months[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(Std(MonthName12(m)), months[m - 1]);
    // Outside 1 to 12 the second argument comes back unchanged. NumberName60 does the same outside
    // 1 to 60.
    EXPECT_EQ(Std(MonthName12(0, "keep")), "keep");
    EXPECT_EQ(Std(MonthName12(13, "keep")), "keep");

    struct Case {
        int n;
        const char* name;
    };
    const Case names[] = {{1, "一"},      {9, "九"},    {10, "十"},     {11, "十一"},   {19, "十九"}, {20, "二十"},
                          {21, "二十一"}, {30, "三十"}, {45, "四十五"}, {59, "五十九"}, {60, "六十"}};
    for (const Case& c : names) EXPECT_EQ(Std(NumberName60(c.n)), c.name) << c.n;
    EXPECT_EQ(Std(NumberName60(61, "keep")), "keep");
    EXPECT_EQ(Std(NumberName60(0, "keep")), "keep");

    // The spellings are irregular and must stay so: March and August are written in full, and 13
    // has a name of its own. Numbers beyond the table give an error text, not an empty one.
    const char* english[] = {"Jan",    "Feb", "March", "Apr", "May", "Jun",     "Jul",
                             "August", "Sep", "Oct",   "Nov", "Dec", "Thirteen"};
    for (int m = 1; m <= 13; ++m) EXPECT_EQ(Std(EnglishMonthAbbrev(m)), english[m - 1]);
    EXPECT_EQ(Std(EnglishMonthAbbrev(0)), "Error!!!");
    EXPECT_EQ(Std(EnglishMonthAbbrev(14)), "Error!!!");
}

}  // namespace
