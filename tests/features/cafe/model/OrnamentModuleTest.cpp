// The cafe's ornament collection: records filled by the item bag notices from a game server on
// 127.0.0.1, the ids ever owned from the full cafe data, and the split and sorted lists the
// ornament bag and the replacement panel show, with placements from the own or the visited cafe.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/tables/rows/CafeSceneTables.h"
#include "core/global/TemplateConst.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "features/cafe/model/CoffeeBuildModuleOrnament.h"
#include "features/cafe/model/CoffeeBuildOrnamentData.h"

namespace {

using namespace cafetest;
using UInts = testsupport::UInt32s;
using Area = pb::PBCafeData::Area;

constexpr uint32_t kOrnament = TemplateConst::ORNAMENT;

std::shared_ptr<pb::PBItem> Item(uint32_t sid, uint32_t id, uint32_t num, uint32_t type = kOrnament) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = type;
    item->id = id;
    item->num = num;
    return item;
}

// An entry of a view list: id, count, in use, partial.
using Entry = std::tuple<uint32_t, uint32_t, bool, bool>;

class OrnamentModuleTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        tables.Table("cafe.bytes").AddRow({{2, 1u}, {3, 701u}, {5, 1u}, {7, UInts{0}}, {8, UInts{0}}, {9, UInts{0}},
                                           {10, std::string("Lock_1")}, {11, 9001u}});
        for (uint32_t place = 10; place <= 15; ++place)
            tables.Table("place.bytes").AddRow({{2, place}, {3, "P" + std::to_string(place)}, {5, 1u}, {11, 500u}});
        // ORNAMENT: 1 type, 2 id, 3 txt_name, 6 icon, 10 ornament_type, 11 quality, 12 order,
        // 19 maxcount, 24 is_show. 500 is the places' lock model, of a type of its own.
        auto& t = tables.Table("ornament.bytes");
        t.AddRow({{1, kOrnament}, {2, 500u}, {10, 9u}});
        t.AddRow({{1, kOrnament}, {2, 600u}, {3, 801u}, {6, 41u}, {10, 1u}, {11, 3u}, {12, 1u}, {19, 10u}, {24, 1u}});
        t.AddRow({{1, kOrnament}, {2, 601u}, {10, 1u}, {11, 2u}, {12, 5u}, {24, 1u}});
        t.AddRow({{1, kOrnament}, {2, 602u}, {10, 1u}, {11, 5u}, {24, 0u}});
        t.AddRow({{1, kOrnament}, {2, 700u}, {10, 2u}, {11, 1u}, {24, 1u}});
    }

    std::shared_ptr<CoffeeBuildModuleOrnament> Orn() { return mCafe->GetModuleComponent<CoffeeBuildModuleOrnament>(); }
    std::shared_ptr<CoffeeBuildOrnamentData> Rec(uint32_t id) { return Orn()->GetOrnamentByID(id); }

    void Bag(std::vector<std::shared_ptr<pb::PBItem>> items) {
        pb::PBItemBagNOTIFY notice;
        notice.items = std::move(items);
        Deliver(notice);
    }
    void Add(std::vector<std::shared_ptr<pb::PBItem>> items) {
        pb::PBItemAddNOTIFY notice;
        notice.items = std::move(items);
        Deliver(notice);
    }
    void Modify(std::vector<std::shared_ptr<pb::PBItem>> items) {
        pb::PBItemModifyNOTIFY notice;
        notice.items = std::move(items);
        Deliver(notice);
    }
    void Remove(std::vector<uint32_t> sids) {
        pb::PBItemRemoveNOTIFY notice;
        notice.sids = std::move(sids);
        Deliver(notice);
    }
    static std::shared_ptr<Area> Placed(std::vector<std::pair<int32_t, int32_t>> places) {
        auto area = std::make_shared<Area>();
        area->id = 1;
        for (auto [place, ornament] : places) {
            auto p = std::make_shared<Area::Place>();
            p->id = place;
            p->ornamentId = ornament;
            area->places.push_back(p);
        }
        return area;
    }
    void FullData(std::vector<std::pair<int32_t, int32_t>> places, std::vector<int32_t> owned = {}) {
        pb::PBCafeDataNOTIFY notice;
        notice.cafe = std::make_shared<pb::PBCafeData>();
        notice.cafe->areas = {Placed(std::move(places))};
        notice.cafe->ownedOrnaments = std::move(owned);
        Deliver(notice);
    }
    // The list's entries of one ornament id (all when 0), in list order.
    static std::vector<Entry> Entries(const CoffeeBuildModuleOrnament::OrnamentList_t& list, uint32_t id = 0) {
        std::vector<Entry> out;
        for (const auto& e : list)
            if (id == 0 || e->id == id) out.emplace_back(e->id, e->count, e->isInUse(), e->partial);
        return out;
    }
    static std::vector<uint32_t> Ids(const CoffeeBuildModuleOrnament::OrnamentList_t& list) {
        std::vector<uint32_t> out;
        for (const auto& e : list) out.push_back(e->id);
        return out;
    }
};

TEST_F(OrnamentModuleTest, BeforeTheBagEveryRowHasAnEmptyRecord) {
    ASSERT_EQ(Orn()->GetTotalOrnamentCount(), 5);
    EXPECT_EQ(Orn()->GetOwnedOrnamentCount(), 0);
    EXPECT_EQ(Ids(Orn()->OrnamentList()), (std::vector<uint32_t>{500, 600, 601, 602, 700})) << "table order";
    for (const auto& r : Orn()->OrnamentList()) {
        EXPECT_EQ(r->sid, 0u);
        EXPECT_EQ(r->count, 0u);
        EXPECT_FALSE(r->isNew || r->partial || r->isEverOwned());
        ASSERT_NE(r->templateData, nullptr);
        EXPECT_EQ(r->templateData->id, r->id);
    }
    EXPECT_EQ(Orn()->GetOrnamentByID(999), nullptr);
    auto item = Rec(600)->GetDBItemDataBase();
    EXPECT_EQ(std::tie(item->itemType, item->ID, item->icon, item->quality, item->NameKey),
              std::make_tuple(kOrnament, 600u, 41u, 3, 801u));
    EXPECT_EQ(std::tie(item->typeKey, item->descKey, item->count), std::make_tuple(0u, 0u, 0u));
    EXPECT_TRUE(item->path.empty());
}

TEST_F(OrnamentModuleTest, TheBagNoticesKeepTheRecordsAndRaiseOneToFour) {
    // Other item types are ignored, an absent ornament keeps its values.
    Bag({Item(1, 600, 2), Item(2, 601, 1, TemplateConst::MAKEUPITEM), Item(3, 601, 1)});
    EXPECT_EQ(std::tie(Rec(600)->sid, Rec(600)->count), std::make_tuple(1u, 2u));
    EXPECT_EQ(std::tie(Rec(601)->sid, Rec(601)->count), std::make_tuple(3u, 1u));
    EXPECT_FALSE(Rec(600)->isNew) << "the bag marks nothing new";
    EXPECT_EQ(Orn()->GetOwnedOrnamentCount(), 2);
    EXPECT_EQ(Calls({"CoffeeBuildModule 1"}).size(), 1u);

    // 602 was owned before (full cafe data): not new. 700 arrives first: new. 999 has no row.
    FullData({}, {602});
    Add({Item(4, 602, 1), Item(5, 700, 1), Item(6, 999, 1)});
    EXPECT_FALSE(Rec(602)->isNew);
    EXPECT_TRUE(Rec(700)->isNew);
    EXPECT_TRUE(Rec(700)->isEverOwned());
    ASSERT_EQ(Raised<CoffeeBuildModuleOrnament::PBItemList_t>(CoffeeBuildRefreshType::OnAddOrnament).size(), 1u);
    EXPECT_EQ(Raised<CoffeeBuildModuleOrnament::PBItemList_t>(CoffeeBuildRefreshType::OnAddOrnament)[0].size(), 3u);
    // A further copy of 700 clears the mark; so does a change notice.
    Add({Item(5, 700, 2)});
    EXPECT_FALSE(Rec(700)->isNew);
    EXPECT_EQ(Rec(700)->count, 2u);

    // Change notices match by sid, whatever the item type says.
    Modify({Item(1, 600, 7, TemplateConst::MAKEUPITEM), Item(77, 601, 9)});
    EXPECT_EQ(Rec(600)->count, 7u);
    EXPECT_EQ(Rec(601)->count, 1u) << "sid 77 is held by no record";
    EXPECT_EQ(Raised<std::shared_ptr<pb::PBItemModifyNOTIFY>>(CoffeeBuildRefreshType::OnModifyOrnament).size(), 1u);

    // A removal keeps the sid, so a later change finds the record again.
    Remove({1, 88});
    EXPECT_EQ(std::tie(Rec(600)->sid, Rec(600)->count), std::make_tuple(1u, 0u));
    EXPECT_EQ(Raised<std::shared_ptr<pb::PBItemRemoveNOTIFY>>(CoffeeBuildRefreshType::OnRemoveOrnament).size(), 1u);
    Modify({Item(1, 600, 3)});
    EXPECT_EQ(Rec(600)->count, 3u);
    // A change of sid 0 names no item: no never-owned record takes it.
    Modify({Item(0, 601, 4)});
    EXPECT_EQ(Rec(500)->count, 0u);
    EXPECT_EQ(Errors("OrnamentData.CopyFrom: diff id!"), 0);
}

TEST_F(OrnamentModuleTest, ACopyOfAnotherIdIsLoggedAndStillTaken) {
    auto record = Rec(600);
    record->isNew = true;
    record->CopyFrom(*Item(9, 601, 4));
    EXPECT_EQ(Errors("OrnamentData.CopyFrom: diff id!"), 1);
    EXPECT_EQ(std::tie(record->sid, record->id, record->count, record->isNew), std::make_tuple(9u, 601u, 4u, false));
    // A fresh record (id 0) takes any id silently.
    CoffeeBuildOrnamentData blank(mCafe.get());
    blank.CopyFrom(*Item(2, 700, 1));
    EXPECT_EQ(blank.id, 700u);
    EXPECT_EQ(Errors("OrnamentData.CopyFrom: diff id!"), 1);
}

struct SplitCase {
    const char* name;
    uint32_t owned;
    int placed;
    std::vector<Entry> replaceOrder;  // ReplaceSort puts the spare entry first
    std::vector<Entry> bagOrder;
};

TEST_F(OrnamentModuleTest, APartlyPlacedStackIsSplitIntoPlacedAndSpareEntries) {
    const std::vector<SplitCase> cases = {
        // A full cafe record keeps the places it does not name, so the placements only grow.
        {"owned 4, none placed", 4, 0, {{600, 4, false, false}}, {{600, 4, false, false}}},
        {"owned 1, placed 1", 1, 1, {{600, 1, true, false}}, {{600, 1, true, false}}},
        {"owned 3, placed 1", 3, 1, {{600, 2, false, true}, {600, 1, true, false}}, {{600, 1, true, false}, {600, 2, false, true}}},
        {"owned 5, placed 2", 5, 2, {{600, 3, false, true}, {600, 2, true, false}}, {{600, 2, true, false}, {600, 3, false, true}}},
        {"owned 3, placed 3", 3, 3, {{600, 3, true, false}}, {{600, 3, true, false}}},
    };
    Bag({Item(1, 600, 1)});
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Modify({Item(1, 600, c.owned)});
        std::vector<std::pair<int32_t, int32_t>> places;
        for (int i = 0; i < c.placed; ++i) places.emplace_back(10 + i, 600);
        FullData(places);
        ASSERT_EQ(Orn()->GetOrnamentUsedCount(600), c.placed);
        EXPECT_EQ(Entries(Orn()->GetOrnamentDataByType(1, true, OrnamentSortType::ReplaceSort), 600), c.replaceOrder);
        EXPECT_EQ(Entries(Orn()->GetOrnamentDataByType(1, false, OrnamentSortType::BagSort), 600), c.bagOrder);
        EXPECT_EQ(Rec(600)->count, c.owned) << "the component's record is not split";
        EXPECT_EQ(Rec(600)->isInUse(), c.placed > 0);
    }
}

TEST_F(OrnamentModuleTest, TheListsSelectByCategoryAndAreCopies) {
    Bag({Item(1, 601, 1), Item(2, 700, 1)});
    // Type 1: 601 owned; 600 listed for showing (and of higher quality); 602 neither.
    EXPECT_EQ(Ids(Orn()->GetOrnamentDataByType(1, false, OrnamentSortType::BagSort)), (std::vector<uint32_t>{600, 601}));
    EXPECT_EQ(Ids(Orn()->GetOrnamentDataByType(1, true, OrnamentSortType::BagSort)), (std::vector<uint32_t>{601}));
    EXPECT_TRUE(Orn()->GetOrnamentDataByType(3, false, OrnamentSortType::BagSort).empty());
    // Category 0: every record, also unlisted and never owned ones.
    EXPECT_EQ(Orn()->GetOrnamentDataByType(0, true, OrnamentSortType::BagSort).size(), 5u);

    auto list = Orn()->GetOrnamentDataByType(1, true, OrnamentSortType::BagSort);
    list[0]->count = 40;
    list[0]->isNew = true;
    EXPECT_EQ(Rec(601)->count, 1u);
    EXPECT_FALSE(Rec(601)->isNew);
    // An unknown sort type keeps the selection order (table order).
    EXPECT_EQ(Ids(Orn()->GetOrnamentDataByType(0, false, static_cast<OrnamentSortType>(7))),
              (std::vector<uint32_t>{500, 600, 601, 602, 700}));
}

TEST_F(OrnamentModuleTest, TheBagOrderPutsNewThenOwnedThenQualityThenOrderThenInUse) {
    // 602: quality 5 never owned; 600: quality 3 owned; 601: quality 2 owned; 700: new.
    FullData({{10, 601}}, {600, 601});
    Bag({Item(1, 600, 1), Item(2, 601, 1)});
    Add({Item(3, 700, 1)});
    EXPECT_EQ(Ids(Orn()->GetOrnamentDataByType(0, false, OrnamentSortType::BagSort)),
              (std::vector<uint32_t>{700, 600, 601, 602, 500}));
    // The replacement order: not in use first, then new, quality, count, order. The locked places
    // show their lock model 500, which is thus in use.
    EXPECT_TRUE(Rec(500)->isInUse());
    EXPECT_EQ(Ids(Orn()->GetOrnamentDataByType(0, false, OrnamentSortType::ReplaceSort)),
              (std::vector<uint32_t>{700, 602, 600, 601, 500}));
}

TEST_F(OrnamentModuleTest, WhileVisitingThePlacementsAreTheVisitedCafes) {
    Bag({Item(1, 600, 3)});
    FullData({{10, 600}});
    pb::PBCafeVisitGetACK ack;
    ack.cafe = std::make_shared<pb::PBCafeVisitData>();
    ack.cafe->areas = {Placed({{10, 600}, {11, 600}, {12, 600}})};
    Deliver(ack);
    mCafe->SetVisitState(CoffeeBuildVisitState::Friend);
    EXPECT_EQ(Orn()->GetOrnamentUsedCount(600), 3);
    EXPECT_EQ(Entries(Orn()->GetOrnamentDataByType(1, true, OrnamentSortType::BagSort), 600),
              (std::vector<Entry>{{600, 3, true, false}}));
    mCafe->SetVisitState(CoffeeBuildVisitState::Self);
    EXPECT_EQ(Orn()->GetOrnamentUsedCount(600), 1);
}

struct RecycleCase {
    uint32_t id;
    uint32_t adding;
    bool recycled;
};

TEST_F(OrnamentModuleTest, WillRecycleComparesTheMostCopiesWithHeldPlusAdded) {
    Bag({Item(1, 600, 8)});  // maxcount 10
    const std::vector<RecycleCase> cases = {
        {600, 2, false}, {600, 3, true}, {600, 0, false}, {601, 1, true} /* maxcount 0 */, {999, 1, false} /* no row */,
        {600, 0xFFFFFFFFu, true} /* no wrap-round */};
    for (const RecycleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " +" + std::to_string(c.adding));
        EXPECT_EQ(CoffeeBuildOrnamentData::WillRecycle(c.id, c.adding), c.recycled);
    }
}

}  // namespace
