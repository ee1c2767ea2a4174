#include "foundation/controls/standard/XBitBtn.h"
#include "foundation/controls/look/KivoImages.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

bool SameImage(const QPixmap& a, const QImage& b) {
    return !b.isNull() &&
           a.toImage().convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(DefaultButtonTest, GetIdByClass) {
    TXOk ok;
    TXExit exit;
    TBitBtnDefault plain;
    QObject other;
    EXPECT_EQ(GetId(&ok), 106);
    EXPECT_EQ(GetId(&exit), 103);
    EXPECT_EQ(GetId(&plain), 0);
    EXPECT_EQ(GetId(&other), 0);
    EXPECT_EQ(GetId(nullptr), 0);
}

TEST(DefaultButtonTest, CaptionsSizeAndOwnFont) {
    QWidget form;
    QFont big = form.font();
    big.setPointSize(20);
    big.setBold(true);
    form.setFont(big);
    TXOk ok(&form);
    TXExit exit(&form);
    EXPECT_EQ(ok.Caption(), QStringLiteral("确定"));
    EXPECT_EQ(ok.toolTip(), QStringLiteral("确定"));
    EXPECT_EQ(exit.Caption(), QStringLiteral("退出"));
    EXPECT_EQ(exit.toolTip(), QStringLiteral("退出"));
    for (TBitBtnDefault* b : {static_cast<TBitBtnDefault*>(&ok), static_cast<TBitBtnDefault*>(&exit)}) {
        EXPECT_EQ(b->size(), QSize(90, 30));
        EXPECT_EQ(b->font().pointSize(), 10);  // not the form's font
        EXPECT_FALSE(b->font().bold());
    }
    EXPECT_TRUE(SameImage(ok.Glyph(), KivoGlyph(106)));
    EXPECT_TRUE(SameImage(exit.Glyph(), KivoGlyph(103)));
}

TEST(DefaultButtonTest, LoadingBringsTheOwnGlyphBack) {
    TXOk ok;
    QPixmap other(16, 16);
    other.fill(Qt::magenta);
    ok.SetGlyph(other);  // a form's stored glyph
    ok.Loaded();
    EXPECT_TRUE(SameImage(ok.Glyph(), KivoGlyph(106)));
}

TEST(KivoImagesTest, EveryNamedImageAndGlyphExists) {
    const QStringList& names = SharedImageNames();
    ASSERT_EQ(names.size(), 19);
    EXPECT_EQ(names.first(), "ArrowDown");
    EXPECT_EQ(names.last(), "del");
    for (const QString& name : names) {
        const QImage image = KivoImage(name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_GE(image.width(), 16);
    }
    EXPECT_TRUE(KivoImage("NoSuchImage").isNull());
    EXPECT_FALSE(KivoGlyph(103).isNull());
    EXPECT_FALSE(KivoGlyph(106).isNull());
    EXPECT_NE(KivoGlyph(103), KivoGlyph(106));
    EXPECT_TRUE(KivoGlyph(0).isNull());
    EXPECT_TRUE(KivoGlyph(104).isNull());
}

}  // namespace
