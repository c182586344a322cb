// The cafe's attributes: the level tables read through the management component, and the property
// notices from a game server on 127.0.0.1 editing the shared cafe record.
#include <gtest/gtest.h>

#include "features/cafe/CafeFixture.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace cafetest;
using Attr = CoffeeShopAttrType;

// Checks how the management component turns the shared cafe record and the level tables into
// attribute values, and how property notices edit that record. AddTables supplies the rows,
// GiveCafe installs a record whose levels match them, and the tests then read through Manage() or
// send notices with Deliver. What a notice does is seen in three places: the record itself, the
// journal of raised events and the queue of pop-ups. GiveCafe clears the journal, mRaised and the
// console last, so later checks count only what follows it.
class CoffeeBuildManageTest : public CafeTest {
protected:
    // Each pair is a field number and its value. Row ids and levels differ on purpose in three of
    // the tables: the cafe row has id 1 but level 4, so a lookup by id instead of by level would
    // find nothing.
    void AddTables(testsupport::TableFixture& tables) override {
        {
            auto& t = tables.Table("cafelv.bytes");
            t.AddRow({{2, 1u}, {3, 4u}, {4, 900u}, {8, 5000u}});
        }
        {
            auto& t = tables.Table("delicious.bytes");
            t.AddRow({{2, 1u}, {3, 2u}, {4, 40u}, {5, 7u}});
        }
        {
            // Luxury needs the rows below the record's level as well, because GetTotalLuxury adds
            // up the levels already passed. The other tables get by with the row of the current
            // level.
            auto& t = tables.Table("deluxe.bytes");
            t.AddRow({{2, 1u}, {3, 1u}, {4, 100u}, {5, 0.25f}});
            t.AddRow({{2, 2u}, {3, 2u}, {4, 200u}, {5, 0.4f}});
            t.AddRow({{2, 3u}, {3, 3u}, {4, 300u}, {5, 0.5f}});
        }
        {
            auto& t = tables.Table("popularity.bytes");
            t.AddRow({{2, 1u}, {3, 6u}, {4, 70u}, {5, 0.75f}});
        }
        tables.Text(400, "Gained {0} points");
    }

    std::shared_ptr<CoffeeBuildModuleManage> Manage() { return mCafe->GetModuleComponent<CoffeeBuildModuleManage>(); }

    // The levels must have rows in AddTables, or the totals and percentages have nothing to read.
    // All the numbers differ, so a getter that reads the wrong field gives a wrong answer instead
    // of passing by luck.
    void GiveCafe() {
        auto data = std::make_shared<pb::PBCafeData>();
        data->name = "Bob's";
        data->level = 4;
        data->experience = 120;
        data->delicacyLevel = 2;
        data->delicacyExp = 11;
        data->luxuryLevel = 3;
        data->luxuryExp = 50;
        data->popularityLevel = 6;
        data->popularity = 33;
        data->peopleUpperBound = 12;
        mCafe->SetPBCafeData(data);
        testsupport::Journal::Clear();
        mRaised.clear();
        ClearConsole();
    }

    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
};

// The getters run first with no cafe record, where they must answer zero or an empty name, and
// then again with one.
TEST_F(CoffeeBuildManageTest, AttributesReadTheCafeRecordAndTheRowsOfItsLevels) {
    EXPECT_EQ(Manage()->GetCafeLevel(), 0);
    EXPECT_EQ(Manage()->GetPeopleUpperBound(), 0);
    EXPECT_EQ(Manage()->GetMaxCoin(), 0u);
    EXPECT_EQ(Manage()->ShopName(), "");
    for (Attr a : {Attr::Level, Attr::Delicious, Attr::Luxury, Attr::Popularity}) EXPECT_EQ(Manage()->GetShopAttrLevel(a), 0u);

    GiveCafe();
    EXPECT_EQ(Manage()->ShopName(), "Bob's");
    EXPECT_EQ(Manage()->GetCafeLevel(), 4);
    EXPECT_EQ(Manage()->GetPeopleUpperBound(), 12);
    EXPECT_EQ(Manage()->GetMaxCoin(), 5000u);
    // Level and exp come from the record, total and percent from the table row of that level.
    struct Case {
        Attr type;
        uint32_t level, exp, total;
        float percent;
    };
    // The tables keep the percentage in different forms: the delicious row's 7 is used as it
    // stands, while the luxury and popularity fractions are scaled by 100.
    const std::vector<Case> cases = {
        {Attr::Delicious, 2, 11, 40, 7.0f},
        {Attr::Luxury, 3, 50, 300, 50.0f},      // 0.5 of the row
        {Attr::Popularity, 6, 33, 70, 25.0f},   // 1 - 0.75 of the row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Manage()->GetShopAttrLevel(c.type), c.level);
        EXPECT_EQ(Manage()->GetShopAttrExp(c.type), c.exp);
        EXPECT_EQ(Manage()->GetShopAttrTotalExp(c.type), c.total);
        EXPECT_FLOAT_EQ(Manage()->GetShopAttrExtraPercent(c.type), c.percent);
    }
    // Level stays out of the case list because asking for its extra percentage logs an error,
    // which would spoil the count of zero errors below.
    EXPECT_EQ(Manage()->GetShopAttrLevel(Attr::Level), 4u);
    EXPECT_EQ(Manage()->GetShopAttrExp(Attr::Level), 120u);
    EXPECT_EQ(Manage()->GetShopAttrTotalExp(Attr::Level), 900u);
    EXPECT_EQ(Errors("Unknown CoffeeShopAttrType"), 0);

    // Levels 1 and 2 are passed (100 + 200), level 3 holds 50.
    EXPECT_EQ(Manage()->GetTotalLuxury(), 350u);
}

// Level is a real attribute that has no percentage, so its error prints the name, while 9 lies
// outside the enum and is printed as a number.
TEST_F(CoffeeBuildManageTest, AnAttributeWithoutAPercentageOrOfNoKindIsLoggedAndAnswersZero) {
    GiveCafe();
    EXPECT_FLOAT_EQ(Manage()->GetShopAttrExtraPercent(Attr::Level), 0.0f);
    EXPECT_EQ(Errors("CoffeeBuildMoudle.GetShopAttrExtraPercent: Unknown CoffeeShopAttrType Level"), 1);

    const auto unknown = static_cast<Attr>(9);
    EXPECT_EQ(Manage()->GetShopAttrLevel(unknown), 0u);
    EXPECT_EQ(Manage()->GetShopAttrExp(unknown), 0u);
    EXPECT_EQ(Manage()->GetShopAttrTotalExp(unknown), 0u);
    EXPECT_FLOAT_EQ(Manage()->GetShopAttrExtraPercent(unknown), 0.0f);
    EXPECT_EQ(Errors("CoffeeBuildMoudle.GetShopAttrLevel: Unknown CoffeeShopAttrType 9"), 1);
    EXPECT_EQ(Errors("CoffeeBuildMoudle.GetShopAttrTotalExp: Unknown CoffeeShopAttrType 9"), 1);
    EXPECT_EQ(Errors("CoffeeBuildMoudle.GetShopAttrExtraPercent: Unknown CoffeeShopAttrType 9"), 1);
}

// The notices all edit one record in turn, so the order of the cases matters.
TEST_F(CoffeeBuildManageTest, PropertyNoticesEditTheCafeRecordAndTellTheViews) {
    GiveCafe();
    struct Case {
        int32_t id, val;
        std::vector<std::string> raised;
        std::function<int32_t(const pb::PBCafeData&)> field;
    };
    // The first case lifts the level from 4 to 5 and raises 21 and 25 before 23; the second sends
    // 5 again, so nothing has risen and 23 comes alone. Each notice ends with 23, even id 12,
    // which has no field to compare.
    const std::vector<Case> cases = {
        {2, 5, {"CoffeeBuildModule 21", "CoffeeBuildModule 25", "CoffeeBuildModule 23"}, [](auto& d) { return d.level; }},
        {2, 5, {"CoffeeBuildModule 23"}, [](auto& d) { return d.level; }},
        {1, 130, {"CoffeeBuildModule 18", "CoffeeBuildModule 23"}, [](auto& d) { return d.experience; }},
        {3, 77, {"CoffeeBuildModule 23"}, [](auto& d) { return d.luxuryExp; }},
        {6, 3, {"CoffeeBuildModule 19", "CoffeeBuildModule 23"}, [](auto& d) { return d.delicacyLevel; }},
        {9, 2, {"CoffeeBuildModule 20", "CoffeeBuildModule 23"}, [](auto& d) { return d.operationOccupied; }},
        {10, 20, {"CoffeeBuildModule 23"}, [](auto& d) { return d.peopleUpperBound; }},
        {12, 99, {"CoffeeBuildModule 23"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Emptied for each case, so that the exact, ordered comparison sees one notice's events.
        testsupport::Journal::Clear();
        pb::PBCafePropertyUpdateNOTIFY notice;
        notice.id = c.id;
        notice.val = c.val;
        Deliver(notice);
        EXPECT_EQ(Calls({"CoffeeBuildModule "}), c.raised);
        if (c.field) {
            EXPECT_EQ(c.field(*mCafe->GetPBCafeData()), c.val);
        }
    }
    EXPECT_EQ(mCafe->GetPBCafeData()->luxuryLevel, 3);  // id 12 touched nothing

    // One level-up record, from 4 to 5, and the rise told with the new level.
    const std::any first = mCafe->DequeueCafePopQueue();
    // The pointer form of any_cast gives null when the held type differs, so the assertion below
    // stops the test before a wrong or empty entry is read.
    const auto* levelUp = std::any_cast<std::shared_ptr<CafeUpgradeSuccessUIParamData>>(&first);
    ASSERT_TRUE(levelUp && *levelUp);
    EXPECT_EQ((*levelUp)->oldLevel, 4u);
    EXPECT_EQ((*levelUp)->newLevel, 5u);
    // An any without a value means the queue is empty: the repeated level 5 queued no second
    // record.
    EXPECT_FALSE(mCafe->DequeueCafePopQueue().has_value());
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnPBCafeLvUpdate), (std::vector<uint32_t>{5}));
}

// GiveCafe is not called, so there is no record to edit. The three notices still raise 23 each,
// and together they leave exactly one tip, with the value 8 put into text 400.
TEST_F(CoffeeBuildManageTest, WithoutCafeDataNoticesOnlyTellAndTheTipStillShows) {
    for (int32_t id : {2, 3, 11}) {
        SCOPED_TRACE(id);
        testsupport::Journal::Clear();
        pb::PBCafePropertyUpdateNOTIFY notice;
        notice.id = id;
        notice.val = 8;
        Deliver(notice);
        EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 23"}));
    }
    // A notice does not create the missing record.
    EXPECT_FALSE(mCafe->GetPBCafeData());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Gained 8 points"}));
}

}  // namespace
