// The operator serial: the operator's print id and a dictionary entry chosen at run time.
#include "SerialTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/serial/OpSerial.h"
#include "elements/kinds/serial/OpSerialDesigned.h"
#include "foundation/settings/CommonState.h"

using namespace serial_test;

namespace {

struct OpFixture : DbFixture {
    void TearDown() override {
        // The print id is global state, so an operator set by one test would otherwise show up in
        // the next.
        CurrentUserPrintId.clear();
        DbFixture::TearDown();
    }
};

}  // namespace

TEST_F(OpFixture, TheChoiceGivesThePaddedPrintIdAndTheEntrysData) {
    // In each pair the first text is what the operator sees and the second is what goes into the
    // serial. The blanks around the category name are there to be trimmed from the group's
    // caption.
    AddDictionary(QStringLiteral("OPS"), QStringLiteral(" 班次 "), {{"早班", "A"}, {"晚班", "B"}});
    CurrentUserPrintId = QStringLiteral("7");
    TOpSerial op(&page);
    auto* design = dynamic_cast<TOpSerialDesigned*>(op.DesignObject());
    ASSERT_NE(design, nullptr);
    EXPECT_TRUE(op.ReadOnly());
    EXPECT_EQ(op.text(), QString());
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::OperatorSerial));
    EXPECT_EQ(design->MaxOpidLen(), 3);
    op.setObjectName(QStringLiteral("OpSerial4"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("操作员4"));

    // Without a category binding there is nothing to choose.
    QWidget holder(&page);
    auto* panel = new QWidget(&holder);
    EXPECT_EQ(design->BuildRunSettings(panel), QStringLiteral("操作员4"));
    EXPECT_TRUE(panel->findChildren<TOpRadioGroup*>().isEmpty());
    // Building the settings sets the height of the panel's parent: 70 with no group, and the
    // group's height plus 70 once there is one.
    EXPECT_EQ(holder.height(), 70);

    design->SetBindKind(1);
    design->SetBindSource(QStringLiteral("OPS"));
    design->SetSerialName(QStringLiteral("班组"));
    auto* panel2 = new QWidget(&holder);
    EXPECT_EQ(design->BuildRunSettings(panel2), QStringLiteral("班组"));
    const QList<TOpRadioGroup*> groups = panel2->findChildren<TOpRadioGroup*>();
    ASSERT_EQ(groups.size(), 1);
    TOpRadioGroup* group = groups.front();
    EXPECT_EQ(group->Caption(), QStringLiteral("班次"));
    EXPECT_EQ(group->Items(), QStringList({"早班", "晚班"}));
    EXPECT_EQ(group->DataList, QStringList({"A", "B"}));
    EXPECT_EQ(holder.height(), group->height() + 70);

    // A follower gets the text as the operator chose it.
    TKIVOEdit follower(&page);
    // Linked before the choice is made, so the text below arrives through the change and not from
    // an initial read.
    follower.Design()->SetDateLinkId(op.GetID());
    // Entry 1 carries the data B. The id 7 is padded to the default width 3, giving 007B.
    group->SetItemIndex(1);
    EXPECT_EQ(op.text(), QStringLiteral("007B"));
    EXPECT_EQ(follower.text(), QStringLiteral("007B"));
    // A width of 0 or less means no padding, a longer id is not cut, and an empty id is filled
    // with zeros: width 5 gives 00000A.
    struct Case {
        int width;
        const char* id;
        const char* text;
    } const cases[] = {{0, "7", "7A"}, {-2, "7", "7A"}, {2, "12345", "12345A"}, {5, "", "00000A"}};
    for (const Case& c : cases) {
        design->SetMaxOpidLen(c.width);
        CurrentUserPrintId = QString::fromLatin1(c.id);
        EXPECT_EQ(design->OperatorText(QStringLiteral("A")), QString::fromLatin1(c.text)) << c.width;
    }
    design->SetMaxOpidLen(1000);  // refused
    // The 5 is what the last row above left behind, so a refused width keeps the current value and
    // does not return to the default.
    EXPECT_EQ(design->MaxOpidLen(), 5);
}
