// Creating elements by class name on the design surface: at a click with the class the
// caller gives, over a dragged rectangle, with names no neighbour has, the text reset of
// the entry kinds, the template loader's way, and classes the maker does not know.
#include "DesignTestSupport.h"

#include "elements/design/DesignNewElement.h"

#include <stdexcept>

using design_test::DesignFixture;

namespace {

class DesignCreate : public DesignFixture {
protected:
    void SetUp() override {
        DesignFixture::SetUp();
        // As the designer does: the pending class is handed over once, then emptied.
        surface().OnGetAddClass = [this](QObject*, QString& ioClass) {
            ++asked;
            if (pending.isEmpty()) return;
            ioClass = pending;
            pending.clear();
        };
    }

    QList<QWidget*> Elements() const {
        QList<QWidget*> list;
        for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (queryFace<IKIVOElment>(w)) list.append(w);
        return list;
    }

    QString pending;
    int asked = 0;
};

TEST_F(DesignCreate, AClickPlacesTheClassAtThePointInItsOwnSize) {
    pending = QStringLiteral("TKIVOLabel");
    Click(QPoint(50, 62));

    ASSERT_EQ(Elements().size(), 1);
    auto* label = dynamic_cast<TKIVOLabel*>(Elements().at(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(50, 62, 120, 30));
    EXPECT_EQ(label->parentWidget(), panel);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->objectName(), QStringLiteral("KIVOLabel1"));
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{label});
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(surface().AddClassName().isEmpty());
    EXPECT_GE(DesignElementList().IndexOf(label), 0) << "made in designer mode";

    // The next, over the first: the first free number, and still on the page.
    pending = QStringLiteral("TKIVOLabel");
    Click(QPoint(60, 70));
    ASSERT_EQ(Elements().size(), 2);
    EXPECT_EQ(Elements().at(1)->objectName(), QStringLiteral("KIVOLabel2"));
    EXPECT_EQ(Elements().at(1)->parentWidget(), panel) << "elements never go inside elements";

    // Nothing pending: the click selects as usual.
    Click(QPoint(70, 75));
    EXPECT_EQ(Elements().size(), 2);
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{Elements().at(1)});
}

TEST_F(DesignCreate, ADragGivesTheBoundsAlsoOverAnotherElement) {
    TKIVOLabel* under = AddLabel(QRect(40, 40, 200, 100), QStringLiteral("under"));
    surface().SelectControl(under);
    pending = QStringLiteral("TKivo1dCode");

    Drag(QPoint(50, 50), QPoint(133, 95));

    ASSERT_EQ(Elements().size(), 2);
    auto* code = dynamic_cast<TKivo1dCode*>(Elements().at(1));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->geometry(), QRect(50, 50, 80, 44));
    EXPECT_EQ(code->parentWidget(), panel);
    EXPECT_EQ(code->objectName(), QStringLiteral("Kivo1dCode1"));
    EXPECT_EQ(under->geometry(), QRect(40, 40, 200, 100));
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{code});
}

TEST_F(DesignCreate, AGripIsPressedBeforeTheClassIsAsked) {
    TKIVOLabel* a = AddLabel(QRect(100, 100, 120, 40));
    surface().SelectControl(a);
    pending = QStringLiteral("TKIVOLabel");
    const QPoint grip = surface().Selector()->Frame(0)->EdgeWindow(TJvDesignHandles::Right)->geometry().center();

    Drag(grip, grip + QPoint(8, 0));

    EXPECT_EQ(a->geometry(), QRect(100, 100, 128, 40));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(pending, QStringLiteral("TKIVOLabel")) << "still waiting for a press on the page";
}

TEST_F(DesignCreate, NamesAreFreeAroundTheContainerAndInTheRegistry) {
    // Taken: a sibling of the panel (owned above it), a child in another letter case,
    // and a live element elsewhere.
    QWidget sibling(window.get());
    sibling.setObjectName(QStringLiteral("KIVOLabel1"));
    AddLabel(QRect(10, 10, 20, 20), QStringLiteral("kivolabel2"));
    TKIVOLabel loose;
    loose.setObjectName(QStringLiteral("KIVOLabel3"));

    EXPECT_FALSE(DesignNameIsFree(panel, QStringLiteral("KIVOLABEL1")));
    EXPECT_TRUE(DesignNameIsFree(panel, QStringLiteral("KIVOLabel4")));
    EXPECT_EQ(DesignUniqueName(panel, QStringLiteral("TKIVOLabel")), QStringLiteral("KIVOLabel4"));

    pending = QStringLiteral("TKIVOLabel");
    Click(QPoint(300, 300));
    EXPECT_EQ(surface().SelectedControl(0)->objectName(), QStringLiteral("KIVOLabel4"));
}

TEST_F(DesignCreate, EntryKindsStartWithTheirResetText) {
    // By the mouse (text reset after parenting) and by the loader (before).
    pending = QStringLiteral("TKivoAreaEdit");
    Click(QPoint(300, 300));
    auto* clicked = dynamic_cast<TKivoAreaEdit*>(surface().SelectedControl(0));
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->text(), QStringLiteral("  "));

    surface().SetAddClassName(QStringLiteral("TKivoAreaEdit"));
    auto* loaded = dynamic_cast<TKivoAreaEdit*>(surface().CreateComponent());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->text(), QStringLiteral("  "));
    EXPECT_EQ(loaded->objectName(), QStringLiteral("KivoAreaEdit2"));

    TKIVOLabel label;
    label.SetCaptionText(QStringLiteral("标签"));
    InitElementText(&label);
    EXPECT_EQ(label.Caption(), QStringLiteral("标签")) << "labels keep theirs";
}

TEST_F(DesignCreate, TheLoaderCreatesOnThePageAndSelectsTheElement) {
    surface().OnSelectionChange = nullptr;  // as the loader does
    surface().SetAddClassName(QStringLiteral("TKIVOLabel"));
    QWidget* made = surface().CreateComponent();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentWidget(), panel);
    EXPECT_EQ(made->geometry(), QRect(0, 0, 120, 30)) << "no drag yet: the element's own size";
    EXPECT_EQ(made->objectName(), QStringLiteral("KIVOLabel1"));
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{made});
    EXPECT_TRUE(surface().AddClassName().isEmpty());
    EXPECT_TRUE(surface().Messenger()->IsHooked(made));

    // Its press goes to the surface, not to the label.
    surface().ClearSelection();
    Click(QPoint(20, 20));
    EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{made});
}

TEST_F(DesignCreate, AClassTheMakerDoesNotKnowCreatesNothingAndIsDropped) {
    TKIVOLabel* a = AddLabel(QRect(40, 40, 120, 30));
    for (const QString& name : {QStringLiteral("TNoSuchElement"), QStringLiteral("TKIVOEdit")}) {
        SCOPED_TRACE(name.toStdString());
        pending = name;
        selectionChanges = 0;
        Click(QPoint(300, 300));
        EXPECT_EQ(Elements(), QList<QWidget*>{a});
        EXPECT_TRUE(surface().AddClassName().isEmpty());
        EXPECT_EQ(selectionChanges, 1);

        // The next press selects again.
        Click(QPoint(50, 50));
        EXPECT_EQ(surface().GetSelected(), QList<QWidget*>{a});
    }
    surface().SetElementMaker(nullptr);
    surface().SetAddClassName(QStringLiteral("TKIVOLabel"));
    EXPECT_EQ(surface().CreateComponent(), nullptr);
    surface().SetElementMaker([](const QString&, QWidget*) -> QWidget* { throw std::runtime_error("broken maker"); });
    surface().SetAddClassName(QStringLiteral("TKIVOLabel"));
    EXPECT_EQ(surface().AddComponent(), nullptr);
    EXPECT_EQ(Elements(), QList<QWidget*>{a});
}

}  // namespace
