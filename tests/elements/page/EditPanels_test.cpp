// The template page: what its constructor builds on the host, the properties it
// publishes for the template, its background picture and default printer, and the
// page list that owns the main window's pages.
#include "elements/page/EditPanels.h"

#include "../ElementTestDoubles.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignScrollBox.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/kinds/image/ImageCache.h"
#include "elements/page/ElementClasses.h"
#include "elements/pictures/JpegImage.h"
#include "elements/pictures/PictureBase64.h"
#include "elements/reflection/Reflection.h"
#include "elements/values/DelphiValues.h"
#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/encoding/Base64.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using test_doubles::RegistryGuard;

// Encodes a plain white picture as the text form that SetImageData takes. Only the size matters to
// the tests, so the two sides are all a caller chooses.
QString JpegText(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return GraphicToBase64Text(image);
}

TEST(EditPanels, BuildsItsPartsOnTheHost) {
    QScrollArea host;
    host.resize(300, 200);
    TEditPanels page(&host);
    TKIVODesignPanel* panel = page.DesignPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(page.HostBox(), &host);
    // A scroll area owns the widget set on it, so the host can delete the panel while the page
    // object is still there.
    EXPECT_EQ(host.widget(), panel);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(panel->Caption().isEmpty());
    EXPECT_TRUE(page.PictureHolder().isHidden());
    // The holder has no parent widget, so it does not go away with the panel or the host.
    EXPECT_EQ(page.PictureHolder().parent(), nullptr);
    EXPECT_EQ(page.PictureGraphic(), nullptr);
    EXPECT_EQ(page.Tag(), 0);
    EXPECT_EQ(page.RealType, 0);
    EXPECT_TRUE(page.DefaultPrinter.isEmpty());

    struct Link {
        TMylinkEx* link;
        const char* hint;
    };
    // The three links share their look and differ in the hint alone. The hints are UTF-8 literals
    // and go through fromUtf8 before they are compared.
    for (const Link& l :
         {Link{page.PaperFeedLink(), "点此修改模板走纸长度!"}, Link{page.PrintRangeLink(), "点此修改模板打印范围长宽!"},
          Link{page.DefaultPrinterLink(), "点此修改模板默认打印机!"}}) {
        ASSERT_NE(l.link, nullptr);
        EXPECT_EQ(l.link->parentWidget(), panel);
        EXPECT_TRUE(l.link->isHidden());
        EXPECT_EQ(l.link->width(), 230);
        EXPECT_EQ(l.link->toolTip(), QString::fromUtf8(l.hint));
        EXPECT_TRUE(l.link->KeepUnderline());
        EXPECT_EQ(l.link->FontColor(), QColor(0, 128, 128));
        EXPECT_EQ(l.link->Entercolor(), QColor(0, 0, 255));
        EXPECT_EQ(l.link->Leavecolor(), QColor(0, 128, 128));
    }
    EXPECT_EQ(page.DefaultPrinterLink()->pos(), QPoint(50, 35));
    EXPECT_EQ(page.DefaultPrinterLink()->font().pointSize(), 9);
}

TEST(EditPanels, MarksTheDesignersPanelAndNamesEachPanelApart) {
    TJvDesignScrollBox designerHost;
    QScrollArea mainHost;
    TEditPanels onDesigner(&designerHost);
    TEditPanels onMain(&mainHost);
    // The type of the host decides the tag: 1 on a TJvDesignScrollBox, 0 on an ordinary scroll
    // area.
    EXPECT_EQ(ControlTag(onDesigner.DesignPanel()), 1);
    EXPECT_EQ(ControlTag(onMain.DesignPanel()), 0);

    // The whole part of the date value is the day number and the fraction is the time of day, so
    // floor leaves the day alone.
    const QString days =
        QString::number(static_cast<qint64>(std::floor(DateTimeOfQDateTime(QDateTime::currentDateTime()))));
    const QString a = onDesigner.DesignPanel()->objectName();
    const QString b = onMain.DesignPanel()->objectName();
    EXPECT_TRUE(a.startsWith(QStringLiteral("DesignPanel") + days)) << a.toStdString();
    EXPECT_TRUE(b.startsWith(QStringLiteral("DesignPanel") + days)) << b.toStdString();
    // Both names begin with the same day number, so what follows it has to tell the panels apart.
    EXPECT_NE(a, b);
}

// A null host is reported by an exception from the constructor, so no half-built page is left
// behind.
TEST(EditPanels, RefusesToBeBuiltWithoutAHost) { EXPECT_THROW(TEditPanels(nullptr), std::invalid_argument); }

TEST(EditPanels, PublishesTheComponentsAndThePagesPropertiesInOrder) {
    QScrollArea host;
    TEditPanels page(&host);
    QStringList names;
    for (const TPropInfo* p : page.ClassType().Properties()) names << p->Name();
    EXPECT_EQ(page.ClassName(), QStringLiteral("TEditPanels"));
    // Name and Tag come before the page's own properties, and the order of the whole list is part
    // of what is checked.
    EXPECT_EQ(names, QStringList({"Name", "Tag", "Title", "ImageData", "DBID", "PaperIndex", "Base64DefaultPrint",
                                  "BoUseDocDefaultPrint", "AutoSpaceLine", "BoRoatePrint"}));

    // The property is published as Title; the lower case spelling shows that the lookup by name
    // ignores case.
    EXPECT_TRUE(SetStrProp(page, QStringLiteral("title"), QStringLiteral("顺丰快递单")));
    EXPECT_TRUE(SetEnumProp(page, QStringLiteral("BoRoatePrint"), QStringLiteral("True")));
    EXPECT_TRUE(SetEnumProp(page, QStringLiteral("AutoSpaceLine"), QStringLiteral("True")));
    EXPECT_EQ(page.Title(), QStringLiteral("顺丰快递单"));
    EXPECT_TRUE(page.BoRoatePrint());
    EXPECT_TRUE(page.AutoSpaceLine());
}

TEST(EditPanels, BackgroundPictureSizesThePanel) {
    QScrollArea host;
    host.resize(320, 240);
    TEditPanels page(&host);
    EXPECT_TRUE(page.GetImageData().isEmpty());
    // Without a picture each side counts as 1, not 0.
    EXPECT_EQ(page.GetBackgroundWidth(), 1);
    EXPECT_EQ(page.GetBackgroundHeight(), 1);

    const QString jpeg = JpegText(120, 80);
    page.SetImageData(jpeg);
    ASSERT_NE(page.PictureGraphic(), nullptr);
    EXPECT_EQ(page.GetBackgroundWidth(), 120);
    EXPECT_EQ(page.GetBackgroundHeight(), 80);
    // The panel takes the size of the picture, not the 320 by 240 of its host.
    EXPECT_EQ(page.DesignPanel()->size(), QSize(120, 80));
    EXPECT_EQ(page.PictureHolder().Picture().size(), QSize(120, 80));
    EXPECT_EQ(page.GetImageData(), jpeg);  // the JPEG's own bytes, not encoded again

    // Too short to be a picture, and eight bytes or more that are no JPEG: both leave it.
    for (const QString& bad : {QStringLiteral("QUJDREVG"), SafeBase64EncodeText(QStringLiteral("not a jpeg at all")),
                               QString(), QStringLiteral("@@@@")}) {
        // A refused text must not throw and must leave the earlier picture, its bytes and the
        // panel size as they were. One good picture therefore has to be loaded before this loop.
        EXPECT_NO_THROW(page.SetImageData(bad));
        EXPECT_EQ(page.GetImageData(), jpeg) << bad.toStdString();
        EXPECT_EQ(page.DesignPanel()->size(), QSize(120, 80));
    }
}

TEST(EditPanels, WithoutAPictureThePanelTakesTheHostsSizeAndShowsNone) {
    QScrollArea host;
    host.resize(320, 240);
    TEditPanels page(&host);
    page.FitToBackground();  // no graphic: nothing happens
    page.SetImageData(JpegText(50, 40));
    // Clear() empties the graphic but keeps the object, so this is a different case from the null
    // graphic above: now the panel does change, to the size of the host.
    page.PictureGraphic()->Clear();
    page.FitToBackground();
    EXPECT_EQ(page.DesignPanel()->size(), QSize(320, 240));
    EXPECT_TRUE(page.DesignPanel()->Background().Empty());
    EXPECT_EQ(page.GetBackgroundWidth(), 1);
    EXPECT_TRUE(page.GetImageData().isEmpty());
}

TEST(EditPanels, DefaultPrinterTravelsAsSafeBase64) {
    QScrollArea host;
    TEditPanels page(&host);
    EXPECT_TRUE(page.GetBase64DefaultPrint().isEmpty());
    // The names mix plain ASCII, Chinese text and punctuation, so the trip through the stored form
    // has to keep each character.
    for (const char* name : {"HP LaserJet 1020", "得力 DL-888D 快递单打印机", "?>>>?"}) {
        page.DefaultPrinter = QString::fromUtf8(name);
        const QString stored = page.GetBase64DefaultPrint();
        EXPECT_EQ(stored, SafeBase64EncodeText(page.DefaultPrinter));
        EXPECT_FALSE(stored.contains(QLatin1Char('/')));
        // The second page takes over the host, and the panel of the first goes with that. The
        // printer name is a member of the page itself, so it can still be compared afterwards.
        TEditPanels other(&host);
        EXPECT_TRUE(SetStrProp(other, QStringLiteral("Base64DefaultPrint"), stored));
        EXPECT_EQ(other.DefaultPrinter, page.DefaultPrinter);
    }
}

TEST(EditPanels, LoadedShowsThePanelAndDbidKeysTheImageCache) {
    QScrollArea host;
    TEditPanels page(&host);
    // Qt reports a child as visible only when its parents are shown too, so without this call the
    // isVisible() check below would fail.
    host.show();
    page.SetLoaded(true);
    EXPECT_TRUE(page.Loaded());
    EXPECT_TRUE(page.DesignPanel()->isVisible());
    page.SetLoaded(false);
    EXPECT_TRUE(page.DesignPanel()->isHidden());

    page.SetPrintPaperHeight(123.5);
    // The setter writes the public member directly, with the fraction kept.
    EXPECT_DOUBLE_EQ(page.PrintPaperHeight, 123.5);

    const QString id = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    page.SetDBID(id);
    EXPECT_EQ(page.DBID(), id);
    // The ID is also recorded for the panel, so code that has only the panel can find the key of
    // its template.
    EXPECT_EQ(ImageTemplateKeyOf(page.DesignPanel()), id);
    EXPECT_NO_THROW(page.ForceRepaint());
}

TEST(EditPanels, FreeingThePageFreesItsElementsWhicheverGoesFirst) {
    RegistryGuard guard;
    // The page first: the panel and its elements go, the host stays.
    {
        QScrollArea host;
        auto page = std::make_unique<TEditPanels>(&host);
        // A QPointer turns null when its widget is deleted, which lets the test ask about the
        // element after the page is gone.
        QPointer<QWidget> element = CreateElementByClassName(LabelClassName(), page->DesignPanel());
        ASSERT_FALSE(element.isNull());
        EXPECT_EQ(ActiveElementList().Count(), 1);
        // Freeing the page deletes the panel and, with it, the element, which also leaves the
        // active list. The host then has no widget.
        page.reset();
        EXPECT_TRUE(element.isNull());
        EXPECT_EQ(ActiveElementList().Count(), 0);
        EXPECT_EQ(host.widget(), nullptr);
    }
    // The host first, and a second page replacing the first on one host.
    auto host = std::make_unique<QScrollArea>();
    TEditPanels first(host.get());
    TEditPanels second(host.get());
    // setWidget on a scroll area deletes the widget it held before. The first page has to notice
    // this and return null instead of an old address.
    EXPECT_EQ(first.DesignPanel(), nullptr);
    EXPECT_EQ(host->widget(), second.DesignPanel());
    host.reset();
    EXPECT_EQ(second.DesignPanel(), nullptr);
    // The page outlives its panel here, so its methods have to cope with a null panel, and the
    // sides fall back to 1.
    EXPECT_NO_THROW(second.FitToBackground());
    EXPECT_EQ(second.GetBackgroundWidth(), 1);
}

TEST(EditpanelsList, OwnsItsPages) {
    RegistryGuard guard;
    QScrollArea host;
    TEditpanelsList list;
    // The list takes over the page and returns a plain pointer for use. That pointer is good only
    // until Clear() or Delete() frees the page.
    TEditPanels* page = list.Add(std::make_unique<TEditPanels>(&host));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0), page);
    // An index past the end gives null, so callers have to check the result.
    EXPECT_EQ(list.Item(1), nullptr);
    EXPECT_EQ(list.IndexOf(page), 0);
    QPointer<TKIVODesignPanel> panel = page->DesignPanel();
    CreateElementByClassName(EditClassName(), panel);
    // Clearing frees the page, its panel and the entry on it, so after this line only the QPointer
    // may still be asked, not page.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(ActiveElementList().Count(), 0);
    list.Delete(0);  // out of range: nothing
}

}  // namespace
