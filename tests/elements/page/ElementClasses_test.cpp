// The table of element classes: every registered name creates an element of that
// class with the defaults of its kind, names are found whatever their letter case, and
// the toolbox getters name exactly the registered classes.
#include "elements/page/ElementClasses.h"

#include "../ElementTestDoubles.h"
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/kinds/text/KivoEdit.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

using test_doubles::RegistryGuard;

// Each table row is created as a child of one page, so the page owns the widgets and still holds
// them all when the counts are compared at the end.
TEST(ElementClasses, EveryRowCreatesItsClassByName) {
    RegistryGuard guard;
    QWidget page;
    QSet<QString> names;
    int elements = 0;
    for (const TElementClass& c : ElementClasses()) {
        const QString name = c.Name();
        EXPECT_FALSE(name.isEmpty());
        // Names are kept in upper case, so two rows that differ only in letter case count as
        // duplicates; a lookup that ignores case could not tell them apart.
        EXPECT_FALSE(names.contains(name.toUpper())) << name.toStdString();
        names.insert(name.toUpper());
        // For TKIVOEdit the text handed over is two spaces, tkivoedit and one space, so the lookup
        // has to drop outer blanks as well as ignore case.
        QWidget* made = CreateElementByClassName(QStringLiteral("  ") + name.toLower() + QStringLiteral(" "), &page);
        ASSERT_NE(made, nullptr) << name.toStdString();
        EXPECT_EQ(made->parentWidget(), &page);
        // The name comes back in the table's own spelling, not in the lower case that was asked
        // for.
        EXPECT_EQ(ElementClassName(made), name);
        // Only the elements answer the element face; the two plain controls do not.
        EXPECT_EQ(dynamic_cast<IKIVOElment*>(made) != nullptr, c.IsElement) << name.toStdString();
        elements += c.IsElement ? 1 : 0;
    }
    EXPECT_EQ(elements, 22);
    EXPECT_EQ(ActiveElementList().Count(), 22);  // the plain controls stay out of the lists
}

TEST(ElementClasses, UnknownAndEmptyNamesCreateNothing) {
    QWidget page;
    // The blank string must count as empty once trimmed, and TKIVOEditX is a registered name plus
    // one letter, which a match on the beginning alone would accept.
    for (const char* name : {"", "   ", "TKIVOEditX", "TEditPanels", "QWidget"})
        EXPECT_EQ(CreateElementByClassName(QString::fromLatin1(name), &page), nullptr) << name;
    // A widget that was made and then given up would still hang on the page as a child, which the
    // null results alone would not show.
    EXPECT_TRUE(page.children().isEmpty());
}

TEST(ElementClasses, NewElementsTakeTheDefaultsOfTheirKind) {
    RegistryGuard guard;
    QWidget page;
    // The cast gives null both when nothing was created and when another class was, so the
    // assertion after it covers the two cases.
    auto* edit = dynamic_cast<TKIVOEdit*>(CreateElementByClassName(QStringLiteral("TKIVOEdit"), &page));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->text().isEmpty());
    auto* label = dynamic_cast<TKIVOLabel*>(CreateElementByClassName(QStringLiteral("TKIVOLabel"), &page));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->Caption().isEmpty());
    auto* box = dynamic_cast<TKIVOCheckBox*>(CreateElementByClassName(QStringLiteral("TKIVOCheckBox"), &page));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Caption().isEmpty());
    EXPECT_EQ(box->size(), QSize(20, 20));
    // The memo is one of the plain controls, so it is reached through its Qt class and not through
    // an element class.
    auto* memo = qobject_cast<QPlainTextEdit*>(CreateElementByClassName(QStringLiteral("TKIVOMemo"), &page));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST(ElementClasses, AnOwnerThatIsNoWidgetGivesNoParent) {
    RegistryGuard guard;
    QObject owner;
    // Only a widget can be the parent of a widget. With no parent to delete the line, the test has
    // to own it.
    std::unique_ptr<QWidget> line(CreateElementByClassName(QStringLiteral("TKivoLine"), &owner));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parentWidget(), nullptr);
}

TEST(ElementClasses, GettersNameTheRegisteredClasses) {
    RegistryGuard guard;
    QWidget page;
    using Getter = QString (*)();
    // These 22 getters match the 22 elements counted over the table; a new element class needs its
    // getter here and both counts raised.
    const Getter named[] = {EditClassName,
                            CheckBoxClassName,
                            ComboBoxClassName,
                            LabelClassName,
                            ImageClassName,
                            CurrencyEditClassName,
                            CurrencyLabelClassName,
                            GridClassName,
                            DateEditClassName,
                            ZipCodeEditClassName,
                            PersonCardCodeEditClassName,
                            CnMoneyEditClassName,
                            ProductSerialClassName,
                            OpSerialClassName,
                            BarCode1dClassName,
                            LineClassName,
                            ShapeClassName,
                            LetterSNClassName,
                            GoodsSNClassName,
                            PaperSNClassName,
                            AreaEditClassName,
                            PassWordEditClassName};
    for (Getter g : named) {
        const QString name = g();
        QWidget* made = CreateElementByClassName(name, &page);
        ASSERT_NE(made, nullptr) << name.toStdString();
        // The comparison is exact, so a getter that differs from the table in letter case fails
        // here although the lookup accepts it.
        EXPECT_EQ(ElementClassName(made), name);
    }
    // These kinds have no class in the table. Their getters answer with an empty name, and an
    // empty name creates nothing.
    const Getter none[] = {Code2dClassName,           Pdf417ClassName,        MicroPdf417ClassName,
                           QrCodeClassName,           MicroQrClassName,       Code16kClassName,
                           DataBar14StackedClassName, DataBar14OmniClassName, DataBarExpandedStackedClassName,
                           Code49ClassName,           DataMatrixClassName,    MaxiCodeClassName,
                           AztecCodeClassName,        GridMatrixClassName};
    for (Getter g : none) EXPECT_TRUE(g().isEmpty());
}

}  // namespace
