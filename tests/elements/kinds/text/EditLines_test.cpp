// How a wrapped text entry cuts its text into print lines, measured with fixed widths
// (ASCII 10 pixels, other characters 20, "W" 30).
#include "EditTestSupport.h"

#include "elements/kinds/text/EditLines.h"

using namespace edit_test;

TEST(EditLines, SplitWrapWordsKeepsSeparatorsAndDropsBlankWords) {
    struct Case {
        const char16_t* text;
        QStringList words;
    };
    const Case cases[] = {
        {u"AB CD", {"AB ", "CD"}},
        {u"  x  ", {"x "}},
        {u"a\r\nb", {"a\r", "b"}},
        {u"甲，乙，", {QStringLiteral("甲，"), QStringLiteral("乙，")}},
        {u"", {}},
        {u"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitWrapWords(QString::fromUtf16(c.text)), c.words) << QString::fromUtf16(c.text).toStdString();
}

TEST(EditLines, LinesFitTheEntry) {
    const FixedWidths widths;
    struct Case {
        const char* name;
        const char16_t* text;
        int width;
        bool wordWrap;
        int allowance;
        QStringList lines;
    };
    const Case cases[] = {
        // Each full line ends where the next character would pass the edge.
        {"characters", u"ABCDEFGHIJ", 35, false, 0, {"ABC", "DEF", "GHI", "J"}},
        {"characters exactly", u"ABCDEF", 30, false, 0, {"ABC", "DEF"}},
        {"allowance from the second line", u"ABCDEFGHIJ", 30, false, 20, {"ABC", "DEFGH", "IJ"}},
        {"negative allowance counts as its size", u"ABCDEFGHIJ", 30, false, -20, {"ABC", "DEFGH", "IJ"}},
        {"a character wider than the entry stands alone", u"WAW", 20, false, 0, {"W", "A", "W"}},
        {"wide characters", u"中文字", 45, false, 0, {QStringLiteral("中文"), QStringLiteral("字")}},
        {"a surrogate pair is never split",
         u"😀😀😀",
         70,
         false,
         0,
         {QStringLiteral("😀"), QStringLiteral("😀"), QStringLiteral("😀")}},
        {"blank lines inside stay, trailing blanks stay", u"ABC   DE ", 30, false, 0, {"ABC", "   ", "DE "}},
        {"a blank last line is dropped", u"ABC ", 30, false, 0, {"ABC"}},
        {"blank text", u"   ", 100, false, 0, {}},
        {"empty text", u"", 100, false, 0, {}},
        {"no width: one character a line", u"ABC", 0, false, 0, {"A", "B", "C"}},
        // Words: each is followed by a blank, so one that ended in a blank has two.
        {"words", u"AB CD EF", 60, true, 0, {"AB  ", "CD  EF "}},
        {"a first word wider than the entry is broken", u"ABCDEFGH IJ", 50, true, 0, {"ABCDE", "FGH  ", "IJ "}},
        {"a wide word after others", u"A BCDEFGHIJKLM", 50, true, 0, {"A  ", "BCDEF", "GHIJK", "LM "}},
        {"a word that fits but for its blank is not broken", u"ABCDE FG", 50, true, 0, {"ABCDE  ", "FG "}},
        {"full-width commas end words",
         u"甲，乙，丙",
         50,
         true,
         0,
         {QStringLiteral("甲， "), QStringLiteral("乙， "), QStringLiteral("丙 ")}},
        {"words take no allowance", u"AB CD", 40, true, 50, {"AB  ", "CD "}},
        {"blank words", u"    ", 40, true, 0, {}},
    };
    for (const Case& c : cases) {
        TEditWrap wrap;
        wrap.Width = c.width;
        wrap.WordWrap = c.wordWrap;
        wrap.Allowance = c.allowance;
        const QStringList lines = BuildPrintLines(QString::fromUtf16(c.text), wrap, QFont());
        EXPECT_EQ(lines, c.lines) << c.name << ": " << lines.join(u'|').toStdString();
        // Nothing reaches past the edge but a single character wider than the entry.
        for (int i = 0; i < lines.size(); ++i) {
            const int limit = c.width + (i > 0 && !c.wordWrap ? std::abs(c.allowance) : 0);
            const QString shown = c.wordWrap ? lines[i].trimmed() : lines[i];
            if (shown.size() > 1 && !(shown.size() == 2 && shown.at(0).isHighSurrogate())) {
                EXPECT_LE(FixedWidth(QFont(), shown), limit) << c.name << " line " << i;
            }
        }
    }
}

TEST(EditLines, WidthsThatDoNotGrowEvenlyStillGiveFittingLines) {
    // As kerning can make a longer run narrower: every line fits, and the next
    // character would not.
    auto width = [](qsizetype len) { return int(9 * len - (len % 4 == 0 ? 12 : 0)); };
    const TTextWidthMeasurer previous =
        SetTextWidthMeasurer([&](const QFont&, const QString& t) { return width(t.size()); });
    TEditWrap wrap;
    wrap.Width = 41;
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    const QStringList lines = BuildPrintLines(text, wrap, QFont());
    SetTextWidthMeasurer(previous);
    EXPECT_EQ(lines.join(QString()), text);
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_LE(width(lines[i].size()), 41) << i;
        if (i + 1 < lines.size()) {
            EXPECT_GT(width(lines[i].size() + 1), 41) << i;
        }
    }
}
