// Frames, lines and shapes through the template XML: saved, loaded and saved again to
// the same text with the same values; a damaged template loads what it can and keeps
// the defaults of what it cannot.
#include "GraphicsTestSupport.h"

#include "elements/kinds/graphics/PGridDesigned.h"
#include "elements/kinds/graphics/PLineDesigned.h"
#include "elements/kinds/graphics/PShapeDesigned.h"
#include "elements/printitems/PrintItemRecords.h"
#include "foundation/encoding/AnsiCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace graphics_test;
using template_test::TestPage;
using test_doubles::RegistryGuard;

namespace {

// Returns null if the control is not an element or its design object is of another class. The
// result is used unchecked, so D has to match the element's place in the template.
template <class D>
D* Design(const std::unique_ptr<QWidget>& control) {
    return dynamic_cast<D*>(DesignOf(control.get()));
}

struct GraphicsTemplateXml : ::testing::Test {
    RegistryGuard guard;
    QWidget host;
    void SetUp() override {
        DesignerModeFlag = true;
        host.resize(600, 400);
    }
};

TEST_F(GraphicsTemplateXml, SaveLoadSaveGivesTheSameTextAndValues) {
    TestPage page;
    page.title = QStringLiteral("线条");
    QString saved;
    {
        // The three elements live just long enough to be saved. They have to be gone before
        // loading, because BuildTemplateXml gathers living elements without being told of them,
        // and their IDs must be free again.
        TKIVOGrid grid(&host);
        grid.setObjectName(QStringLiteral("KIVOGrid1"));
        auto* g = dynamic_cast<TPGridDesigned*>(grid.DesignObject());
        g->SetLeft(-5);
        g->SetTop(8);
        g->SetWidth(300);
        // A height of zero is a valid size and has to come back as zero, not as the default
        // height.
        g->SetHeight(0);
        g->SetBoLeft(true);
        g->SetBoBottom(true);

        TKivoLine line(&host);
        line.setObjectName(QStringLiteral("KivoLine1"));
        auto* l = dynamic_cast<TPLineDesigned*>(line.DesignObject());
        line.SetTextStyle(3);
        l->SetFontName(QStringLiteral("宋体"));
        l->SetFontSize(5);
        l->SetFontUnderLine(true);
        l->SetTop(20);
        l->SetLeft(30);
        l->SetHeight(222);
        l->SetWidth(3);
        l->SetFontExtStyle(2700);
        l->SetFontColor(clWindowText);
        l->SetBoPrintLabel(false);
        // A system colour is a flag combined with an index; it has to be stored in that form and
        // not resolved to the colour it currently stands for.
        l->SetPenColor(clSystemColor | 5);
        // Chosen above 255: cut down to one byte, 260 would come back as 4. The shape type 261
        // below would likewise turn into 5.
        l->SetPenStyle(260);
        l->SetPenWidth(7);
        l->SetlineType(4);
        l->SetAntiAliasing(true);
        l->SetDbStoreFlag(11);

        TKivoShape shape(&host);
        shape.setObjectName(QStringLiteral("KivoShape1"));
        auto* s = dynamic_cast<TPShapeDesigned*>(shape.DesignObject());
        s->SetTop(100);
        s->SetLeft(50);
        s->SetHeight(64);
        s->SetWidth(48);
        s->SetpenColor(clRed);
        s->SetpenStyle(5);
        s->SetpenWidth(0);
        s->SetShapeType(261);
        s->SetAntiAliasing(true);
        s->SetFullFill(true);
        saved = BuildTemplateXml(page);
    }
    // Counts instead of searching, so an element written twice fails as well.
    for (const char* node : {"<TKIVOGrid TYPE=\"CLASS\">", "<TKivoLine TYPE=\"CLASS\">", "<TKivoShape TYPE=\"CLASS\">"})
        EXPECT_EQ(saved.count(QString::fromLatin1(node)), 1) << node;

    TestPage loadedPage;
    auto loaded = LoadGraphics(saved, loadedPage, &host);
    ASSERT_EQ(loaded.size(), 3u);
    // Elements load in template order, which is the order they were created in above: frame, line,
    // shape.
    auto* g = Design<TPGridDesigned>(loaded[0]);
    EXPECT_EQ(loaded[0]->geometry(), QRect(-5, 8, 300, 0));
    EXPECT_TRUE(g->BoLeft() && g->BoBottom());
    EXPECT_FALSE(g->BoTop() || g->BoRight());

    auto* line = dynamic_cast<TKivoLine*>(loaded[1].get());
    auto* l = Design<TPLineDesigned>(loaded[1]);
    EXPECT_EQ(line->TextStyle(), 3);
    EXPECT_EQ(l->FontName(), QStringLiteral("宋体"));
    EXPECT_EQ(l->FontSize(), 5);
    EXPECT_TRUE(l->FontUnderLine());
    // QRect takes x, y, width and height, while the setters above ran top, left, height, width.
    EXPECT_EQ(line->geometry(), QRect(30, 20, 3, 222));
    EXPECT_EQ(l->FontExtStyle(), 2700);
    EXPECT_EQ(l->FontColor(), clWindowText);
    // SetBoPrintLabel(false) on the design object reaches the line as its print flag.
    EXPECT_FALSE(line->PrintFlag());
    EXPECT_EQ(line->PenColor(), clSystemColor | 5);
    EXPECT_EQ(line->PenStyle(), 260);
    EXPECT_EQ(line->PenWidth(), 7);
    EXPECT_EQ(line->LineType(), 4);
    EXPECT_TRUE(line->AntiAliasing());
    EXPECT_EQ(l->DbStoreFlag(), 11);
    EXPECT_EQ(line->ControlName(), QStringLiteral("KivoLine1"));

    auto* shape = dynamic_cast<TKivoShape*>(loaded[2].get());
    EXPECT_EQ(shape->geometry(), QRect(50, 100, 48, 64));
    EXPECT_EQ(shape->PenColor(), clRed);
    EXPECT_EQ(shape->PenStyle(), 5);
    EXPECT_EQ(shape->ShapeType(), 261);
    EXPECT_TRUE(shape->AntiAliasing());
    EXPECT_TRUE(shape->FullFill());
    EXPECT_EQ(loadedPage.title, QStringLiteral("线条"));
    // The text comparison also covers values not read back singly, such as the shape's pen width
    // of 0.
    EXPECT_EQ(BuildTemplateXml(loadedPage).toStdString(), saved.toStdString());
}

TEST_F(GraphicsTemplateXml, DamagedSeedOfTheFuzzerLoadsWhatItCan) {
    const QByteArray bytes =
        kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/graphics_bad_values.xml");
    ASSERT_FALSE(bytes.isEmpty());
    // The seed's long texts stand for far longer ones.
    const QString xml = AnsiDecode(bytes).replace(QString(300, QLatin1Char('x')), QString(100000, QLatin1Char('x')));
    TestPage page;
    std::vector<std::unique_ptr<QWidget>> loaded;
    // The assignment sits inside the macro so that the elements outlive it and can be checked
    // below.
    ASSERT_NO_THROW(loaded = LoadGraphics(xml, page, &host));
    // The seed holds its elements in another order than the test above: line, shape, frame.
    ASSERT_EQ(loaded.size(), 3u);

    // The line: refused values keep a new line's defaults, the rest applies.
    auto* line = dynamic_cast<TKivoLine*>(loaded[0].get());
    auto* l = Design<TPLineDesigned>(loaded[0]);
    EXPECT_EQ(line->GetID().size(), 32);
    EXPECT_EQ(l->FontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(l->FontSize(), 1);
    EXPECT_FALSE(l->FontBold());
    EXPECT_EQ(line->geometry(), QRect(7, 0, 120, 30));
    EXPECT_EQ(l->FontExtStyle(), 0);
    EXPECT_TRUE(line->ControlName().isEmpty());
    EXPECT_EQ(l->FontColor(), clBlack);
    EXPECT_TRUE(line->PrintFlag());
    EXPECT_EQ(line->PenWidth(), 0);
    EXPECT_FALSE(line->AntiAliasing());
    EXPECT_EQ(line->TextStyle(), 3);
    EXPECT_EQ(line->PenColor(), clRed);
    EXPECT_EQ(line->PenStyle(), 9);
    EXPECT_EQ(line->LineType(), 2);
    EXPECT_EQ(l->DbStoreFlag(), 3);

    auto* shape = dynamic_cast<TKivoShape*>(loaded[1].get());
    // IDs are handed out in template order as the elements are created. The shape comes before the
    // frame, so it gets this one and the frame's claim to the same ID is refused.
    EXPECT_EQ(shape->GetID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(shape->size(), QSize(120, 40));
    EXPECT_FALSE(shape->PrintFlag());
    EXPECT_EQ(shape->PenColor(), clBlue);
    // Kept in full width; a single byte would turn 256 into 0.
    EXPECT_EQ(shape->PenStyle(), 256);
    EXPECT_EQ(shape->PenWidth(), 0);
    EXPECT_EQ(shape->ShapeType(), 261);
    EXPECT_TRUE(shape->AntiAliasing());
    EXPECT_TRUE(shape->FullFill());

    auto* g = Design<TPGridDesigned>(loaded[2]);
    // QWidget has no GetID, hence the cast across to the element interface. A refused ID leaves
    // the frame with the 32-character one it was created with, and its other properties still
    // load.
    EXPECT_EQ(dynamic_cast<IKIVOElment*>(loaded[2].get())->GetID().size(), 32);  // the shape has that ID
    EXPECT_EQ(loaded[2]->pos(), QPoint(12, 0));
    EXPECT_EQ(loaded[2]->height(), 20);
    EXPECT_TRUE(g->BoLeft());
    EXPECT_FALSE(g->BoTop() || g->BoRight());
    EXPECT_TRUE(g->BoBottom());
    EXPECT_TRUE(g->ControlName().isEmpty());
    EXPECT_EQ(page.title, QStringLiteral("线条"));

    // What loaded prints as it says.
    auto lineItem = line->GetPrintData()->GetPrintItem(0);
    ASSERT_NE(lineItem, nullptr);
    EXPECT_EQ(GetPrintItemLine(*lineItem)->PenWidth, 0);
    EXPECT_EQ(shape->GetPrintData()->GetPrintItem(0), nullptr);
}

}  // namespace
