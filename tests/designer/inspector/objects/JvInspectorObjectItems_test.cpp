// Rows of object references on real published objects: the item class and flags each
// reference gets, the member rows below a reference (rebuilt when it changes, ending
// at reference loops), component value lists and their refusals, the font row with its
// dialog and the font-name list, and the string-list row with its editor.
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/inspector/JvInspectorRegister.h"
#include "designer/inspector/items/JvInspectorVariantItem.h"
#include "designer/inspector/objects/JvInspectorClassItem.h"
#include "designer/inspector/objects/JvInspectorComponentItem.h"
#include "designer/inspector/objects/JvInspectorFontItem.h"
#include "designer/inspector/objects/JvInspectorFontNameItem.h"
#include "designer/inspector/objects/JvInspectorTStringsItem.h"
#include "designer/inspector/objects/TSLEditorForm.h"
#include "elements/reflection/Component.h"
#include "elements/reflection/Font.h"
#include "elements/reflection/Strings.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A persistent object that is no component.
class TBox : public TPersistent {
public:
    // The function-local static is built on the first call and shared by all instances. The order
    // of the properties is the order in which the member rows are expected later.
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TBox", "ObjectsTest", nullptr,
                                     {Published<TBox, int>(
                                          "Width", TypeInfoInteger(), [](const TBox& b) { return b.width; },
                                          [](TBox& b, int v) { b.width = v; }),
                                      Published<TBox, QString>(
                                          "Caption", TypeInfoString(), [](const TBox& b) { return b.caption; },
                                          [](TBox& b, QString v) { b.caption = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    int width = 3;
    QString caption = QStringLiteral("box");
};

// A class the reflection table knows only by name.
const TTypeInfo& OpaqueType() {
    // The null class info leaves nothing to enumerate, so a property of this type can show its
    // class name but gets no member rows.
    static const TTypeInfo t = TTypeInfo::Class(QStringLiteral("TOpaque"), QStringLiteral("ObjectsTest"), nullptr);
    return t;
}

// A component class of its own, for references narrower than TComponent.
class TGadget : public TComponent {
public:
    explicit TGadget(TComponent* owner = nullptr, const QString& name = {}) : TComponent(owner) { SetName(name); }
    static const TClassInfo& StaticClassType() {
        // Adds no properties of its own; the member rows of a gadget are those inherited from
        // TComponent, Name and Tag.
        static const TClassInfo info("TGadget", "ObjectsTest", &TComponent::StaticClassType(), {});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};

// Publishes one property for each kind of row under test. Font, Lines and Thing have no setter, so
// the reference itself cannot be replaced through them, although the font and the list behind them
// can still be edited. Buddy and Peer differ in their declared class, which decides the components
// each one accepts.
class THolder : public TComponent {
public:
    explicit THolder(TComponent* owner = nullptr, const QString& name = {}) : TComponent(owner) { SetName(name); }
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info(
            "THolder", "ObjectsTest", &TComponent::StaticClassType(),
            {Published<THolder, TFont*>("Font", TFont::StaticClassType().TypeInfo(),
                                        [](const THolder& h) { return h.font.get(); }),
             Published<THolder, TStrings*>("Lines", TStrings::StaticClassType().TypeInfo(),
                                           [](const THolder& h) { return h.lines; }),
             Published<THolder, TComponent*>(
                 "Buddy", TComponent::StaticClassType().TypeInfo(), [](const THolder& h) { return h.buddy; },
                 [](THolder& h, TComponent* c) { h.buddy = c; }),
             Published<THolder, TGadget*>(
                 "Peer", TGadget::StaticClassType().TypeInfo(), [](const THolder& h) { return h.peer; },
                 [](THolder& h, TGadget* c) { h.peer = c; }),
             Published<THolder, TBox*>(
                 "Box", TBox::StaticClassType().TypeInfo(), [](const THolder& h) { return h.box; },
                 [](THolder& h, TBox* b) { h.box = b; }),
             Published<THolder, TPersistent*>("Thing", OpaqueType(),
                                              [](const THolder&) -> TPersistent* { return nullptr; }),
             Published<THolder, QVariant>(
                 "Value", TypeInfoVariant(), [](const THolder& h) { return h.value; },
                 [](THolder& h, QVariant v) { h.value = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // The font and ownLines belong to the holder. The pointers below are plain references that the
    // tests aim at their own objects.
    std::unique_ptr<TFont> font = std::make_unique<TFont>();
    TStringList ownLines;
    // Kept apart from ownLines so that a test can set the reference to null and see the row
    // without a list.
    TStrings* lines = &ownLines;
    TComponent* buddy = nullptr;
    TGadget* peer = nullptr;
    TBox* box = nullptr;
    QVariant value;
};

// Gives each test a shown grid and the helpers to find rows by object and property name instead of
// by index, which would depend on sorting and expansion.
struct ObjectItemsTest : ::testing::Test {
    void SetUp() override {
        grid = std::make_unique<TJvInspector>();
        grid->resize(320, 200);
        grid->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // The grid goes first because its items still use the inspector data that is finalised
        // next.
        grid.reset();
        FinalizeInspectorData();
    }
    // The row of a property of the object, anywhere under parent.
    static TJvCustomInspectorItem* RowOf(TJvCustomInspectorItem* parent, const TPersistent* object, const char* name) {
        // Depth-first search that tests a row before its descendants. The instance has to match as
        // well as the name, because names repeat: the holder and its font both have a Name. Rows
        // without property data, such as headings, fail the cast and are passed over, but their
        // children are still searched. The result is null when nothing matches.
        for (int i = 0; i < parent->Count(); ++i) {
            TJvCustomInspectorItem* child = parent->Items(i);
            const auto* data = dynamic_cast<const TJvInspectorPropData*>(child->Data());
            if (data && data->Instance() == object && data->Name() == QLatin1String(name)) return child;
            if (TJvCustomInspectorItem* deeper = RowOf(child, object, name)) return deeper;
        }
        return nullptr;
    }
    TJvCustomInspectorItem* Row(const TPersistent& object, const char* name) {
        return RowOf(grid->Root(), &object, name);
    }
    static QStringList ChildNames(const TJvCustomInspectorItem* item) {
        QStringList names;
        // Reads Data() without a check, so it suits parents whose children all carry data, such as
        // rows with property members.
        for (int i = 0; i < item->Count(); ++i) names.append(item->Items(i)->Data()->Name());
        return names;
    }
    std::unique_ptr<TJvInspector> grid;
};

// ---- item classes and flags -------------------------------------------------------------

TEST_F(ObjectItemsTest, EachReferenceGetsItsItemClassAndClassFlags) {
    THolder holder;
    TBox box;
    holder.box = &box;
    grid->AddObject(&holder);
    const struct {
        const char* prop;
        const char* itemClass;
        TInspectorClassFlags classFlags;  // 0xFF: not a class row
        TInspectorItemFlags flagsOn;
        TInspectorItemFlags flagsOff;
    } cases[] = {
        {"Buddy", "TJvInspectorComponentItem", icfCreateMemberItems, iifValueList, iifEditButton},
        {"Peer", "TJvInspectorComponentItem", icfCreateMemberItems, iifValueList, iifEditButton},
        {"Font", "TJvInspectorFontItem", icfCreateMemberItems | icfShowClassName, iifEditButton | iifFixedEditor,
         iifValueList},
        {"Box", "TJvInspectorClassItem", icfCreateMemberItems | icfShowClassName, 0, iifValueList | iifEditButton},
        {"Thing", "TJvInspectorClassItem", icfShowClassName, 0, iifValueList | iifEditButton},
        {"Lines", "TJvInspectorTStringsItem", 0xFF, iifEditButton, iifMultiLine},
        {"Value", "TJvInspectorVariantItem", 0xFF, 0, 0},
    };
    // In the two mask checks, all bits of flagsOn must be set and no bit of flagsOff may be. A
    // mask of 0 passes trivially, so for Value it is the item class alone that is tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        TJvCustomInspectorItem* row = Row(holder, c.prop);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->ClassName(), c.itemClass);
        if (c.classFlags != 0xFF) {
            auto* cls = dynamic_cast<TJvInspectorClassItem*>(row);
            ASSERT_NE(cls, nullptr);
            EXPECT_EQ(cls->ItemClassFlags(), c.classFlags);
        }
        EXPECT_EQ(row->Flags() & c.flagsOn, c.flagsOn);
        EXPECT_EQ(row->Flags() & c.flagsOff, 0);
    }
    // The font's Name gets the font-name row; its other properties the usual ones.
    TJvCustomInspectorItem* name = Row(*holder.font, "Name");
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->ClassName(), "TJvInspectorFontNameItem");
    EXPECT_STREQ(Row(*holder.font, "Size")->ClassName(), "TJvInspectorIntegerItem");
    // A component's own Name stays a string row.
    EXPECT_STREQ(Row(holder, "Name")->ClassName(), "TJvInspectorStringItem");
}

// Some flags belong to the kind of row and are put back whatever the caller passes: the value list
// of a component row, and the button and fixed editor of a font row. The class-name flag works the
// other way round and is stripped from a component row.
TEST_F(ObjectItemsTest, ForcedFlagsStayWhateverIsSet) {
    THolder holder;
    grid->AddObject(&holder);
    auto* buddy = dynamic_cast<TJvInspectorComponentItem*>(Row(holder, "Buddy"));
    auto* font = Row(holder, "Font");
    ASSERT_NE(buddy, nullptr);
    // Passes a set without iifValueList, which would clear the list flag if the row took the flags
    // as given.
    buddy->SetFlags(iifVisible);
    buddy->SetItemClassFlags(icfCreateMemberItems | icfShowClassName);
    EXPECT_TRUE(buddy->Flags() & iifValueList);
    EXPECT_EQ(buddy->ItemClassFlags(), icfCreateMemberItems);
    font->SetFlags(iifVisible);
    EXPECT_EQ(font->Flags() & (iifEditButton | iifFixedEditor), iifEditButton | iifFixedEditor);
    // A plain class row is edited only with a button or a list.
    auto* box = Row(holder, "Box");
    EXPECT_FALSE(box->CanEdit());
    box->SetFlags(box->Flags() | iifValueList);
    EXPECT_TRUE(box->CanEdit());
}

// ---- member rows ------------------------------------------------------------------------------

TEST_F(ObjectItemsTest, MemberRowsFollowTheReferencedObject) {
    THolder holder;
    TBox first, second;
    holder.box = &first;
    grid->AddObject(&holder);
    auto* row = dynamic_cast<TJvInspectorClassItem*>(Row(holder, "Box"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(ChildNames(row), (QStringList{QStringLiteral("Width"), QStringLiteral("Caption")}));
    EXPECT_EQ(row->MemberInstance(), &first);
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("(TBox)"));

    // Another object: the rows are those of the new one.
    SetInspectorObjectValue(row->Data(), &second);
    EXPECT_EQ(holder.box, &second);
    EXPECT_EQ(row->MemberInstance(), &second);
    ASSERT_EQ(row->Count(), 2);
    for (int i = 0; i < row->Count(); ++i)
        EXPECT_EQ(dynamic_cast<TJvInspectorPropData*>(row->Items(i)->Data())->Instance(), &second);
    // Changed directly in the object. The row shows 77 because it reads the value on demand.
    second.width = 77;
    EXPECT_EQ(RowOf(row, &second, "Width")->GetDisplayValue(), QStringLiteral("77"));

    // No object: no rows are left on the former one.
    SetInspectorObjectValue(row->Data(), nullptr);
    EXPECT_EQ(row->Count(), 0);
    EXPECT_EQ(row->GetDisplayValue(), QString());

    // The member flag decides; render-as-category makes a category row.
    SetInspectorObjectValue(row->Data(), &first);
    EXPECT_EQ(row->Count(), 2);
    // With member creation off the rows disappear, even though the reference is still set.
    row->SetCreateMemberItems(false);
    row->SetShowClassName(false);
    EXPECT_EQ(row->Count(), 0);
    // A category shows its members although the create flag is still off, so the count returns to
    // 2. Leaving category mode puts that flag back in charge and the count drops to 0.
    row->SetRenderAsCategory(true);
    EXPECT_TRUE(row->IsCategory());
    EXPECT_EQ(row->Count(), 2);
    row->SetRenderAsCategory(false);
    EXPECT_EQ(row->Count(), 0);
    EXPECT_FALSE(row->IsCategory());
}

// Two loops: A and B refer to each other, and Self refers to itself. The row of a.Buddy opens into
// the members of B, whose own Buddy leads back to A and therefore stays without children. For Self
// the loop closes one level earlier. Without this stop, building the rows would never end.
TEST_F(ObjectItemsTest, ReferenceLoopsEndAtTheObjectAlreadyShown) {
    THolder a(nullptr, QStringLiteral("A")), b(nullptr, QStringLiteral("B"));
    a.buddy = &b;
    b.buddy = &a;
    THolder self(nullptr, QStringLiteral("Self"));
    self.buddy = &self;
    grid->AddObject(&a, QStringLiteral("a"));
    grid->AddObject(&self, QStringLiteral("self"));
    TJvCustomInspectorItem* aBuddy = Row(a, "Buddy");
    ASSERT_NE(aBuddy, nullptr);
    EXPECT_EQ(aBuddy->GetDisplayValue(), QStringLiteral("B"));
    // Searched below aBuddy, since B is shown as a member of A and was not added to the grid
    // itself.
    TJvCustomInspectorItem* bBuddy = RowOf(aBuddy, &b, "Buddy");
    ASSERT_NE(bBuddy, nullptr);
    EXPECT_EQ(bBuddy->Count(), 0);  // A is the object above
    EXPECT_EQ(Row(self, "Buddy")->Count(), 0);
    grid->viewport()->grab();  // paints without a rebuild loop
}

// ---- component values ---------------------------------------------------------------------------

TEST_F(ObjectItemsTest, ComponentRowsListTheOwnersComponentsAndRefuseOtherNames) {
    // Declared first, so the components it owns are destroyed before it.
    TComponent form;
    THolder holder(&form, QStringLiteral("Holder"));
    TGadget alpha(&form, QStringLiteral("Alpha"));
    TComponent beta(&form);
    beta.SetName(QStringLiteral("Beta"));
    grid->AddObject(&holder);
    auto* buddy = dynamic_cast<TJvInspectorComponentItem*>(Row(holder, "Buddy"));
    auto* peer = dynamic_cast<TJvInspectorComponentItem*>(Row(holder, "Peer"));
    ASSERT_TRUE(buddy && peer);
    QStringList values;
    buddy->GetValueList(values);
    EXPECT_TRUE(values.isEmpty());  // no owner yet

    // The candidates come from the owners added to the row; the owner of the edited component is
    // not consulted by itself, as the empty list above shows.
    buddy->AddOwner(&form);
    peer->AddOwner(&form);
    // The handler receives the list already filled and may add to it. A name added this way is
    // offered but has no component behind it, which matters for the refusals below.
    peer->OnGetValueList = [](TJvCustomInspectorItem*, QStringList& v) { v.append(QStringLiteral("Extra")); };
    buddy->GetValueList(values);
    EXPECT_EQ(values, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));  // not the holder itself
    // The list still holds Alpha and Beta from the call before. That Beta is absent afterwards
    // shows that the row empties the list before filling it.
    peer->GetValueList(values);
    EXPECT_EQ(values, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Extra")}));  // gadgets only

    // The lookup ignores case, and the row then shows the component's own spelling.
    peer->SetDisplayValue(QStringLiteral("alpha"));
    EXPECT_EQ(holder.peer, &alpha);
    EXPECT_EQ(peer->GetDisplayValue(), QStringLiteral("Alpha"));
    EXPECT_EQ(ChildNames(peer), (QStringList{QStringLiteral("Name"), QStringLiteral("Tag")}));

    // Four reasons for refusal: Gamma does not exist, Extra is just a name added by the handler,
    // and Holder and Beta are components of the form but no gadgets. Each must throw and leave the
    // reference on Alpha.
    const struct { const char* text; } refused[] = {{"Gamma"}, {"Extra"}, {"Holder"}, {"Beta"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        try {
            peer->SetDisplayValue(QLatin1String(r.text));
            ADD_FAILURE() << "accepted";
        } catch (const EJvInspectorItem& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Invalid property value '%1'").arg(QLatin1String(r.text)));
        }
        EXPECT_EQ(holder.peer, &alpha);
    }
    // Empty text is no refused name: it clears the reference, and the member rows go with it.
    peer->SetDisplayValue(QString());
    EXPECT_EQ(holder.peer, nullptr);
    EXPECT_EQ(peer->Count(), 0);

    // Through the editor: the grid reports the refusal and the value stays.
    QString reported;
    // Apply does not let the exception out as SetDisplayValue does; the grid catches it and passes
    // it to this handler.
    grid->OnItemValueError = [&](TJvCustomInspector*, TJvCustomInspectorItem*, const std::exception& e) {
        reported = QString::fromStdString(e.what());
    };
    // The row is focused, selected and painted before its editor is expected to be open;
    // SetEditText and Apply depend on that editor.
    grid->setFocus();
    grid->SelectItem(buddy);
    grid->viewport()->grab();
    ASSERT_TRUE(buddy->Editing());
    buddy->SetEditText(QStringLiteral("Nobody"));
    buddy->Apply();
    EXPECT_EQ(reported, QStringLiteral("Invalid property value 'Nobody'"));
    EXPECT_EQ(holder.buddy, nullptr);
    // The editor stays usable after a refusal, so a valid name can be applied straight away.
    buddy->SetEditText(QStringLiteral("Beta"));
    buddy->Apply();
    EXPECT_EQ(holder.buddy, &beta);
}

// The row keeps references to owners it does not own, so a destroyed owner must drop out of its
// list.
TEST_F(ObjectItemsTest, AnOwnerThatDiesLeavesTheList) {
    THolder holder;
    grid->AddObject(&holder);
    auto* buddy = dynamic_cast<TJvInspectorComponentItem*>(Row(holder, "Buddy"));
    ASSERT_NE(buddy, nullptr);
    {
        TComponent owner;
        TComponent child(&owner);
        child.SetName(QStringLiteral("Child"));
        buddy->AddOwner(&owner);
        EXPECT_EQ(buddy->OwnerCount(), 1);
    }
    QStringList values;
    // The count is read after this call, so the test does not tell whether the owner leaves at its
    // destruction or when the list is next built.
    buddy->GetValueList(values);
    EXPECT_TRUE(values.isEmpty());
    EXPECT_EQ(buddy->OwnerCount(), 0);
}

// ---- font ------------------------------------------------------------------------------------------

struct FontRowTest : ObjectItemsTest {
    void SetUp() override {
        ObjectItemsTest::SetUp();
        grid->resize(320, 120);  // too small for every row: the vertical bar shows
        holder.font->SetColor(clRed);
        grid->AddObject(&holder);
        font = Row(holder, "Font");
        ASSERT_NE(font, nullptr);
        // Counts changes reported for the font row's own data. Reports from member rows, such as
        // Size, carry other data and are not counted.
        grid->OnDataValueChanged = [this](TJvCustomInspector*, TJvCustomInspectorData* data) {
            if (data == font->Data()) ++fontChanges;
        };
        // Brings the scroll-bar policy up to date, so that the assertion describes the state
        // before a dialog runs.
        grid->UpdateScrollBars();
        ASSERT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // The dialog's end hides both bars; the grid's next layout brings back the one its
    // rows need.
    struct THideCounter : QObject {
        // Watches for the hide event because the bar is back on by the time ButtonClick returns;
        // comparing the policy before and after would show no difference.
        int Hides = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++Hides;
            // False passes the event on, so the bar still hides as usual.
            return false;
        }
    };
    void EditAndExpectBarsHidden() {
        THideCounter counter;
        grid->verticalScrollBar()->installEventFilter(&counter);
        // Runs the whole dialog: the script queued in the recorder is played inside this call.
        // With none queued the dialog counts as closed by its window button.
        font->ButtonClick();
        // The counter is a local object, so the filter is taken off before it goes out of scope.
        grid->verticalScrollBar()->removeEventFilter(&counter);
        EXPECT_GE(counter.Hides, 1);
        EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // A member of the fixture, so it is still alive when TearDown destroys the grid that shows it.
    THolder holder;
    TJvCustomInspectorItem* font = nullptr;
    int fontChanges = 0;
};

TEST_F(FontRowTest, RowsOfTheFontAndItsText) {
    EXPECT_EQ(font->GetDisplayValue(), QStringLiteral("(TFont)"));
    EXPECT_EQ(ChildNames(font), (QStringList{QStringLiteral("Charset"), QStringLiteral("Color"),
                                             QStringLiteral("Height"), QStringLiteral("Name"), QStringLiteral("Pitch"),
                                             QStringLiteral("Size"), QStringLiteral("Style")}));
    // Editing a member row writes the font itself.
    RowOf(font, holder.font.get(), "Size")->SetDisplayValue(QStringLiteral("12"));
    EXPECT_EQ(holder.font->Size(), 12);
    EXPECT_EQ(holder.font->Height(), -16);
    // Runs just when the variable is set. It saves a picture for viewing and checks nothing.
    if (const QByteArray shot = qgetenv("KIVO_FONTROW_SHOT"); !shot.isEmpty()) {
        font->SetExpanded(true);
        grid->resize(320, 260);
        grid->SelectItem(font);
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        grid->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST(FontSizeTest, SizeAndHeightAtTheReferenceResolution) {
    const struct { int size, height; } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {72, -96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height);
        font.SetHeight(c.height);
        EXPECT_EQ(font.Size(), c.size);
    }
    TFont cell;
    // A positive height also yields a positive size: 20 * 72 / 96 = 15.
    cell.SetHeight(20);  // a cell height
    EXPECT_EQ(cell.Size(), 15);
}

TEST_F(FontRowTest, DialogOkPutsTheChosenFontInPlace) {
    TScopedRecordingMessageBoxes boxes;
    QFont chosen;
    QFont offered;
    // The script captures locals by reference, which holds because it is played during
    // EditAndExpectBarsHidden below. A failed ASSERT in it leaves the script, not the test, and
    // the dialog is then not accepted.
    boxes.Recorder().QueueDialog([&](QDialog& dialog) {
        auto* fd = qobject_cast<QFontDialog*>(&dialog);
        ASSERT_NE(fd, nullptr);
        offered = fd->currentFont();
        // Takes the first family installed on the machine, so the test does not depend on a
        // certain font; Sans is the fallback for an empty list.
        QFont pick(QFontDatabase::families().value(0, QStringLiteral("Sans")));
        pick.setPointSize(14);
        pick.setBold(true);
        pick.setItalic(true);
        fd->setCurrentFont(pick);
        // Read back from the dialog, which may settle on another font than the one requested. The
        // expectations below compare with this one and not with pick.
        chosen = fd->currentFont();
        dialog.accept();
    });
    EditAndExpectBarsHidden();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].ObjectName, QStringLiteral("FontDialog"));
    EXPECT_EQ(offered.pointSize(), 8);  // a copy of the font was offered
    EXPECT_EQ(holder.font->Name(), chosen.family());
    EXPECT_EQ(holder.font->Size(), chosen.pointSize());
    EXPECT_TRUE(chosen.bold());
    // The style is a bit set, bold 1 and italic 2, so a font with both gives 3.
    EXPECT_EQ(holder.font->Style(), (chosen.bold() ? 1u : 0u) | (chosen.italic() ? 2u : 0u));  // fsBold, fsItalic
    EXPECT_EQ(holder.font->Color(), clRed);  // the dialog chooses no colour
    // Name, size and style all arrive in one assignment, so one change is reported and not one per
    // property.
    EXPECT_EQ(fontChanges, 1);
    EXPECT_EQ(RowOf(font, holder.font.get(), "Name")->GetDisplayValue(), chosen.family());
}

TEST_F(FontRowTest, DialogCancelChangesNothing) {
    TScopedRecordingMessageBoxes boxes;
    // Copies the font's content with Assign. Comparing with a mere reference to holder.font would
    // always succeed.
    const TFont before = [&] {
        TFont f;
        f.Assign(*holder.font);
        return f;
    }();
    // Picks another size before rejecting, so a row that took over the dialog's font regardless of
    // the result would fail.
    boxes.Recorder().QueueDialog([](QDialog& dialog) {
        auto* fd = qobject_cast<QFontDialog*>(&dialog);
        QFont pick = fd->currentFont();
        pick.setPointSize(30);
        fd->setCurrentFont(pick);
        dialog.reject();
    });
    EditAndExpectBarsHidden();
    // Closed by its window button.
    EditAndExpectBarsHidden();
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_TRUE(*holder.font == before);
    EXPECT_EQ(fontChanges, 0);
}

TEST_F(FontRowTest, FontNameRowListsTheScreenFonts) {
    auto* name = dynamic_cast<TJvInspectorFontNameItem*>(RowOf(font, holder.font.get(), "Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Flags() & (iifValueList | iifListMaxOwnerDraw), iifValueList | iifListMaxOwnerDraw);
    // Asks for a set without the two list flags; they must come back, as on the other rows with
    // forced flags.
    name->SetFlags(iifVisible);
    EXPECT_EQ(name->Flags() & (iifValueList | iifListMaxOwnerDraw), iifValueList | iifListMaxOwnerDraw);
    QStringList values;
    name->GetValueList(values);
    // The same families in the same order as Qt reports them, without sorting or filtering by the
    // row.
    EXPECT_EQ(values, QFontDatabase::families());

    // Dropped down: every entry as high as the list font's line, all names in the list.
    font->SetExpanded(true);
    grid->setFocus();
    grid->SelectItem(name);
    grid->ScrollInView(name);
    grid->viewport()->grab();
    ASSERT_TRUE(name->Editing());
    name->DropDown();
    ASSERT_NE(name->ListBox(), nullptr);
    EXPECT_EQ(name->ListBox()->Entries(), QFontDatabase::families());
    // Starts at 0, so the expected line height can come from the measuring call alone.
    int h = 0;
    name->DoMeasureListItem(0, h);
    EXPECT_EQ(h, QFontMetrics(name->ListBox()->font()).height());
    // Closes the list without accepting an entry, so the font keeps the name it started with.
    name->CloseUp(false);
    EXPECT_EQ(holder.font->Name(), QStringLiteral("Tahoma"));
}

// ---- string lists ------------------------------------------------------------------------------------

TEST_F(ObjectItemsTest, StringListRowIsEitherAButtonOrMultiLine) {
    THolder holder;
    holder.ownLines.SetLines({QStringLiteral("a"), QStringLiteral("b")});
    grid->AddObject(&holder);
    TJvCustomInspectorItem* row = Row(holder, "Lines");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RowSizing().MinHeight(), irsItemHeight);
    EXPECT_FALSE(row->RowSizing().Sizable());
    EXPECT_EQ(row->RowSizing().SizingFactor(), irsNoReSize);
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("(TStringList)"));
    row->SetDisplayValue(QStringLiteral("ignored"));  // not multi-line: no change
    EXPECT_EQ(holder.ownLines.Count(), 2);

    row->SetMultiLine(true);
    EXPECT_TRUE(row->MultiLine());
    EXPECT_FALSE(row->Flags() & iifEditButton);
    EXPECT_TRUE(row->RowSizing().Sizable());
    EXPECT_EQ(row->RowSizing().SizingFactor(), irsValueHeight);
    // Each line is followed by a line break, the last one included, so two lines give two breaks.
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("a\nb\n"));
    int changes = 0;
    grid->OnDataValueChanged = [&](TJvCustomInspector*, TJvCustomInspectorData*) { ++changes; };
    // Both kinds of line break are accepted, and the last line needs none. Three lines result,
    // with one change reported for the whole text.
    row->SetDisplayValue(QStringLiteral("x\r\ny\nz"));
    EXPECT_EQ(holder.ownLines.Lines(), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("x\ny\nz\n"));
    // The trailing break is part of the shown text and must not be read as a fourth, empty line.
    row->SetDisplayValue(QStringLiteral("x\ny\nz\n"));  // the text as shown: no change
    EXPECT_EQ(changes, 1);

    // The way back: asking for the button ends multi-line mode and freezes the row height again.
    row->SetFlags(row->Flags() | iifEditButton);
    EXPECT_FALSE(row->MultiLine());
    EXPECT_TRUE(row->Flags() & iifEditButton);
    EXPECT_FALSE(row->RowSizing().Sizable());
    EXPECT_EQ(row->RowSizing().SizingFactor(), irsNoReSize);

    // Without a list the declared class is named, and the button does nothing.
    holder.lines = nullptr;
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("(TStrings)"));
    TScopedRecordingMessageBoxes boxes;
    row->Edit();
    EXPECT_TRUE(boxes.Requests().empty());
}

// Starts from the lines one and two. The recorder is a member, so it is in place for the whole
// test, including runs for which no script is queued.
struct StringListEditTest : ObjectItemsTest {
    void SetUp() override {
        ObjectItemsTest::SetUp();
        holder.ownLines.SetLines({QStringLiteral("one"), QStringLiteral("two")});
        grid->AddObject(&holder);
        row = Row(holder, "Lines");
        ASSERT_NE(row, nullptr);
    }
    THolder holder;
    TJvCustomInspectorItem* row = nullptr;
    TScopedRecordingMessageBoxes boxes;
};

TEST_F(StringListEditTest, EditorShowsTheLinesAndOkTakesThem) {
    QString caption, labelBefore, labelAfter;
    QStringList whileOpen;
    boxes.Recorder().QueueDialog([&](QDialog& dialog) {
        auto* form = dynamic_cast<TSLEditorForm*>(&dialog);
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        labelBefore = form->LineCountLabel()->text();
        if (const QByteArray shot = qgetenv("KIVO_SLEDITOR_SHOT"); !shot.isEmpty()) {
            form->show();
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
            form->grab().save(QString::fromLocal8Bit(shot));
        }
        // The text change updates the line count at once, which the label read on the next line
        // depends on. One line also switches the wording to the singular.
        form->Memo()->setPlainText(QStringLiteral("only"));
        labelAfter = form->LineCountLabel()->text();
        // Taken while the dialog is still open: without auto-update the list must keep its old
        // lines until OK.
        whileOpen = holder.ownLines.Lines();
        form->OkButton()->click();
    });
    row->ButtonClick();
    EXPECT_EQ(caption, QStringLiteral("String list editor"));
    EXPECT_EQ(labelBefore, QStringLiteral("2 lines"));
    EXPECT_EQ(labelAfter, QStringLiteral("1 line"));
    EXPECT_EQ(whileOpen, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));  // no auto-update
    EXPECT_EQ(holder.ownLines.Lines(), QStringList{QStringLiteral("only")});
}

// Covers both ways out without OK: the Cancel button after a change, and closing the window.
TEST_F(StringListEditTest, CancelKeepsTheLines) {
    boxes.Recorder().QueueDialog([](QDialog& dialog) {
        auto* form = dynamic_cast<TSLEditorForm*>(&dialog);
        form->Memo()->setPlainText(QStringLiteral("changed"));
        form->CancelButton()->click();
    });
    row->Edit();
    row->Edit();  // closed by its window button
    EXPECT_EQ(holder.ownLines.Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
}

// With auto-update the list follows the memo while the dialog is open, so cancelling has to write
// the original lines back instead of merely discarding the text.
TEST_F(StringListEditTest, AutoUpdateCopiesEveryChangeAndCancelTakesThemBack) {
    row->SetAutoUpdate(true);
    int changes = 0;
    grid->OnDataValueChanged = [&](TJvCustomInspector*, TJvCustomInspectorData*) { ++changes; };
    QStringList afterFirst, afterSecond;
    // Builds a dialog script that ends in OK or Cancel. The flag ok is captured by value because
    // it is a parameter of the outer lambda and is gone when the script is played; the rest are
    // locals of the test and are captured by reference.
    auto script = [&](bool ok) {
        return [&, ok](QDialog& dialog) {
            auto* form = dynamic_cast<TSLEditorForm*>(&dialog);
            form->Memo()->setPlainText(QStringLiteral("p"));
            afterFirst = holder.ownLines.Lines();
            // Appends a paragraph of its own, so the list goes from p to p, q and a second change
            // is reported.
            form->Memo()->appendPlainText(QStringLiteral("q"));
            afterSecond = holder.ownLines.Lines();
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        };
    };
    boxes.Recorder().QueueDialog(script(false));
    row->Edit();
    EXPECT_EQ(afterFirst, QStringList{QStringLiteral("p")});
    EXPECT_EQ(afterSecond, (QStringList{QStringLiteral("p"), QStringLiteral("q")}));
    EXPECT_EQ(holder.ownLines.Lines(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(changes, 3);  // two copies and the return

    // The same edits, now accepted: the lines already copied stay in the list.
    boxes.Recorder().QueueDialog(script(true));
    row->Edit();
    EXPECT_EQ(holder.ownLines.Lines(), (QStringList{QStringLiteral("p"), QStringLiteral("q")}));
}

}  // namespace
