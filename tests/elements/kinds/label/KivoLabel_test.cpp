// The label element: defaults and faces, property tables, the font-size and alignment
// rules, its print item (bytes, rotation, appended date and time), the link look at run
// time, id and name checks, and its way through the template XML, bad values included.
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/kinds/label/PLabelDesigned.h"
#include "elements/kinds/label/PLabelPrintData.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using namespace test_doubles;
using template_test::TestPage;

namespace {

// The names come out in the order of the class's own table, so a comparison with a literal list
// checks the order as well as the content.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// The expected bytes of an item, field by field.
struct ItemBytes {
    QByteArray b;
    // The header is 213 zero bytes with the payload straight after it. A test writes just the
    // fields it expects to be set, so a stray value anywhere else in a real item shows up as a
    // difference.
    explicit ItemBytes(const QByteArray& payload) : b(QByteArray(213, '\0') + payload) {}
    // Stores the low byte first: 213 is 0xD5 and becomes D5 00 00 00. The cast to unsigned keeps
    // the shifts well defined for negative numbers such as a rectangle left of the page.
    void I32(int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void I16(int off, std::int16_t v) {
        b[off] = char(v & 0xFF);
        b[off + 1] = char((v >> 8) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    // Takes edges and not sizes, and fills 16 bytes in the order left, top, right, bottom. A label
    // at (10, 20) of 120 x 30 is therefore written as 10, 20, 130, 50.
    void Rect(int off, int l, int t, int r, int bt) {
        I32(off, l);
        I32(off + 4, t);
        I32(off + 8, r);
        I32(off + 12, bt);
    }
    // Writes a length byte and then the characters without a terminator: "SimSun" at 12 puts 6 in
    // byte 12 and the letters in 13 to 18. The text must stay under 256 bytes to fit the length
    // byte, and what follows it stays zero.
    void Str(int off, const char* s) {
        b[off] = char(std::strlen(s));
        for (size_t i = 0; s[i]; ++i) b[off + 1 + int(i)] = s[i];
    }
};

// Two bytes for each UTF-16 unit, low byte first, with no byte order mark and no terminator. Three
// characters such as 标签A give 6 bytes.
QByteArray Utf16(const QString& s) {
    QByteArray out;
    for (QChar c : s) out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return out;
}

// Installs a clock and a random source for one test and restores the system's.
struct FixedMoment {
    // Collects the bounds the random source is asked with. The installed source writes here
    // through the captured this, so the object has to stay where it was built until its destructor
    // has taken the source out again.
    QStringList randomBounds;
    FixedMoment(const QDateTime& now, int random) {
        SetLabelPrintClock([now] { return now; });
        SetLabelPrintRandom([this, random](int bound) {
            randomBounds << QString::number(bound);
            return random;
        });
    }
    ~FixedMoment() {
        SetLabelPrintClock({});
        SetLabelPrintRandom({});
    }
};

// Members are destroyed in reverse order, so the page goes first and takes its child labels with
// it while the guard is still in place. Moving the guard below the page would turn that round.
struct LabelFixture : ::testing::Test {
    RegistryGuard guard;
    QWidget page;
    // Owned by the page as its Qt parent. A test may delete it early, since a widget that is
    // deleted takes itself off its parent's list.
    TKIVOLabel* label = nullptr;
    TPLabelDesigned* design = nullptr;

    void SetUp() override {
        page.resize(500, 800);
        label = new TKIVOLabel(&page);
        design = dynamic_cast<TPLabelDesigned*>(label->DesignObject());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // design without checking it for null.
        ASSERT_NE(design, nullptr);
    }
    // Asks the label for a print item at the moment of the call, and the caller owns the result.
    // Tests call it again after changing a property, and it gives null when the label is not to be
    // printed.
    std::unique_ptr<TPrintItem> Item(int index = 0) { return label->GetPrintData()->GetPrintItem(index); }
};

// ---- Creation, faces, property tables ----------------------------------------------------------

TEST_F(LabelFixture, NewLabelHasItsDefaultsAndFaces) {
    EXPECT_EQ(label->Caption(), QStringLiteral("标签"));
    EXPECT_EQ(label->size(), QSize(120, 30));
    EXPECT_EQ(label->TextStyle(), 1);
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_TRUE(label->PrintFlag());
    EXPECT_TRUE(label->Transparent());
    EXPECT_FALSE(label->AutoSize());
    EXPECT_FALSE(label->IsLink());
    EXPECT_EQ(label->FontColor(), clBlack);
    EXPECT_EQ(design->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetFontExtStyle(), 0);
    EXPECT_EQ(design->DbStoreFlag(), -1);
    EXPECT_EQ(label->GetID().size(), 32);
    EXPECT_EQ(label->GetInstanceId().size(), 32);
    // The ID that a template stores and the instance id are two separate values, even though both
    // have 32 characters on a new label.
    EXPECT_NE(label->GetID(), label->GetInstanceId());
    EXPECT_EQ(FindElementById(label->GetID()), label);
    EXPECT_EQ(ElementClassName(label), QStringLiteral("TKIVOLabel"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Label));
    EXPECT_EQ(label->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    EXPECT_TRUE(design->CanSetTextStyle());
    EXPECT_EQ(design->CanRotate(), 1);
    EXPECT_EQ(label->GetPrintData()->GetCount(), 1);

    // The design surface names an element from its class; the caption shows the number.
    label->setObjectName(QStringLiteral("KIVOLabel3"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("文字标签控件3"));

    // Deleting the label by hand shows that its destructor takes it out of the run list. The page
    // no longer knows it afterwards, so it is not deleted twice.
    delete label;
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(LabelFixture, PropertyTablesInTheirOrder) {
    // String lists compare by position, so adding, dropping or moving a property in the table
    // fails here. The names are matched letter for letter, including the spelling LableCaption.
    EXPECT_EQ(PropertyNames(TPLabelDesigned::StaticClassType()),
              QStringList({"TextStyle",     "FontName",      "FontSize",
                           "FontBold",      "FontItalic",    "FontUnderLine",
                           "FontStrikeOut", "Top",           "Left",
                           "Height",        "Width",         "FontExtStyle",
                           "ControlName",   "ControlId",     "FontColor",
                           "LableCaption",  "BoPrintLabel",  "BoAppendDate",
                           "BoAppendTime",  "AppendTimeSec", "RandAppendTimeSec",
                           "DbStoreFlag"}));
    EXPECT_EQ(PropertyNames(TKIVOLabel::StaticClassType()),
              QStringList({"Hint", "ShowHint", "Caption", "TextStyle", "ID", "BoAppendDate", "BoAppendTime",
                           "AppendTimeSec", "RandAppendTimeSec", "PaperIndex", "IsLink"}));
    EXPECT_EQ(GetPropInfo(*design, "FontColor")->PropType().Name(), QStringLiteral("TColor"));

    // The control's published properties reach the same fields as the design's.
    ASSERT_TRUE(SetStrProp(*label, "Caption", QStringLiteral("收件人")));
    // The setter accepts the value and reports success, yet the property still reads 0 below.
    // PaperIndex can be set without being kept.
    ASSERT_TRUE(SetOrdProp(*label, "PaperIndex", 4));
    EXPECT_EQ(GetStrProp(*design, "LableCaption"), QStringLiteral("收件人"));
    EXPECT_EQ(GetOrdProp(*label, "PaperIndex"), 0);
}

TEST_F(LabelFixture, FontSizeIsStoredAtLeastOneAndShownAtLeastEight) {
    struct Case {
        int set, stored, shown;
    };
    // Two floors apply one after the other: the stored size is at least 1, and the screen font is
    // the stored size raised to at least 8. So -4 is stored as 1 and shown as 8, while 6 stays 6
    // in the store and is shown as 8. The print item takes the stored size, so the raised screen
    // size must not leak into it.
    for (const Case& c : {Case{0, 1, 8}, Case{-4, 1, 8}, Case{6, 6, 8}, Case{12, 12, 12}}) {
        design->SetFontSize(c.set);
        EXPECT_EQ(design->GetFontSize(), c.stored) << c.set;
        EXPECT_EQ(label->font().pointSize(), c.shown) << c.set;
        EXPECT_EQ(Item()->FontSize(), c.stored) << c.set;
    }
}

TEST_F(LabelFixture, TextStyleAlignsOnScreenAndTravelsInTheItem) {
    struct Case {
        int style;
        Qt::Alignment shown;
    };
    // Styles 1, 2 and 3 are left, centre and right. The rows with 7 and 0 show that an unknown
    // style is kept as it came and just displayed as left, so loading a template does not alter
    // it.
    for (const Case& c : {Case{1, Qt::AlignLeft}, Case{2, Qt::AlignHCenter}, Case{3, Qt::AlignRight},
                          Case{7, Qt::AlignLeft}, Case{0, Qt::AlignLeft}}) {
        design->SetTextStyle(c.style);
        EXPECT_EQ(label->TextStyle(), c.style);
        EXPECT_EQ(label->alignment(), c.shown | Qt::AlignVCenter) << c.style;
        auto item = Item();
        EXPECT_TRUE(item->HasHAlign());
        EXPECT_EQ(item->HAlign(), c.style);  // the renderer prints unknown styles left
    }
}

// ---- Print item --------------------------------------------------------------------------------

TEST_F(LabelFixture, PrintItemBytes) {
    label->setGeometry(10, 20, 120, 30);
    design->SetLableCaption(QStringLiteral("标签A"));
    design->SetTextStyle(2);
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontSize(12);
    design->SetFontBold(true);
    design->SetFontColor(clRed);

    // The payload is the caption alone, three UTF-16 units and so 6 bytes, which makes the whole
    // expected record 213 + 6 = 219 bytes.
    ItemBytes want(Utf16(QStringLiteral("标签A")));
    // The first field repeats the header size that ItemBytes fills, and the next one holds the 6
    // payload bytes. Both have to change together with the helper if the header ever grows.
    want.I32(0, 213);
    want.I32(4, 6);
    want.I16(8, 1);
    want.Str(12, "SimSun");
    want.I32(79, 12);
    want.U8(83, 1);
    want.I32(87, clRed);
    want.U8(91, 1);
    want.I32(92, 2);
    want.U8(96, 1);
    want.I32(101, pikText);
    // The same rectangle is expected at 105 and at 169 as long as the label is not turned: right
    // is 10 + 120 and bottom is 20 + 30.
    want.Rect(105, 10, 20, 130, 50);
    want.I32(121, 3);
    want.Rect(169, 10, 20, 130, 50);
    auto item = Item();
    ASSERT_NE(item, nullptr);
    // Comparing the hex text instead of the raw arrays makes a failure readable, byte by byte.
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    // A quarter turn: the angle travels and the page rectangle turns with the page.
    design->SetFontExtStyle(900);
    item = Item();
    // The value 900 stands for a quarter turn, so angles are counted in tenths of a degree.
    EXPECT_EQ(item->Angle(), 900);
    // On the 500 wide page the old top and bottom become left and right, 20 and 50. The new top is
    // 500 - 10 - 120 = 370 and the new bottom 500 - 10 = 490, so the 120 x 30 label now takes 30 x
    // 120. The control rectangle checked next stays unturned.
    EXPECT_EQ(item->PlacedRect(), (TRect{20, 500 - 10 - 120, 50, 500 - 10}));
    EXPECT_EQ(item->ControlRect(), (TRect{10, 20, 130, 50}));
}

TEST_F(LabelFixture, PrintFlagDecidesWhetherThereIsAnItem) {
    EXPECT_NE(Item(5), nullptr);  // the index is not asked
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintLabel", "False"));
    // The count and the item have to agree: with printing off the count is 0, and an item asked
    // for all the same is null, which callers must expect.
    EXPECT_EQ(label->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(Item(), nullptr);
}

TEST_F(LabelFixture, AppendedDateAndTimeFollowTheShiftedMoment) {
    // The shift is in seconds and may be negative. The field random is what the source answers,
    // while randomBound is the limit given to the label, and a bound of 0 means that the source is
    // not asked.
    struct Case {
        const char* what;
        bool date, time;
        int shift, randomBound, random;
        const char* text;
        const char* randomAsked;  // the bounds the random source was asked with
    };
    // The clock stands at 2024-02-28 23:30:05. An hour more gives 00:30:05 on 29 February, since
    // 2024 is a leap year, so date and time must come from one shifted moment. With a shift of 60
    // and a random 7 the time is 23:31:12. The first row has a shift and a bound but appends
    // nothing, and there the random source must not be asked.
    const Case cases[] = {
        {"nothing appended", false, false, 3600, 10, 7, "标签", ""},
        {"date only", true, false, 0, 0, 0, "标签 2024-02-28", ""},
        {"time only", false, true, 0, 0, 0, "标签 23:30:05", ""},
        {"an hour on after 23:00 is tomorrow", true, true, 3600, 0, 0, "标签 2024-02-29 00:30:05", ""},
        {"random seconds below the bound", false, true, 60, 10, 7, "标签 23:31:12", "10"},
        {"a negative shift goes back", true, true, -86400, 0, 0, "标签 2024-02-27 23:30:05", ""},
    };
    for (const Case& c : cases) {
        // Built anew in each round, so the list of asked bounds starts empty and the clock and
        // random source are given back before the next case.
        FixedMoment moment(QDateTime(QDate(2024, 2, 28), QTime(23, 30, 5)), c.random);
        // One label serves all the cases, so each round sets all four values. Leaving one out
        // would let the previous case decide the result.
        label->SetBoAppendDate(c.date);
        label->SetBoAppendTime(c.time);
        label->SetAppendTimeSec(c.shift);
        ASSERT_TRUE(label->SetRandAppendTimeSec(c.randomBound));
        // Built once on purpose: the list of bounds is compared exactly, and a second item would
        // ask the random source again and add another entry.
        auto item = Item();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(GetPrintItemText(*item), QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(item->TextLength(), QString::fromUtf8(c.text).size()) << c.what;
        EXPECT_EQ(moment.randomBounds.join(','), QString::fromLatin1(c.randomAsked)) << c.what;
    }
}

TEST_F(LabelFixture, RandomSecondsOutsideTheBoundAddNothing) {
    // A source that answers outside 0 .. bound - 1 cannot move the time further.
    FixedMoment moment(QDateTime(QDate(2024, 1, 1), QTime(8, 0)), 99);
    label->SetBoAppendTime(true);
    // The bound is 5 and the source answers 99. The answer is dropped and not cut down to the
    // bound, so the time printed is 08:00:00 and not 08:00:04.
    ASSERT_TRUE(label->SetRandAppendTimeSec(5));
    EXPECT_EQ(GetPrintItemText(*Item()), QStringLiteral("标签 08:00:00"));
    // A negative bound is refused with false, and the 5 set before stays in force.
    EXPECT_FALSE(label->SetRandAppendTimeSec(-1));
    EXPECT_EQ(label->RandAppendTimeSec(), 5);
}

// ---- Link look ---------------------------------------------------------------------------------

TEST_F(LabelFixture, LinkLookShowsUnderTheMouseAndNeverChangesWhatPrints) {
    design->SetFontColor(clRed);
    label->SetIsLink(true);
    // The page is not shown, so no real mouse events come. The event is sent straight to the
    // label, and sendEvent returns after it was handled, so the checks can follow at once.
    auto enter = [&] {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(label, &e);
    };
    auto leave = [&] {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(label, &e);
    };

    enter();
    EXPECT_TRUE(label->ShowsLinkLook());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(label->font().underline());
    // Printed while the mouse is over it: the label's own colour and font.
    auto item = Item();
    // The look under the mouse lives in the widget's palette and font alone. The item must read
    // the stored colour and style, or a page printed while the mouse rests on a link would come
    // out blue and underlined.
    EXPECT_EQ(item->FontColor(), clRed);
    EXPECT_FALSE(item->FontUnderline());
    EXPECT_FALSE(design->GetFontUnderLine());

    leave();
    EXPECT_FALSE(label->ShowsLinkLook());
    // Leaving has to put back the label's own clRed and not the default black, which is why the
    // test picks a colour other than the default.
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(label->font().underline());
    EXPECT_EQ(design->GetFontColor(), clRed);

    // In the designer, and without IsLink, nothing changes under the mouse.
    DesignElementList().Add(label);
    enter();
    EXPECT_FALSE(label->ShowsLinkLook());
    // Takes the label out of the designer's list first, so that in the last check IsLink alone is
    // what keeps the look away.
    DesignElementList().Clear();
    label->SetIsLink(false);
    enter();
    EXPECT_FALSE(label->ShowsLinkLook());
}

// ---- Ids and names -----------------------------------------------------------------------------

TEST_F(LabelFixture, IdsAndNamesInUseAreRefused) {
    // Lives on the stack with the page as its parent. This works because it is destroyed at the
    // end of the test, before the fixture's page.
    TKIVOLabel other(&page);
    other.setObjectName(QStringLiteral("KIVOLabel1"));
    const QString id = label->GetID();

    // An ID in use by a live element, an empty one, a blank one and one of 73 characters. Each is
    // tried through the property object and through the published ID, since both ways must lead to
    // the same check.
    for (const QString& bad : {other.GetID(), QString(), QStringLiteral("   "), QString(73, QLatin1Char('A'))}) {
        design->SetControlId(bad);
        EXPECT_EQ(label->GetID(), id);
        SetStrProp(*label, "ID", bad);
        EXPECT_EQ(label->GetID(), id);
    }
    design->SetControlId(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(label->GetID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));

    // Differs from the other label's name in letter case alone, so names are compared without
    // regard to case. The refused name leaves the old one, which is empty here.
    design->SetControlName(QStringLiteral("kivolabel1"));
    EXPECT_TRUE(design->ControlName().isEmpty());
    design->SetControlName(QStringLiteral("KIVOLabel2"));
    EXPECT_EQ(design->ControlName(), QStringLiteral("KIVOLabel2"));
}

// ---- Template XML ------------------------------------------------------------------------------

// The error log lines of the given day that contain a word.
QString ErrorLogPath(const QDate& day) {
    // The quoted parts of the format are taken literally and the rest comes from the date:
    // 2023-07-12 gives /log/2023/07/2023_07_12_Error.log below the test home.
    return kivo_test::Home() + day.toString(QStringLiteral("/'log'/yyyy/MM/yyyy_MM_dd_'Error.log'"));
}

QStringList ErrorLogLinesWith(const QDate& day, const QString& word) {
    // The log thread is stopped before the file is opened, so that the file is not read while
    // lines are still being written. A file that cannot be opened gives an empty list and so a
    // failed count, not a crash.
    StopLogThread();
    QFile f(ErrorLogPath(day));
    QStringList lines;
    if (f.open(QIODevice::ReadOnly))
        for (const QString& line : AnsiDecode(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (line.contains(word)) lines << line;
    return lines;
}

// Loads the labels of a template as the program's pages do: page properties, each
// label created with its stored ID, then each label's properties. Each node stays paired
// with the label made for it, so a refused ID does not lose the node's other values.
std::vector<std::unique_ptr<TKIVOLabel>> LoadLabels(const QString& xml, TestPage& page, QWidget* parent) {
    std::vector<std::unique_ptr<TKIVOLabel>> labels;
    // The document owns the nodes, and the pointers collected below are good for as long as it
    // lives, which is to the end of this function.
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    if (!pageNode) return labels;
    ApplyPropertyNodes(*pageNode, page, true);
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* n = pageNode->Child(i);
        if (n->IsElement() && n->Attribute(u"TYPE") == QLatin1String("CLASS") &&
            n->Name().compare(QLatin1String("TKIVOLabel"), Qt::CaseInsensitive) == 0)
            nodes.push_back(n);
    }
    // A first pass creates every label and gives it its ID before the second pass sets any other
    // property. A label whose ID is refused keeps the one it was created with.
    for (const TXmlNode* n : nodes) {
        labels.push_back(std::make_unique<TKIVOLabel>(parent));
        ApplyControlIdOfNode(*n, *labels.back()->DesignObject());
    }
    // The two lists are filled in step, so the same index means the same label. Skipping a label
    // in the first pass would shift the values of all later ones.
    for (size_t i = 0; i < nodes.size(); ++i) ApplyPropertyNodes(*nodes[i], *labels[i]->DesignObject(), false);
    return labels;
}

struct LabelTemplateXml : ::testing::Test {
    RegistryGuard guard;
    QWidget host;
    // A fixed day in the past gives the log file a known path, apart from what other tests write
    // today.
    static inline const QDate kLogDay{2023, 7, 12};
    void SetUp() override {
        DesignerModeFlag = true;
        host.resize(600, 400);
        SetLogClock([] { return QDateTime(kLogDay, QTime(9, 0)); });
        StopLogThread();
        QFile::remove(ErrorLogPath(kLogDay));  // this day's log is these tests' own
    }
    void TearDown() override {
        // The thread is stopped while the fixed clock is still set, and just then is the clock
        // given back.
        StopLogThread();
        SetLogClock({});
    }
};

TEST_F(LabelTemplateXml, SaveLoadSaveGivesTheSameTextAndValues) {
    TestPage page;
    page.title = QStringLiteral("标签页");
    QString saved;
    {
        // Gone before the load, as a closed template is: ids and names are unique
        // among live elements.
        TKIVOLabel plain(&host);
        plain.setObjectName(QStringLiteral("KIVOLabel1"));
        TKIVOLabel rich(&host);
        rich.setObjectName(QStringLiteral("KIVOLabel2"));
        auto* d = dynamic_cast<TPLabelDesigned*>(rich.DesignObject());
        // The caption holds a line break and all five characters that XML treats specially. A
        // reader turns a raw line break in an attribute into spaces, so the text returns unchanged
        // only if the writer escapes it.
        d->SetLableCaption(QStringLiteral("第一行\r\n<&\"'> 收件人"));
        d->SetTextStyle(3);
        d->SetFontName(QStringLiteral("宋体"));
        // Below the screen minimum of 8, so the test also shows that the stored 6 is saved and not
        // the size on screen.
        d->SetFontSize(6);
        d->SetFontBold(true);
        d->SetFontStrikeOut(true);
        d->SetLeft(-12);
        d->SetTop(300);
        d->SetWidth(222);
        d->SetHeight(44);
        d->SetFontExtStyle(2700);
        // A system colour, expected back as the same constant and not as the plain colour it
        // stands for at the moment.
        d->SetFontColor(clWindowText);
        d->SetDbStoreFlag(7);
        rich.SetPrintFlag(false);
        rich.SetBoAppendDate(true);
        rich.SetBoAppendTime(true);
        rich.SetAppendTimeSec(-90);
        rich.SetRandAppendTimeSec(30);
        // Only the page is passed in, so the labels are found among the live elements. The text
        // therefore has to be built before the two labels leave this scope.
        saved = BuildTemplateXml(page);
    }
    EXPECT_EQ(saved.count(QStringLiteral("<TKIVOLabel TYPE=\"CLASS\">")), 2);

    TestPage loadedPage;
    // The labels must stay alive until the end of the test, because the second save collects them
    // in the same way. Their order follows the nodes, so index 1 is the label with all the values.
    auto labels = LoadLabels(saved, loadedPage, &host);
    ASSERT_EQ(labels.size(), 2u);
    auto* d = dynamic_cast<TPLabelDesigned*>(labels[1]->DesignObject());
    EXPECT_EQ(d->LableCaption(), QStringLiteral("第一行\r\n<&\"'> 收件人"));
    EXPECT_EQ(d->GetFontSize(), 6);
    EXPECT_EQ(labels[1]->font().pointSize(), 8);
    EXPECT_EQ(labels[1]->geometry(), QRect(-12, 300, 222, 44));
    EXPECT_EQ(d->GetFontExtStyle(), 2700);
    EXPECT_EQ(d->GetFontColor(), clWindowText);
    EXPECT_FALSE(labels[1]->PrintFlag());
    EXPECT_EQ(labels[1]->RandAppendTimeSec(), 30);
    EXPECT_EQ(labels[1]->ControlName(), QStringLiteral("KIVOLabel2"));
    EXPECT_EQ(loadedPage.title, QStringLiteral("标签页"));
    // Equal text also covers what is not checked one by one above: the plain label, both IDs and
    // the order of the nodes and properties.
    EXPECT_EQ(BuildTemplateXml(loadedPage).toStdString(), saved.toStdString());
}

TEST_F(LabelTemplateXml, BadValuesKeepTheirDefaultsAndTheRestLoads) {
    const QString huge(100000, QLatin1Char('x'));
    // The %1 marks are all replaced by the same 100000 characters, which damages ID, font name,
    // control name and caption at once. Good values stand between the bad ones, so a loader that
    // gave up at the first refusal would miss them. In the log, ControlId and LableCaption appear
    // under the control's own names, ID and Caption.
    const QString xml = QStringLiteral(
                            "<Root><TEditPanels TYPE=\"CLASS\"><TKIVOLabel TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<TextStyle VALUE=\"2\" TYPE=\"NUM\"/>"
                            "<FontName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontSize VALUE=\"100000\" TYPE=\"NUM\"/>"
                            "<FontBold VALUE=\"Maybe\" TYPE=\"ENUM\"/>"
                            "<FontItalic VALUE=\"True\" TYPE=\"ENUM\"/>"
                            "<Top VALUE=\"99999\" TYPE=\"NUM\"/>"
                            "<Left VALUE=\"15\" TYPE=\"NUM\"/>"
                            "<Height VALUE=\"-30\" TYPE=\"NUM\"/>"
                            "<Width VALUE=\"abc\" TYPE=\"NUM\"/>"
                            "<FontExtStyle VALUE=\"-900\" TYPE=\"NUM\"/>"
                            "<ControlName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontColor VALUE=\"255\" TYPE=\"NUM\"/>"
                            "<LableCaption VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<BoPrintLabel VALUE=\"Perhaps\" TYPE=\"ENUM\"/>"
                            "<BoAppendTime VALUE=\"True\" TYPE=\"ENUM\"/>"
                            "<RandAppendTimeSec VALUE=\"-5\" TYPE=\"NUM\"/>"
                            "<AppendTimeSec VALUE=\"60\" TYPE=\"NUM\"/>"
                            "</TKIVOLabel></TEditPanels></Root>")
                            .arg(huge);
    TestPage page;
    std::vector<std::unique_ptr<TKIVOLabel>> labels;
    ASSERT_NO_THROW(labels = LoadLabels(xml, page, &host));
    ASSERT_EQ(labels.size(), 1u);
    TKIVOLabel& l = *labels[0];
    auto* d = dynamic_cast<TPLabelDesigned*>(l.DesignObject());
    // Refused: the defaults of a new label stay.
    EXPECT_EQ(l.GetID().size(), 32);
    EXPECT_EQ(d->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(d->GetFontSize(), 9);
    EXPECT_FALSE(d->GetFontBold());
    // Each side is judged for itself: Left 15 is taken, while Top 99999, Height -30 and Width abc
    // leave 0, 30 and 120.
    EXPECT_EQ(l.geometry(), QRect(15, 0, 120, 30));
    EXPECT_EQ(d->GetFontExtStyle(), 0);
    EXPECT_TRUE(l.ControlName().isEmpty());
    EXPECT_EQ(l.Caption(), QStringLiteral("标签"));
    EXPECT_TRUE(l.PrintFlag());
    EXPECT_EQ(l.RandAppendTimeSec(), 0);
    // Applied.
    EXPECT_EQ(l.TextStyle(), 2);
    EXPECT_TRUE(d->GetFontItalic());
    // The template holds 255, which is clRed because a TColor keeps red in its lowest byte.
    EXPECT_EQ(d->GetFontColor(), clRed);
    EXPECT_TRUE(l.BoAppendTime());
    EXPECT_EQ(l.AppendTimeSec(), 60);
    EXPECT_NE(l.GetPrintData()->GetPrintItem(0), nullptr);

    // Each refusal is said in the error log, with the value cut short.
    for (const char* name : {"ID=", "FontName=", "FontSize=100000", "Top=99999", "Height=-30", "FontExtStyle=-900",
                             "ControlName=", "Caption=", "RandAppendTimeSec=-5"})
        EXPECT_EQ(
            ErrorLogLinesWith(kLogDay, QStringLiteral("TKIVOLabel 属性值无效，保留原值：") + QString::fromLatin1(name))
                .size(),
            1)
            << name << "\n"
            << ErrorLogLinesWith(kLogDay, QString()).join('\n').toStdString();
    // Four of the refused values are 100000 characters long, so this bound fails as soon as a
    // value is logged in full.
    for (const QString& line : ErrorLogLinesWith(kLogDay, QStringLiteral("TKIVOLabel"))) EXPECT_LT(line.size(), 400);
}

TEST_F(LabelTemplateXml, DamagedSeedOfTheFuzzerLoadsWhatItCan) {
    const QByteArray bytes =
        kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/label_bad_values.xml");
    // Stops here with a clear cause when the seed file cannot be found or is empty, before the
    // loader is given nothing to parse.
    ASSERT_FALSE(bytes.isEmpty());
    TestPage page;
    auto labels = LoadLabels(AnsiDecode(bytes), page, &host);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->GetID().size(), 32);  // a blank ID is refused
    EXPECT_EQ(labels[0]->geometry(), QRect(-12, 0, 120, 30));
    EXPECT_EQ(labels[0]->Caption(), QStringLiteral("收件人\r\n<&>"));
    // The unknown style is no reason for a refusal: it is loaded as 7 and kept.
    EXPECT_EQ(labels[0]->TextStyle(), 7);
    EXPECT_TRUE(labels[0]->BoAppendTime());
    EXPECT_EQ(labels[1]->GetID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_TRUE(labels[1]->ControlName().isEmpty());  // the first label has that name
    EXPECT_EQ(page.title, QStringLiteral("标签"));
    for (const auto& l : labels) EXPECT_NE(l->GetPrintData()->GetPrintItem(0), nullptr);
}

}  // namespace
