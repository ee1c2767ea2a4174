// The barcode control: text and its start and end strings, settings, copying, errors.
#include "BarcodeTestSupport.h"

#include <gtest/gtest.h>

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
    bc.SetStarStr("A");
    bc.SetEndStr("Z");
    bc.SetText("123");
    EXPECT_EQ(bc.Text(), "A123Z");
    EXPECT_EQ(bc.RawText(), "123");
    bc.SetStarStr("B");
    bc.SetEndStr("Z");
    EXPECT_EQ(bc.Text(), "B123Z") << "a new start string replaces the old one";
    EXPECT_EQ(bc.Changes, 5);

    // Saving stores the decorated text before the strings; loading sets them in that order.
    for (bool stringsFirst : {false, true}) {
        TKivoBarcode loaded;
        if (stringsFirst) {
            loaded.SetStarStr(bc.StarStr());
            loaded.SetEndStr(bc.EndStr());
        }
        loaded.SetLoadedText(bc.Text());
        loaded.SetStarStr(bc.StarStr());
        loaded.SetEndStr(bc.EndStr());
        EXPECT_EQ(loaded.Text(), "B123Z");
        EXPECT_EQ(loaded.RawText(), "123");
    }

    // Outside loading a start string that the text happens to begin with is added.
    TKivoBarcode typed;
    typed.SetText("123");
    typed.SetStarStr("1");
    EXPECT_EQ(typed.Text(), "1123");
}

TEST(KivoBarcode, EncodingLeavesTheTextAlone) {
    TKivoBarcode bc;
    bc.SetCodeType(bcCodeEAN8);
    bc.SetChecksum(true);
    bc.SetText("1234567");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bc.ShownText(), "12345670");
    EXPECT_EQ(bc.Text(), "1234567");
    EXPECT_EQ(bc.DataWidth(), 67);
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
