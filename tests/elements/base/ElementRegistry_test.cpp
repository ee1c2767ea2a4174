#include "../ElementTestDoubles.h"

#include "elements/base/ElementRegistry.h"

#include <QApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <memory>

using namespace test_doubles;

namespace {

struct Registry : ::testing::Test {
    RegistryGuard guard;
};

std::unique_ptr<FakeElement> BoundEntry(const QString& source, const QString& table, const QString& field) {
    auto e = std::make_unique<FakeElement>(DesignKind::Entry);
    FakeEntryDesign* d = e->Entry();
    d->bindKind = 2;
    d->bindSource = source;
    d->bindTable = table;
    d->bindField = field;
    return e;
}

}  // namespace

TEST_F(Registry, ElementsJoinTheListActiveAtCreationAndLeaveOnDestruction) {
    auto run = std::make_unique<FakeElement>();
    EXPECT_EQ(RunElementList().Count(), 1);
    EXPECT_EQ(&ActiveElementList(), &RunElementList());

    DesignerModeFlag = true;
    EXPECT_EQ(&ActiveElementList(), &DesignElementList());
    auto design = std::make_unique<FakeElement>();
    EXPECT_EQ(DesignElementList().Count(), 1);
    EXPECT_EQ(FindElementById(design->GetID()), design.get());
    EXPECT_EQ(FindElementById(run->GetID()), nullptr);  // the run-time page is out of sight

    DesignerModeFlag = false;
    EXPECT_EQ(FindElementById(design->GetID()), nullptr);
    EXPECT_EQ(FindElementById(run->GetID()), run.get());

    // Destroyed after the flag went back: it still leaves the designer list.
    design.reset();
    EXPECT_EQ(DesignElementList().Count(), 0);
    run.reset();
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(Registry, IdsAndNames) {
    FakeElement a, b;
    EXPECT_EQ(a.GetID().size(), 32);
    EXPECT_NE(a.GetID(), b.GetID());
    EXPECT_NE(a.GetID(), a.GetInstanceId());

    ASSERT_TRUE(a.SetElementId("ABCDEF0123456789ABCDEF0123456789"));
    EXPECT_EQ(FindElementById("  abcdef0123456789abcdef0123456789 "), &a);
    EXPECT_TRUE(IsElementIdUsed("ABCDEF0123456789ABCDEF0123456789"));
    EXPECT_FALSE(IsElementIdUsed("abcdef0123456789abcdef0123456789"));  // exact comparison
    EXPECT_FALSE(b.SetElementId("ABCDEF0123456789ABCDEF0123456789"));   // taken: kept silently
    EXPECT_NE(b.GetID(), a.GetID());

    ASSERT_TRUE(a.SetControlName("KIVOLabel1"));
    EXPECT_TRUE(IsElementNameUsed("kivolabel1"));
    EXPECT_FALSE(b.SetControlName("KIVOLABEL1"));
    EXPECT_TRUE(b.SetControlName("KIVOLabel2"));
    EXPECT_EQ(b.ControlName(), "KIVOLabel2");

    RemoveElement(a.GetInstanceId().toLower());  // letter case ignored
    EXPECT_EQ(RunElementList().IndexOf(&a), -1);
    EXPECT_EQ(RunElementList().IndexOf(&b), 0);
    RemoveElement("no such id");
    EXPECT_EQ(RunElementList().Count(), 1);
}

TEST_F(Registry, LookupsWalkFromTheEndAndSkipNonElements) {
    QWidget stranger;
    AddElement(&stranger);  // a control without the element face is skipped
    AddElement(nullptr);
    FakeElement first(DesignKind::Entry), second(DesignKind::Entry);
    first.setObjectName("FakeElement3");
    second.setObjectName("FakeElement4");
    first.Entry()->storeFlag = 7;
    second.Entry()->storeFlag = 7;

    EXPECT_EQ(FindElementByCaption(QStringLiteral("文字标签控件3")), &first);
    EXPECT_EQ(FindElementByCaption(QStringLiteral("文字标签控件9")), nullptr);
    EXPECT_EQ(FindElementByStoreFlag(7), static_cast<IKIVOElment*>(&second));  // the last one wins
    EXPECT_EQ(FindDBStoreByStoreFlag(7), queryFace<IKIVODBStore>(second.GetDesign()));
    EXPECT_EQ(FindElementByStoreFlag(8), nullptr);
    EXPECT_EQ(FindDBStoreByStoreFlag(8), nullptr);
    EXPECT_FALSE(IsElementNameUsed(""));
    RunElementList().Clear();
}

TEST_F(Registry, RotationAndBinding) {
    FakeElement label;
    EXPECT_FALSE(HasRotatedElement());
    label.Label()->rotation = 900;
    label.Label()->canRotate = 0;
    EXPECT_FALSE(HasRotatedElement());
    label.Label()->canRotate = 1;
    EXPECT_TRUE(HasRotatedElement());

    EXPECT_FALSE(HasBoundElement());
    EXPECT_EQ(GetBoundSource(), "");
    auto blank = BoundEntry("   ", "", "A");
    auto older = BoundEntry(" book1.xls ", "Sheet1$", "Name");
    auto newer = BoundEntry("book2.xls", " Sheet2$ ", "Phone");
    auto dictionary = std::make_unique<FakeElement>(DesignKind::Entry);
    dictionary->Entry()->bindKind = 1;
    dictionary->Entry()->bindSource = "dict";
    EXPECT_TRUE(HasBoundElement());
    EXPECT_EQ(GetBoundSource(), "book1.xls");  // the lowest list position among non-blank ones
    EXPECT_EQ(GetBoundTable(), "Sheet1$");

    // Only kind 2 changes anything.
    SetBoundSourceForAll(1, "other.xls");
    EXPECT_EQ(older->Entry()->bindSource, " book1.xls ");
    older->Entry()->bindValue = "old value";
    newer->Entry()->bindValue = "kept";
    SetBoundSourceForAll(2, "book2.xls");
    EXPECT_EQ(older->Entry()->bindValue, "");  // its source differed
    EXPECT_EQ(newer->Entry()->bindValue, "kept");
    EXPECT_EQ(older->Entry()->bindSource, "book2.xls");
    EXPECT_EQ(blank->Entry()->bindSource, "book2.xls");
    EXPECT_EQ(dictionary->Entry()->bindSource, "dict");

    older->Entry()->bindValue = "v1";
    newer->Entry()->bindValue = "v2";
    SetBoundTableForAll(1, "T", {});
    EXPECT_EQ(older->Entry()->bindTable, "Sheet1$");
    SetBoundTableForAll(2, "Sheet1$", {"Phone", "name"});
    EXPECT_EQ(older->Entry()->bindField, "Name");  // same table: untouched
    EXPECT_EQ(older->Entry()->bindValue, "v1");
    EXPECT_EQ(newer->Entry()->bindTable, "Sheet1$");
    EXPECT_EQ(newer->Entry()->bindField, "Phone");  // listed: kept
    EXPECT_EQ(newer->Entry()->bindValue, "v2");
    SetBoundTableForAll(2, "Sheet3$", {"Phone", "name"});
    EXPECT_EQ(older->Entry()->bindField, "");  // "Name" is not "name"
    EXPECT_EQ(older->Entry()->bindValue, "");
    EXPECT_EQ(newer->Entry()->bindField, "Phone");
}

TEST_F(Registry, FillBoundElementsFromRow) {
    auto name = BoundEntry("book1.xls", "Sheet1$", " Name ");
    auto missing = BoundEntry("book1.xls", "Sheet1$", "Fax");
    missing->Entry()->bindValue = "unchanged";
    const TBoundRowValues row({{"ID", "1"}, {"name  ", QStringLiteral("张三")}});

    FillBoundElementsFromRow(TBoundRowValues({{"Name", "x"}}, false), "book1.xls");  // closed: nothing
    EXPECT_EQ(name->Entry()->bindValue, "");

    FillBoundElementsFromRow(row, "  book1.xls ");
    EXPECT_EQ(name->Entry()->bindValue, QStringLiteral("张三"));
    EXPECT_TRUE(name->ShowHint());
    EXPECT_EQ(name->Hint(), QStringLiteral("绑定的数据：book1.xls\r\n绑定的表：Sheet1$\r\n绑定的字段：Name"));
    EXPECT_EQ(name->toolTip(), name->Hint());
    EXPECT_EQ(missing->Entry()->bindValue, "unchanged");
    EXPECT_FALSE(missing->ShowHint());
}

TEST_F(Registry, UncheckGroupAndRefreshByClassName) {
    FakeElement a, b, c;
    OtherFakeElement other;
    a.checkGroup = 1;
    a.checked = true;
    b.checkGroup = 2;
    b.checked = true;
    c.checkGroup = 1;
    other.checkGroup = 1;
    other.checked = true;
    UncheckGroup("tfakeelement", 1);
    EXPECT_FALSE(a.checked);
    EXPECT_TRUE(b.checked);  // another group
    EXPECT_FALSE(c.checked);
    EXPECT_TRUE(other.checked);  // another class
    EXPECT_EQ(ElementClassName(&other), "TOtherFakeElement");
    QWidget plain;
    EXPECT_EQ(ElementClassName(&plain), "QWidget");

    // Repainting: the elements of the class get an update request, the others none.
    struct Counter : QObject {
        int updates = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint) ++updates;
            return false;
        }
    };
    Counter onA, onOther;
    a.installEventFilter(&onA);
    other.installEventFilter(&onOther);
    a.resize(20, 20);
    other.resize(20, 20);
    a.show();
    other.show();
    QApplication::processEvents();
    onA.updates = onOther.updates = 0;
    RefreshElementsOfClass("TFAKEELEMENT");
    QApplication::processEvents();
    EXPECT_GT(onA.updates, 0);
    EXPECT_EQ(onOther.updates, 0);
}
