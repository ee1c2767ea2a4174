// The image element in the template XML: saved, loaded and saved again to the same
// text; bad values from a template keep their defaults while the rest loads; the fuzz
// seeds of this element load.
#include "ImageTestSupport.h"

#include "elements/kinds/image/PImage.h"
#include "elements/kinds/image/PImageDesigned.h"
#include "elements/xml/TemplateXml.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace image_test;
using template_test::TestPage;

namespace {

// Loads the images of a template as the program's pages do: page properties, each
// image created with its stored ID, then each image's properties, node by node.
std::vector<std::unique_ptr<TKIVOImage>> LoadImages(const QString& xml, TestPage& page, QWidget* parent) {
    // Holds the images in document order, which the tests rely on when they index the result. It
    // is returned empty when the template has no page node.
    std::vector<std::unique_ptr<TKIVOImage>> images;
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    if (!pageNode) return images;
    ApplyPropertyNodes(*pageNode, page, true);
    // These pointers belong to `doc`, which lives until the function returns, so they stay valid
    // through both loops below.
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* n = pageNode->Child(i);
        // TYPE must match exactly, while the element name is compared without regard to case.
        if (n->IsElement() && n->Attribute(u"TYPE") == QLatin1String("CLASS") &&
            n->Name().compare(QLatin1String("TKIVOImage"), Qt::CaseInsensitive) == 0)
            nodes.push_back(n);
    }
    // Every image exists and has its stored ID before the first one gets any property, so names
    // and values are applied with all the elements in place.
    for (const TXmlNode* n : nodes) {
        images.push_back(std::make_unique<TKIVOImage>(parent));
        ApplyControlIdOfNode(*n, *images.back()->DesignObject());
    }
    // nodes[i] and images[i] belong together because the loop above added exactly one image per
    // node, in the same order.
    for (size_t i = 0; i < nodes.size(); ++i) ApplyPropertyNodes(*nodes[i], *images[i]->DesignObject(), false);
    return images;
}

struct ImageTemplateXml : ImageFixture {
    // Parent of the elements in these tests, in place of the base fixture's `page`, which the
    // tests hide with a local TestPage of the same name.
    QWidget host;
    void SetUp() override {
        ImageFixture::SetUp();
        DesignerModeFlag = true;
        host.resize(600, 400);
    }
};

TEST_F(ImageTemplateXml, SaveLoadSaveGivesTheSameTextAndValues) {
    TestPage page;
    page.title = QStringLiteral("图片页");
    QString saved;
    {
        // Gone before the load, as a closed template is.
        TKIVOImage plain(&host);
        plain.setObjectName(QStringLiteral("KIVOImage1"));
        TKIVOImage rich(&host);
        rich.setObjectName(QStringLiteral("KIVOImage2"));
        TPImageDesigned* d = rich.Design();
        d->SetImageData(TinyJpegText());
        // A position outside the parent must survive the round trip too. The values set on this
        // image differ from the defaults, so a property lost in saving or loading shows up below,
        // while `plain` covers the untouched element.
        d->SetLeft(-5);
        d->SetTop(300);
        d->SetWidth(80);
        d->SetHeight(40);
        d->SetPAutoSize(false);
        d->SetFontExtStyle(1800);
        rich.SetPrintFlag(false);
        rich.SetBoPrintLoadFromFile(false);
        // The builder is given only the page, to which no image was handed, yet it writes both: it
        // finds the elements that are alive. The block therefore has to end before the load, or
        // the second save would contain the old pair as well.
        saved = BuildTemplateXml(page);
    }
    EXPECT_EQ(saved.count(QStringLiteral("<TKIVOImage TYPE=\"CLASS\">")), 2);
    // The line break after 76 characters is written as character references, because an XML parser
    // turns a literal line break inside an attribute into a space.
    EXPECT_TRUE(saved.contains(QStringLiteral("<ImageData VALUE=\"") + TinyJpegText().left(76) + "&#13;&#10;"));

    TestPage loadedPage;
    auto images = LoadImages(saved, loadedPage, &host);
    ASSERT_EQ(images.size(), 2u);
    TKIVOImage& rich = *images[1];
    EXPECT_FALSE(images[0]->HasPicture());
    EXPECT_EQ(rich.Design()->ImageData(), TinyJpegText());
    EXPECT_EQ(rich.geometry(), QRect(-5, 300, 80, 40));
    EXPECT_FALSE(rich.Stretch());
    EXPECT_EQ(rich.Design()->GetFontExtStyle(), 1800);
    EXPECT_FALSE(rich.PrintFlag());
    EXPECT_FALSE(rich.BoPrintLoadFromFile());
    EXPECT_EQ(rich.ControlName(), QStringLiteral("KIVOImage2"));
    // Compares the complete text, so properties that are not checked one by one above are covered
    // as well.
    EXPECT_EQ(BuildTemplateXml(loadedPage).toStdString(), saved.toStdString());
}

TEST_F(ImageTemplateXml, BadValuesKeepTheirDefaultsAndTheRestLoads) {
    const QString huge = TextOf(WithClaimedSize(TinyJpegBytes(), 20000, 20000));
    // Good values stand among the bad ones, Left after a refused Top and Width after a refused
    // picture and rotation, so loading must go on after each refusal within the same node.
    const QString xml = QStringLiteral(
                            "<Root><TEditPanels TYPE=\"CLASS\">"
                            "<TKIVOImage TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"  \" TYPE=\"CHAR\"/>"
                            "<Top VALUE=\"40000\" TYPE=\"NUM\"/>"
                            "<Left VALUE=\"15\" TYPE=\"NUM\"/>"
                            "<Height VALUE=\"-30\" TYPE=\"NUM\"/>"
                            "<Width VALUE=\"abc\" TYPE=\"NUM\"/>"
                            "<ImageData VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<PAutoSize VALUE=\"Maybe\" TYPE=\"ENUM\"/>"
                            "<FontExtStyle VALUE=\"3600\" TYPE=\"NUM\"/>"
                            "<BoPrintImage VALUE=\"Perhaps\" TYPE=\"ENUM\"/>"
                            "<BoPrintLoadFromFile VALUE=\"False\" TYPE=\"ENUM\"/>"
                            "</TKIVOImage>"
                            "<TKIVOImage TYPE=\"CLASS\">"
                            "<ImageData VALUE=\"R0lGODlhAQABAIAAAP___wAAACwAAAAAAQABAAACAkQBADs=\" TYPE=\"CHAR\"/>"
                            "<FontExtStyle VALUE=\"-900\" TYPE=\"NUM\"/>"
                            "<Width VALUE=\"64\" TYPE=\"NUM\"/>"
                            "</TKIVOImage>"
                            "</TEditPanels></Root>")
                            .arg(huge);
    TestPage page;
    std::vector<std::unique_ptr<TKIVOImage>> images;
    ASSERT_NO_THROW(images = LoadImages(xml, page, &host));
    ASSERT_EQ(images.size(), 2u);
    for (const auto& image : images) {
        // Holds for the blank ControlId of the first image and for the second, which has none:
        // both end up with a generated ID.
        EXPECT_EQ(image->GetID().size(), 32);
        EXPECT_FALSE(image->HasPicture());                           // refused pictures
        // 3600 and -900 are both outside the accepted range; they are not reduced to 0 and 2700.
        EXPECT_EQ(image->Design()->GetFontExtStyle(), 0);            // refused rotations
        EXPECT_TRUE(image->Stretch());                               // refused identifier
        EXPECT_TRUE(image->PrintFlag());                             // refused identifier
        EXPECT_EQ(image->GetPrintData()->GetPrintItem(0), nullptr);  // nothing to print, no crash
    }
    // Top 40000, Height -30 and Width "abc" leave the defaults 0, 105 and 105.
    EXPECT_EQ(images[0]->geometry(), QRect(15, 0, 105, 105));  // Left applied, the rest refused
    EXPECT_FALSE(images[0]->BoPrintLoadFromFile());            // applied
    EXPECT_EQ(images[1]->width(), 64);
    // Each refusal is logged exactly once, although an item was also asked for in the loop above:
    // the failed print adds no second line.
    for (const char* word : {"ID=", "Top=40000", "Height=-30", "FontExtStyle=3600", "FontExtStyle=-900",
                             "20000 x 20000 pixels refused", "not a JPEG picture"})
        EXPECT_EQ(ErrorLines(QString::fromLatin1(word)).size(), 1) << word;
}

TEST_F(ImageTemplateXml, FuzzSeedsOfThisElementLoad) {
    TestPage page;
    const QString dir = kivo_test::SourceDir() + "/fuzz/corpus/templatexml/";
    auto good = LoadImages(AnsiDecode(kivo_test::ReadFileBytes(dir + "image_elements.xml")), page, &host);
    ASSERT_EQ(good.size(), 2u);
    // A well-formed stored ID replaces the generated one.
    EXPECT_EQ(good[0]->GetID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(good[0]->Design()->ImageData(), TinyJpegText());
    EXPECT_EQ(good[0]->Design()->GetFontExtStyle(), 900);
    EXPECT_NE(good[0]->GetPrintData()->GetPrintItem(0), nullptr);
    EXPECT_FALSE(good[1]->HasPicture());
    EXPECT_EQ(page.title, QStringLiteral("图片"));
    // The first set must be gone before the second file is loaded, so that the name clash checked
    // below is between the two images of that file alone.
    good.clear();

    auto bad = LoadImages(AnsiDecode(kivo_test::ReadFileBytes(dir + "image_bad_values.xml")), page, &host);
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_FALSE(bad[0]->HasPicture());  // a huge picture, a GIF, text: all refused
    EXPECT_EQ(bad[0]->GetPrintData()->GetCount(), 0);
    // Only Left was usable: -12 is applied, and top and size keep their defaults.
    EXPECT_EQ(bad[0]->geometry(), QRect(-12, 0, 105, 105));
    EXPECT_TRUE(bad[0]->Stretch());
    EXPECT_TRUE(bad[0]->BoPrintLoadFromFile());
    EXPECT_EQ(bad[0]->GetID().size(), 32);
    for (const auto& image : bad) EXPECT_EQ(image->Design()->GetFontExtStyle(), 0);
    // An ID that is no file name stays the element's ID; its picture loads and prints,
    // and no cache file is made for it.
    EXPECT_EQ(bad[1]->GetID(), QStringLiteral("..\\..\\db\\KIVO_DATA3"));
    EXPECT_TRUE(bad[1]->ControlName().isEmpty());  // the first image has that name
    EXPECT_EQ(bad[1]->Design()->ImageData(), TinyJpegText());
    EXPECT_NE(bad[1]->GetPrintData()->GetPrintItem(0), nullptr);
    // An element can have a picture and print it without a cache file; an empty path is the normal
    // state then, not a failed load.
    EXPECT_TRUE(bad[1]->ImageCachePath().isEmpty());
    // Looks on disk as well, since an empty path alone would not show that nothing was written
    // under that name.
    EXPECT_FALSE(QFileInfo::exists(InHome(QStringLiteral("db/KIVO_DATA3"))));
}

}  // namespace
