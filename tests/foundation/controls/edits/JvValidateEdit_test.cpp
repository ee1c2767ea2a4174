// The validating edit: what each display format lets the user enter, the number it
// reads and writes, and its limits.
#include "foundation/controls/edits/JvValidateEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

namespace {

// Types the characters one key at a time (test key clicks know only ASCII).
void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

QString Typed(TJvValidateEdit& edit, const QString& keys) {
    edit.clear();
    Type(&edit, keys);
    return edit.text();
}

}  // namespace

TEST(JvValidateEdit, WhatEachFormatAccepts) {
    struct Case {
        TJvValidateEditDisplayFormat format;
        int decimals;
        bool noNegatives;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {dfNone, 0, false, "a1-.x,中", "a1-.x,中"},
        {dfInteger, 0, false, "-12a3.4", "-1234"},
        {dfInteger, 0, false, "1-2", "12"},
        {dfInteger, 0, true, "-12", "12"},
        {dfFloat, 0, false, "-1.2.3e", "-1.23"},
        {dfFloat, 0, false, "1,5", "1.5"},
        {dfDecimal, 2, false, "3.14159", "3.14"},
        {dfDecimal, 0, false, "3.14159", "3.14159"},
        {dfCurrency, 0, false, "12.345678", "12.3456"},
        {dfCurrency, 2, true, "-9.999", "9.99"},
    };
    for (const Case& c : cases) {
        TJvValidateEdit edit;
        edit.SetDisplayFormat(c.format);
        edit.SetDecimalPlaces(c.decimals);
        edit.SetHasMinValue(c.noNegatives);
        edit.SetMinValue(0);
        EXPECT_EQ(Typed(edit, QString::fromUtf8(c.keys)), QString::fromUtf8(c.text)) << c.keys << " " << c.format;
    }
}

TEST(JvValidateEdit, PasteIsCheckedAndProgramTextsAreKept) {
    TJvValidateEdit edit;
    edit.SetDisplayFormat(dfInteger);
    QApplication::clipboard()->setText(QStringLiteral("12ab"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "") << "a paste that does not fit is refused";
    QApplication::clipboard()->setText(QStringLiteral("42"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "42");

    // A stored text outside the format is shown as it is and can still be corrected.
    edit.setText(QStringLiteral("7 Stück"));
    EXPECT_EQ(edit.text(), "7 Stück");
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "7 Stüc");

    // A new format keeps what fits of the text.
    edit.setText(QStringLiteral("a-1b2.5"));
    edit.SetDisplayFormat(dfFloat);
    EXPECT_EQ(edit.text(), "-12.5");
    edit.SetDisplayFormat(dfInteger);
    EXPECT_EQ(edit.text(), "-125");
}

TEST(JvValidateEdit, ValuesAndLimits) {
    TJvValidateEdit edit;
    edit.SetDisplayFormat(dfInteger);
    edit.setText("2.5");
    EXPECT_EQ(edit.AsInteger(), 2) << "halves to even";
    edit.setText("3,5");
    EXPECT_DOUBLE_EQ(edit.Value(), 3.5) << "a comma reads as decimal point";
    EXPECT_EQ(edit.AsInteger(), 4);
    edit.setText("abc");
    EXPECT_EQ(edit.Value(), 0);
    edit.SetValue(-0.4);
    EXPECT_EQ(edit.text(), "0");

    edit.SetDisplayFormat(dfCurrency);
    edit.SetAsCurrency(1.23456);
    EXPECT_EQ(edit.text(), "1.2346");
    edit.SetValue(10);
    EXPECT_EQ(edit.text(), "10");
    edit.SetDecimalPlaces(2);
    edit.SetValue(10);
    EXPECT_EQ(edit.text(), "10.00");
    edit.SetDisplayFormat(dfFloat);
    edit.SetDecimalPlaces(0);
    edit.SetValue(0.1 + 0.2);
    EXPECT_EQ(edit.text(), "0.3");

    edit.SetHasMinValue(true);
    edit.SetMinValue(5);
    edit.SetHasMaxValue(true);
    edit.SetMaxValue(100);
    edit.SetValue(150);
    EXPECT_EQ(edit.text(), "100") << "the program's value is limited";
    edit.SetValue(-3);
    EXPECT_EQ(edit.text(), "5");

    // Typed numbers are limited when the edit loses the focus.
    QWidget window;
    auto* typed = new TJvValidateEdit(&window);
    auto* other = new TJvValidateEdit(&window);
    other->move(0, 40);
    typed->SetDisplayFormat(dfInteger);
    typed->SetHasMaxValue(true);
    typed->SetMaxValue(100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    typed->setFocus();
    QTest::keyClicks(typed, "150");
    EXPECT_EQ(typed->text(), "150") << "typing on the way to a number is not cut short";
    other->setFocus();
    EXPECT_EQ(typed->text(), "100");
}

TEST(JvValidateEdit, CaseAndChangeEvent) {
    TJvValidateEdit edit;
    int changes = 0;
    edit.OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &edit);
        ++changes;
    };
    edit.SetCharCase(ecUpperCase);
    QTest::keyClicks(&edit, "ab");
    EXPECT_EQ(edit.text(), "AB");
    EXPECT_EQ(changes, 2);
    edit.setText("xy");
    EXPECT_EQ(edit.text(), "XY") << "set texts are converted too";
    EXPECT_EQ(changes, 3);
    edit.SetCharCase(ecLowerCase);
    EXPECT_EQ(edit.text(), "xy");
    edit.OnChange = [](QObject*) { throw std::runtime_error("logged, not passed on"); };
    EXPECT_NO_THROW(edit.setText("z"));
}
