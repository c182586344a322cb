// The cafe's areas and places: the own and the visited set of records, filled by the full cafe
// data, the visit reply, the decoration saves and the unlock notices from a game server on
// 127.0.0.1, and the second camera's preloads.
#include <gtest/gtest.h>

#include "config/tables/rows/CafeSceneTables.h"
#include "core/ItemDataManager.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleBaseBuild.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace cafetest;
using UInts = testsupport::UInt32s;
using Area = pb::PBCafeData::Area;

// Checks how area and place records follow the tables and the server's messages. The model keeps
// two sets of records, one for the player's own cafe and one for the visited cafe, and the visit
// state decides which set the helpers here read. FullData, saves, replacements and unlock notices
// change the own set, while Visit fills the other. A test that compares the two must therefore
// switch the state before it reads. Records start out locked and show a lock model until a message
// names them.
class CoffeeBuildBaseBuildTest : public CafeTest {
protected:
    // The rows are built so that each rule has both a match and a gap: a lock ornament without a
    // row, a path id without a row and a price without lists.
    void AddTables(testsupport::TableFixture& tables) override {
        {
            auto& t = tables.Table("cafe.bytes");
            // 1 free, 2 priced in two items, 3 a price without lists.
            t.AddRow({{2, 1u}, {3, 701u}, {5, 1u}, {7, UInts{0}}, {8, UInts{0}}, {9, UInts{0}}, {10, std::string("Lock_1")},
                      {11, 9001u}});
            // Type, id and count lists are read side by side: 100 of resource 1 and 2 of resource
            // 2. Column 5 is the cafe level needed, here 5, the level that FullData sends.
            t.AddRow({{2, 2u}, {3, 702u}, {5, 5u}, {7, UInts{6, 6}}, {8, UInts{1, 2}}, {9, UInts{100, 2}},
                      {10, std::string("Lock_2")}, {11, 9002u}});
            // Needs cafe level 6, one above the level in FullData, so this area stays out of reach
            // in the level test.
            t.AddRow({{2, 3u}, {3, 703u}, {5, 6u}, {10, std::string("Lock_3")}, {11, 9003u}});
        }
        {
            auto& t = tables.Table("place.bytes");
            // Column 5 is the area the place belongs to, column 6 its cafe level and column 11 the
            // ornament it shows while locked.
            t.AddRow({{2, 10u}, {3, std::string("P10")}, {4, UInts{1, 2}}, {5, 1u}, {6, 2u}, {11, 500u}});
            t.AddRow({{2, 11u}, {3, std::string("P11")}, {5, 1u}, {11, 500u}});
            // Lock ornament 501 is missing from the ornament table, so this place shows nothing
            // while locked. Its price lists hold a single 0, which means free.
            t.AddRow({{2, 20u}, {3, std::string("P20")}, {5, 2u}, {7, UInts{0}}, {8, UInts{0}}, {9, UInts{0}}, {11, 501u}});
            t.AddRow({{2, 30u}, {3, std::string("P30")}, {5, 3u}, {7, UInts{6, 6}}, {8, UInts{1, 2}}, {9, UInts{100, 2}},
                      {11, 500u}});
        }
        {
            auto& t = tables.Table("ornament.bytes");
            // The ornament of a locked place; its model 7000 is what locked places 10, 11 and 30
            // show.
            t.AddRow({{2, 500u}, {5, std::string("Lock")}, {6, 40u}, {13, 2u}, {14, 1u}, {16, 7000u}, {18, 1u}});
            t.AddRow({{2, 600u}, {5, std::string("Sofa")}, {6, 41u}, {13, 1u}, {14, 1u}, {15, 1u}, {16, 7100u}, {18, 1u}});
            // Column 18 points at path 2, but the path table has just row 1, so no asset path can
            // be composed for this ornament.
            t.AddRow({{2, 601u}, {5, std::string("Lamp")}, {6, 42u}, {13, 2u}, {14, 2u}, {16, 7200u}, {18, 2u}});
        }
        tables.Table("ornamentpath.bytes").AddRow({{2, 1u}, {3, std::string("cafe_orn_")}});
        {
            auto& t = tables.Table("cameralens.bytes");
            // Column 10 is the area a lens belongs to: lens 3 goes with area 2 and lens 4 with
            // area 1. A lens is locked as long as its area is.
            t.AddRow({{2, 3u}, {3, 1u}, {9, std::string("Camera_3")}, {10, 2u}});
            t.AddRow({{2, 4u}, {9, std::string("Camera_4")}, {10, 1u}});
        }
        // The places whose models are preloaded, in this order. Id 99 matches no place and has to
        // be passed over.
        tables.Table("global.bytes").AddRow({{2, 93u}, {5, UInts{10, 99, 11, 20}}});
        // RESOURCEITEM: 1 type, 2 id, 3 txt_name: the names of the costs' resources 1 and 2.
        tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 1u}, {3, 801u}});
        tables.Table("resourceitem.bytes").AddRow({{1, 6u}, {2, 2u}, {3, 802u}});
        tables.Text(315, "Pay {0}?").Text(317, "{0} is open").Text(701, "Garden").Text(702, "Terrace").Text(801, "A").Text(802, "B");
    }


    std::shared_ptr<CoffeeBuildModuleBaseBuild> Base() { return mCafe->GetModuleComponent<CoffeeBuildModuleBaseBuild>(); }
    // Looks in the set of the current visit state, so the same id gives a different record while
    // visiting, and null when the state matches neither set.
    std::shared_ptr<CoffeeBuildPlaceData> Place(uint32_t id) { return Base()->GetCoffeeBuildPlaceDataByPlaceId(id); }
    std::shared_ptr<CoffeeBuildAreaData> AreaRecord(uint32_t id) {
        // Also reads the current set; the answer is null if no area has the id, so callers must
        // ask for one of the table's three areas.
        for (const auto& a : Base()->GetCoffeeBuildAreaDataList())
            if (a->GetTId() == id) return a;
        return nullptr;
    }
    // The pairs are place id and ornament id. An area without pairs is still named in the message,
    // which is enough to unlock it.
    static std::shared_ptr<Area> MakeArea(int32_t id, std::vector<std::pair<int32_t, int32_t>> places) {
        auto area = std::make_shared<Area>();
        area->id = id;
        for (auto [place, ornament] : places) {
            auto p = std::make_shared<Area::Place>();
            p->id = place;
            p->ornamentId = ornament;
            area->places.push_back(p);
        }
        return area;
    }
    void FullData(std::vector<std::shared_ptr<Area>> areas) {
        pb::PBCafeDataNOTIFY notice;
        notice.cafe = std::make_shared<pb::PBCafeData>();
        // Level 5 lies between the needs of area 2 (5) and area 3 (6), so the level test gets one
        // answer of each kind.
        notice.cafe->level = 5;
        notice.cafe->areas = std::move(areas);
        Deliver(notice);
    }
    void Visit(std::vector<std::shared_ptr<Area>> areas) {
        pb::PBCafeVisitGetACK ack;
        ack.cafe = std::make_shared<pb::PBCafeVisitData>();
        ack.cafe->areas = std::move(areas);
        Deliver(ack);
    }
    // Flag 1 announces an area and flag 2 a place within an area; any other value is logged and
    // ignored.
    void Unlock(int32_t flag, std::shared_ptr<Area> area) {
        pb::PBCafeDecorUnlockNOTIFY notice;
        notice.flag = flag;
        notice.area = std::move(area);
        Deliver(notice);
    }
    // The ornament each place of the current set shows, 0 for none.
    std::vector<uint32_t> Shown() {
        // The order is that of the place table: 10, 11, 20, 30. The expected lists in the tests
        // depend on it.
        std::vector<uint32_t> out;
        for (const auto& p : Base()->GetCoffeeBuildPlaceDataList()) out.push_back(p->GetOrnament() ? p->GetOrnament()->id : 0);
        return out;
    }
    std::vector<bool> Locked() {
        std::vector<bool> out;
        for (const auto& p : Base()->GetCoffeeBuildPlaceDataList()) out.push_back(p->IsLocked());
        return out;
    }
    // All tips still waiting, including those of earlier steps, so a test that wants the new ones
    // has to cut off the old.
    std::vector<std::string> Tips() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
};

TEST_F(CoffeeBuildBaseBuildTest, BeforeAnyDataEverythingIsLockedAndShowsItsLockModel) {
    ASSERT_EQ(Base()->GetCoffeeBuildPlaceDataList().size(), 4u);
    ASSERT_EQ(Base()->GetCoffeeBuildAreaDataList().size(), 3u);
    EXPECT_EQ(Locked(), (std::vector<bool>{true, true, true, true}));
    // Three places show their common lock ornament 500, and place 20 shows none.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{500, 500, 0, 500}));  // 501 has no row
    EXPECT_EQ(Place(10)->GetShowModelId(), 7000u);
    EXPECT_EQ(Place(20)->GetShowModelId(), 0u);
    EXPECT_FALSE(Place(20)->GetModelIsSpin());
    EXPECT_EQ(Errors("------------lock model is null :501---------------------"), 2);
    for (uint32_t area : {1u, 2u, 3u}) {
        EXPECT_TRUE(Base()->IsAreaLocked(area));
        EXPECT_TRUE(AreaRecord(area)->IsLocked());
        // The lock models in the area table are 9001 to 9003, so the area's id added to 9000 gives
        // the expected one.
        EXPECT_EQ(AreaRecord(area)->GetShowModelId(), 9000u + area);
    }
    EXPECT_TRUE(Base()->IsCameraLocked(3));
    EXPECT_TRUE(Base()->IsCameraLocked(77)) << "a lens without a row";
    EXPECT_EQ(Base()->GetUnlockedAreaCount(), 0);
    EXPECT_EQ(Base()->GetTotalAreaCount(), 3);
    EXPECT_TRUE(mCafe->GetPreloadResList().empty()) << "no preloads before the cafe data";
}

TEST_F(CoffeeBuildBaseBuildTest, FullCafeDataUnlocksWhatItNamesAndKeepsWhatItDoesNot) {
    // Place 30 is named in the second entry for area 3 alone, so it is unlocked only if that
    // repeated entry is read as well.
    FullData({MakeArea(1, {{10, 600}}), MakeArea(3, {}), MakeArea(3, {{30, 601}})});
    EXPECT_EQ(Base()->GetUnlockedAreaCount(), 2) << "area 3 named twice is kept once";
    EXPECT_FALSE(Base()->IsAreaLocked(1));
    EXPECT_TRUE(Base()->IsAreaLocked(2));
    // Lens 4 opens with area 1, which the data names; lens 3 stays shut because area 2 is missing
    // from it.
    EXPECT_FALSE(Base()->IsCameraLocked(4));
    EXPECT_TRUE(Base()->IsCameraLocked(3));
    EXPECT_FALSE(AreaRecord(3)->IsLocked());
    // An area's model is its lock, so an open area has nothing to show.
    EXPECT_EQ(AreaRecord(3)->GetShowModelId(), 0u);
    // Place 11 belongs to the open area 1 but is not named in the data, so it stays locked: a
    // place does not open with its area.
    EXPECT_EQ(Locked(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{600, 500, 0, 601}));

    // The placed ornament's own figures and composed asset path.
    auto sofa = Place(10);
    EXPECT_EQ(sofa->GetShowModelId(), 7100u);
    EXPECT_TRUE(sofa->GetModelIsSpin());
    // Prefix from the path table, then the place's node, an underscore and the ornament's name:
    // "cafe_orn_" + "P10" + "_" + "Sofa".
    EXPECT_EQ(sofa->GetAssetPath(), "cafe_orn_P10_Sofa");
    EXPECT_EQ(sofa->GetIcon(), 41u);
    EXPECT_EQ(sofa->GetOrnamentResourceType(), 1u);
    EXPECT_EQ(sofa->GetIncludeTypeId(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(Place(30)->GetAssetPath(), "") << "ornament 601 names a path without a row";

    // An unlocked place whose ornament has no row shows no model and does not turn.
    FullData({MakeArea(1, {{10, 444}}), MakeArea(3, {{30, 601}})});
    // The pointer was taken before this data arrived and already shows the new state, so the
    // records are updated in place and views may hold on to them.
    EXPECT_FALSE(sofa->IsLocked());
    EXPECT_EQ(sofa->GetShowModelId(), 0u);
    EXPECT_FALSE(sofa->GetModelIsSpin());
    EXPECT_EQ(sofa->GetAssetPath(), "");
    EXPECT_EQ(sofa->GetIcon(), 0u);
    // Puts ornament 600 back on place 10, so that the next check starts from the same state as the
    // first.
    FullData({MakeArea(1, {{10, 600}}), MakeArea(3, {}), MakeArea(3, {{30, 601}})});

    // A later data without area 3 locks the area again, but its place stays as it was.
    FullData({MakeArea(1, {})});
    EXPECT_EQ(Base()->GetUnlockedAreaCount(), 1);
    EXPECT_TRUE(AreaRecord(3)->IsLocked());
    EXPECT_EQ(AreaRecord(3)->GetShowModelId(), 9003u);
    // Place 30 remains open inside an area that is locked again, and place 10 keeps its ornament
    // although area 1 came without places.
    EXPECT_EQ(Locked(), (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{600, 500, 0, 601}));
}

TEST_F(CoffeeBuildBaseBuildTest, SavesAndReplacesChangeOnlyTheOwnPlaces) {
    // Own places get 600 and visited ones 601, so a change that lands in the wrong set can be told
    // from the right one.
    FullData({MakeArea(1, {{10, 600}, {11, 600}})});
    Visit({MakeArea(1, {{10, 601}, {11, 601}})});
    mCafe->SetVisitState(CoffeeBuildVisitState::Friend);
    ASSERT_EQ(Shown(), (std::vector<uint32_t>{601, 601, 0, 500}));

    struct Case {
        std::function<std::shared_ptr<pb::Message>()> make;
        std::vector<uint32_t> own;
        std::string log;
    };
    // The cases build on each other: each expected own list starts from the result of the case
    // before it, so they cannot be reordered or run alone.
    const std::vector<Case> cases = {
        {[] {
             // Place 11 goes from 600 to 601; place 10 keeps its 600.
             auto r = std::make_shared<pb::PBCafeDecorSaveACK>();
             r->placeId = 11;
             r->ornamentId = 601;
             return r;
         },
         {600, 601, 0, 500}, "-------------SetPBDecorSaveACK-----------------"},
        // A move from place 11 to place 10: 11 gets what 10 had.
        {[] {
             auto r = std::make_shared<pb::PBCafeReplaceDecorACK>();
             r->placeId = 10;
             r->ornamentId = 601;
             r->replacedPlaceId = 11;
             r->replacedOrnamentId = 600;
             return r;
         },
         {601, 600, 0, 500}, "-------------PBCafeReplaceDecorACK-----------------"},
        // Both on one place: the new ornament wins.
        {[] {
             // If the ornament of the replaced place were written last, place 11 would end with
             // 600 instead of 601.
             auto r = std::make_shared<pb::PBCafeReplaceDecorACK>();
             r->placeId = 11;
             r->ornamentId = 601;
             r->replacedPlaceId = 11;
             r->replacedOrnamentId = 600;
             return r;
         },
         {601, 601, 0, 500}, "-------------PBCafeReplaceDecorACK-----------------"},
        // A place id that matches no record changes nothing.
        {[] {
             // Guards against a lookup that drops the sign: the record must not reach place 10.
             auto r = std::make_shared<pb::PBCafeDecorSaveACK>();
             r->placeId = -10;
             r->ornamentId = 600;
             return r;
         },
         {601, 601, 0, 500}, "-------------SetPBDecorSaveACK-----------------"},
    };
    for (const Case& c : cases) {
        auto record = c.make();
        SCOPED_TRACE(std::string(record->WireName()));
        // Cleared for each case, since two cases expect the same log line and the count has to be
        // 1 for this record alone.
        ClearConsole();
        Deliver(*record);
        EXPECT_EQ(Errors(c.log), 1);
        EXPECT_EQ(Shown(), (std::vector<uint32_t>{601, 601, 0, 500})) << "the visited cafe keeps its ornaments";
        // The record arrived while visiting, so the own set is read after it by switching the
        // state, and line by line the test returns to the visit for the next case.
        mCafe->SetVisitState(CoffeeBuildVisitState::Self);
        EXPECT_EQ(Shown(), c.own);
        mCafe->SetVisitState(CoffeeBuildVisitState::Friend);
    }
    // A value that is neither the own nor a friend's state selects no set, so the lists are empty
    // and lookups give null instead of falling back to the own cafe.
    mCafe->SetVisitState(static_cast<CoffeeBuildVisitState>(2));
    EXPECT_TRUE(Base()->GetCoffeeBuildPlaceDataList().empty());
    EXPECT_FALSE(Place(10));
}

TEST_F(CoffeeBuildBaseBuildTest, UnlockNoticesOpenAreasAndPlacesAndTipOnlyForAPricedArea) {
    // Data that names no area: all is locked, and whatever opens below is the work of the notices.
    FullData({});
    struct Case {
        int32_t flag;
        std::shared_ptr<Area> area;
        std::vector<std::string> tips;
        std::vector<bool> locked;
        bool lensOpen;  // lens 3 looks at area 2, lens 4 at area 1
    };
    // Also cumulative. Area 1 has a price of zeros and opens without a tip, place 11 opens by flag
    // 2 without one, and area 2, which costs two items, gives the tip with its name.
    const std::vector<Case> cases = {
        {1, MakeArea(1, {{10, 600}}), {}, {false, true, true, true}, false},
        {2, MakeArea(1, {{11, 601}}), {}, {false, false, true, true}, false},
        {1, MakeArea(2, {{20, 601}}), {"Terrace is open"}, {false, false, false, true}, true},
        {7, MakeArea(3, {{30, 601}}), {}, {false, false, false, true}, true},  // no such flag
    };
    for (const Case& c : cases) {
        // Flag and area in one number: 12 stands for flag 1 with area 2.
        SCOPED_TRACE(c.flag * 10 + c.area->id);
        const size_t waiting = Tips().size();
        ClearConsole();
        Unlock(c.flag, c.area);
        std::vector<std::string> tips = Tips();
        // Cuts off the tips that were waiting before this notice. The min keeps the erase within
        // the list if it has become shorter in the meantime.
        tips.erase(tips.begin(), tips.begin() + static_cast<std::ptrdiff_t>(std::min(waiting, tips.size())));
        EXPECT_EQ(tips, c.tips);
        EXPECT_EQ(Locked(), c.locked);
        EXPECT_EQ(!Base()->IsCameraLocked(3), c.lensOpen);
    }
    EXPECT_EQ(Errors("Unknow flag:7"), 1);
    EXPECT_FALSE(AreaRecord(1)->IsLocked());
    EXPECT_FALSE(Base()->IsCameraLocked(4)) << "area 1's lens opened with its notice";
    // Areas 1 and 2. The place notice for area 1 does not count it again, and the notice with flag
    // 7 adds nothing.
    EXPECT_EQ(Base()->GetUnlockedAreaCount(), 2);
    EXPECT_TRUE(AreaRecord(3)->IsLocked());
}

TEST_F(CoffeeBuildBaseBuildTest, PriceTextsNameEachItemWithItsCount) {
    EXPECT_EQ(AreaRecord(1)->GetCostResourceToString(), "");
    // Resource 1 is named "A" and resource 2 "B" in the texts; name, x and count are joined by
    // commas and put into "Pay {0}?".
    EXPECT_EQ(AreaRecord(2)->GetCostResourceToString(), "Pay Ax100,Bx2?");
    EXPECT_EQ(AreaRecord(3)->GetCostResourceToString(), "Pay ?") << "lists without entries still ask";
    // Lists that hold just a 0 mean free and give no text at all, unlike place 11 below, whose row
    // has no lists and still asks.
    EXPECT_EQ(Place(20)->GetCostResourceToString(), "");
    EXPECT_EQ(Place(30)->GetCostResourceToString(), "Pay Ax100,Bx2?");
    EXPECT_EQ(Place(11)->GetCostResourceToString(), "Pay ?");
    EXPECT_EQ(AreaRecord(2)->GetAreaName(), "Terrace");
}

TEST_F(CoffeeBuildBaseBuildTest, UnlockLevelsFollowTheCafeLevel) {
    FullData({});  // level 5
    // The level needed may be equal to the cafe's: 5 is enough for 5 but not for 6. This tells
    // whether a record can be unlocked, not whether it is; all of them are still locked here.
    EXPECT_TRUE(AreaRecord(2)->GetIsCanUnLock());
    EXPECT_FALSE(AreaRecord(3)->GetIsCanUnLock());
    EXPECT_EQ(AreaRecord(3)->GetUnlockCafeLevel(), 6u);
    EXPECT_TRUE(Place(10)->GetIsCanUnLock());
    EXPECT_EQ(Place(10)->GetUnlockCafeLevel(), 2u);
    EXPECT_EQ(Place(10)->GetAreaId(), 1u);
    EXPECT_EQ(Place(10)->GetPosNode(), "P10");
    EXPECT_EQ(AreaRecord(2)->GetPosNode(), "Lock_2");
}

TEST_F(CoffeeBuildBaseBuildTest, RecordsTellTheirHandlersOfEveryChange) {
    auto place = Place(10);
    std::vector<std::string> seen;
    place->OnDataChange.Add([&](int32_t type, std::any obj) {
        // The record passes itself as a plain pointer inside the any. Casting through the any's
        // address gives null for another type, so a wrong content reads as "other" instead of
        // throwing.
        auto* const* p = std::any_cast<CoffeeBuildPlaceData*>(&obj);
        seen.push_back(std::to_string(type) + (p && *p == place.get() ? " self" : " other") + " errors " +
                       std::to_string(Errors("----------Can not find ornament id: 444---------------")));
    });
    // No ornament row has this id, so the record ends up without an ornament, but the handlers are
    // told of the change all the same.
    place->SetOrnament(444);
    EXPECT_EQ(seen, (std::vector<std::string>{"1 self errors 0"})) << "the handler runs before the error is logged";
    EXPECT_EQ(Errors("----------Can not find ornament id: 444---------------"), 1);
    EXPECT_EQ(place->GetOrnament(), nullptr);
    EXPECT_EQ(place->GetShowModelId(), 7000u) << "still locked: the lock model";

    auto area = AreaRecord(1);
    int changes = 0;
    area->OnDataChange.Add([&](int32_t type, std::any) { changes += type; });
    area->SetServerLockData(true);
    // Setting the same value again still tells the handlers; each call adds its change type 1,
    // which makes 2. Handlers must therefore cope with repeated news.
    area->SetServerLockData(true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(area->GetShowModelId(), 9001u);
}

TEST_F(CoffeeBuildBaseBuildTest, EachVisitShowsOnlyThePlacesItNames) {
    Visit({MakeArea(1, {{10, 600}, {11, 601}})});
    mCafe->SetVisitState(CoffeeBuildVisitState::Friend);
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{600, 601, 0, 500}));
    EXPECT_FALSE(AreaRecord(1)->IsLocked());
    Visit({MakeArea(2, {{20, 600}})});
    // Places 10 and 11 were open in the first visit and go back to their lock ornament, since the
    // second one names place 20 alone. The own set differs here: it keeps places that later data
    // leaves out.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{500, 500, 600, 500}));
    EXPECT_EQ(Locked(), (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(AreaRecord(1)->IsLocked());
    EXPECT_EQ(Base()->GetUnlockedAreaCount(), 0) << "a visit leaves the own unlocked areas alone";
    mCafe->SetVisitState(CoffeeBuildVisitState::Self);
    // Neither visit opened anything in the own cafe, for which no data has come in.
    EXPECT_EQ(Locked(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(CoffeeBuildBaseBuildTest, TheSecondCameraPreloadsTheListedPlacesModels) {
    FullData({MakeArea(1, {{10, 600}}), MakeArea(2, {{20, 601}})});
    // 10: a named model not in the index, so its resource id; 99 has no record; 11: the lock model;
    // 20: ornament 601's model.
    std::vector<int32_t> ids;
    for (const LoadAssetDesc& d : mCafe->GetPreloadResList()) {
        ids.push_back(d.assetId);
        EXPECT_EQ(d.assetType, engine::AssetKind::Any);
    }
    // Four listed ids give three preloads in the order of the list: ornament 600's model for place
    // 10, the lock model for place 11, which the data does not name, and ornament 601's model for
    // place 20.
    EXPECT_EQ(ids, (std::vector<int32_t>{7100, 7000, 7200}));
}

}  // namespace
