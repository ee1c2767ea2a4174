// The entry box of the text elements: a free-text edit on the lookup box, with the
// display formats of its validating edit and the drop button its owner may turn on.
#include "elements/kinds/KivoBaseEdit.h"

#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/lookup/OrvoSqlPopupForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

// Types the characters one key at a time (test key clicks know only ASCII).
void Type(QWidget* target, const QString& text) {
    // Sends the press and the release straight to the widget, so no window has to be shown or
    // focused.
    for (const QChar c : text) {
        // Below 128 the upper-cased character equals its Qt key code, so 'x' goes as Qt::Key_X.
        // '中' has none and goes as Qt::Key_unknown; the edit gets it from the event's text alone.
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

}  // namespace

TEST(KivoBaseEdit, NewEditTakesAnyTextWithoutButton) {
    QWidget window;
    auto* edit = new TKivoBaseEdit(&window);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->DisplayFormat(), dfNone);
    EXPECT_TRUE(edit->DotNetHighlighting());
    EXPECT_FALSE(edit->ButtonVisible());
    EXPECT_TRUE(edit->ButtonRect().isEmpty());
    EXPECT_EQ(edit->textMargins().right(), 0);
    ASSERT_TRUE(static_cast<bool>(edit->OnChange)) << "its own handler, which does nothing";
    int selected = 0;
    edit->OnSelectData = [&](QObject*) { ++selected; };
    Type(edit, QStringLiteral("A-1.5,x 中"));
    EXPECT_EQ(edit->text(), QStringLiteral("A-1.5,x 中"));
    EXPECT_EQ(selected, 0);

    int changes = 0;
    edit->OnChange = [&](QObject*) { ++changes; };
    QTest::keyClicks(edit, "z");
    EXPECT_EQ(changes, 1) << "the owner's handler once it is set";
}

TEST(KivoBaseEdit, DisplayFormatsAcceptOrRefuseInput) {
    struct Case {
        TJvValidateEditDisplayFormat format;
        int maxLength;
        const char* keys;
        const char* text;
    };
    // Integer refuses the letter and the minus behind digits, decimal the second point; currency
    // takes a leading minus and stops after four decimals. A maxLength of 0 sets no limit, while 3
    // cuts 98765 to 987.
    const Case cases[] = {
        {dfInteger, 0, "12a-3", "123"}, {dfDecimal, 0, "1.2.5x", "1.25"}, {dfCurrency, 0, "-7.123456", "-7.1234"},
        {dfNone, 4, "abcdef", "abcd"},  {dfInteger, 3, "98765", "987"},
    };
    for (const Case& c : cases) {
        TKivoBaseEdit edit;
        edit.SetDisplayFormat(c.format);
        edit.SetMaxLength(c.maxLength);
        QTest::keyClicks(&edit, c.keys);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text)) << c.keys;
    }
    TKivoBaseEdit money;
    money.SetDisplayFormat(dfCurrency);
    money.SetValue(12.5);
    EXPECT_DOUBLE_EQ(money.AsCurrency(), 12.5);
    // 12.5 reads as 12 whether the fraction is cut off or a half is rounded to the even number, so
    // this value does not tell the two apart.
    EXPECT_EQ(money.AsInteger(), 12);
}

TEST(KivoBaseEdit, ButtonOpensTheLookupPopupOnceTurnedOn) {
    // Declared before the window, so the rows outlive the edit, whatever it keeps of them after
    // loading.
    auto rows = std::make_unique<TOrvoDataSet>();
    rows->SetFieldDefs({{"SID", ftWideString, 5}, {"NAME", ftWideString, 10}});
    rows->Open();
    rows->AppendRow({"1", "甲"});
    QWidget window;
    window.resize(300, 100);
    auto* edit = new TKivoBaseEdit(&window);
    edit->setGeometry(10, 10, 150, 24);
    edit->SetNameField("NAME");
    edit->LoadFromDataSet(*rows);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    edit->SetButtonVisible(true);
    const QRect button = edit->ButtonRect();
    ASSERT_FALSE(button.isEmpty());
    EXPECT_GT(button.left(), edit->width() / 2) << "at the right edge";
    // The right margin grows by the button's width, so typed text does not run under the button.
    EXPECT_EQ(edit->textMargins().right(), button.width());
    QTest::mouseClick(edit, Qt::LeftButton, {}, button.center());
    ASSERT_NE(edit->ExistingPopupForm(), nullptr);
    EXPECT_TRUE(edit->ExistingPopupForm()->isVisible());
    EXPECT_EQ(edit->Grid()->model()->rowCount(), 1);
}

TEST(KivoBaseEdit, LightOnTheDesignPanel) {
    TXPanel panel;
    // The panel carries its tag before the edit is created on it; nothing in the test sets Light
    // itself.
    SetControlTag(&panel, 1);
    auto* edit = new TKivoBaseEdit(&panel);
    EXPECT_TRUE(edit->Light());
    EXPECT_EQ(edit->DataSet(), nullptr);
    EXPECT_FALSE(edit->isReadOnly());
    // Without a data set the edit still takes typing like an ordinary one.
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(edit->text(), "abc");
}
