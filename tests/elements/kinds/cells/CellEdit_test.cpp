// The cell edits (postcode, ID number, password): defaults, faces and property tables,
// the silent text setter, the layout, the keys and the focus, EditLen, the font size,
// captions, binding and stored values.
#include "CellTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/cells/PPassWordEditDesigned.h"
#include "elements/reflection/Reflection.h"
#include "elements/values/DataStoreValue.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace cells_test;
using test_doubles::RegistryGuard;

namespace {

QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

using CellEditTest = CellPageFixture;

// ---- Creation, faces, property tables ----------------------------------------------------------

TEST_F(CellEditTest, NewEditsHaveTheirDefaultsAndFaces) {
    struct Case {
        const char* className;
        int cells;
        const char* hint;
        int store;
        const char* caption;
    };
    const Case cases[] = {
        {"TKIVOZipCodeEdit", 6, "选择邮政编码", -1, "邮政编码控件3"},
        {"TPersonCardCodeEdit", 18, "选择证件号码", -1, "证件号码控件3"},
        {"TPassWordEdit", 0, "支票支付密码", 0, "支付密码3"},
    };
    for (size_t k = 0; k < CellKinds().size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.className);
        auto edit = CellKinds()[k].make(&page);
        TPZipCodeEditDesigned* design = DesignOf(*edit);
        ASSERT_NE(design, nullptr);
        EXPECT_EQ(ElementClassName(edit.get()), QString::fromLatin1(c.className));
        EXPECT_EQ(edit->size(), QSize(284, 30));
        EXPECT_EQ(edit->CellCount(), c.cells);
        EXPECT_EQ(edit->GetPrintData()->GetCount(), c.cells);
        EXPECT_EQ(edit->PickButton()->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(edit->PickButton()->Caption(), QStringLiteral("..."));
        EXPECT_TRUE(edit->PickButton()->isHidden());
        EXPECT_EQ(design->GetDbStoreFlag(), c.store);
        EXPECT_EQ(edit->GetID().size(), 32);
        EXPECT_NE(edit->GetID(), edit->GetInstanceId());
        EXPECT_EQ(FindElementById(edit->GetID()), edit.get());

        EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::CellEntry));
        EXPECT_EQ(design->GetLinkObject(), design);
        EXPECT_FALSE(design->CanSetTextStyle());
        EXPECT_EQ(design->CanRotate(), 1);
        EXPECT_EQ(design->GetFontExtStyle(), 0);
        EXPECT_EQ(design->GetBindKind(), 0);
        EXPECT_EQ(design->GetStoreKind(), dsvString);
        EXPECT_TRUE(design->HasStoreValue(0));
        EXPECT_FALSE(edit->AsAddrPaser());

        // The design surface names an element from its class; the caption shows the number.
        edit->setObjectName(QString::fromLatin1(c.className).mid(1) + QStringLiteral("3"));
        EXPECT_EQ(design->GetHelpText(), QString::fromUtf8(c.caption));
        EXPECT_EQ(design->GetName(), edit->objectName());
    }
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(CellEditTest, ANewPostcodeHasSixCellsOfTwelveByEighteenSpreadOverThePanel) {
    TKIVOZipCodeEdit edit(&page);
    const int lefts[] = {4, 50, 97, 144, 191, 238};  // Trunc(i x 281 / 6) + 4
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(edit.GetCell(i)->geometry(), QRect(lefts[i], 6, 12, 18)) << i;
        EXPECT_TRUE(edit.CellNumbersOnly(i)) << i;
        EXPECT_TRUE(edit.CellText(i).isEmpty());
    }
    EXPECT_EQ(edit.GetCell(6), nullptr);
    EXPECT_EQ(edit.GetCell(-1), nullptr);
    // Kept and read back, though plain cells stay 12 wide: (283 - 5) div 5.
    EXPECT_EQ(edit.ZipCodeEditWidth(), 55);

    // A taller panel centres the cells again.
    DesignOf(edit)->SetAHeight(50);
    EXPECT_EQ(edit.GetCell(0)->y(), 16);
    edit.SetTopAligned(true);
    edit.LayoutCells();
    EXPECT_EQ(edit.GetCell(0)->y(), 1);
}

TEST_F(CellEditTest, PropertyTablesInTheirOrder) {
    const QStringList design = {"TextStyle",     "FontName",         "FontSize",     "FontBold",    "FontItalic",
                                "FontUnderLine", "FontStrikeOut",    "FontColor",    "ATop",        "ALeft",
                                "AHeight",       "AWidth",           "FontExtStyle", "ControlName", "ControlId",
                                "AsAddrPaser",   "PrintCellOffSetX", "DbStoreFlag"};
    EXPECT_EQ(PropertyNames(TPZipCodeEditDesigned::StaticClassType()), design);
    EXPECT_EQ(PropertyNames(TPPassWordEditDesigned::StaticClassType()), design + QStringList{"EditLen"});
    const QStringList control = {"Hint",       "ShowHint",   "TextStyle",   "ID",         "ZipCodeEditWidth",
                                 "ZipCodeStr", "PaperIndex", "AsAddrPaser", "OnBtnClick", "PrintCellOffSetX"};
    for (const CellKind& kind : CellKinds()) {
        auto edit = kind.make(&page);
        EXPECT_EQ(PropertyNames(edit->ClassType()), control) << kind.className;
    }
    EXPECT_EQ(GetPropInfo(*DesignOf(*CellKinds()[0].make(&page)), "FontColor")->PropType().Name(),
              QStringLiteral("TColor"));

    // The control's published properties reach its fields; OnBtnClick can only be written.
    TKIVOZipCodeEdit edit(&page);
    ASSERT_TRUE(SetStrProp(edit, "ZipCodeStr", QStringLiteral("100083")));
    EXPECT_EQ(edit.GetValueText(), QStringLiteral("100083"));
    ASSERT_TRUE(SetOrdProp(edit, "PaperIndex", 4));
    EXPECT_EQ(GetOrdProp(edit, "PaperIndex"), 0);
    const TPropInfo* click = GetPropInfo(edit, "OnBtnClick");
    ASSERT_NE(click, nullptr);
    EXPECT_FALSE(click->Get(edit).isValid());
    int clicks = 0;
    ASSERT_TRUE(click->Set(edit, QVariant::fromValue(TNotifyEvent([&](QObject* sender) {
                               EXPECT_EQ(sender, &edit);
                               ++clicks;
                           }))));
    edit.PickButton()->click();
    EXPECT_EQ(clicks, 1);
    // A handler that throws is caught and logged: nothing reaches the event loop.
    edit.SetOnBtnClick([](QObject*) { throw std::runtime_error("handler failed"); });
    EXPECT_NO_THROW(edit.PickButton()->click());
}

// ---- Text ----------------------------------------------------------------------------------------

TEST_F(CellEditTest, SetZipCodeStrFillsTheCellsSilentlyAndDropsWhatDoesNotFit) {
    TKIVOZipCodeEdit edit(&page);
    int changes = 0;
    edit.SetCellChangeHandler([&](QObject*) { ++changes; });

    edit.SetZipCodeStr(QStringLiteral("1234567"));
    EXPECT_EQ(edit.ZipCodeStr(), QStringLiteral("1234567"));
    EXPECT_EQ(edit.GetValueText(), QStringLiteral("123456"));
    EXPECT_EQ(edit.GetCellsText(QStringLiteral("邮编:")), QStringLiteral("邮编:123456"));
    EXPECT_EQ(changes, 0);

    edit.SetZipCodeStr(QStringLiteral("12"));
    EXPECT_EQ(edit.CellText(1), QStringLiteral("2"));
    for (int i = 2; i < 6; ++i) EXPECT_TRUE(edit.CellText(i).isEmpty()) << i;
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(edit.Muted());

    // Letters go into numbers-only cells too (the setter is not typing); a character
    // outside the basic plane stays whole in its cell.
    edit.SetZipCodeStr(QStringLiteral("A\U0001F600"));
    EXPECT_EQ(edit.CellText(0), QStringLiteral("A"));
    EXPECT_EQ(edit.CellText(1), QStringLiteral("\U0001F600"));
    edit.SetZipCodeStr(QString());
    EXPECT_TRUE(edit.GetValueText().isEmpty());
    EXPECT_EQ(changes, 0);

    // What the operator types is reported.
    QTest::keyClick(edit.GetCell(3), Qt::Key_7);
    EXPECT_EQ(edit.CellText(3), QStringLiteral("7"));
    EXPECT_EQ(changes, 1);
}

TEST_F(CellEditTest, CellsTakeOneCharacterAndNumbersOnlyCellsOnlyDigitsAlsoWhenPasted) {
    TKIVOZipCodeEdit postcode(&page);
    TPersonCardCodeEdit id(&page);
    struct Case {
        TPCustomZipCodeEdit* edit;
        int cell;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {&postcode, 0, QStringLiteral("5"), QStringLiteral("5")},
        {&postcode, 0, QStringLiteral("a"), QString()},
        {&postcode, 0, QStringLiteral("12"), QString()},
        {&id, 3, QStringLiteral("a"), QStringLiteral("a")},
        {&id, 3, QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600")},
        {&id, 3, QStringLiteral("ab"), QString()},
        {&id, 17, QStringLiteral("X"), QStringLiteral("X")},
        {&id, 17, QStringLiteral("A"), QString()},
    };
    for (const Case& c : cases) {
        c.edit->ClearCells();
        TXEdit* cell = c.edit->GetCell(c.cell);
        cell->insert(c.typed);  // as a paste does
        EXPECT_EQ(cell->text(), c.shown) << c.typed.toStdString();
    }
    TPassWordEdit password(&page);
    password.SetEditLen(3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(password.CellNumbersOnly(i));
    for (int i = 0; i < 18; ++i) EXPECT_FALSE(id.CellNumbersOnly(i));
}

// ---- Keys ------------------------------------------------------------------------------------------

void TypeKey(QWidget* cell, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(cell, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(cell, &release);
}

void TypeBackspace(QWidget* cell) { QTest::keyClick(cell, Qt::Key_Backspace); }

TEST_F(CellEditTest, KeysMoveTheFocusAndTheCheckDigitCellTakesOnlyItsCharacters) {
    TKIVOZipCodeEdit postcode(&page);
    TPersonCardCodeEdit id(&page);
    postcode.move(0, 0);
    id.move(0, 40);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    struct Case {
        const char* what;
        TPCustomZipCodeEdit* edit;
        int cell;
        QString key;  // empty: backspace
        int focus;
        QString shown;
    };
    const QString backspace;
    const Case cases[] = {
        {"a digit moves on", &postcode, 4, QStringLiteral("7"), 5, QStringLiteral("7")},
        {"backspace moves back", &postcode, 4, backspace, 3, QString()},
        {"backspace in the first cell stays", &postcode, 0, backspace, 0, QString()},
        {"the last cell keeps the focus", &postcode, 5, QStringLiteral("7"), 5, QStringLiteral("7")},
        {"a letter a numbers-only cell refuses stays", &postcode, 2, QStringLiteral("a"), 2, QString()},
        // The whole character code counts: U+4E37's low byte is "7".
        {"a character whose low byte is a digit", &postcode, 2, QStringLiteral("\u4E37"), 2, QString()},
        {"a letter moves on in the ID", &id, 4, QStringLiteral("a"), 5, QStringLiteral("a")},
        {"another character is taken but stays", &id, 4, QStringLiteral("-"), 4, QStringLiteral("-")},
        {"a Chinese character is taken but stays", &id, 4, QStringLiteral("\u4E37"), 4, QStringLiteral("\u4E37")},
        {"the check digit takes X and stays", &id, 17, QStringLiteral("X"), 17, QStringLiteral("X")},
        {"the check digit takes x", &id, 17, QStringLiteral("x"), 17, QStringLiteral("x")},
        {"the check digit takes a digit", &id, 17, QStringLiteral("9"), 17, QStringLiteral("9")},
        {"the check digit refuses a letter", &id, 17, QStringLiteral("A"), 17, QString()},
        {"the check digit refuses U+4E58 (low byte X)", &id, 17, QStringLiteral("\u4E58"), 17, QString()},
        {"backspace in the check digit stays", &id, 17, backspace, 17, QString()},
        {"the cell before the check digit moves to it", &id, 16, QStringLiteral("3"), 17, QStringLiteral("3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit->ClearCells();
        TXEdit* cell = c.edit->GetCell(c.cell);
        cell->setFocus(Qt::OtherFocusReason);
        if (c.key.isEmpty())
            TypeBackspace(cell);
        else
            TypeKey(cell, c.key);
        EXPECT_EQ(page.focusWidget(), c.edit->GetCell(c.focus));
        EXPECT_EQ(cell->text(), c.shown);
    }
}

// ---- Password length -------------------------------------------------------------------------------

TEST_F(CellEditTest, EditLenIsClampedAndBuildsTheCellsAtOnceAlsoInTheDesigner) {
    for (const bool designer : {false, true}) {
        RegistryGuard fresh;
        DesignerModeFlag = designer;
        TPassWordEdit edit(&page);
        auto* design = dynamic_cast<TPPassWordEditDesigned*>(edit.DesignObject());
        ASSERT_NE(design, nullptr);
        EXPECT_EQ(design->EditLen(), 0);
        struct Case {
            int set, read;
        };
        for (const Case& c : {Case{6, 6}, Case{40, 32}, Case{1000, 32}, Case{-5, 0}, Case{16, 16}}) {
            ASSERT_TRUE(SetOrdProp(*design, "EditLen", c.set));
            EXPECT_EQ(GetOrdProp(*design, "EditLen"), c.read) << c.set;
            EXPECT_EQ(edit.CellCount(), c.read) << c.set;
            EXPECT_EQ(edit.GetPrintData()->GetCount(), c.read) << c.set;
        }
        // Rebuilt cells are empty, in place and shown with the panel.
        page.show();
        EXPECT_TRUE(edit.GetCell(15)->isVisible());
        EXPECT_EQ(edit.GetCell(0)->geometry(), QRect(4, 6, 12, 18));
        EXPECT_TRUE(edit.GetValueText().isEmpty());
        page.hide();
    }
}

// ---- Font, bounds, offsets ---------------------------------------------------------------------------

TEST_F(CellEditTest, FontSizeIsAtLeastEightAndTheCellsShowTheFont) {
    TKIVOZipCodeEdit edit(&page);
    TPZipCodeEditDesigned* design = DesignOf(edit);
    struct Case {
        int set, read;
    };
    for (const Case& c : {Case{5, 8}, Case{0, 8}, Case{-3, 8}, Case{12, 12}, Case{501, 12}}) {
        design->SetFontSize(c.set);
        EXPECT_EQ(design->GetFontSize(), c.read) << c.set;
        EXPECT_EQ(edit.GetCell(3)->font().pointSize(), c.read) << c.set;
    }
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontBold(true);
    design->SetFontColor(clRed);
    EXPECT_EQ(edit.GetCell(0)->font().family(), QStringLiteral("SimSun"));
    EXPECT_TRUE(edit.GetCell(0)->font().bold());
    EXPECT_EQ(edit.GetCell(0)->palette().color(QPalette::Text), QColor(Qt::red));
}

// ---- Binding and stored values ---------------------------------------------------------------------

TEST_F(CellEditTest, BindingAndStoredValuesGoThroughTheCells) {
    TPersonCardCodeEdit id(&page);
    TPZipCodeEditDesigned* design = DesignOf(id);
    design->SetBindKind(2);
    design->SetBindValue(QStringLiteral("11010519491231002X"));
    EXPECT_EQ(design->GetBindValue(), QStringLiteral("11010519491231002X"));
    EXPECT_EQ(id.CellText(17), QStringLiteral("X"));

    TDataStoreValue value;
    value.AsInteger = 99;
    design->GetStoreValue(value);
    EXPECT_EQ(value.Kind, dsvString);
    EXPECT_EQ(value.AsInteger, 0);  // a zeroed record
    EXPECT_EQ(value.AsString, QStringLiteral("11010519491231002X"));

    // The record's text is taken whatever kind the record says.
    TDataStoreValue given;
    given.Kind = dsvInteger;
    given.AsString = QStringLiteral("4401");
    design->SetStoreValue(given);
    EXPECT_EQ(id.GetValueText(), QStringLiteral("4401"));
    design->SetDbStoreFlag(7);
    EXPECT_EQ(id.GetStoreFlag(), 7);
    EXPECT_EQ(FindDBStoreByStoreFlag(7), design);
}

TEST_F(CellEditTest, APasswordHandsOnlyStarsToThePrintRecord) {
    TPassWordEdit edit(&page);
    edit.SetEditLen(6);
    edit.SetZipCodeStr(QStringLiteral("135790"));
    TDataStoreValue value;
    DesignOf(edit)->GetStoreValue(value);
    EXPECT_EQ(value.Kind, dsvString);
    EXPECT_EQ(value.AsString, QStringLiteral("******"));
    EXPECT_EQ(edit.GetValueText(), QStringLiteral("135790"));
    // Its own store number: 0 at creation, then what the template says.
    EXPECT_EQ(DesignOf(edit)->GetDbStoreFlag(), 0);
    DesignOf(edit)->SetDbStoreFlag(3);
    EXPECT_EQ(edit.GetStoreFlag(), 3);
}

// ---- Amount of the cells ---------------------------------------------------------------------------

TEST_F(CellEditTest, CellsReadAsAnAmountFromTheFenCellLeftwards) {
    TPassWordEdit edit(&page);  // any character, any length
    struct Case {
        int cells;
        const char* text;
        int firstNonZero;
        std::optional<qint64> raw;
    };
    const Case cases[] = {
        {5, "01234", 1, 123400},     // 12.34
        {5, "00x05", 4, 500},        // a letter counts 0
        {3, "", -1, 0},              // empty cells
        {32, "9", 0, std::nullopt},  // 9 x 10^29 yuan does not fit a currency value
        {22, "0000000000000000000001", 21, 100},
    };
    for (const Case& c : cases) {
        edit.SetEditLen(c.cells);
        edit.SetZipCodeStr(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.FirstNonZeroCell(), c.firstNonZero) << c.text;
        const auto amount = edit.GetCellsAmount();
        EXPECT_EQ(amount.has_value(), c.raw.has_value()) << c.text;
        if (amount && c.raw) {
            EXPECT_EQ(amount->Raw, *c.raw) << c.text;
        }
    }
}

}  // namespace
