// The cell edits through the template XML: save, load and save again gives the same
// text for each class; out-of-range values from a template keep their defaults (EditLen
// is clamped) and the rest loads; the fuzzer's seeds load.
#include "CellTestSupport.h"

#include "elements/kinds/cells/PPassWordEditDesigned.h"
#include "foundation/encoding/AnsiCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace cells_test;
using template_test::TestPage;

namespace {

// Edits are children of host, but the tests own them through unique_ptr, so they are destroyed
// first, then host, then guard. Keep guard the first member so that it is still there while host
// is torn down.
struct CellTemplateXml : ::testing::Test {
    test_doubles::RegistryGuard guard;
    QWidget host;
    void SetUp() override {
        DesignerModeFlag = true;  // the page being saved is the designer's
        host.resize(800, 600);
    }
};

// Returns -1 when the design object is not that of a password edit, so a wrong class shows up as a
// failed comparison with 16 or 32 and not as a null dereference.
int EditLenOf(TPCustomZipCodeEdit& edit) {
    auto* design = dynamic_cast<TPPassWordEditDesigned*>(edit.DesignObject());
    return design ? design->EditLen() : -1;
}

TEST_F(CellTemplateXml, EachClassSavesLoadsAndSavesTheSame) {
    TestPage page;
    page.title = QStringLiteral("支票");
    QString saved;
    {
        // Gone before the load, as a closed template is: ids and names are unique
        // among live elements.
        std::vector<std::unique_ptr<TPCustomZipCodeEdit>> edits;
        // The order of CellKinds() fixes what an index means below: 0 is TKIVOZipCodeEdit, 1 is
        // TPersonCardCodeEdit and 2 is TPassWordEdit, the one with an EditLen.
        for (const CellKind& kind : CellKinds()) edits.push_back(kind.make(&host));
        for (size_t i = 0; i < edits.size(); ++i) {
            TPZipCodeEditDesigned* d = DesignOf(*edits[i]);
            edits[i]->setObjectName(QString::fromLatin1(CellKinds()[i].className).mid(1) + QStringLiteral("1"));
            d->SetTextStyle(2);
            d->SetFontName(QStringLiteral("宋体"));
            d->SetFontSize(11);
            d->SetFontItalic(true);
            d->SetFontColor(clNavy);
            // Values that depend on i differ between the classes, so a property landing on the
            // wrong edit is noticed: left is -5, -4, -3, top is 0, 40, 80 and the angle further
            // down is 0, 900, 1800. The negative left also shows that such a position survives.
            d->SetALeft(-5 + static_cast<int>(i));
            d->SetATop(40 * static_cast<int>(i));
            d->SetAWidth(300);
            d->SetAHeight(26);
            d->SetFontExtStyle(static_cast<int>(i) * 900);
            d->SetAsAddrPaser(i == 0);
            d->SetPrintCellOffSetX(-2);
            d->SetDbStoreFlag(10 + static_cast<int>(i));
        }
        // Relies on index 2 being TPassWordEdit. The length is set first so that the 16 characters
        // typed next have 16 cells to go to.
        dynamic_cast<TPPassWordEditDesigned*>(edits[2]->DesignObject())->SetEditLen(16);
        edits[2]->SetZipCodeStr(QStringLiteral("1234567890123456"));  // typed, never saved
        // Only page is handed over, so the edits are found among the live elements and the call
        // has to stay inside this block.
        saved = BuildTemplateXml(page);
    }
    for (const CellKind& kind : CellKinds())
        EXPECT_EQ(saved.count(QStringLiteral("<%1 TYPE=\"CLASS\">").arg(QLatin1String(kind.className))), 1);
    EXPECT_TRUE(saved.contains(QStringLiteral("<EditLen VALUE=\"16\" TYPE=\"NUM\"/>"))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("1234567890123456")));

    TestPage loadedPage;
    auto edits = LoadCellEdits(saved, loadedPage, &host);
    ASSERT_EQ(edits.size(), 3u);
    for (size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(CellKinds()[i].className);
        TPZipCodeEditDesigned* d = DesignOf(*edits[i]);
        EXPECT_EQ(ElementClassName(edits[i].get()), QString::fromLatin1(CellKinds()[i].className));
        // For i = 1 this is QRect(-4, 40, 300, 26) although the angle is 900: the angle does not
        // swap the width and height of the control.
        EXPECT_EQ(edits[i]->geometry(), QRect(-5 + static_cast<int>(i), 40 * static_cast<int>(i), 300, 26));
        EXPECT_EQ(d->GetFontName(), QStringLiteral("宋体"));
        EXPECT_EQ(d->GetFontSize(), 11);
        EXPECT_TRUE(d->GetFontItalic());
        EXPECT_EQ(d->GetFontColor(), clNavy);
        EXPECT_EQ(d->GetTextStyle(), 2);
        EXPECT_EQ(d->GetFontExtStyle(), static_cast<int>(i) * 900);
        EXPECT_EQ(edits[i]->AsAddrPaser(), i == 0);
        EXPECT_EQ(edits[i]->PrintCellOffSetX(), -2);
        EXPECT_EQ(d->GetDbStoreFlag(), 10 + static_cast<int>(i));
    }
    EXPECT_EQ(EditLenOf(*edits[2]), 16);
    EXPECT_EQ(edits[2]->CellCount(), 16);
    EXPECT_TRUE(edits[2]->GetValueText().isEmpty());
    EXPECT_EQ(edits[0]->GetCell(0)->font().family(), QStringLiteral("宋体"));
    // The edits of the first save are gone, so the second save sees just the loaded ones.
    EXPECT_EQ(BuildTemplateXml(loadedPage).toStdString(), saved.toStdString());
}

TEST_F(CellTemplateXml, BadValuesKeepTheirDefaultsAndTheRestLoads) {
    const QString huge(100000, QLatin1Char('x'));
    // arg(huge) fills each %1, so ControlId, FontName and ControlName carry 100000 characters
    // apiece. Good and bad nodes are mixed to show that a refused value does not stop the ones
    // after it, such as FontItalic right after the bad FontBold.
    const QString nodes = QStringLiteral(
                              "<ControlId VALUE=\"%1\" TYPE=\"CHAR\"/>"
                              "<TextStyle VALUE=\"3\" TYPE=\"NUM\"/>"
                              "<FontName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                              "<FontSize VALUE=\"100000\" TYPE=\"NUM\"/>"
                              "<FontBold VALUE=\"Maybe\" TYPE=\"ENUM\"/>"
                              "<FontItalic VALUE=\"True\" TYPE=\"ENUM\"/>"
                              "<FontColor VALUE=\"clNoSuchColour\" TYPE=\"NUM\"/>"
                              "<ATop VALUE=\"99999\" TYPE=\"NUM\"/>"
                              "<ALeft VALUE=\"15\" TYPE=\"NUM\"/>"
                              "<AHeight VALUE=\"-30\" TYPE=\"NUM\"/>"
                              "<AWidth VALUE=\"abc\" TYPE=\"NUM\"/>"
                              "<FontExtStyle VALUE=\"-900\" TYPE=\"NUM\"/>"
                              "<ControlName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                              "<AsAddrPaser VALUE=\"Perhaps\" TYPE=\"ENUM\"/>"
                              "<PrintCellOffSetX VALUE=\"-70000\" TYPE=\"NUM\"/>"
                              "<DbStoreFlag VALUE=\"5\" TYPE=\"NUM\"/>"
                              "<EditLen VALUE=\"1000\" TYPE=\"NUM\"/>")
                              .arg(huge);
    QString xml = QStringLiteral("<Root><TEditPanels TYPE=\"CLASS\">");
    for (const CellKind& kind : CellKinds())
        xml += QStringLiteral("<%1 TYPE=\"CLASS\">%2</%1>").arg(QLatin1String(kind.className), nodes);
    xml += QStringLiteral("</TEditPanels></Root>");

    TestPage page;
    std::vector<std::unique_ptr<TPCustomZipCodeEdit>> edits;
    ASSERT_NO_THROW(edits = LoadCellEdits(xml, page, &host));
    ASSERT_EQ(edits.size(), 3u);
    // In the order of CellKinds(): 6 and 18 do not move although those nodes ask for an EditLen of
    // 1000 too, while the password edit stops at 32.
    const int cells[] = {6, 18, 32};
    for (size_t i = 0; i < edits.size(); ++i) {
        SCOPED_TRACE(CellKinds()[i].className);
        TPCustomZipCodeEdit& e = *edits[i];
        TPZipCodeEditDesigned* d = DesignOf(e);
        // Refused: the defaults of a new edit stay.
        EXPECT_EQ(e.GetID().size(), 32);
        EXPECT_EQ(d->GetFontName(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(d->GetFontSize(), 8);
        EXPECT_FALSE(d->GetFontBold());
        EXPECT_EQ(d->GetFontColor(), clWindowText);
        // Just the left edge comes from the template (ALeft 15). ATop 99999, AWidth abc and
        // AHeight -30 are each refused on their own and leave 0, 284 and 30.
        EXPECT_EQ(e.geometry(), QRect(15, 0, 284, 30));
        EXPECT_EQ(d->GetFontExtStyle(), 0);
        EXPECT_TRUE(e.ControlName().isEmpty());
        EXPECT_FALSE(e.AsAddrPaser());
        EXPECT_EQ(e.PrintCellOffSetX(), 0);
        // Applied, EditLen clamped.
        EXPECT_EQ(d->GetTextStyle(), 3);
        EXPECT_TRUE(d->GetFontItalic());
        EXPECT_EQ(d->GetDbStoreFlag(), 5);
        EXPECT_EQ(e.CellCount(), cells[i]);
        EXPECT_EQ(e.GetPrintData()->GetCount(), cells[i]);
        EXPECT_NE(e.GetPrintData()->GetPrintItem(0), nullptr);
    }
    EXPECT_EQ(EditLenOf(*edits[2]), 32);
}

TEST_F(CellTemplateXml, TheFuzzerSeedsLoad) {
    // One expected cell count per edit in document order, so the length of cells is also the
    // number of edits the seed must give.
    struct Seed {
        const char* file;
        std::vector<int> cells;
    };
    const Seed seeds[] = {
        {"cells_elements.xml", {6, 18, 8}},
        {"cells_bad_values.xml", {6, 18, 32, 0}},
    };
    for (const Seed& s : seeds) {
        SCOPED_TRACE(s.file);
        const QByteArray bytes =
            kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/" + s.file);
        ASSERT_FALSE(bytes.isEmpty());
        TestPage page;
        std::vector<std::unique_ptr<TPCustomZipCodeEdit>> edits;
        // The seed is bytes in an ANSI code page and has to be decoded before parsing; the Chinese
        // title checked at the end shows that this worked.
        ASSERT_NO_THROW(edits = LoadCellEdits(AnsiDecode(bytes), page, &host));
        ASSERT_EQ(edits.size(), s.cells.size());
        for (size_t i = 0; i < edits.size(); ++i) {
            EXPECT_EQ(edits[i]->CellCount(), s.cells[i]) << i;
            for (int k = 0; k < edits[i]->GetPrintData()->GetCount(); ++k)
                EXPECT_NE(edits[i]->GetPrintData()->GetPrintItem(k), nullptr) << i << " " << k;
        }
        EXPECT_EQ(page.title, QStringLiteral("支票"));
    }
}

}  // namespace
