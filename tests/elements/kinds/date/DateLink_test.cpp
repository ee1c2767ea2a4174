// Following between date elements: the follower takes every change of the element it
// follows; links to nothing, to the element itself or to another kind are refused; a
// followed element that goes away takes the link with it; a follow cycle ends after one
// pass; new IDs keep the links.
#include "DateTestSupport.h"

#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/date/PDateEditDesigned.h"
#include "elements/reflection/Reflection.h"
#include "elements/values/DelphiValues.h"

#include <QComboBox>

using namespace date_test;

namespace {

// An element of another kind that publishes Date and counts the writes it gets.
class DateCounter : public TKivoElementControl<QWidget> {
public:
    explicit DateCounter(QWidget* parent = nullptr) : TKivoElementControl<QWidget>(parent) {}
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TDateCounter", "TestUnit", &TKivoElementCore::StaticClassType(),
                                     {Published<DateCounter, double>(
                                         "Date", TypeInfoTDate(), [](const DateCounter& c) { return c.date; },
                                         [](DateCounter& c, double v) {
                                             c.date = v;
                                             ++c.writes;
                                         })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    double date = 0;
    int writes = 0;

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override {
        return std::make_unique<test_doubles::FakeLabelDesign>(this);
    }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<test_doubles::FakePrint>(); }
};

struct DateLinkTest : DatePageFixture {
    TKIVODateEdit* Make() {
        auto* d = new TKIVODateEdit(&page);
        d->SetBoNow(false);
        return d;
    }
    static TPDateEditDesigned& Design(TPCustomDateEdit* d) {
        return *dynamic_cast<TPDateEditDesigned*>(d->DesignObject());
    }
    static void Follow(TPCustomDateEdit* follower, TPCustomDateEdit* leader) {
        ASSERT_TRUE(SetStrProp(Design(follower), "DateLinkId", leader->GetID()));
    }
};

TEST_F(DateLinkTest, FollowerTakesEveryChangeOfTheElementItFollows) {
    TKIVODateEdit* leader = Make();
    TKIVODateEdit* follower = Make();
    Follow(follower, leader);
    EXPECT_EQ(follower->Link(), leader);
    EXPECT_EQ(Design(follower).DateLinkId(), leader->GetID());
    EXPECT_EQ(GetEnumProp(Design(follower), "KIVODateEditLink"), QStringLiteral("DEOne"));
    EXPECT_EQ(GetEnumProp(Design(leader), "KIVODateEditLink"), QStringLiteral("DENone"));
    EXPECT_EQ(leader->Subscribers(), QStringList({follower->GetID()}));
    // Linking twice lists the follower once.
    Follow(follower, leader);
    EXPECT_EQ(leader->Subscribers().size(), 1);

    leader->SetDate(QDate(2018, 4, 1));
    EXPECT_EQ(follower->Date(), QDate(2018, 4, 1));
    // The operator's choice is passed on as well.
    QComboBox* days = leader->List(TDatePart::Day);
    days->setCurrentIndex(days->findData(9));
    emit days->activated(days->currentIndex());
    EXPECT_EQ(follower->Date(), QDate(2018, 4, 9));
    // Stored values reach the followers too.
    TDataStoreValue v;
    v.Kind = dsvString;
    v.AsString = QStringLiteral("20190101");
    Design(leader).SetStoreValue(v);
    EXPECT_EQ(follower->Date(), QDate(2019, 1, 1));
    // Following goes one way.
    follower->SetDate(QDate(2020, 5, 5));
    EXPECT_EQ(leader->Date(), QDate(2019, 1, 1));

    // Unlinking leaves the leader's list.
    ASSERT_TRUE(SetStrProp(Design(follower), "DateLinkId", QString()));
    EXPECT_EQ(follower->Link(), nullptr);
    EXPECT_TRUE(leader->Subscribers().isEmpty());
    leader->SetDate(QDate(2021, 1, 1));
    EXPECT_EQ(follower->Date(), QDate(2020, 5, 5));
}

TEST_F(DateLinkTest, IdsOfNothingOfItselfOrOfAnotherKindLeaveNoLink) {
    TKIVODateEdit* leader = Make();
    TKIVODateEdit* date = Make();
    DateCounter other(&page);
    struct Case {
        const char* what;
        QString id;
    };
    const Case cases[] = {
        {"an id no element has", QStringLiteral("FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF")},
        {"its own id", date->GetID()},
        {"its own id with blanks and in lower case", QStringLiteral("  ") + date->GetID().toLower()},
        {"an element that is no date element", other.GetID()},
        {"a 100,000-character text", QString(100000, QLatin1Char('A'))},
    };
    for (const Case& c : cases) {
        Follow(date, leader);
        ASSERT_EQ(date->Link(), leader);
        SetStrProp(Design(date), "DateLinkId", c.id);
        EXPECT_EQ(date->Link(), nullptr) << c.what;
        EXPECT_TRUE(Design(date).DateLinkId().isEmpty()) << c.what;
        EXPECT_EQ(GetEnumProp(Design(date), "KIVODateEditLink"), QStringLiteral("DENone")) << c.what;
        EXPECT_TRUE(leader->Subscribers().isEmpty()) << c.what;
        EXPECT_TRUE(date->Subscribers().isEmpty()) << c.what;
    }
    // Blanks and letter case do not stop a real link.
    ASSERT_TRUE(SetStrProp(Design(date), "DateLinkId", QStringLiteral(" ") + leader->GetID().toLower() + " "));
    EXPECT_EQ(date->Link(), leader);
    EXPECT_EQ(Design(date).DateLinkId(), leader->GetID());
}

TEST_F(DateLinkTest, ElementsThatGoAwayTakeTheirLinksWithThem) {
    TKIVODateEdit* leader = Make();
    TKIVODateEdit* follower = Make();
    TKIVODateEdit* second = Make();
    Follow(follower, leader);
    Follow(second, leader);
    const QString leaderId = leader->GetID();

    // A follower that goes leaves the list it was on.
    delete second;
    EXPECT_EQ(leader->Subscribers(), QStringList({follower->GetID()}));

    delete leader;
    EXPECT_EQ(follower->Link(), nullptr);
    EXPECT_TRUE(Design(follower).DateLinkId().isEmpty());
    EXPECT_EQ(GetEnumProp(Design(follower), "KIVODateEditLink"), QStringLiteral("DENone"));
    // A new element that happens to get the old ID is not followed without being asked.
    TKIVODateEdit* newcomer = Make();
    Design(newcomer).SetControlId(leaderId);
    ASSERT_EQ(newcomer->GetID(), leaderId);
    EXPECT_EQ(follower->Link(), nullptr);
    newcomer->SetDate(QDate(2030, 3, 3));
    EXPECT_NE(follower->Date(), QDate(2030, 3, 3));
    EXPECT_NO_THROW(follower->SetDate(QDate(2030, 3, 4)));
}

TEST_F(DateLinkTest, FollowCycleEndsAfterOnePass) {
    TKIVODateEdit* a = Make();
    TKIVODateEdit* b = Make();
    TKIVODateEdit* c = Make();
    DateCounter counter(&page);
    // a -> b -> c -> a, and the counter follows a.
    Follow(b, a);
    Follow(c, b);
    Follow(a, c);
    a->AddSubscriber(counter.GetID());

    a->SetDate(QDate(2022, 8, 8));
    EXPECT_EQ(b->Date(), QDate(2022, 8, 8));
    EXPECT_EQ(c->Date(), QDate(2022, 8, 8));
    EXPECT_EQ(counter.writes, 1);
    EXPECT_EQ(counter.date, DateTimeOfQDate(QDate(2022, 8, 8)));

    // Entered anywhere, the change goes round once.
    c->SetDate(QDate(2023, 1, 2));
    EXPECT_EQ(a->Date(), QDate(2023, 1, 2));
    EXPECT_EQ(b->Date(), QDate(2023, 1, 2));
    EXPECT_EQ(counter.writes, 2);

    // Two elements that follow each other.
    TKIVODateEdit* d = Make();
    TKIVODateEdit* e = Make();
    Follow(d, e);
    Follow(e, d);
    d->SetDate(QDate(2024, 12, 24));
    EXPECT_EQ(e->Date(), QDate(2024, 12, 24));
}

TEST_F(DateLinkTest, NewIdsKeepTheLinks) {
    TKIVODateEdit* leader = Make();
    TKIVODateEdit* follower = Make();
    Follow(follower, leader);

    Design(leader).SetControlId(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(follower->Link(), leader);
    EXPECT_EQ(Design(follower).DateLinkId(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));

    Design(follower).SetControlId(QStringLiteral("FEDCBA9876543210FEDCBA9876543210"));
    EXPECT_EQ(leader->Subscribers(), QStringList({QStringLiteral("FEDCBA9876543210FEDCBA9876543210")}));
    leader->SetDate(QDate(2019, 10, 1));
    EXPECT_EQ(follower->Date(), QDate(2019, 10, 1));

    // An ID another element has is refused, and the links stay as they were.
    Design(follower).SetControlId(leader->GetID());
    EXPECT_EQ(follower->GetID(), QStringLiteral("FEDCBA9876543210FEDCBA9876543210"));
    EXPECT_EQ(follower->Link(), leader);
}

}  // namespace
