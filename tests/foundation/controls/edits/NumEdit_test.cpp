#include "foundation/controls/edits/NumEdit.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QTest>

namespace {

using Request = TRecordingMessageBoxBackend::Request;

TEST(IntEditTest, StartsAsZeroWithItsSizeAndLimit) {
    TIntEdit edit;
    EXPECT_EQ(edit.text(), "0");
    EXPECT_EQ(edit.width(), 33);
    EXPECT_EQ(edit.MaxLength(), 9);
    EXPECT_FALSE(edit.AcceptMinus());
}

TEST(IntEditTest, ValueOfTexts) {
    struct Case {
        const char* text;
        qint64 value;
        const char* message;  // nullptr: no box
    };
    const Case cases[] = {
        {"0", 0, nullptr},
        {"2147483647", 2147483647, nullptr},
        {"-2147483648", -2147483648LL, nullptr},
        {"  42", 42, nullptr},
        {"abc", 0, nullptr},
        {"", 0, nullptr},
        {"12a", 0, nullptr},
        {"99999999999999999999", 0, nullptr},  // beyond 64 bits: no number at all
        {"2147483648", 0, "输入的数值超过整数范围\r\n2147483648"},
        {"-2147483649", 0, "输入的数值不是有效整数\r\nEConvertError\r'-2147483649' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TScopedRecordingMessageBoxes boxes;
        TIntEdit edit;
        edit.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(edit.Value(), c.value);
        if (!c.message) {
            EXPECT_TRUE(boxes.Requests().empty());
            continue;
        }
        ASSERT_EQ(boxes.Requests().size(), 1u);
        const Request& r = boxes.Requests()[0];
        EXPECT_EQ(r.Text, QString::fromUtf8(c.message));
        EXPECT_EQ(r.Caption, QStringLiteral("错误"));
        EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONERROR);
        EXPECT_EQ(r.Flags & MB_TYPEMASK, MB_OK);
    }
}

TEST(IntEditTest, SetValueWritesTheFullDecimalText) {
    TIntEdit edit;
    edit.SetValue(-9876543210LL);
    EXPECT_EQ(edit.text(), "-9876543210");  // the typing limit does not cut it
    edit.setText("1234567890123");
    EXPECT_EQ(edit.text(), "1234567890123");
}

TEST(IntEditTest, TypingReplacesTheInitialZero) {
    TIntEdit edit;
    QTest::keyClick(&edit, Qt::Key_5);
    EXPECT_EQ(edit.text(), "5");
    QTest::keyClicks(&edit, "07");
    EXPECT_EQ(edit.text(), "507");
}

TEST(IntEditTest, RefusesEveryOtherCharacter) {
    TIntEdit edit;
    edit.setText("12");
    QTest::keyClicks(&edit, "a-.+ x");
    EXPECT_EQ(edit.text(), "12");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1");
}

TEST(IntEditTest, TypingStopsAtNineCharacters) {
    TIntEdit edit;
    QTest::keyClicks(&edit, "1234567890");
    EXPECT_EQ(edit.text(), "123456789");
}

TEST(IntEditTest, MinusModeAndASignBeforeTheLastCharacter) {
    TIntEdit edit;
    edit.SetAcceptMinus(true);
    QTest::keyClicks(&edit, "-5");
    EXPECT_EQ(edit.text(), "-5");
    // With a sign before the last character nothing more is typed ...
    QTest::keyClick(&edit, Qt::Key_6);
    EXPECT_EQ(edit.text(), "-5");
    // ... but it can still be deleted.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "-");

    TIntEdit plain;
    QTest::keyClick(&plain, Qt::Key_Minus);
    EXPECT_EQ(plain.text(), "0");
}

TEST(IntEditTest, CommittedInputMethodTextFollowsTheKeyRules) {
    TIntEdit edit;
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("3中4"));
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(edit.text(), "34");
}

TEST(FloatEditTest, FormatRoundsToFourDecimalsHalfToEven) {
    const std::pair<double, const char*> cases[] = {
        {1.23456, "1.2346"}, {2.0, "2"},          {-0.5, "-0.5"},      {0.0, "0"},
        {-0.00001, "0"},     {0.03125, "0.0312"}, {0.09375, "0.0938"}, {123456.789, "123456.789"},
        {-7.00004, "-7"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TFloatEdit::FormatValue(value), text) << value;
    TFloatEdit edit;
    edit.SetValue(1.23456);
    EXPECT_EQ(edit.text(), "1.2346");
}

TEST(FloatEditTest, ValueOfTexts) {
    TScopedRecordingMessageBoxes boxes;
    TFloatEdit edit;
    const std::pair<const char*, double> cases[] = {{"12.5", 12.5}, {"1,5", 1.5}, {"0", 0.0}, {"7", 7.0}};
    for (const auto& [text, value] : cases) {
        edit.setText(text);
        EXPECT_DOUBLE_EQ(edit.Value(), value) << text;
    }
    EXPECT_TRUE(boxes.Requests().empty());

    edit.setText("");
    EXPECT_EQ(edit.Value(), 0.0);
    EXPECT_EQ(edit.text(), "0");  // an empty text becomes "0"
    EXPECT_TRUE(boxes.Requests().empty());

    edit.setText("abc");
    EXPECT_EQ(edit.Value(), 0.0);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text,
              QStringLiteral("转换数值出错EConvertError\r'abc' is not a valid floating point value"));

    edit.setText("nan");  // not a number a user can mean
    EXPECT_EQ(edit.Value(), 0.0);
    EXPECT_EQ(boxes.Requests().size(), 2u);
}

TEST(FloatEditTest, RefusesASecondSeparatorAndTheMinusKey) {
    TFloatEdit edit;
    edit.clear();
    QTest::keyClicks(&edit, "1.2.3-4");
    EXPECT_EQ(edit.text(), "1.234");
    QTest::keyClicks(&edit, "a,e");
    EXPECT_EQ(edit.text(), "1.234");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1.23");
}

}  // namespace
