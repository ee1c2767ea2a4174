// The barcode control: text and its start and end strings, settings, copying, errors.
#include "BarcodeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace barcode_test;

namespace {

class CountingBarcode : public TKivoBarcode {
public:
    int Changes = 0;
    bool Designing = false;
    bool IsDesigning() const override { return Designing; }
    QString ClassName() const override { return QStringLiteral("TKivo1dCode"); }

protected:
    void TextChanged() override { ++Changes; }
};

}  // namespace

TEST(KivoBarcode, StartAndEndStringsDecorateTheTextOnce) {
    CountingBarcode bc;
    bc.SetCodeType(bcCode128B);
    bc.SetStarStr("A");
    bc.SetEndStr("Z");
    bc.SetText("123");
    EXPECT_EQ(bc.Text(), "A123Z");
    EXPECT_EQ(bc.RawText(), "123");
    bc.SetStarStr("B");
    bc.SetEndStr("Z");
    EXPECT_EQ(bc.Text(), "B123Z") << "a new start string replaces the old one";
    EXPECT_EQ(bc.Changes, 5);

    // Outside a load a decorated text loses the strings it holds, and a start string
    // given afterwards is added, even when the text happens to begin with it.
    TKivoBarcode typed;
    typed.SetDecoratedText("123");
    typed.SetStarStr("1");
    EXPECT_EQ(typed.DecoratedText(), "1123");
    typed.SetDecoratedText("1456");
    EXPECT_EQ(typed.RawText(), "456");
}

TEST(KivoBarcode, LoadedTextLosesItsStringsOnceWhateverTheOrder) {
    // A stored text "BB12ZZ" of the strings "B" and "Z" around "B12Z", given in every
    // order a template can hold the three properties in, to a new control and to one
    // that has other strings already.
    enum Step { Text, Star, End };
    const std::vector<std::vector<Step>> orders = {
        {Text, Star, End}, {Star, End, Text}, {Star, Text, End}, {End, Text, Star}, {Text, End, Star}};
    for (bool reused : {false, true}) {
        for (const auto& order : orders) {
            TKivoBarcode loaded;
            if (reused) {
                loaded.SetStarStr("old");
                loaded.SetEndStr("x");
            }
            loaded.BeginTextLoad();
            for (Step step : order) {
                if (step == Text) loaded.SetDecoratedText("BB12ZZ");
                if (step == Star) loaded.SetStarStr("B");
                if (step == End) loaded.SetEndStr("Z");
            }
            loaded.EndTextLoad();
            EXPECT_EQ(loaded.RawText(), "B12Z") << "first step " << order[0] << ", reused " << reused;
            EXPECT_EQ(loaded.DecoratedText(), "BB12ZZ");
        }
    }
    // A string the template does not give is the one the text was stored with.
    TKivoBarcode reused;
    reused.SetStarStr("SN");
    reused.BeginTextLoad();
    reused.SetDecoratedText("SN42");
    reused.EndTextLoad();
    EXPECT_EQ(reused.RawText(), "42");
    // After the load a start string is added again.
    reused.SetStarStr("4");
    EXPECT_EQ(reused.DecoratedText(), "442");
}

TEST(KivoBarcode, TextHoldsWhatTheEncoderMakesOfIt) {
    struct Case {
        TKivoBarcodeType Type;
        bool Checksum;
        const char* Star;
        const char* Raw;
        const char* Text;
    };
    const Case cases[] = {
        {bcCodeEAN13, true, "", "690123456789", "6901234567892"},
        {bcCodeEAN13, true, "690", "123456789", "6901234567892"},
        {bcCodeEAN13, false, "", " 12", "0000000000012"},
        {bcCodeEAN8, true, "", "1234567", "12345670"},
        {bcCodeUPC_Supp5, true, "", "12345", "123451"},
        {bcCode128C, false, "", "123", "0123"},
        {bcCodeEAN128B, true, "", "&FNC1;1234", "&FNC1;12348"},
        {bcCode39, true, "*", "AB", "*AB"},          // cannot be encoded: the decorated text
        {bcCodeEAN13, true, "", "", ""},             // no data: not thirteen zeros
        {bcCode39, true, "", "CODE 39", "CODE 39"},  // the check character is in the bars only
    };
    for (const Case& c : cases) {
        TKivoBarcode bc;
        bc.SetCodeType(c.Type);
        bc.SetChecksum(c.Checksum);
        bc.SetStarStr(c.Star);
        bc.SetText(c.Raw);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(bc.Text(), c.Text) << c.Raw << ": encoding changes no setting";
        EXPECT_EQ(bc.DecoratedText(), QString::fromLatin1(c.Star) + c.Raw);

        // The value store hands Text back: the same symbol and the same Text again.
        TKivoBarcode back;
        back.SetCodeType(c.Type);
        back.SetChecksum(c.Checksum);
        back.SetStarStr(c.Star);
        back.SetStoredText(bc.Text());
        EXPECT_EQ(back.Text(), c.Text) << c.Raw;
        TBarcodeEncoding a, b;
        EXPECT_EQ(bc.TryBuildPattern(a).Ok(), back.TryBuildPattern(b).Ok()) << c.Raw;
        EXPECT_EQ(a.Pattern, b.Pattern) << c.Raw;
    }
}

TEST(KivoBarcode, TypeNamesByOrdinal) {
    // Ordinals are stored in print items and templates; the names are what the hint shows.
    const char* const names[] = {
        "2_5_interleaved", "2_5_industrial", "2_5_matrix",      "Code39", "Code39 Extended", "Code128A",  "Code128B",
        "Code128C",        "Code93",         "Code93 Extended", "MSI",    "PostNet",         "Codebar",   "EAN8",
        "EAN13",           "UPC_A",          "UPC_E0",          "UPC_E1", "UPC Supp2",       "UPC Supp5", "EAN128A",
        "EAN128B",         "EAN128C"};
    ASSERT_EQ(std::size(names), size_t(KivoBarcodeTypeCount));
    for (int i = 0; i < KivoBarcodeTypeCount; ++i) EXPECT_EQ(BarcodeTypeName(i), names[i]) << i;
    EXPECT_EQ(BarcodeTypeName(KivoBarcodeTypeCount), "");
    EXPECT_EQ(BarcodeTypeName(-1), "");
}

TEST(KivoBarcode, CodeTypeByIndexAndRatioWriteBack) {
    TKivoBarcode bc;
    EXPECT_EQ(bc.CodeType(), bcCodeEAN13);
    for (int bad : {23, -1, 1000}) {
        bc.SetCodeTypeByIndex(bad);
        EXPECT_EQ(bc.CodeType(), bcCodeEAN13);
    }
    bc.SetCodeTypeByIndex(3);
    EXPECT_EQ(bc.CodeType(), bcCode39);
    bc.SetRatio(1.5);
    bc.SetText("A");
    bc.DataWidth();
    EXPECT_EQ(bc.Ratio(), 2.0) << "the property is clamped when a pattern is built";
    bc.SetCodeType(bcCode128B);
    bc.SetRatio(1.5);
    EXPECT_EQ(bc.ElementProps('6').Width, 2);
    EXPECT_EQ(bc.Ratio(), 1.5);
    EXPECT_EQ(bc.ElementProps('B').Kind, TBarcodeElementKind::ShortBar);
    EXPECT_EQ(bc.ElementProps('8').Kind, TBarcodeElementKind::Bar);
    EXPECT_EQ(bc.ElementProps('3').Width, 4);
}

TEST(KivoBarcode, ErrorsAreThrownWithTheClassName) {
    CountingBarcode bc;
    bc.SetCodeType(static_cast<TKivoBarcodeType>(23));
    try {
        bc.DataWidth();
        FAIL() << "no error";
    } catch (const EKivoBarcodeError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("TKivo1dCode: 无效的条码格式"));
    }
    bc.SetCodeType(bcCodeEAN13);
    bc.SetText("12A");
    bc.Designing = true;
    EXPECT_THROW(bc.ShownText(), EKivoBarcodeError);
    TBarcodeEncoding enc;
    EXPECT_EQ(bc.TryBuildPattern(enc).Message, QString::fromUtf8("条码必须是数字"));
    bc.Designing = false;
    EXPECT_EQ(bc.TryBuildPattern(enc).Error, TBarcodeError::BadCharacter) << "and at run time as well";
}

TEST(KivoBarcode, AssignCopiesTheSymbolButNotTheDecorationOrFont) {
    TKivoBarcode src;
    src.SetStarStr("S");
    src.SetEndStr("E");
    src.SetText("42");
    src.SetModul(2);
    src.SetRatio(2.5);
    src.SetCodeType(bcCode39);
    src.SetChecksum(true);
    src.SetCheckSumMethod(csmNone);
    src.SetAngle(90);
    src.SetDataHeight(33);
    src.SetColor(0x00112233);
    src.SetColorBar(0x00445566);
    src.SetFont(QFont(QStringLiteral("Courier"), 20));
    src.SetBoPrintEmpty(true);

    TKivoBarcode dst;
    dst.Assign(src);
    EXPECT_EQ(dst.RawText(), "42");
    EXPECT_EQ(dst.Text(), "42");
    EXPECT_EQ(dst.Modul(), 2);
    EXPECT_EQ(dst.Ratio(), 2.5);
    EXPECT_EQ(dst.CodeType(), bcCode39);
    EXPECT_TRUE(dst.Checksum());
    EXPECT_EQ(dst.CheckSumMethod(), csmNone);
    EXPECT_EQ(dst.Angle(), 90);
    EXPECT_EQ(dst.DataHeight(), 33);
    EXPECT_EQ(dst.Color(), 0x00112233);
    EXPECT_EQ(dst.ColorBar(), 0x00445566);
    EXPECT_EQ(dst.Font().pointSize(), 9);
    EXPECT_FALSE(dst.BoPrintEmpty());
    EXPECT_TRUE(dst.StarStr().isEmpty());
}
