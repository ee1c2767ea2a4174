// Our module sequences against Debian's zint (`zint --dump`), for every symbology zint
// also encodes. Where zint's wide elements have another ratio than ours, the symbol is
// compared twice: exactly with our Ratio set to zint's, and by wide/narrow class at our
// default Ratio.
#include "BarcodeTestSupport.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

using namespace barcode_test;

namespace {

// How our symbol relates to zint's.
enum class Compare {
    // Start A and start B have the values 103 and 104, so the check sums differ too even where the
    // data symbols are equal. That is why the second mode leaves out both ends.
    Exact,           // the same runs
    SkipStartCheck,  // zint has no fixed set A: start and check symbol differ, the rest equal
    ZintExtraCheck,  // zint adds a check digit we do not: its last data digit is left out
};

// One comparison. Data goes to our encoder and ZintData to zint; they differ where zint wants the
// number system, the start and stop letters, bracketed application identifiers or a leading 0
// written out.
struct ZintCase {
    TKivoBarcodeType Type;
    const char* Data;
    bool Checksum;
    const char* ZintType;
    const char* ZintData;
    const char* ZintOption;  // one extra option or ""
    // Also decides whether the second comparison by classes is made: it runs for ratios other than
    // 0 and 2, PostNet excepted.
    double ZintRatio;        // zint's wide:narrow; 0 for module-coded symbologies
    Compare Mode;
    const char* Note;
};

// Rows are filled by position, so a new field in ZintCase must be added to each of them. A row
// with Checksum off can still pair with a zint option for a check digit, as in the MSI row, where
// our encoder adds it by itself.
const ZintCase kCases[] = {
    {bcCode_2_5_interleaved, "123456", false, "C25INTER", "123456", "", 3, Compare::Exact, ""},
    {bcCode_2_5_interleaved, "12345", false, "C25INTER", "12345", "", 3, Compare::Exact,
     "odd count: both put a leading 0"},
    {bcCode_2_5_interleaved, "1234567", true, "C25INTER", "1234567", "--vers=1", 3, Compare::Exact,
     "check digit on an odd count"},
    {bcCode_2_5_industrial, "1234567890", false, "C25IND", "1234567890", "", 3, Compare::Exact, ""},
    {bcCode_2_5_matrix, "1234567890", false, "C25STANDARD", "1234567890", "", 3, Compare::Exact,
     "zint's Standard 2 of 5 is matrix 2 of 5"},
    {bcCode39, "CODE-39 $/+%.", false, "CODE39", "CODE-39 $/+%.", "", 2, Compare::Exact, ""},
    {bcCode39, "12345", true, "CODE39", "12345", "--vers=1", 2, Compare::Exact, "mod 43 check F"},
    {bcCode39Extended, "Ab~\x01z", false, "EXCODE39", "Ab~\\x01z", "--esc", 2, Compare::Exact, ""},
    {bcCode39Extended, "a-b.", false, "CODE39", "+A/M+B/N", "", 2, Compare::Exact,
     "our full-ASCII table writes - and . as /M and /N; zint's EXCODE39 writes them plain"},
    {bcCode128A, "CODE 128 A_", false, "CODE128B", "CODE 128 A_", "", 0, Compare::SkipStartCheck,
     "zint cannot force set A; values 0-63 are the same in A and B"},
    {bcCode128B, "Code 128 b~", false, "CODE128B", "Code 128 b~", "", 0, Compare::Exact, ""},
    {bcCode128B, "AB", false, "CODE128B", "AB", "", 0, Compare::Exact, "check value 102"},
    {bcCode128C, "12345678", false, "CODE128", "12345678", "", 0, Compare::Exact, "zint chooses set C"},
    {bcCode128C, "123", false, "CODE128", "0123", "", 0, Compare::Exact, "our leading 0 given to zint"},
    {bcCode93, "CODE 93-$/+%.", false, "CODE93", "CODE 93-$/+%.", "", 0, Compare::Exact, ""},
    {bcCode93, "ABCDEFGHIJKLMNOPQRST", false, "CODE93", "ABCDEFGHIJKLMNOPQRST", "", 0, Compare::Exact,
     "20 characters: weights wrap"},
    {bcCode93Extended, "Code93 ext", false, "CODE93", "Code93 ext", "", 0, Compare::Exact, ""},
    {bcCodeMSI, "1234567", false, "MSI_PLESSEY", "1234567", "--vers=1", 2, Compare::Exact,
     "we always add the Modulo 10 check digit (4)"},
    {bcCodePostNet, "12345", false, "POSTNET", "12345", "", 1, Compare::ZintExtraCheck,
     "zint always adds a check digit; we add none"},
    {bcCodePostNet, "123456789", false, "POSTNET", "123456789", "", 1, Compare::ZintExtraCheck,
     "zint always adds a check digit; we add none"},
    {bcCodeCodabar, "123-$:/.+", false, "CODABAR", "A123-$:/.+B", "", 2, Compare::Exact,
     "we always use start A and stop B"},
    {bcCodeEAN8, "1234567", true, "EANX", "1234567", "", 0, Compare::Exact, ""},
    {bcCodeEAN8, "55123457", false, "EANX_CHK", "55123457", "", 0, Compare::Exact, ""},
    {bcCodeEAN13, "690123456789", true, "EANX", "690123456789", "", 0, Compare::Exact, ""},
    {bcCodeEAN13, "4006381333931", false, "EANX_CHK", "4006381333931", "", 0, Compare::Exact, ""},
    {bcCodeUPC_A, "03600029145", true, "UPCA", "03600029145", "", 0, Compare::Exact, ""},
    {bcCodeUPC_E0, "123456", true, "UPCE", "0123456", "", 0, Compare::Exact, ""},
    {bcCodeUPC_E0, "654321", false, "UPCE", "0654321", "", 0, Compare::Exact, "check digit in the parity only"},
    {bcCodeUPC_E1, "123456", true, "UPCE", "1123456", "", 0, Compare::Exact, "number system 1"},
    {bcCodeUPC_Supp2, "12", false, "EANX", "12", "", 0, Compare::Exact, ""},
    {bcCodeUPC_Supp2, "07", false, "EANX", "07", "", 0, Compare::Exact, ""},
    {bcCodeUPC_Supp5, "12345", false, "EANX", "12345", "", 0, Compare::Exact, ""},
    {bcCodeUPC_Supp5, "90000", false, "EANX", "90000", "", 0, Compare::Exact, ""},
    {bcCodeEAN128C, "0109501101020917", false, "GS1_128", "[01]09501101020917", "", 0, Compare::Exact, ""},
    {bcCodeEAN128C, "10123456&FNC1;0112345678901231", false, "GS1_128", "[10]123456[01]12345678901231", "", 0,
     Compare::Exact, "FNC1 after a variable-length field"},
    {bcCodeEAN128B, "10ABC123", false, "GS1_128", "[10]ABC123", "", 0, Compare::Exact, ""},
    {bcCodeEAN128A, "10ABC-1", false, "GS1_128", "[10]ABC-1", "", 0, Compare::SkipStartCheck,
     "zint cannot force set A"},
};

// The modules of zint's symbol as runs; two-row symbols (PostNet) give tall and short bars.
std::vector<ElementRun> ZintRuns(const ZintCase& c, QString* error) {
    // The arguments are passed as a list and no shell sees them, so spaces, $ and brackets in the
    // data arrive unchanged.
    QStringList args{QStringLiteral("--dump"), QStringLiteral("--barcode=") + c.ZintType,
                     QStringLiteral("--data=") + QString::fromLatin1(c.ZintData)};
    // An empty option is left out, since it would reach zint as an extra empty argument.
    if (*c.ZintOption) args << QString::fromLatin1(c.ZintOption);
    const ProcessResult r = RunProcess(QStringLiteral("zint"), args);
    // Also covers a program that could not be started: RunProcess then leaves the exit code at -1
    // and puts the reason in Err.
    if (r.ExitCode != 0) {
        *error = QString::fromUtf8(r.Err + r.Out);
        return {};
    }
    std::vector<std::string> rows;
    for (const QByteArray& line : r.Out.split('\n')) {
        std::string bits;
        for (const QByteArray& token : line.simplified().split(' ')) {
            // Splitting a blank line yields one empty token, which holds no bits.
            if (token.isEmpty()) continue;
            const int v = token.toInt(nullptr, 16);
            // The bit count comes from the token's length, not its value, so leading zeros
            // survive: "1A" gives 00011010, highest bit first.
            const int n = int(token.size()) * 4;
            for (int b = n - 1; b >= 0; --b) bits.push_back((v >> b) & 1 ? '1' : '0');
        }
        // Skips lines without data, such as the empty one after the final line break, which would
        // otherwise count as the last row.
        if (!bits.empty()) rows.push_back(bits);
    }
    if (rows.empty()) {
        *error = QStringLiteral("zint printed nothing");
        return {};
    }
    const std::string& full = rows.back();  // the last row holds every bar
    // Cuts the zeros that only fill up the last hex digit. Without any bar, find_last_of returns
    // npos, the sum wraps to 0 and no runs are made.
    const size_t width = full.find_last_of('1') + 1;
    std::vector<ElementRun> runs;
    for (size_t x = 0; x < width; ++x) {
        char kind = full[x] == '1' ? 'b' : 's';
        // In a symbol of several rows, a bar missing from the first row is short. With the rows
        // 100 and 101 the result is b1s1h1. A first row that is shorter counts as having no bar
        // beyond its end.
        if (kind == 'b' && rows.size() > 1 && (x >= rows.front().size() || rows.front()[x] != '1')) kind = 'h';
        // Neighbouring modules of one kind form a single run, as in PatternRuns, so both sides can
        // be compared element by element.
        if (!runs.empty() && runs.back().Kind == kind) {
            ++runs.back().Width;
        } else {
            runs.push_back({kind, 1});
        }
    }
    return runs;
}

// Wide/narrow class of each run: the narrowest width of the symbol is narrow.
std::string Classes(const std::vector<ElementRun>& runs) {
    // Starts above any real width so that the first run lowers it; an empty symbol yields an empty
    // string. Everything wider than the minimum counts as wide, so b1s3b1 and b1s2b1 both become
    // bnswbn. This suits only symbologies with two widths.
    int narrow = INT32_MAX;
    for (const ElementRun& r : runs) narrow = std::min(narrow, r.Width);
    std::string s;
    // The kind is turned into a string first, because adding a char to a literal would move the
    // pointer instead of joining text.
    for (const ElementRun& r : runs) s += std::string(1, r.Kind) + (r.Width == narrow ? "n" : "w");
    return s;
}

// Drops runs at both ends. A list too short for both cuts gives an empty result, as the two
// iterators would otherwise cross.
std::vector<ElementRun> Slice(const std::vector<ElementRun>& runs, size_t from, size_t dropAtEnd) {
    if (runs.size() < from + dropAtEnd) return {};
    return std::vector<ElementRun>(runs.begin() + long(from), runs.end() - long(dropAtEnd));
}

}  // namespace

TEST(BarcodeZint, ModuleSequencesMatchZint) {
    // Checked once before the loop, so a missing program fails with one clear message instead of a
    // start error from the first case.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zint")).isEmpty()) << "zint is not installed";
    for (const ZintCase& c : kCases) {
        // Added to each failure below, as the run strings alone do not tell which row of the table
        // they belong to.
        SCOPED_TRACE(std::string(BarcodeTypeName(c.Type).toStdString()) + " \"" + c.Data + "\" vs zint " + c.ZintType +
                     " \"" + c.ZintData + "\" " + c.Note);
        QString error;
        std::vector<ElementRun> zint = ZintRuns(c, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();

        // Module-coded rows have ratio 0, and any valid value will do for them since it does not
        // alter their widths.
        const double ratio = c.ZintRatio > 0 ? c.ZintRatio : 2.0;
        // Modul stays at its default of 1, so our widths are counted in modules just as zint's
        // are.
        const TBarcodeEncoding ours = Encode(c.Type, QString::fromLatin1(c.Data), c.Checksum, ratio);
        // The Encode helper gives no status; an empty pattern is the sign that our encoder refused
        // the data.
        ASSERT_FALSE(ours.Pattern.empty());
        std::vector<ElementRun> mine = PatternRuns(ours.Pattern, ours.Modules);
        // zint's dump ends with the last bar; a trailing space of ours (industrial stop) is quiet zone
        if (!mine.empty() && mine.back().Kind == 's') mine.pop_back();

        if (c.Mode == Compare::SkipStartCheck) {
            // start symbol: 6 runs; check symbol and stop: 6 + 7 runs
            mine = Slice(mine, 6, 13);
            // Both sides are cut alike: 6 runs of start in front, then 6 of check and 7 of stop at
            // the end, leaving the data symbols and, for EAN-128, the FNC1.
            zint = Slice(zint, 6, 13);
        } else if (c.Mode == Compare::ZintExtraCheck) {
            // zint's check digit: five bars and their spaces before the stop bar
            ASSERT_GT(zint.size(), 11u);
            // Removes ten runs and keeps the final stop bar. For 12345, zint has 2 + 50 + 10 + 1 =
            // 63 runs and ours 53. The size test before it keeps the iterators inside the list.
            zint.erase(zint.end() - 11, zint.end() - 1);
        }
        // Compared as text such as b1s1b2, so a failure prints both sequences readably.
        EXPECT_EQ(RunsText(mine), RunsText(zint));

        // Leaves the 2 of 5 rows with ratio 3. PostNet is excluded because at ratio 1 its bars and
        // spaces are equally wide, while at our default its spaces would count as wide. These rows
        // are all Exact, so zint's runs are still whole here.
        if (c.ZintRatio > 0 && c.ZintRatio != 2.0 && c.Type != bcCodePostNet) {
            // Ratio is left to the helper's default of 2.0. Matrix 2 of 5 raises that to 2.25,
            // which rounds back to 2 modules at Modul 1.
            const TBarcodeEncoding atDefault = Encode(c.Type, QString::fromLatin1(c.Data), c.Checksum);
            std::vector<ElementRun> runs = PatternRuns(atDefault.Pattern, atDefault.Modules);
            if (!runs.empty() && runs.back().Kind == 's') runs.pop_back();
            EXPECT_EQ(Classes(runs), Classes(zint)) << "at Ratio 2";
        }
    }
}
