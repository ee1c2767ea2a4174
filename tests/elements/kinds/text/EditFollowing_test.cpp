// Following: a followed entry writes its text into its followers; links never outlive
// the element followed, and a follow cycle ends.
#include "EditTestSupport.h"

#include "elements/kinds/text/EditNumberText.h"
#include "elements/reflection/Reflection.h"

using namespace edit_test;

namespace {

// An element that takes subscribers but is no text entry (as the date element).
class FakeLeaderDesign : public test_doubles::FakeLabelDesign, public IKIVOEvent {
public:
    using FakeLabelDesign::FakeLabelDesign;
    TPersistent* GetLinkObject() override { return this; }
    void AddSubscriber(const QString& id) override { subscribers << id; }
    void RemoveSubscriber(const QString& id) override { subscribers.removeOne(id); }
    QStringList subscribers;
};

class FakeLeader : public TKivoElementControl<QWidget> {
public:
    using TKivoElementControl<QWidget>::TKivoElementControl;
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TFakeLeader", "FakeUnit", &TKivoElementCore::StaticClassType(), {});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    FakeLeaderDesign* Design() { return dynamic_cast<FakeLeaderDesign*>(DesignObject()); }

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override { return std::make_unique<FakeLeaderDesign>(this); }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<test_doubles::FakePrint>(); }
};

// A follower with a published Text but no TryNum.
class TextOnly : public TKivoElementControl<QWidget> {
public:
    using TKivoElementControl<QWidget>::TKivoElementControl;
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TTextOnly", "FakeUnit", &TKivoElementCore::StaticClassType(),
                                     {Published<TextOnly, QString>(
                                         "Text", TypeInfoString(), [](const TextOnly& t) { return t.text; },
                                         [](TextOnly& t, const QString& v) { t.text = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString text = QStringLiteral("untouched");

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override {
        return std::make_unique<test_doubles::FakeLabelDesign>(this);
    }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<test_doubles::FakePrint>(); }
};

void Follow(TPCostomEdit* follower, QWidget* leader) {
    follower->Design()->SetDateLinkId(dynamic_cast<IKIVOElment*>(leader)->GetID());
}

}  // namespace

TEST(EditNumberText, FirstRunOfDigitsAndPoints) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"100元", u"100"},
        {u"重量12.50kg", u"12.5"},
        {u"无数字", u"无数字"},
        {u"1.2.3", u"1.2.3"},
        {u"a.b", u"a.b"},
        {u"007号", u"7"},
        {u"-5元", u"5"},
        {u"第3层12号", u"3"},
        {u".5", u"0.5"},
        {u"12.", u"12"},
        {u"", u""},
        {u"１２", u"１２"},
        {u"13800138000", u"13800138000"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ExtractNumberText(QString::fromUtf16(in)), QString::fromUtf16(out))
            << QString::fromUtf16(in).toStdString();
}

TEST_F(EditFixture, FollowersGetTheTextOrItsNumber) {
    TKIVOEdit* leader = NewEdit();
    TKIVOEdit* plain = NewEdit();
    TKIVOEdit* numbers = NewEdit();
    TextOnly textOnly(&page);
    numbers->SetTryNum(true);
    Follow(plain, leader);
    Follow(numbers, leader);
    leader->AddSubscriber(textOnly.GetID());
    EXPECT_EQ(plain->Link(), leader);
    EXPECT_EQ(DesignOf(plain)->DateLinkId(), leader->GetID());
    EXPECT_EQ(GetEnumProp(*DesignOf(plain), "KIVOEditLink"), QStringLiteral("CLOne"));
    EXPECT_EQ(GetObjectProp(*plain, *GetPropInfo(*plain, "Link")), leader);
    // Case-insensitive duplicates are not added twice.
    leader->AddSubscriber(plain->GetID().toLower());
    EXPECT_EQ(leader->Subscribers().size(), 3);

    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"100元", u"100"}, {u"重量12.50kg", u"12.5"}, {u"无数字", u"无数字"}};
    for (const auto& [typed, number] : cases) {
        leader->setText(QString::fromUtf16(typed));
        EXPECT_EQ(plain->text(), QString::fromUtf16(typed));
        EXPECT_EQ(numbers->text(), QString::fromUtf16(number));
    }
    EXPECT_EQ(textOnly.text, QStringLiteral("untouched"));  // no published TryNum

    // Not printing does not stop feeding; a follower hidden by the designer stays hidden.
    leader->SetBoPrint(false);
    plain->hide();
    leader->setText(QStringLiteral("x"));
    EXPECT_EQ(plain->text(), QStringLiteral("x"));
    EXPECT_TRUE(plain->isHidden());
    EXPECT_EQ(Count(leader), 0);

    // Following another element leaves the first one.
    TKIVOEdit* second = NewEdit();
    Follow(plain, second);
    EXPECT_FALSE(leader->Subscribers().contains(plain->GetID()));
    leader->setText(QStringLiteral("y"));
    EXPECT_EQ(plain->text(), QStringLiteral("x"));
    DesignOf(plain)->SetDateLinkId(QString());
    EXPECT_EQ(plain->Link(), nullptr);
    EXPECT_TRUE(second->Subscribers().isEmpty());
    EXPECT_EQ(GetEnumProp(*DesignOf(plain), "KIVOEditLink"), QStringLiteral("CLNone"));
}

TEST_F(EditFixture, LinksNeverOutliveTheElementFollowed) {
    auto* leader = NewEdit();
    TKIVOEdit* follower = NewEdit();
    Follow(follower, leader);
    const QString leaderId = leader->GetID();
    delete leader;
    EXPECT_EQ(follower->Link(), nullptr);
    EXPECT_EQ(DesignOf(follower)->DateLinkId(), QString());

    // An element made later with the same ID is not followed: it never took the
    // follower on.
    TKIVOEdit* again = NewEdit();
    ASSERT_TRUE(again->SetControlId(leaderId));
    EXPECT_EQ(follower->Link(), nullptr);
    again->setText(QStringLiteral("new"));
    EXPECT_EQ(follower->text(), QString());

    // A follower that is destroyed leaves its leader's list.
    TKIVOEdit* gone = NewEdit();
    Follow(gone, again);
    ASSERT_EQ(again->Subscribers().size(), 1);
    delete gone;
    EXPECT_TRUE(again->Subscribers().isEmpty());
    again->setText(QStringLiteral("after"));  // nothing to feed, nothing fails

    // The link survives a new ID on either side.
    Follow(follower, again);
    ASSERT_TRUE(follower->SetControlId(QStringLiteral("F0000000000000000000000000000001")));
    EXPECT_EQ(again->Subscribers(), QStringList{QStringLiteral("F0000000000000000000000000000001")});
    ASSERT_TRUE(again->SetControlId(QStringLiteral("A0000000000000000000000000000001")));
    EXPECT_EQ(DesignOf(follower)->DateLinkId(), QStringLiteral("A0000000000000000000000000000001"));
    again->setText(QStringLiteral("renamed"));
    EXPECT_EQ(follower->text(), QStringLiteral("renamed"));
}

TEST_F(EditFixture, NoLinkToNothingOrToItself) {
    TKIVOEdit* e = NewEdit();
    DesignOf(e)->SetDateLinkId(QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"));
    EXPECT_EQ(e->Link(), nullptr);
    EXPECT_EQ(DesignOf(e)->DateLinkId(), QString());
    Follow(e, e);
    EXPECT_EQ(e->Link(), nullptr);
    EXPECT_TRUE(e->Subscribers().isEmpty());
    EXPECT_EQ(DesignOf(e)->DateLinkId(), QString());
    e->setText(QStringLiteral("self"));  // no loop
    EXPECT_EQ(e->text(), QStringLiteral("self"));
}

TEST_F(EditFixture, FollowCyclesEndAfterOnePass) {
    // Two entries following each other, and a ring of three.
    TKIVOEdit* a = NewEdit();
    TKIVOEdit* b = NewEdit();
    b->SetTryNum(true);
    Follow(a, b);
    Follow(b, a);
    a->setText(QStringLiteral("7件"));
    EXPECT_EQ(b->text(), QStringLiteral("7"));
    EXPECT_EQ(a->text(), QStringLiteral("7件"));  // not written back
    b->setText(QStringLiteral("8"));
    EXPECT_EQ(a->text(), QStringLiteral("8"));

    TKIVOEdit* x = NewEdit();
    TKIVOEdit* y = NewEdit();
    TKIVOEdit* z = NewEdit();
    Follow(y, x);
    Follow(z, y);
    Follow(x, z);
    y->setText(QStringLiteral("ring"));
    EXPECT_EQ(z->text(), QStringLiteral("ring"));
    EXPECT_EQ(x->text(), QStringLiteral("ring"));
    // A later change passes round again.
    x->setText(QStringLiteral("again"));
    EXPECT_EQ(y->text(), QStringLiteral("again"));
    EXPECT_EQ(z->text(), QStringLiteral("again"));
}

TEST_F(EditFixture, FollowingAnElementThatIsNoTextEntry) {
    FakeLeader leader(&page);
    TKIVOEdit* e = NewEdit();
    Follow(e, &leader);
    EXPECT_EQ(leader.Design()->subscribers, QStringList{e->GetID()});
    EXPECT_EQ(e->Link(), nullptr);
    // What is followed is what the template keeps.
    EXPECT_EQ(DesignOf(e)->DateLinkId(), leader.GetID());
    DesignOf(e)->SetDateLinkId(QString());
    EXPECT_TRUE(leader.Design()->subscribers.isEmpty());

    // A label-like element takes no subscribers: nothing is followed.
    test_doubles::FakeElement label(test_doubles::DesignKind::Label, &page);
    Follow(e, &label);
    EXPECT_EQ(DesignOf(e)->DateLinkId(), QString());
}

TEST_F(EditFixture, FollowersOnTheOtherPagesList) {
    // A run-time page's link holds while the designer's list is active.
    TKIVOEdit* leader = NewEdit();
    TKIVOEdit* follower = NewEdit();
    Follow(follower, leader);
    DesignerModeFlag = true;
    EXPECT_EQ(follower->Link(), leader);
    DesignerModeFlag = false;
}
