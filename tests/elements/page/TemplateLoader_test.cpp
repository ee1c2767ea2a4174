// Loading template XML onto a page: a page with one element of each class writes the
// same template after a load, and a bad template loads what it can, says what it
// skipped in the error log, and never throws.
#include "elements/page/TemplateLoader.h"

#include "../ElementTestDoubles.h"
#include "elements/base/ElementBase.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/pictures/PictureBase64.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <memory>

namespace {

using test_doubles::RegistryGuard;

// The error log of a day these tests have to themselves.
class DayLog {
public:
    // The clock is fixed first, so entries logged from now on belong to the private day. The
    // thread is stopped before the file is removed, since a thread still writing could bring the
    // file back.
    DayLog() {
        SetLogClock([] { return QDateTime(Day(), QTime(10, 0)); });
        StopLogThread();
        QFile::remove(Path());
    }
    // The thread stops while the clock is still fixed; only then is the clock given back for later
    // tests.
    ~DayLog() {
        StopLogThread();
        SetLogClock({});
    }
    // A copy would reset the shared clock in its destructor while the other object still relied on
    // it.
    DayLog(const DayLog&) = delete;
    DayLog& operator=(const DayLog&) = delete;
    // Stopping the thread first makes sure nothing is still being written when the file is read. A
    // missing file gives an empty string, which the tests take as nothing logged.
    QString Text() const {
        StopLogThread();
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? AnsiDecode(f.readAll()) : QString();
    }

private:
    static QDate Day() { return QDate(2033, 6, 18); }
    // The parts in single quotes are taken literally, so the file lies below log in a folder for
    // the year and one for the month, and its name starts with the full day.
    static QString Path() {
        return kivo_test::Home() + Day().toString(QStringLiteral("/'log'/yyyy/MM/yyyy_MM_dd_'Error.log'"));
    }
};

// Gives null for a plain control, for a null pointer and for an element without a design object,
// so one check by the caller covers all three.
TPersistent* DesignOf(QWidget* control) {
    auto* element = dynamic_cast<IKIVOElment*>(control);
    return element && element->GetDesign() ? element->GetDesign()->GetObject() : nullptr;
}

// The result of DesignOf is dereferenced unchecked, so pass only elements that have a design
// object. The question mark tells a missing property from a caption that is empty.
QString CaptionOf(QWidget* label) {
    return GetStrProp(*DesignOf(label), QStringLiteral("LableCaption")).value_or(QStringLiteral("?"));
}

// The elements go inside the page node, ahead of its title, so a title that arrives also shows
// that reading went on past them.
QString Template(const QString& elements) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">") +
           elements + QStringLiteral("<Title VALUE=\"中通面单\" TYPE=\"CHAR\"/></TEditPanels></Root>");
}

// An empty id leaves the ControlId node out altogether, and inner is placed as further child
// nodes, which is how a test nests one element in another. The three-argument arg call fills all
// places in one pass, so a percent sign in a caption is not taken for a place. Left is fixed at
// 40, the x position the tests look for.
QString LabelNode(const QString& id, const QString& caption, const QString& inner = {}) {
    const QString idNode = id.isEmpty() ? QString() : QStringLiteral("<ControlId VALUE=\"%1\" TYPE=\"CHAR\"/>").arg(id);
    return QStringLiteral(
               "<TKIVOLabel TYPE=\"CLASS\">%1<LableCaption VALUE=\"%2\" TYPE=\"CHAR\"/>"
               "<Left VALUE=\"40\" TYPE=\"NUM\"/>%3</TKIVOLabel>")
        .arg(idNode, caption, inner);
}

// Members are destroyed from the last to the first: the page goes before the scroll area it was
// built on, and the guard outlives both. The page sits in a pointer so that a test can drop it
// early.
struct PageFixture : ::testing::Test {
    RegistryGuard guard;
    QScrollArea host;
    std::unique_ptr<TEditPanels> page = std::make_unique<TEditPanels>(&host);
};

using TemplateLoader = PageFixture;

TEST_F(TemplateLoader, OneElementOfEachClassWritesTheSameTemplateAfterALoad) {
    DesignerModeFlag = true;  // the template writer reads the designer's list
    page->SetTitle(QStringLiteral("圆通快递单"));
    page->SetDBID(QStringLiteral("00112233445566778899AABBCCDDEEFF"));
    page->DefaultPrinter = QStringLiteral("得力打印机");
    page->SetBoUseDocDefaultPrint(true);
    page->SetBoRoatePrint(true);
    page->SetPaperIndex(3);
    // The width of 64 is looked for again after the load, as the background width of the new page.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(250, 240, 200));
    page->SetImageData(GraphicToBase64Text(picture));
    int made = 0;
    for (const TElementClass& c : ElementClasses()) {
        if (!c.IsElement) continue;
        QWidget* control = CreateElementByClassName(c.Name(), page->DesignPanel());
        ASSERT_NE(control, nullptr);
        control->setObjectName(c.Name().mid(1) + QString::number(made));
        // Each element gets its own place and size, so values that end up on the wrong element
        // change the text. The one numbered 3 sits at 31, 53 and measures 63 by 23.
        control->setGeometry(10 + 7 * made, 20 + 11 * made, 60 + made, 20 + made);
        ++made;
    }
    ASSERT_EQ(made, 22);
    const QString written = BuildTemplateXml(*page);
    EXPECT_EQ(written.count(QStringLiteral(" TYPE=\"CLASS\">")), 23);  // the page and 22 elements

    // While the first page lives, its elements hold their ids; the loaded ones would then be given
    // new ids and the two texts could not match.
    page.reset();  // the stored ids are free again
    ASSERT_EQ(DesignElementList().Count(), 0);
    TEditPanels loaded(&host);
    const TTemplateLoadResult result = LoadTemplateIntoPage(loaded, written);
    EXPECT_TRUE(result.PageFound);
    EXPECT_EQ(result.Elements.size(), 22u);
    EXPECT_EQ(result.Skipped, 0);
    for (QWidget* element : result.Elements) EXPECT_EQ(element->parentWidget(), loaded.DesignPanel());
    EXPECT_EQ(loaded.DefaultPrinter, QStringLiteral("得力打印机"));
    EXPECT_EQ(loaded.GetBackgroundWidth(), 64);
    // Comparing the whole text covers the order of the elements, their ids and every property the
    // writer puts out, without naming them one by one.
    EXPECT_EQ(BuildTemplateXml(loaded), written);
}

TEST_F(TemplateLoader, NamesEachElementAfterItsClassWithANewControlId) {
    DayLog log;
    // The label has no ControlId and the memo node is empty. Both still load, and the memo is
    // listed among the elements although it is a plain control.
    const TTemplateLoadResult result = LoadTemplateIntoPage(
        *page,
        Template(LabelNode(QString(), QStringLiteral("收件人")) + QStringLiteral("<TKIVOMemo TYPE=\"CLASS\"/>")));
    ASSERT_EQ(result.Elements.size(), 2u);
    // The name is the class name, an underscore and exactly 32 upper-case hex digits; the anchors
    // rule out anything before or after.
    const QRegularExpression label(QStringLiteral("^TKIVOLabel_[0-9A-F]{32}$"));
    const QRegularExpression memo(QStringLiteral("^TKIVOMemo_[0-9A-F]{32}$"));
    EXPECT_TRUE(label.match(result.Elements[0]->objectName()).hasMatch())
        << result.Elements[0]->objectName().toStdString();
    EXPECT_TRUE(memo.match(result.Elements[1]->objectName()).hasMatch())
        << result.Elements[1]->objectName().toStdString();
    EXPECT_EQ(page->Title(), QStringLiteral("中通面单"));
    EXPECT_EQ(CaptionOf(result.Elements[0]), QStringLiteral("收件人"));
    // A missing id is an ordinary case and leaves no entry in the error log.
    EXPECT_TRUE(log.Text().isEmpty()) << log.Text().toStdString();
}

TEST_F(TemplateLoader, ABadTemplateLoadsNothingAndSaysSo) {
    struct Case {
        const char* xml;
        const char* logged;
    };
    // The first two texts do not parse, and the log speaks of XML. The other three parse but hold
    // no usable page node: there is none, or it lacks its TYPE mark, or it comes after a comment
    // and another node.
    for (const Case& c :
         {Case{"<Root><TEditPanels TYPE=\"CLASS\">", "XML"}, Case{"", "XML"}, Case{"<Root/>", "页面节点"},
          Case{"<Root><TEditPanels><TKIVOLabel TYPE=\"CLASS\"/></TEditPanels></Root>", "页面节点"},
          Case{"<Root><!-- x --><Other VALUE=\"1\"/><TEditPanels TYPE=\"CLASS\"/></Root>", "页面节点"}}) {
        // A fresh log in each round removes the file, so the text found belongs to this case and
        // not to an earlier one.
        DayLog log;
        const QString xml = QString::fromUtf8(c.xml);
        EXPECT_FALSE(HasTemplatePageNode(xml)) << c.xml;
        TTemplateLoadResult result;
        EXPECT_NO_THROW(result = LoadTemplateIntoPage(*page, xml)) << c.xml;
        EXPECT_FALSE(result.PageFound) << c.xml;
        EXPECT_TRUE(result.Elements.empty()) << c.xml;
        EXPECT_TRUE(log.Text().contains(QString::fromUtf8(c.logged))) << c.xml;
    }
    // All five cases ran against the same page, and the fourth holds a label, so this shows that
    // nothing was left behind.
    EXPECT_TRUE(page->DesignPanel()->findChildren<TKIVOLabel*>().isEmpty());
    // The counterpart to the refusals: a page node holding nothing but a title is enough.
    EXPECT_TRUE(HasTemplatePageNode(Template(QString())));
}

TEST_F(TemplateLoader, SkipsUnknownClassesAndNestedElementsAndLoadsTheRest) {
    DayLog log;
    // Four nodes lie on the page: a label with an edit nested in it, a class that is not
    // registered, a second page node, and a line whose width is no number.
    const QString xml =
        Template(LabelNode(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"), QStringLiteral("寄件人"),
                           QStringLiteral("<TKIVOEdit TYPE=\"CLASS\"><Left VALUE=\"5\" TYPE=\"NUM\"/></TKIVOEdit>")) +
                 QStringLiteral("<TKivoQrCode TYPE=\"CLASS\"><Left VALUE=\"5\" TYPE=\"NUM\"/></TKivoQrCode>"
                                "<TEditPanels TYPE=\"CLASS\"/>"
                                "<TKivoLine TYPE=\"CLASS\"><Left VALUE=\"77\" TYPE=\"NUM\"/><Width VALUE=\"oops\" "
                                "TYPE=\"NUM\"/></TKivoLine>"));
    TTemplateLoadResult result;
    ASSERT_NO_THROW(result = LoadTemplateIntoPage(*page, xml));
    ASSERT_EQ(result.Elements.size(), 2u);
    // The nested edit, the unknown class and the inner page node make three. The line with the
    // damaged width is loaded and does not count.
    EXPECT_EQ(result.Skipped, 3);
    EXPECT_EQ(ElementClassName(result.Elements[0]), QStringLiteral("TKIVOLabel"));
    EXPECT_EQ(ElementClassName(result.Elements[1]), QStringLiteral("TKivoLine"));
    EXPECT_EQ(CaptionOf(result.Elements[0]), QStringLiteral("寄件人"));
    EXPECT_EQ(result.Elements[0]->x(), 40);
    EXPECT_EQ(result.Elements[1]->x(), 77);     // a damaged value costs only itself
    EXPECT_EQ(ActiveElementList().Count(), 2);  // nothing made for the nested edit
    const QString text = log.Text();
    EXPECT_TRUE(text.contains(QStringLiteral("TKivoQrCode"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TKIVOEdit"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("嵌套的页面节点"))) << text.toStdString();
}

TEST_F(TemplateLoader, AnElementWhoseStoredIdIsTakenStillGetsItsOtherProperties) {
    DayLog log;
    const QString taken = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
    // The id is held by an element on a widget outside the page, so the clash has to be noticed
    // across pages and not just within one template.
    QWidget elsewhere;
    auto* holder = dynamic_cast<TKivoElementCore*>(CreateElementByClassName(LabelClassName(), &elsewhere));
    ASSERT_TRUE(holder->SetElementId(taken));
    const QString xml = Template(LabelNode(taken, QStringLiteral("第一")) +
                                 LabelNode(QStringLiteral("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"), QStringLiteral("第二")));
    const TTemplateLoadResult result = LoadTemplateIntoPage(*page, xml);
    ASSERT_EQ(result.Elements.size(), 2u);
    auto* first = dynamic_cast<IKIVOElment*>(result.Elements[0]);
    // The label gets an id of its own in place of the taken one; it is neither left without an id
    // nor dropped.
    EXPECT_NE(first->GetID(), taken);
    EXPECT_FALSE(first->GetID().isEmpty());
    EXPECT_EQ(CaptionOf(result.Elements[0]), QStringLiteral("第一"));
    EXPECT_EQ(result.Elements[0]->x(), 40);
    // The element that holds the id is left alone.
    EXPECT_TRUE(CaptionOf(holder->Control()).isEmpty());
    // The clash stays with the first label: the next one keeps the id stored for it.
    EXPECT_EQ(dynamic_cast<IKIVOElment*>(result.Elements[1])->GetID(),
              QStringLiteral("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"));
    EXPECT_EQ(CaptionOf(result.Elements[1]), QStringLiteral("第二"));
    EXPECT_TRUE(log.Text().contains(taken));
}

TEST_F(TemplateLoader, TellsTheCallerOfEachElementBeforeItsPropertiesAreRead) {
    QStringList seen;
    LoadTemplateIntoPage(
        *page, Template(LabelNode(QStringLiteral("DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD"), QStringLiteral("电话"))),
        [&](QWidget* element, const TXmlNode& node) {
            // The expected list fixes the moment of the call: the stored id is already set, while
            // the caption is still empty although the template gives one.
            seen << node.Name() << dynamic_cast<IKIVOElment*>(element)->GetID() << CaptionOf(element);
        });
    EXPECT_EQ(seen, QStringList({"TKIVOLabel", "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", ""}));
}

}  // namespace
