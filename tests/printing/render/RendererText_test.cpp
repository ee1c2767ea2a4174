// Text items: placement in the rectangle, turning, wrapping, justification, highlight,
// fonts standing in for missing Windows faces, and the same layout at any resolution.
#include "../RenderTestSupport.h"

#include "printing/render/RendererFonts.h"
#include "printing/render/RendererText.h"

#include <gtest/gtest.h>

#include <QFontDatabase>

#include <thread>

using namespace render_test;

namespace {

constexpr TRect kBox{20, 20, 220, 120};

QRect InkOf(const TPrintItem& item, int w = 260, int h = 160, TRenderOptions options = {}) {
    QImage img = Canvas(w, h);
    const TRenderStatus st = Render(img, {item}, plAll, 0, 0, options);
    EXPECT_TRUE(st.Ok()) << st.ErrorText().toStdString();
    return PixelBox(img);
}

}  // namespace

TEST(RendererText, SongFaceStandsInWithItsWidthsAndCell) {
    ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Noto Sans Mono CJK SC"))) << "fonts-noto-cjk is not installed";
    const TFontChoice song = ChooseFontFamilies(QStringLiteral("宋体"));
    EXPECT_TRUE(song.Substituted);
    ASSERT_FALSE(song.Families.isEmpty());
    EXPECT_EQ(song.Families.front(), QStringLiteral("Noto Sans Mono CJK SC"));
    EXPECT_EQ(ChooseFontFamilies(QStringLiteral("SimSun")).Families, song.Families);

    // 12 points at the 96-dpi reference: a 16-pixel em; ideographs full width, ASCII
    // half width, the cell one em high, as the Song face measures on Windows.
    const TPrintItem item = Text(kBox, QString(), QStringLiteral("宋体"), 12);
    const TItemTextFont font(item, false, 96);
    EXPECT_EQ(font.TextWidth(QStringLiteral("中文")), 32);
    EXPECT_EQ(font.TextWidth(QStringLiteral("12AB")), 32);
    EXPECT_EQ(font.TextHeight(), 16);
    // Printer pixels at 600 dpi: everything scaled by 6.25.
    const TItemTextFont printer(item, false, 600);
    EXPECT_EQ(printer.TextWidth(QStringLiteral("中文")), 200);
    EXPECT_EQ(printer.TextHeight(), 100);

    // An installed family is used as it is; an unknown face falls back to the CJK face.
    EXPECT_FALSE(ChooseFontFamilies(QStringLiteral("DejaVu Sans")).Substituted);
    EXPECT_EQ(ChooseFontFamilies(QStringLiteral("DejaVu Sans")).Families.front(), QStringLiteral("DejaVu Sans"));
    const TFontChoice unknown = ChooseFontFamilies(QStringLiteral("华文行楷"));
    EXPECT_TRUE(unknown.Substituted);
    EXPECT_EQ(unknown.Families.front(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(unknown.AscentEm, 0);
    // Latin faces keep a CJK family behind them for Chinese glyphs.
    EXPECT_TRUE(ChooseFontFamilies(QStringLiteral("Arial")).Families.contains(QStringLiteral("Noto Sans CJK SC")));
}

TEST(RendererText, ChineseTextIsDrawnInsideItsRectangle) {
    for (const char* face : {"宋体", "Arial", "微软雅黑", ""}) {
        const QRect ink = InkOf(Text(kBox, QStringLiteral("收件人：张三 13800138000"), QString::fromUtf8(face), 12));
        ASSERT_FALSE(ink.isNull()) << face;
        EXPECT_TRUE(kBox.ToQRect().contains(ink)) << face;
        EXPECT_LE(ink.top(), kBox.Top + 6) << face;  // the cell's top at the rectangle's top
        EXPECT_GE(ink.width(), 150) << face;
    }
}

TEST(RendererText, AlignmentInsideTheRectangle) {
    struct Case {
        bool HasH;
        int H;
        bool HasV;
        int V;
    };
    const QString text = QStringLiteral("中文MM");
    const TItemTextFont font(Text(kBox, text), false, 96);
    const int w = font.TextWidth(text);
    const int h = font.TextHeight();
    for (const Case c :
         {Case{true, 1, false, 0}, Case{true, 0, false, 0}, Case{true, 9, false, 0}, Case{true, 2, true, 2},
          Case{true, 3, true, 3}, Case{true, 3, true, 7}, Case{false, 3, true, 1}}) {
        TPrintItem item = Text(kBox, text);
        item.SetHasHAlign(c.HasH);
        item.SetHAlign(c.H);
        item.SetHasVAlign(c.HasV);
        item.SetVAlign(c.V);
        const QRect ink = InkOf(item);
        const std::string what = "HAlign " + std::to_string(c.H) + " VAlign " + std::to_string(c.V);
        ASSERT_FALSE(ink.isNull()) << what;
        const int x = !c.HasH || (c.H != 2 && c.H != 3) ? kBox.Left
                      : c.H == 2                        ? kBox.Left + (kBox.Right - kBox.Left - w) / 2
                                                        : kBox.Right - w;
        const int y = !c.HasV || c.V == 1 ? kBox.Top
                      : c.V == 2          ? kBox.Top + (kBox.Bottom - kBox.Top - h) / 2
                                          : kBox.Bottom - h;
        EXPECT_NEAR(ink.left(), x, 2) << what;
        EXPECT_NEAR(ink.right() + 1, x + w, 3) << what;
        EXPECT_GE(ink.top(), y - 1) << what;
        EXPECT_LE(ink.bottom() + 1, y + h + 1) << what;
        EXPECT_GE(ink.height(), h * 3 / 4) << what;
    }
    // A box 100 high and a cell 20 high centred: the cell starts 40 below the top.
    TPrintItem tall = Text({0, 0, 300, 100}, QStringLiteral("中"), QStringLiteral("宋体"), 15);
    tall.SetHasVAlign(true);
    tall.SetVAlign(2);
    EXPECT_EQ(TItemTextFont(tall, false, 96).TextHeight(), 20);
    EXPECT_NEAR(InkOf(tall, 300, 110).top(), 40, 2);
}

TEST(RendererText, TurnedTextsTurnAboutTheCellCorner) {
    const QString text = QStringLiteral("旋转文本");
    const QRect box(100, 100, 40, 120);  // (100, 100, 140, 220)
    const TRect r = TRect::FromQRect(box);
    const TItemTextFont font(Text(r, text), false, 96);
    const int w = font.TextWidth(text);  // 64
    const int h = font.TextHeight();     // 16

    // 90 degrees: from the bottom edge upward, the cell to the right of the left edge.
    TPrintItem up = Text(r, text);
    up.SetAngle(900);
    QRect ink = InkOf(up, 300, 300);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), ink.width() * 2);
    EXPECT_NEAR(ink.bottom() + 1, box.bottom() + 1, 3);
    EXPECT_NEAR(ink.top(), box.bottom() + 1 - w, 3);
    EXPECT_GE(ink.left(), box.left() - 1);
    EXPECT_LE(ink.right(), box.left() + h);

    // 180 degrees: upside down, up and to the left of the corner it turns about.
    TPrintItem down = Text(r, text);
    down.SetAngle(1800);
    ink = InkOf(down, 300, 300);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.width(), ink.height() * 2);
    EXPECT_LE(ink.right(), box.left() + 1);
    EXPECT_LE(ink.bottom(), box.top() + 1);
    EXPECT_NEAR(ink.left(), box.left() - w, 3);

    // 270 degrees: downward from the top-left corner, the cell to the left of it.
    TPrintItem side = Text(r, text);
    side.SetAngle(2700);
    ink = InkOf(side, 300, 300);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GT(ink.height(), ink.width() * 2);
    EXPECT_NEAR(ink.top(), box.top(), 3);
    EXPECT_LE(ink.right(), box.left() + 1);
}

TEST(RendererText, StyleBitsFollowTheTurn) {
    auto inkCount = [](bool rotated, int angle, bool bold) {
        TPrintItem item = Text({20, 20, 300, 300}, QStringLiteral("MMMM"), QStringLiteral("Arial"), 20);
        item.SetRotated(rotated);
        item.SetAngle(angle);
        item.SetFontBold(bold);
        QImage img = Canvas(320, 320);
        Render(img, {item});
        return std::pair<int, QRect>(CountPixels(img), PixelBox(img));
    };
    const int plain = inkCount(true, 0, false).first;
    EXPECT_GT(inkCount(true, 0, true).first, plain * 11 / 10);  // upright: bold applies
    // Not marked as turned: drawn upright and without its style bits.
    const auto unturned = inkCount(false, 900, true);
    EXPECT_EQ(unturned.first, plain);
    EXPECT_GT(unturned.second.width(), unturned.second.height());
    // Turned: the turned font carries the style bits.
    const auto turned = inkCount(true, 900, true);
    EXPECT_GT(turned.second.height(), turned.second.width());
    EXPECT_GT(turned.first, inkCount(true, 900, false).first * 11 / 10);

    // Underline and strike-out: rows inked across the whole text.
    for (bool underline : {false, true}) {
        TPrintItem item = Text({20, 20, 300, 60}, QStringLiteral("M M M M"), QStringLiteral("Arial"), 20);
        item.SetFontUnderline(underline);
        item.SetFontStrikeOut(!underline);
        QImage img = Canvas(320, 80);
        Render(img, {item});
        const QRect ink = PixelBox(img);
        int fullRows = 0;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            fullRows += CountPixels(img, IsInk, QRect(ink.left(), y, ink.width(), 1)) >= ink.width() - 2 ? 1 : 0;
        EXPECT_GE(fullRows, 1) << (underline ? "underline" : "strike-out");
    }
}

TEST(RendererText, WrapsByMWidthsAndShiftsTheBlockOfLines) {
    const TPrintItem probe = Text(kBox, QString(), QStringLiteral("DejaVu Sans Mono"), 12);
    const TItemTextFont font(probe, false, 96);
    const int m = font.TextWidth(QStringLiteral("M"));
    // Lines are complete as soon as they reach 3 "M" widths; a blank rest is dropped.
    EXPECT_EQ(WrapTextItem(QStringLiteral("MMMMMMMM  "), 3 * m, font),
              QStringList({QStringLiteral("MMM"), QStringLiteral("MMM"), QStringLiteral("MM ")}));
    EXPECT_EQ(WrapTextItem(QStringLiteral("MMM  "), 3 * m, font), QStringList({QStringLiteral("MMM")}));
    // A complete line is kept even when it is blank.
    EXPECT_EQ(WrapTextItem(QStringLiteral("MMM   "), 3 * m, font),
              QStringList({QStringLiteral("MMM"), QStringLiteral("   ")}));
    EXPECT_EQ(WrapTextItem(QStringLiteral(" M"), 3 * m, font), QStringList({QStringLiteral(" M")}));

    auto lineTops = [&](int spacing) {
        TPrintItem item = Text({10, 10, 250, 150}, QStringLiteral("MMMMMMMMM"), QStringLiteral("DejaVu Sans Mono"), 12);
        item.SetCharsPerLine(3);
        item.SetLineSpacing(static_cast<std::int8_t>(spacing));
        QImage img = Canvas(260, 160);
        Render(img, {item});
        std::vector<int> tops;  // first row of each band of inked rows
        bool inBand = false;
        for (int y = 0; y < img.height(); ++y) {
            const bool ink = CountPixels(img, IsInk, QRect(0, y, img.width(), 1)) > 0;
            if (ink && !inBand) tops.push_back(y);
            inBand = ink;
        }
        EXPECT_LE(PixelBox(img).right(), 10 + 3 * m + 1);
        return tops;
    };
    const std::vector<int> base = lineTops(0);
    ASSERT_EQ(base.size(), 3u);
    const int h = font.TextHeight();
    EXPECT_EQ(base[1] - base[0], h);
    EXPECT_EQ(base[2] - base[1], h);
    const std::vector<int> up = lineTops(-2);
    ASSERT_EQ(up.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(up[i], base[i] - 2);  // shifted once, not per line

    // Turned by 90 degrees, the lines stand side by side, each from the bottom edge up,
    // the first one 2 units right of the left edge.
    TPrintItem upright = Text({10, 10, 150, 150}, QStringLiteral("MMMMMMMMM"), QStringLiteral("DejaVu Sans Mono"), 12);
    upright.SetAngle(900);
    upright.SetCharsPerLine(3);
    QImage img = Canvas(160, 160);
    Render(img, {upright});
    std::vector<int> lefts;
    bool inBand = false;
    for (int x = 0; x < img.width(); ++x) {
        const bool ink = CountPixels(img, IsInk, QRect(x, 0, 1, img.height())) > 0;
        if (ink && !inBand) lefts.push_back(x);
        inBand = ink;
    }
    ASSERT_EQ(lefts.size(), 3u);
    EXPECT_EQ(lefts[1] - lefts[0], h);
    EXPECT_EQ(lefts[2] - lefts[1], h);
    EXPECT_GE(lefts[0], 12);
    EXPECT_LE(lefts[0], 12 + h / 2);
    const QRect ink = PixelBox(img);
    EXPECT_NEAR(ink.bottom() + 1, 150, 2);
    EXPECT_NEAR(ink.height(), 3 * m, 3);
}

TEST(RendererText, JustifiedLinesSpreadAndOtherModesDrawNothing) {
    auto render = [](int mode, const QString& text) {
        TPrintItem item = Text({10, 10, 210, 60}, text, QStringLiteral("DejaVu Sans Mono"), 12);
        item.SetTextMode(static_cast<std::uint8_t>(mode));
        QImage img = Canvas(230, 70);
        Render(img, {item});
        return img;
    };
    const TItemTextFont font(Text({}, QString(), QStringLiteral("DejaVu Sans Mono"), 12), false, 96);
    const int m = font.TextWidth(QStringLiteral("M"));
    // Four characters in 200 units: the free width shared out after each character.
    const int gap = (200 - 4 * m) / 4;
    const QRect spread = PixelBox(render(1, QStringLiteral("MMMM")));
    const QRect plain = PixelBox(render(0, QStringLiteral("MMMM")));
    EXPECT_NEAR(spread.width(), plain.width() + 3 * gap, 2);
    // One character: drawn plainly.
    EXPECT_EQ(render(1, QStringLiteral("M")), render(0, QStringLiteral("M")));
    EXPECT_TRUE(AllWhite(render(2, QStringLiteral("MMMM"))));
}

TEST(RendererText, HighlightBoxOnlyAroundTheWordOfTheView) {
    auto render = [](bool flag, const QString& word) {
        TPrintItem item = Text({20, 20, 300, 60}, QStringLiteral("运单号 SF1234 收件"), QStringLiteral("宋体"), 12);
        item.SetHighlight(flag);
        QImage img = Canvas(320, 80);
        TRenderOptions options;
        options.HighlightWord = word;
        Render(img, {item}, plAll, 0, 0, options);
        return img;
    };
    const TItemTextFont font(Text({}, QString(), QStringLiteral("宋体"), 12), false, 96);
    const QImage marked = render(true, QStringLiteral("SF1234"));
    const QRect red = PixelBox(marked, IsRed);
    ASSERT_FALSE(red.isNull());
    const int w1 = font.TextWidth(QStringLiteral("运单号 "));
    const int w2 = font.TextWidth(QStringLiteral("SF1234"));
    EXPECT_EQ(red, QRect(QPoint(20 + w1 - 1, 18), QPoint(20 + w1 + w2, 20 + font.TextHeight() + 1)));
    EXPECT_TRUE(PixelBox(render(true, QStringLiteral("XYZ")), IsRed).isNull());
    EXPECT_TRUE(PixelBox(render(false, QStringLiteral("SF1234")), IsRed).isNull());
}

TEST(RendererText, SameLayoutAtAnyResolution) {
    TPrintItem item = Text({20, 20, 220, 60}, QStringLiteral("寄件人 KIVO 0755"), QStringLiteral("宋体"), 12);
    item.SetHasHAlign(true);
    item.SetHAlign(3);
    const QRect at96 = InkOf(item, 240, 80);
    QImage img = Canvas(750, 250, 300);
    TRenderOptions options;
    options.FitDeviceDpi = true;
    ASSERT_TRUE(Render(img, {item}, plAll, 0, 0, options).Ok());
    const QRect at300 = PixelBox(img);
    const double k = 300.0 / 96.0;
    EXPECT_NEAR(at300.left(), at96.left() * k, 2 * k);
    EXPECT_NEAR(at300.right(), at96.right() * k, 2 * k);
    EXPECT_NEAR(at300.top(), at96.top() * k, 2 * k);
    EXPECT_NEAR(at300.bottom(), at96.bottom() * k, 2 * k);
}

// Faces are shared by the items that name the same face, size and style: drawn after
// all the others, each text looks as it does drawn first on a thread of its own.
TEST(RendererText, SharedFacesNeverStandInForAnotherItemsFace) {
    auto item = [](const QString& font, int size, int style, int angle) {
        TPrintItem t = Text({20, 20, 300, 300}, QStringLiteral("收件人 Mg"), font, size);
        t.SetHasHAlign(true);
        t.SetHAlign(3);  // right-aligned: placed by the measured width
        t.SetFontBold(style & 1);
        t.SetFontItalic(style & 2);
        t.SetFontUnderline(style & 4);
        t.SetFontStrikeOut(style & 8);
        t.SetAngle(angle);
        return t;
    };
    const std::vector<TPrintItem> items{
        item(QStringLiteral("宋体"), 12, 0, 0),   item(QStringLiteral("宋体"), 20, 0, 0),
        item(QStringLiteral("宋体"), 12, 1, 0),   item(QStringLiteral("宋体"), 12, 2, 0),
        item(QStringLiteral("宋体"), 12, 4, 0),   item(QStringLiteral("宋体"), 12, 8, 0),
        item(QStringLiteral("Arial"), 12, 0, 0),  item(QStringLiteral("黑体"), 12, 0, 0),
        item(QStringLiteral("宋体"), 12, 1, 900),  // turned: the turned font carries the style
        item(QStringLiteral("宋体"), -12, 0, 0),   // the magnitude is the size
    };
    auto draw = [](const TPrintItem& t) {
        QImage img = Canvas(320, 320);
        Render(img, {t});
        return img;
    };
    std::vector<QImage> alone;
    for (const TPrintItem& t : items) {
        QImage img;
        std::thread([&] { img = draw(t); }).join();
        alone.push_back(img);
    }
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(draw(items[i]), alone[i]) << "item " << i;
}

// Glyphs kept per face for characters that stand alone put exactly what a layout of
// the whole text puts on the page, with fallback fonts, punctuation and mixed scripts;
// other texts are laid out whole.
TEST(RendererText, KeptGlyphsDrawWhatTheWholeLayoutDraws) {
    struct Case {
        QString Font;
        QString Text;
    };
    const Case cases[] = {
        {QStringLiteral("宋体"), QStringLiteral("收件人: 张三 第12号")},
        {QStringLiteral("宋体"), QStringLiteral("上海市浦东新区世纪大道100号")},
        {QStringLiteral("宋体"), QStringLiteral("ABC abc 0123 ,.;:!?()[] -+*/ $%#")},
        {QStringLiteral("宋体"), QStringLiteral("（全角）：；，。“引号”")},
        {QStringLiteral("Arial"), QStringLiteral("Mixed 中文 text émigré")},  // CJK from a fallback family
        {QStringLiteral("微软雅黑"), QStringLiteral("微软雅黑 Yahei 123")},
        {QStringLiteral("Times New Roman"), QStringLiteral("A\U0001F600B \U00020BB7")},  // beyond the BMP
        {QStringLiteral("宋体"), QStringLiteral("e\u0301 combining")},                   // laid out whole
        {QStringLiteral("Arial"), QStringLiteral("abc \u0645\u0631\u062D\u0628\u0627 123")},
        {QStringLiteral("Arial"), QStringLiteral("tab\there")},
    };
    for (const Case& c : cases) {
        for (bool styled : {false, true}) {
            TPrintItem item = Text({0, 0, 600, 60}, c.Text, c.Font, 14);
            item.SetFontUnderline(true);
            const TItemTextFont font(item, styled, 96);
            const std::vector<QString> chars = TextCharacters(c.Text);
            std::vector<double> xs;
            double x = 0;
            for (const QString& ch : chars) {
                xs.push_back(x);
                x += font.CharAdvanceRef(ch);
            }
            auto draw = [&](bool whole) {
                QImage img = Canvas(620, 60);
                QPainter p(&img);
                p.translate(10, 10);
                if (whole)
                    font.DrawLaidOut(p, c.Text, chars, xs);
                else
                    font.DrawAt(p, c.Text, chars, xs);
                return img;
            };
            const QImage whole = draw(true);
            EXPECT_FALSE(AllWhite(whole)) << c.Text.toStdString();
            for (int round = 0; round < 2; ++round)
                EXPECT_EQ(draw(false), whole) << c.Text.toStdString() << (styled ? " styled" : "");
        }
    }
}
