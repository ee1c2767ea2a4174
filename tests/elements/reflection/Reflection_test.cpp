/*
 * Exercises run-time access to published properties on small classes whose tables pair a name and
 * a type with a getter and, for most rows, a setter. Sample holds the fields under test, owns a
 * Child that is reached as an object property, and is the parent of Derived, which replaces one
 * row and adds another. Every class builds its table once in a function-local static and returns
 * that same object from ClassType, so classes and types can be compared by address. The tests go
 * in through the name or a looked-up TPropInfo, then read the plain field to see whether a write
 * took effect or was refused without a trace.
 */
#include "elements/reflection/Reflection.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// The order is tied to the name list in TypeInfoSampleKind: the ordinal is the index there, so
// Three is 2 and reads as skThree. Reordering one without the other makes names and values
// disagree.
enum class Kind { One, Two, Three };

// The static gives the type a single object with a fixed address, which the enumeration test
// compares.
const TTypeInfo& TypeInfoSampleKind() {
    static const TTypeInfo t = TTypeInfo::Enumeration("TSampleKind", "SampleUnit", {"skOne", "skTwo", "skThree"});
    return t;
}

class Child : public TPersistent {
public:
    // Built on the first call, so the table of Sample can ask for this class while it is itself
    // being built, with no dependence on the order of static initialisation. The third constructor
    // argument is the parent class, null here.
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info(
            "TChild", "SampleUnit", nullptr,
            {Published<Child, int>("Value", TypeInfoInteger(), &Child::value, [](Child& c, int v) { c.value = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    int value = 0;
};

class Sample : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        // The row order is the order in which Properties() reports the names. Child and
        // ControlName are given a getter but no setter, which makes them read-only.
        static const TClassInfo info(
            "TSample", "SampleUnit", nullptr,
            {
                Published<Sample, int>("Tag", TypeInfoInteger(), &Sample::tag, [](Sample& s, int v) { s.tag = v; }),
                Published<Sample, QString>("Caption", TypeInfoTCaption(), &Sample::Caption, &Sample::SetCaption),
                Published<Sample, bool>("Visible", TypeInfoBoolean(), &Sample::visible,
                                        [](Sample& s, bool v) { s.visible = v; }),
                Published<Sample, Kind>("Style", TypeInfoSampleKind(), &Sample::kind,
                                        [](Sample& s, Kind k) { s.kind = k; }),
                Published<Sample, std::uint64_t>("FontStyle", TypeInfoTFontStyles(), &Sample::styles,
                                                 [](Sample& s, std::uint64_t m) { s.styles = m; }),
                Published<Sample, int>("Color", TypeInfoTColor(), &Sample::color,
                                       [](Sample& s, int c) { s.color = c; }),
                Published<Sample, double>("Ratio", TypeInfoDouble(), &Sample::ratio,
                                          [](Sample& s, double d) { s.ratio = d; }),
                Published<Sample, qint64>("Big", TypeInfoInt64(), &Sample::big, [](Sample& s, qint64 v) { s.big = v; }),
                Published<Sample, int>("Small", TypeInfoByte(), &Sample::small, [](Sample& s, int v) { s.small = v; }),
                Published<Sample, QChar>("Letter", TypeInfoChar(), &Sample::letter,
                                         [](Sample& s, QChar c) { s.letter = c; }),
                Published<Sample, Child*>("Child", Child::StaticClassType().TypeInfo(),
                                          [](const Sample& s) { return s.child.get(); }),
                Published<Sample, TNotifyEvent>("OnClick", TypeInfoTNotifyEvent(), &Sample::onClick,
                                                [](Sample& s, TNotifyEvent e) { s.onClick = std::move(e); }),
                Published<Sample, QVariant>("Data", TypeInfoVariant(), &Sample::data,
                                            [](Sample& s, QVariant v) { s.data = std::move(v); }),
                Published<Sample, QString>("ControlName", TypeInfoString(),
                                           [](const Sample&) { return QStringLiteral("Sample1"); }),
            });
        return info;
    }
    // Being virtual, this leads from a plain TPersistent reference to the table of the actual
    // class. A subclass that left it out would be seen with the properties of its base.
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    QString Caption() const { return caption; }
    void SetCaption(const QString& c) { caption = c; }

    int tag = 0;
    QString caption;
    bool visible = true;
    Kind kind = Kind::One;
    // One bit for each font style, counted from bit 0 for fsBold.
    std::uint64_t styles = 0;
    int color = clBlack;
    double ratio = 0;
    qint64 big = 0;
    // The field is a full int, yet its row declares the type as Byte. The declared type decides
    // how far a written value is narrowed, not the width of the field.
    int small = 0;
    QChar letter;
    // Sample keeps ownership. The property hands out the raw pointer, which is valid only as long
    // as this object lives.
    std::unique_ptr<Child> child = std::make_unique<Child>();
    TNotifyEvent onClick;
    QVariant data;
};

// Redeclares Caption (its place stays the second) and adds a property of its own.
class Derived : public Sample {
public:
    static const TClassInfo& StaticClassType() {
        // Naming the parent here builds the table of Sample first. CAPTION matches the inherited
        // Caption without regard to case and takes over its slot. Its getter adds angle brackets
        // while the setter stores the text as given, so writing x through the property reads back
        // as <x>.
        static const TClassInfo info(
            "TDerived", "SampleUnit", &Sample::StaticClassType(),
            {
                Published<Derived, QString>("Extra", TypeInfoString(), &Derived::extra,
                                            [](Derived& d, QString v) { d.extra = std::move(v); }),
                Published<Derived, QString>(
                    "CAPTION", TypeInfoString(), [](const Derived& d) { return QStringLiteral("<") + d.caption + ">"; },
                    &Sample::SetCaption),
            });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString extra;
};

// Gives the names in table order, spelled as in the row that is in force, so a redeclared property
// shows the spelling of the subclass.
QStringList NamesOf(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

}  // namespace

TEST(Reflection, PropertiesComeBaseFirstAndARedeclaredOneKeepsItsPlace) {
    const QStringList base = NamesOf(Sample::StaticClassType());
    // A fatal check, because the indexed reads below need the entries to be there.
    ASSERT_EQ(base.size(), 14);
    EXPECT_EQ(base.at(0), "Tag");
    EXPECT_EQ(base.at(1), "Caption");
    EXPECT_EQ(base.last(), "ControlName");

    const QStringList derived = NamesOf(Derived::StaticClassType());
    // The 14 inherited rows plus 2 of its own, less the one that replaces Caption, make 15.
    ASSERT_EQ(derived.size(), 15);
    EXPECT_EQ(derived.at(1), "CAPTION");
    EXPECT_EQ(derived.last(), "Extra");
    // Index() counts in the merged list, not in the table of the class itself: Extra is the first
    // row Derived declares but has index 14.
    for (int i = 0; i < static_cast<int>(Derived::StaticClassType().Properties().size()); ++i)
        EXPECT_EQ(Derived::StaticClassType().Properties()[i]->Index(), i);

    Derived d;
    // The field is set directly, so the brackets in the result can only come from the getter that
    // Derived declares.
    d.caption = "x";
    EXPECT_EQ(GetStrProp(d, "caption").value(), "<x>");
    Sample s;
    s.caption = "x";
    EXPECT_EQ(GetStrProp(s, "caption").value(), "x");  // the base class reads its own
    EXPECT_TRUE(d.InheritsFrom(Sample::StaticClassType()));
    EXPECT_FALSE(s.InheritsFrom(Derived::StaticClassType()));
    EXPECT_EQ(d.ClassName(), "TDerived");
}

TEST(Reflection, LookupIgnoresCaseAndUnknownNamesChangeNothing) {
    Sample s;
    // Compares addresses: both spellings must lead to the same TPropInfo, not to equal copies.
    EXPECT_EQ(GetPropInfo(s, "tAG"), GetPropInfo(s, "Tag"));
    // An unknown name yields null, so a caller has to test the pointer before using it. The access
    // functions that take a name report the same case as false or as an empty optional.
    EXPECT_EQ(GetPropInfo(s, "Nothing"), nullptr);
    EXPECT_FALSE(SetOrdProp(s, "Nothing", 1));
    EXPECT_FALSE(GetOrdProp(s, "Nothing").has_value());
    // The property counts as published although no handler has been assigned to it.
    EXPECT_TRUE(IsPublishedProp(s, "onclick"));
    // A read-only property refuses writing.
    EXPECT_FALSE(GetPropInfo(s, "ControlName")->IsWritable());
    EXPECT_FALSE(SetStrProp(s, "ControlName", "other"));
    EXPECT_EQ(GetStrProp(s, "ControlName").value(), "Sample1");
}

TEST(Reflection, TypedAccessChecksTheKind) {
    Sample s;
    EXPECT_TRUE(SetOrdProp(s, "Tag", -42));
    EXPECT_EQ(s.tag, -42);
    EXPECT_EQ(GetOrdProp(s, "Tag").value(), -42);
    // A mismatch of kind is refused instead of converted: the text "7" is not parsed into the
    // integer Tag, and 1.5 is not turned into a caption.
    EXPECT_FALSE(GetStrProp(s, "Tag").has_value());
    EXPECT_FALSE(SetStrProp(s, "Tag", "7"));
    EXPECT_FALSE(GetOrdProp(s, "Caption").has_value());
    EXPECT_FALSE(SetFloatProp(s, "Caption", 1.5));

    EXPECT_TRUE(SetFloatProp(s, "ratio", 2.25));
    EXPECT_DOUBLE_EQ(GetFloatProp(s, "Ratio").value(), 2.25);

    // The 64-bit accessors take the TPropInfo by reference, hence the lookup first. The value lies
    // below the 32-bit minimum of -2147483648, so any step through an int would change it.
    const TPropInfo* big = GetPropInfo(s, "Big");
    EXPECT_TRUE(SetInt64Prop(s, *big, INT64_C(-9000000000)));
    EXPECT_EQ(GetInt64Prop(s, *big).value(), INT64_C(-9000000000));

    // Integers are narrowed to their storage: 300 in a Byte is 44.
    EXPECT_TRUE(SetOrdProp(s, "Small", 300));
    EXPECT_EQ(s.small, 44);

    // A character is read and written as its code. One above 255 shows that it is not cut down to
    // a byte.
    EXPECT_TRUE(SetOrdProp(s, "Letter", 0x4E2D));
    EXPECT_EQ(s.letter, QChar(0x4E2D));
    EXPECT_EQ(GetOrdProp(s, "Letter").value(), 0x4E2D);

    const TPropInfo* data = GetPropInfo(s, "Data");
    EXPECT_TRUE(SetVariantProp(s, *data, QVariant(3.5)));
    EXPECT_EQ(GetVariantProp(s, *data), QVariant(3.5));
    // A property of another kind gives an invalid QVariant; the integer in Tag is not wrapped into
    // one.
    EXPECT_FALSE(GetVariantProp(s, *GetPropInfo(s, "Tag")).isValid());
}

TEST(Reflection, EnumerationsByIdentifierAndOrdinal) {
    Sample s;
    // Identifiers are matched without regard to case but come back in their declared spelling.
    EXPECT_TRUE(SetEnumProp(s, "Style", "SKTHREE"));
    EXPECT_EQ(s.kind, Kind::Three);
    EXPECT_EQ(GetEnumProp(s, "Style").value(), "skThree");
    EXPECT_EQ(GetOrdProp(s, "Style").value(), 2);

    // Unlike the Byte property, which accepts 300 and narrows it, an enumeration refuses whatever
    // lies outside its range. The field must still hold Three after the three refusals.
    EXPECT_FALSE(SetEnumProp(s, "Style", "skFour"));
    EXPECT_FALSE(SetOrdProp(s, "Style", 3));  // outside the enumeration
    EXPECT_FALSE(SetOrdProp(s, "Style", -1));
    EXPECT_EQ(s.kind, Kind::Three);

    // Boolean is the enumeration False, True.
    EXPECT_TRUE(SetEnumProp(s, "Visible", "false"));
    EXPECT_FALSE(s.visible);
    EXPECT_EQ(GetEnumProp(s, "Visible").value(), "False");
    EXPECT_TRUE(SetOrdProp(s, "Visible", 1));
    EXPECT_TRUE(s.visible);
    // Only the ordinals 0 and 1 exist, so 2 is refused and not taken as true.
    EXPECT_FALSE(SetOrdProp(s, "Visible", 2));

    const TTypeInfo& k = TypeInfoSampleKind();
    EXPECT_EQ(GetEnumName(k, 1), "skTwo");
    // The two directions signal a miss differently: an ordinal past the end gives an empty name,
    // an unknown name gives -1, which cannot be mistaken for an ordinal because they start at 0.
    EXPECT_EQ(GetEnumName(k, 3), "");
    EXPECT_EQ(GetEnumValue(k, "sktwo"), 1);
    EXPECT_EQ(GetEnumValue(k, "none"), -1);
    EXPECT_EQ(k.MinValue(), 0);
    EXPECT_EQ(k.MaxValue(), 2);
    EXPECT_FALSE(k.IsSigned());
    EXPECT_EQ(&TypeInfoSampleKind(), &k);  // one object per type
}

TEST(Reflection, SetsAsBitMasksAndIdentifierLists) {
    Sample s;
    const TPropInfo* styles = GetPropInfo(s, "FontStyle");
    // fsBold is bit 0 and fsUnderline bit 2, so the mask is 1 + 4 = 5. Reading accepts a space
    // after the comma and any case; writing gives the declared spelling without spaces.
    EXPECT_TRUE(SetSetProp(s, *styles, "[fsBold, fsunderline]"));
    EXPECT_EQ(s.styles, 0b101u);
    EXPECT_EQ(GetSetProp(s, *styles).value(), "[fsBold,fsUnderline]");
    // The last argument leaves out the brackets. Text without them is accepted as input too, as
    // the single fsItalic below shows.
    EXPECT_EQ(GetSetProp(s, *styles, false).value(), "fsBold,fsUnderline");
    EXPECT_TRUE(SetSetProp(s, *styles, "[]"));
    EXPECT_EQ(s.styles, 0u);
    EXPECT_TRUE(SetSetProp(s, *styles, "fsItalic"));
    EXPECT_EQ(s.styles, 0b10u);

    // One bad element spoils the whole text: fsBold is known, yet its bit is not set. A missing
    // closing bracket and an empty element between commas are refused in the same way, and the
    // mask stays at fsItalic.
    EXPECT_FALSE(SetSetProp(s, *styles, "[fsBold,fsHeavy]"));
    EXPECT_FALSE(SetSetProp(s, *styles, "[fsBold"));
    EXPECT_FALSE(SetSetProp(s, *styles, "fsBold,,fsItalic"));
    EXPECT_FALSE(SetOrdProp(s, *styles, 0x10));  // no fifth font style
    EXPECT_EQ(s.styles, 0b10u);

    EXPECT_EQ(TypeInfoTFontStyles().CompType(), &TypeInfoTFontStyle());
    EXPECT_EQ(SetToString(TypeInfoTFontStyles(), 0xF), "[fsBold,fsItalic,fsUnderline,fsStrikeOut]");
}

TEST(Reflection, ClassEventAndColourProperties) {
    Sample s;
    const TPropInfo* child = GetPropInfo(s, "Child");
    EXPECT_EQ(child->PropType().Kind(), TTypeKind::tkClass);
    EXPECT_EQ(child->PropType().ClassType(), &Child::StaticClassType());
    // A borrowed pointer to the child that s owns. Writing "value" through it finds the table of
    // Child although the static type is only TPersistent.
    TPersistent* held = GetObjectProp(s, *child);
    ASSERT_EQ(held, s.child.get());
    EXPECT_TRUE(SetOrdProp(*held, "value", 5));
    EXPECT_EQ(s.child->value, 5);
    // Refused even though the pointer is of the right class and is the very object already held,
    // because the row has no setter.
    EXPECT_FALSE(SetObjectProp(s, *child, held));  // read-only

    QObject* sender = nullptr;
    const TPropInfo* onClick = GetPropInfo(s, "OnClick");
    // The handler refers to a local variable, so it may be called only while this test is running.
    EXPECT_TRUE(SetMethodProp(s, *onClick, [&](QObject* o) { sender = o; }));
    QObject probe;
    GetMethodProp(s, *onClick).value()(&probe);
    EXPECT_EQ(sender, &probe);

    const TPropInfo* color = GetPropInfo(s, "Color");
    EXPECT_EQ(&color->PropType(), &TypeInfoTColor());
    EXPECT_EQ(color->PropType().Name(), "TColor");
    EXPECT_EQ(color->PropType().UnitName(), "Graphics");
    EXPECT_TRUE(SetOrdProp(s, *color, IdentToInt(color->PropType(), "clwindowtext").value()));
    // The top byte is set, so the value is negative as an int: 0xFF000008 becomes -16777208. The
    // cast brings the literal to the type of the field.
    EXPECT_EQ(s.color, static_cast<int>(0xFF000008u));
    EXPECT_EQ(IntToIdent(color->PropType(), s.color).value(), "clWindowText");
    // An ordinary colour without a name gives an empty result, which leaves the choice of a
    // numeric form to the caller.
    EXPECT_FALSE(IntToIdent(color->PropType(), 0x123456).has_value());
    EXPECT_FALSE(IntToIdent(TypeInfoInteger(), 0).has_value());  // plain integers have no map
}

TEST(Reflection, ColourNamesAndTextForms) {
    EXPECT_EQ(ColorIdentMap().size(), 52);
    // Name is a C string, so the text has to be compared and not the pointer.
    EXPECT_STREQ(ColorIdentMap().first().Name, "clBlack");
    EXPECT_STREQ(ColorIdentMap().last().Name, "clWindowText");

    struct Case {
        TColor color;
        const char* text;
    };
    const Case cases[] = {
        {clRed, "clRed"},          {clNavy, "clNavy"},        {clBtnFace, "clBtnFace"},
        {clNone, "clNone"},        {clDefault, "clDefault"},  {clMoneyGreen, "clMoneyGreen"},
        {0x00123456, "$00123456"}, {0x00ABCDEF, "$00ABCDEF"},
    };
    // Runs in both directions: a named colour is written as its identifier, another one as $ and
    // eight hexadecimal digits, and either text must read back to the same value.
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToString(c.color), c.text);
        EXPECT_EQ(StringToColor(c.text).value(), c.color) << c.text;
    }
    EXPECT_EQ(StringToColor("clred").value(), clRed);
    // Red is the lowest byte, so decimal 255 is pure red. The negative number below is the signed
    // form of 0xFF000005.
    EXPECT_EQ(StringToColor("255").value(), clRed);
    EXPECT_EQ(StringToColor("-16777211").value(), clWindow);
    EXPECT_EQ(StringToColor("$FF000008").value(), clWindowText);
    EXPECT_EQ(StringToColor("0xFF").value(), clRed);
    EXPECT_FALSE(StringToColor("clPink").has_value());
    EXPECT_FALSE(StringToColor("$").has_value());
    // Two to the power of 32, the first number that no longer fits 32 bits. It is refused rather
    // than wrapped round to 0.
    EXPECT_FALSE(StringToColor("4294967296").has_value());
}

TEST(Reflection, PaintingColoursMapSystemColoursToThePalette) {
    QPalette palette;
    // Every component differs from the others, so a swapped channel or the wrong palette role
    // shows up in the comparison.
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(9, 8, 7));
    // The bytes run blue, green, red from high to low: 0x00332211 has red 0x11, green 0x22 and
    // blue 0x33. ColorOfQColor at the end goes the opposite way.
    EXPECT_EQ(QColorOfColor(0x00332211, palette), QColor(0x11, 0x22, 0x33));
    // The colour comes from the Text role of the palette, not from WindowText.
    EXPECT_EQ(QColorOfColor(clWindowText, palette), QColor(1, 2, 3));
    EXPECT_EQ(QColorOfColor(clHighlight, palette), QColor(9, 8, 7));
    // clNone paints nothing because it is fully transparent, while clDefault takes the colour
    // passed as the last argument.
    EXPECT_EQ(QColorOfColor(clNone, palette).alpha(), 0);
    EXPECT_EQ(QColorOfColor(clDefault, palette, Qt::red), QColor(Qt::red));
    EXPECT_EQ(ColorOfQColor(QColor(0x11, 0x22, 0x33)), 0x00332211);
}
