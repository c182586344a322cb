// The cafe's dish records, its dish, dish-tree, equipment and menu components, and the model's
// queries over them, on real records: the player data's dish lists, the cafe record and the
// tables below. The device clock is frozen so that research countdowns read whole seconds.
#include <gtest/gtest.h>

#include <algorithm>

#include <tuple>

#include "core/ItemDataManager.h"
#include "core/TimeUtil.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/model/CoffeeBuildModuleDishTree.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/model/CoffeeBuildModuleMenu.h"
#include "features/cafe/model/FoodUnlockUIParamData.h"
#include "features/tutorial/TutorialModel.h"
#include "support/TutorialRows.h"
#include "ui/layers/BubbleTipsModel.h"

namespace {

using namespace cafetest;
using FoodType = CoffeeBuildConfig::FoodType;
using DataUse = CoffeeBuildFoodData::DataUse;
using MachineState = CoffeeBuildEquipmentData::State;
using testsupport::Floats;
using testsupport::UInt32s;

// The value still fits the unsigned 32-bit end time of a machine after a test adds its seconds to
// it, so the narrowing cast in Machine loses nothing.
constexpr int64_t kNow = 1800000000;

// Each test describes the player and the cafe as a World, hands it to Apply, and then reads the
// rebuilt components through Food, Menu and Equipment. What the model raises is checked through
// the journal and mRaised, which Apply empties at its end, so a test sees just what its own steps
// cause.
class CoffeeBuildDishTest : public CafeTest {
protected:
    // Rows are written as column and value pairs, and a column left out reads as zero or empty.
    // Several tests count on such gaps: dish 101 has no icon, so its display item expects icon 0.
    // The numbers in these rows are the boundaries the tests probe, so changing one shifts the
    // expectations further down.
    void AddTables(testsupport::TableFixture& tables) override {
        // A new player's tutorial waiting for a saved menu (CoffeeMenuACK 11).
        testsupport::AddTutorialWaitingForAck(tables.Table("trigger.bytes"), tables.Table("tutorial.bytes"), 11);
        // FOOD: 1 type, 2 id, 3 txt_name, 4 icon, 5 level, 6 cook_time, 7 price, 8 food_tag, 12 level_exp,
        // 17-19 levelup type/id/num, 20 levelup_cash, 21 show_next_unlock.
        auto& food = tables.Table("food.bytes");
        // The three levelup lists are read in parallel: type 0, id 5, num 9 is left out as a cost,
        // while type 3, id 801, num 2 is charged. Together with 50 coins and a proficiency of 10
        // this is what one upgrade from level 1 needs.
        food.AddRow({{2, 101u}, {3, 9101u}, {5, 1u}, {6, 2.9f}, {7, 100u}, {8, UInt32s{77}}, {12, 10u},
                     {17, UInt32s{0, 3}}, {18, UInt32s{5, 801}}, {19, UInt32s{9, 2}}, {20, 50u}, {21, UInt32s{3, 0, 7}}});
        food.AddRow({{2, 102u}, {5, 2u}, {7, 150u}, {21, UInt32s{0, 3}}});
        food.AddRow({{2, 301u}, {3, 9301u}, {5, 1u}, {7, 80u}});
        food.AddRow({{2, 302u}, {5, 2u}, {7, 120u}});
        food.AddRow({{2, 701u}, {3, 9701u}, {5, 1u}});
        food.AddRow({{2, 201u}, {5, 1u}});
        food.AddRow({{2, 211u}, {5, 1u}});
        food.AddRow({{2, 221u}, {5, 1u}});
        food.AddRow({{2, 401u}, {5, 1u}, {7, 300u}});
        food.AddRow({{2, 501u}, {5, 1u}, {7, 200u}});
        food.AddRow({{1, 2u}, {2, 999u}, {3, 9999u}, {4, 44u}, {5, 1u}});  // no line lists it
        // FGROUP: 1 type, 2 id, 3 food_id, 4 food_type, 5 food_cost, 6 equipment_id, 7 equipment_lv, 8 food_rare,
        // 9 food_genre, 10 unlock_food, 11-13 unlock type/id/num, 14 order, 17 unlock_cash, 18 unlock_cafelv.
        auto& group = tables.Table("fgroup.bytes");
        // The unlock items differ from the upgrade items of dish 101 in their number, 1 against 2
        // of item 801, so a test can tell which row a record charged from. The second entry has
        // type 0 and is left out as well.
        group.AddRow({{1, 6u}, {2, 10u}, {3, UInt32s{101, 102}}, {4, 2u}, {5, 5u}, {8, 3u}, {9, 1u}, {11, UInt32s{3, 0}},
                      {12, UInt32s{801, 5}}, {13, UInt32s{1, 9}}, {14, 5u}});
        group.AddRow({{2, 3u}, {3, UInt32s{301, 302}}, {4, 2u}, {9, 2u}, {14, 5u}});
        group.AddRow({{2, 7u}, {3, UInt32s{701}}, {4, 2u}, {9, 1u}, {14, 1u}});
        group.AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 2u}, {9, 1u}, {14, 9u}});
        group.AddRow({{2, 21u}, {3, UInt32s{211}}, {4, 2u}, {9, 2u}, {10, UInt32s{0, 302}}, {14, 9u}});
        group.AddRow({{2, 22u}, {3, UInt32s{221}}, {4, 3u}, {6, 1u}, {7, 1u}, {14, 2u}, {17, 40u}, {18, 2u}});
        group.AddRow({{2, 40u}, {3, UInt32s{401}}, {4, 1u}, {5, 8u}});
        group.AddRow({{2, 50u}, {3, UInt32s{501}}, {4, 1u}, {5, 3u}});
        group.AddRow({{2, 60u}, {3, UInt32s{301, 6060}}, {4, 2u}});  // its second dish has no row
        // EGROUP: 1 type, 2 id, 3 equipment_id, 4 unlock_cash, 5 unlock_level, 6 txt_name, 8 icon_id,
        // 10 order. Line 2 has no levels.
        tables.Table("egroup.bytes")
            .AddRow({{1, 35u}, {2, 1u}, {3, UInt32s{11, 12}}, {4, 100u}, {5, 2u}, {6, 9035u}, {8, 71u}});
        tables.Table("egroup.bytes").AddRow({{2, 2u}, {5, 99u}});
        // EQUIPMENT: 2 id, 4 level, 7 unlock_cafe_lv, 8 levelup_cash.
        tables.Table("equipment.bytes").AddRow({{2, 11u}, {4, 1u}, {7, 3u}, {8, 200u}});
        tables.Table("equipment.bytes").AddRow({{2, 12u}, {4, 2u}});
        tables.Table("global.bytes").AddRow({{2, 177u}, {4, 10.0f}});
        tables.Table("operate.bytes").AddRow({{2, 1u}, {3, 1u}, {5, 5u}});
        // Popular event 5: every main course (type 2) costs 10% more.
        tables.Table("popular.bytes").AddRow({{2, 5u}, {7, UInt32s{1}}, {8, UInt32s{2}}, {9, Floats{0.1f}}});
        tables.Text(580, "Next: {0}").Text(9101, "Cake").Text(9301, "Soup").Text(9701, "Tart");
    }

    // The clock is fixed before the base set-up runs, so anything built there already reads the
    // frozen time. The journal is emptied last, because the set-up and the role record may leave
    // entries that a test would otherwise count as its own.
    void SetUp() override {
        TimeUtil::SetDeviceClock([] { return kNow; });
        CafeTest::SetUp();
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>());
        testsupport::Journal::Clear();
    }
    // The base is torn down while the clock is still frozen. The empty function then replaces the
    // fixed one, so kNow does not carry over into tests that run later in the same process.
    void TearDown() override {
        CafeTest::TearDown();
        TimeUtil::SetDeviceClock({});
    }

    struct Dish {
        int32_t group, food, proficiency;
    };
    // Several tests fill this by position, as in World{0, 50, {{10, 101, 10}}, {}, {}, {}, {{3,
    // 801}}}, so the order of the members is part of its use. The defaults describe a player with
    // nothing in a cafe of level 0.
    struct World {
        int32_t level = 0;
        uint32_t coins = 0;
        std::vector<Dish> dishes;
        std::vector<int32_t> recipes;
        std::vector<std::pair<int32_t, int32_t>> menu;  // (type, group)
        std::vector<std::shared_ptr<pb::PBCafeEquipment>> machines;
        std::vector<std::pair<uint32_t, uint32_t>> bag;  // (item type, id) with 2 of each
    };

    static std::shared_ptr<pb::PBCafeEquipment> Machine(int32_t level, int32_t recipe = 0, int64_t left = 0) {
        auto m = std::make_shared<pb::PBCafeEquipment>();
        m->eGroupId = 1;
        m->equipmentId = level;
        m->recipeId = recipe;
        m->endTimestamp = static_cast<uint32_t>(kNow + left);
        return m;
    }
    static std::shared_ptr<pb::PBCafeFood> ServerDish(int32_t group, int32_t food, int32_t proficiency = 0) {
        auto d = std::make_shared<pb::PBCafeFood>();
        d->fGroupId = group;
        d->foodId = food;
        d->proficiency = proficiency;
        return d;
    }

    // The player's dishes, recipes, menu, coins and bag, then the cafe record (which rebuilds
    // the components from them).
    void Apply(const World& w) {
        auto user = ModelManager::GetRequired<UserDataModel>();
        // One test applies 50 coins and then 49, and expects the second to be too few. That works
        // because this call sets the amount rather than adding to it, whatever its name suggests.
        user->TryAddResourceData(4, w.coins);
        pb::PBItemRemoveNOTIFY clear;
        // The ids are gathered first and removed with one message, so the bag is not changed while
        // it is being walked. Just type 3 is cleared, which is the type the bags here use; an item
        // of another type would stay for the next Apply.
        for (const auto& item : user->GetPBItemByType(3)) clear.sids.push_back(item->sid);
        user->OnPBItemRemove(std::make_shared<pb::PBItemRemoveNOTIFY>(clear));
        UserDataModel::PBItemList_t items;
        uint32_t sid = 500;
        for (auto [type, id] : w.bag) {
            auto item = std::make_shared<pb::PBItem>();
            // The first item gets 501, and the same ids come back on the next Apply. That relies
            // on the removal above having emptied the bag.
            item->sid = ++sid;
            item->itemType = type;
            item->id = id;
            item->num = 2;
            items.push_back(item);
        }
        if (!items.empty()) user->OnPBItemAdd(items);
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        for (const Dish& d : w.dishes) init->foods.push_back(ServerDish(d.group, d.food, d.proficiency));
        init->recipes = w.recipes;
        for (auto [type, group] : w.menu) {
            auto slot = std::make_shared<pb::PBCafeMenuFood>();
            slot->type = type;
            slot->fGroupId = group;
            init->menu.push_back(slot);
        }
        user->OnPBFoodInitNOTIFY(init);
        auto cafe = std::make_shared<pb::PBCafeData>();
        cafe->level = w.level;
        cafe->equipments = w.machines.empty() ? std::vector{Machine(0)} : w.machines;
        mCafe->SetPBCafeData(cafe);
        // Filling the models raises notices of its own. Both records of them are emptied here so
        // that the expectations of a test start from nothing.
        testsupport::Journal::Clear();
        mRaised.clear();
    }

    // The components are looked up on each call because Apply rebuilds them. A pointer kept from
    // before an Apply would still refer to the old component.
    std::shared_ptr<CoffeeBuildModuleFood> Food() { return mCafe->GetModuleComponent<CoffeeBuildModuleFood>(); }
    std::shared_ptr<CoffeeBuildModuleMenu> Menu() { return mCafe->GetModuleComponent<CoffeeBuildModuleMenu>(); }
    std::shared_ptr<CoffeeBuildModuleEquipment> Equipment() { return mCafe->GetModuleComponent<CoffeeBuildModuleEquipment>(); }
    std::shared_ptr<CoffeeBuildEquipmentData> Machine1() { return Equipment()->GetEquipmentData(1); }
    // Searches the owned dishes and not the recipes, so a line known just as a recipe gives null.
    // Callers that use the result directly must have put the line into the dishes of their World.
    std::shared_ptr<CoffeeBuildFoodData> Owned(uint32_t group) {
        for (const auto& d : Food()->GetFoodDataList())
            if (d->GetFGroupId() == group) return d;
        return nullptr;
    }
    // "line:level:yes|no" of each requirement.
    static std::string Needs(CoffeeBuildFoodData& record) {
        std::string out;
        for (const auto& n : record.GetFoodUnlockFoodGroupAndSatisfyList())
            out += (out.empty() ? "" : " ") + std::to_string(n->needfGroupId) + ":" + std::to_string(n->needLv) + ":" +
                   (n->isSatisfy ? "yes" : "no");
        return out;
    }
    // Writes each item as type:id:number in list order, such as "3:801:2", so one comparison
    // covers which items are charged, how many, and that the type 0 entries are gone.
    static std::string Items(const std::vector<std::shared_ptr<pb::PBItem>>& items) {
        std::string out;
        for (const auto& i : items)
            out += (out.empty() ? "" : " ") + std::to_string(i->itemType) + ":" + std::to_string(i->id) + ":" +
                   std::to_string(i->num);
        return out;
    }
    // Order and repeats are kept, since the dish tree may list a line twice, once as a dish and
    // once as a recipe.
    static std::vector<uint32_t> Groups(const std::vector<std::shared_ptr<CoffeeBuildFoodData>>& records) {
        std::vector<uint32_t> out;
        for (const auto& r : records) out.push_back(r->GetFGroupId());
        return out;
    }
    // Game seconds for the timer manager, in frames of the longest step the engine takes.
    void Seconds(int n) {
        // One second is three steps of a third, and the timer manager is updated after each step
        // so that it sees the time just added. The device clock does not move, so a countdown read
        // from it stays the same while timers run down. The tests wait a little longer than the
        // timer they check, which absorbs rounding in the steps.
        for (int i = 0; i < n * 3; ++i) {
            engine::Engine::Step(1.0f / 3.0f);
            TimerManager::GetInstance()->Update();
        }
    }
};

// A table of small cases, each with its own World. The lambda of a case runs after its World has
// been applied, so the records it builds or fetches reflect that state. Results are turned into
// text so that states, costs and flags fit one column; states appear as their numbers.
TEST_F(CoffeeBuildDishTest, DishRecordsDeriveStateCostsAndTestsFromTheirRows) {
    const World bare;
    World ownsSoupAtTwo;
    ownsSoupAtTwo.dishes = {{3, 302, 0}};
    World ownsSoupAtOne;
    ownsSoupAtOne.dishes = {{3, 301, 0}};
    World rich;
    rich.coins = 50;
    rich.bag = {{3, 801}};
    World machineCanUnlock;
    machineCanUnlock.level = 2;
    machineCanUnlock.coins = 100;
    // Copies the world above and takes away one coin, so the difference in the result comes from
    // the price alone.
    World machineTooDear = machineCanUnlock;
    machineTooDear.coins = 99;
    World machineOwned = machineCanUnlock;
    machineOwned.machines = {Machine(11)};

    struct Case {
        const char* what;
        World world;
        std::function<std::string(CoffeeBuildDishTest&)> actual;
        std::string expected;
    };
    // With one argument the record is made from a line id, as a recipe. The form with two
    // arguments used further down takes the dish id first and the line second.
    auto recipe = [](uint32_t g) { return std::make_shared<CoffeeBuildFoodData>(g); };
    auto yes = [](bool b) { return std::string(b ? "yes" : "no"); };
    const std::vector<Case> cases = {
        {"a recipe without unlock dishes can be unlocked", bare,
         [&](auto&) { return std::to_string(static_cast<int>(recipe(20)->GetState())); }, "1"},
        {"a requirement on a line not owned is unmet and carries the dish's level", bare,
         [&](auto&) { return Needs(*recipe(21)) + " " + std::to_string(static_cast<int>(recipe(21)->GetState())); },
         "3:2:no 0"},
        {"owning the line at exactly that level meets it", ownsSoupAtTwo,
         [&](auto&) { return Needs(*recipe(21)) + " " + std::to_string(static_cast<int>(recipe(21)->GetState())); },
         "3:2:yes 1"},
        {"owning it a level lower does not", ownsSoupAtOne, [&](auto&) { return Needs(*recipe(21)); }, "3:2:no"},
        {"a requirement names its line's first dish", bare,
         [&](auto&) { return recipe(21)->GetFoodUnlockFoodGroupAndSatisfyList().at(0)->GetNeedFoodName(); }, "Soup"},
        {"a dish at its line's highest level never upgrades", World{0, 999999, {{10, 102, 999}}, {}, {}, {}, {{3, 801}}},
         [&](auto&) { return yes(Owned(10)->IsCanUnLockOrUpgrade()); }, "no"},
        {"proficiency equal to the level's need passes (type-0 cost left out)", World{0, 50, {{10, 101, 10}}, {}, {}, {}, {{3, 801}}},
         [&](auto&) { return yes(Owned(10)->IsCanUnLockOrUpgrade()) + " " + Items(Owned(10)->GetUpgradeCostItem()); },
         "yes 3:801:2"},
        {"one point less fails", World{0, 50, {{10, 101, 9}}, {}, {}, {}, {{3, 801}}},
         [&](auto&) { return yes(Owned(10)->IsCanUnLockOrUpgrade()); }, "no"},
        {"one coin less fails", World{0, 49, {{10, 101, 10}}, {}, {}, {}, {{3, 801}}},
         [&](auto&) { return yes(Owned(10)->IsCanUnLockOrUpgrade()); }, "no"},
        {"a display record charges its dish's cash and its line's items, at any level", rich,
         [&](auto&) {
             CoffeeBuildFoodData top(102, 10), first(101, 10);
             return std::to_string(first.GetFoodUpCost()) + " " + Items(first.GetUpgradeCostItem()) + " " +
                    yes(top.IsCanUnLockOrUpgrade());
         },
         "50 3:801:1 yes"},
        {"a dish needing no machine passes the machine test", bare, [&](auto&) { return yes(recipe(20)->GetFoodCanCookByEquip()); },
         "yes"},
        {"a machine that can be unlocked fails it", machineCanUnlock,
         [&](auto&) { return yes(recipe(22)->GetFoodCanCookByEquip()); }, "no"},
        {"a machine too dear to unlock is compared by its first level", machineTooDear,
         [&](auto&) { return yes(recipe(22)->GetFoodCanCookByEquip()); }, "yes"},
        {"an owned machine at the needed level passes", machineOwned,
         [&](auto&) { return yes(recipe(22)->GetFoodCanCookByEquip()) + " " + yes(recipe(22)->IsRecipeCanDevelop()); },
         "yes yes"},
        {"a missing cost row costs 999999999", bare,
         [&](auto&) {
             CoffeeBuildFoodData noFood(88888, 10);
             return std::to_string(recipe(55555)->GetFoodUpCost()) + " " + std::to_string(noFood.GetFoodUpCost());
         },
         "999999999 999999999"},
        {"no line row and a dish no line lists: type 6, rarity 0", bare,
         [&](auto&) {
             CoffeeBuildFoodData lone(999, 12345);
             return std::to_string(static_cast<int>(lone.GetFoodType())) + " " + std::to_string(lone.GetRarity());
         },
         "6 0"},
        {"a cook time of 2.9 counts 2 whole seconds", bare,
         [&](auto&) { return std::to_string(CoffeeBuildFoodData(101, 10).GetCookTime()); }, "2"},
        {"the highest level skips dish ids without a row", bare,
         [&](auto&) {
             return std::to_string(CoffeeBuildFoodData(101, 10).GetMaxLevel()) + " " +
                    std::to_string(CoffeeBuildFoodData(301, 60).GetMaxLevel());
         },
         "2 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the dishes, recipes, menu, coins, bag and machines of the previous case, so the
        // cases do not depend on their order.
        Apply(c.world);
        EXPECT_EQ(c.actual(*this), c.expected);
    }
    // The errors have gathered over the whole loop, and one lookup may report a missing row more
    // than once, so the check asks for at least one.
    EXPECT_GE(Errors("--------groupTempleteData == null---------------- 55555"), 1);
    EXPECT_GE(Errors("--------templeteData == null---------------- 88888"), 1);
}

// A record has two separate channels: OnDataChange carries the menu flags with a type number,
// while the selection goes to handlers that are added and removed one by one.
TEST_F(CoffeeBuildDishTest, MenuFlagsAndTheSelectionTellTheirListenersOnEverySet) {
    CoffeeBuildFoodData dish(101, 10);
    std::vector<std::string> told;
    // The cast throws if the value is not a bool, so this listener also checks what kind of value
    // the record sends.
    dish.OnDataChange.Add([&](int type, std::any v) { told.push_back(std::to_string(type) + ":" + (std::any_cast<bool>(v) ? "t" : "f")); });
    // The flag is already false before the first call. Both calls are still announced, so a
    // listener cannot take a notice as proof that the value changed.
    dish.SetInMenu(false);
    dish.SetInMenu(false);
    // The temporary flag has type 2 and leaves the real menu flag alone, which the two checks
    // below confirm.
    dish.SetInMenuTemp(true);
    EXPECT_EQ(told, (std::vector<std::string>{"1:f", "1:f", "2:t"}));
    EXPECT_FALSE(dish.GetIsInMenu());
    EXPECT_TRUE(dish.GetIsInMenuTemp());

    int a = 0, b = 0;
    // The handlers are kept in variables because removing one needs the same handler object that
    // was added.
    auto first = CoffeeBuildFoodData::BattleCardDataChanged([&](BattleCardDataUpdateType, std::any) { ++a; });
    auto second = CoffeeBuildFoodData::BattleCardDataChanged([&](BattleCardDataUpdateType, std::any) { ++b; });
    dish.AddOnBattleCardDataChanged(first);
    dish.AddOnBattleCardDataChanged(first);
    dish.AddOnBattleCardDataChanged(second);
    dish.SetIsSelected(true);
    EXPECT_EQ(std::tuple(a, b), std::tuple(2, 1)) << "a handler added twice runs twice";
    // The first handler had been added twice. Taking it out once leaves one entry, so the next
    // selection adds one to each counter: 2 and 1 become 3 and 2.
    dish.RemoveOnBattleCardDataChanged(first);
    dish.SetIsSelected(true);
    EXPECT_EQ(std::tuple(a, b), std::tuple(3, 2)) << "one removal takes one of the two";
    EXPECT_TRUE(dish.IsSelected());

    // The checks below compare exact counts, so messages from earlier steps must be gone.
    ClearConsole();
    // This record was made from the tables and has no server data to hold a status, so the call
    // reports an error.
    dish.SetStatus(pb::PBEFoodStatus::OPENED);
    EXPECT_EQ(Errors("------------serverData == null--------------"), 1);
    dish.IsFoodCanCook();
    dish.IsFoodCanCook();
    EXPECT_EQ(Errors("-----------Logic------------"), 2);
}

TEST_F(CoffeeBuildDishTest, ThePriceWithARunningPopularEventAddsItsShare) {
    CoffeeBuildFoodData cake(101, 10);  // a main course at 100
    CoffeeBuildFoodData other(401, 40);
    EXPECT_EQ(cake.GetFoodPriceWithPopular(), 100u);
    auto status = std::make_shared<pb::PBCafeBusinessStatusACK>();
    status->cur_popular = 5;
    Business()->UpdateBusinessStatusACK(status);
    EXPECT_EQ(cake.GetFoodPriceWithPopular(), 110u);
    EXPECT_EQ(other.GetFoodPriceWithPopular(), 300u);
}

// Sends a second dish list without a new cafe record, which shows that the components follow the
// player data by themselves.
TEST_F(CoffeeBuildDishTest, AnEmptyDishInitStillRebuildsTheMenu) {
    World w;
    w.dishes = {{10, 101, 0}};
    w.menu = {{2, 10}};
    Apply(w);
    // The pointers are compared, not the contents: the menu slot shares the record of the dish
    // list, so a change to one is seen through the other.
    ASSERT_EQ(Menu()->GetMenuFoodDataByType(FoodType::MainCourse), Owned(10));
    auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
    auto slot = std::make_shared<pb::PBCafeMenuFood>();
    slot->type = 4;
    slot->fGroupId = 10;
    init->menu = {slot};
    ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
    EXPECT_TRUE(Food()->GetFoodDataList().empty());
    EXPECT_TRUE(Food()->GetFoodRecipeDataList().empty());
    ASSERT_EQ(Menu()->GetCoffeeBuildMenuFoodDataDic().size(), 1u);
    EXPECT_EQ(Menu()->GetCoffeeBuildMenuFoodDataDic()[0].first, 4);
    EXPECT_EQ(Menu()->GetCoffeeBuildMenuFoodDataDic()[0].second, nullptr);
    EXPECT_TRUE(Calls({"CoffeeBuildModule "}).empty()) << "a dish init raises nothing";
}

TEST_F(CoffeeBuildDishTest, AModifyAnnouncesALevelChangeBeforeTheRecordTakesIt) {
    World w;
    w.dishes = {{10, 101, 0}};
    Apply(w);
    std::vector<std::string> seen;
    mCafe->AddDelegate("levels", [&](const std::any& ty, const std::any& payload) {
        // The pointer form of the cast gives null for any other payload, so notices that carry
        // something else are skipped instead of throwing.
        if (const auto* r = std::any_cast<std::shared_ptr<CoffeeBuildFoodData>>(&payload))
            seen.push_back(std::to_string(std::any_cast<int32_t>(ty)) + "@" + std::to_string((*r)->GetLevel()));
    });
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto same = std::make_shared<pb::PBFoodModifyNOTIFY>();
    same->food = ServerDish(10, 101, 4);
    user->OnPBFoodModifyNOTIFY(same);
    // The dish id is the same and just the proficiency moved, so there is a 15 and no 16.
    EXPECT_EQ(seen, (std::vector<std::string>{"15@1"}));
    EXPECT_EQ(Owned(10)->GetServerFoodProficiency(), 4u);

    seen.clear();
    auto upgrade = std::make_shared<pb::PBFoodModifyNOTIFY>();
    upgrade->food = ServerDish(10, 102);
    user->OnPBFoodModifyNOTIFY(upgrade);
    // At notice 16 the shared record still reads level 1, and at notice 15 it reads level 2. A
    // listener that needs the old level has to take it during the 16; swapping the order would
    // lose it.
    EXPECT_EQ(seen, (std::vector<std::string>{"16@1", "15@2"}));
    // The delegate writes to the local list by reference, so it must be gone before the test
    // function returns.
    mCafe->RemoveDelegate("levels");
}

TEST_F(CoffeeBuildDishTest, AnAddedDishQueuesItsUnlockPopUpWhenAskedAndRecipesComeAndGo) {
    Apply(World{});
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    // Marked as read beforehand, so that the unread state seen later can come just from the added
    // dish.
    prefs->SetMenuReadState(FoodType::Dessert, true);
    auto add = std::make_shared<pb::PBFoodAddNOTIFY>();
    // The added dish is deliberately the second level of its line, so the pop-up naming 101 shows
    // that it uses the first dish of the line and not the one received.
    add->food = ServerDish(10, 102);
    add->tipFlag = true;
    ModelManager::GetRequired<UserDataModel>()->OnPBFoodAddNOTIFY(add);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 22", "CoffeeBuildModule 14"}));
    EXPECT_FALSE(prefs->GetMenuReadState(FoodType::Dessert)) << "the menu's read marks are cleared";
    // The entry is kept in a variable because the pointer taken from it below points inside it. An
    // empty entry or one of another type would give null, which the assertion catches.
    const std::any popup = mCafe->DequeueCafeGlobalPopQueue();
    const auto* unlock = std::any_cast<FoodUnlockUIParamData>(&popup);
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(std::tuple(unlock->foodGroupId, unlock->newFoodId), std::tuple(10, 101)) << "the line's first dish";
    ASSERT_EQ(Raised<std::shared_ptr<CoffeeBuildFoodData>>(CoffeeBuildRefreshType::OnFoodUnlock).size(), 1u);
    EXPECT_EQ(Raised<std::shared_ptr<CoffeeBuildFoodData>>(CoffeeBuildRefreshType::OnFoodUnlock)[0], Owned(10));

    testsupport::Journal::Clear();
    // The tip flag is left at its default here, and notice 22 no longer appears. Notice 14 comes
    // in both cases.
    auto quiet = std::make_shared<pb::PBFoodAddNOTIFY>();
    quiet->food = ServerDish(3, 301);
    ModelManager::GetRequired<UserDataModel>()->OnPBFoodAddNOTIFY(quiet);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 14"}));

    testsupport::Journal::Clear();
    auto added = std::make_shared<pb::PBRecipeAddNOTIFY>();
    // A recipe is identified by its line id. The add is announced as 35 and the removal as 36, and
    // the list is empty again afterwards.
    added->id = 21;
    ModelManager::GetRequired<UserDataModel>()->OnPBRecipeAddNOTIFY(added);
    auto removed = std::make_shared<pb::PBRecipeRemoveNOTIFY>();
    removed->id = 21;
    ModelManager::GetRequired<UserDataModel>()->OnPBRecipeRemoveNOTIFY(removed);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 35", "CoffeeBuildModule 36"}));
    EXPECT_TRUE(Food()->GetFoodRecipeDataList().empty());
}

TEST_F(CoffeeBuildDishTest, TheDishTreeListsDishesThenRecipesAndSortsByOrderThenLargerLine) {
    World w;
    w.dishes = {{3, 301, 0}, {7, 701, 0}};
    w.recipes = {20, 10, 21, 7};
    Apply(w);
    auto tree = mCafe->GetModuleComponent<CoffeeBuildModuleDishTree>();
    // Orders: 7 -> 1, 3 and 10 -> 5, 20 and 21 -> 9.
    EXPECT_EQ(Groups(tree->GetDishTreeShowData(FoodType::MainCourse, 0, false)), (std::vector<uint32_t>{3, 7, 20, 10, 21, 7}));
    EXPECT_EQ(Groups(tree->GetDishTreeShowData(FoodType::MainCourse, 0, true)), (std::vector<uint32_t>{7, 7, 10, 3, 21, 20}));
    EXPECT_EQ(Groups(tree->GetDishTreeShowData(FoodType::MainCourse, 2, false)), (std::vector<uint32_t>{3, 21}));
    EXPECT_TRUE(tree->GetDishTreeShowData(FoodType::All, 0, false).empty()) << "All selects only type 0";
    EXPECT_TRUE(Food()->GetFoodDataListByType(FoodType::All).empty());

    auto seven = Food()->GetCoffeeBuildFoodDataByFGroupId(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->GetDataUse(), DataUse::HaveServerFood) << "an owned dish before its recipe";
    EXPECT_EQ(Food()->GetCoffeeBuildFoodDataByFGroupId(20)->GetDataUse(), DataUse::Recipes);
    EXPECT_EQ(Food()->GetCoffeeBuildFoodDataByFGroupId(99), nullptr);
    EXPECT_EQ(Groups(Food()->GetRecipeAndFoodListByCafeLevel(2)), (std::vector<uint32_t>{22}));
    EXPECT_TRUE(Food()->GetRecipeAndFoodListByCafeLevel(7).empty());
}

// The tips come from the next-unlock list of the dish in the reply. Each line id in it is turned
// into the name of the line's first dish and put into the text "Next: {0}".
TEST_F(CoffeeBuildDishTest, AnUpgradeReplyTipsTheLinesItBringsWithinReach) {
    struct Case {
        int32_t food;
        std::vector<std::string> tips;
    };
    const std::vector<Case> cases = {
        {101, {"Next: Soup", "Next: Tart"}},  // (3, 0, 7): no line 0
        {102, {}},                                                                      // (0, 3): none at all
        {301, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        testsupport::Journal::Clear();
        mRaised.clear();
        // The tips raised by this reply: those queued after the ones already waiting.
        const size_t waiting = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents().size();
        pb::PBFoodUpgradeACK reply;
        // The line is 10 even for dish 301, which belongs to another line. The tips depend on the
        // dish id, so this does not affect them.
        reply.food = ServerDish(10, c.food);
        Deliver(reply);
        std::vector<std::string> tips = ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents();
        // Drops the tips that were waiting before the reply. The smaller of the two counts keeps
        // the range valid even if the list has become shorter.
        tips.erase(tips.begin(), tips.begin() + static_cast<std::ptrdiff_t>(std::min(waiting, tips.size())));
        EXPECT_EQ(tips, c.tips);
        ASSERT_EQ(Raised<std::shared_ptr<pb::PBCafeFood>>(CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate).size(), 1u);
        EXPECT_EQ(Raised<std::shared_ptr<pb::PBCafeFood>>(CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate)[0]->foodId, c.food);
    }
    testsupport::Journal::Clear();
    pb::PBFoodUnlockACK unlocked;
    unlocked.food = ServerDish(20, 201);
    Deliver(unlocked);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 37"}));
    // The reply to an unlock is just passed on as a notice. The dish itself arrives with the add
    // notification, which is what fills the list.
    EXPECT_TRUE(Food()->GetFoodDataList().empty()) << "the reply changes no record";
}

TEST_F(CoffeeBuildDishTest, AMachinesStateFollowsOwnershipCafeLevelAndCoins) {
    struct Case {
        int32_t level;
        uint32_t coins;
        std::shared_ptr<pb::PBCafeEquipment> machine;
        MachineState state;
        bool canUnlock, canUpgrade;
        // In these cases the list key is 1 when the cafe level allows the next step, even without
        // the coins, and 0 when the machine is locked, busy, finished or held back by the level.
        // The research key is 0 for a machine that can be unlocked, 1 if just the coins lack, 2
        // once owned and 3 while locked.
        int32_t listKey, researchKey;
        bool marked;  // no recipe anywhere: only an unlockable machine is marked
    };
    // The level is judged before the coins: level 1 with 100 coins is plainly locked. A running
    // research hides the other states but not the upgrade test, so equipment 11 in use still
    // answers yes to it, while 12 answers no because no level follows.
    const std::vector<Case> cases = {
        {2, 100, Machine(0), MachineState::CanUnlock, true, false, 1, 0, true},  // a record the server sent as not owned
        {2, 99, Machine(0), MachineState::NoCoinCanUnlock, false, false, 1, 1, false},
        {1, 100, Machine(0), MachineState::Locked, false, false, 0, 3, false},
        {3, 200, Machine(0), MachineState::CanUnlock, true, true, 1, 0, true},  // the upgrade test reads the first level
        {3, 200, Machine(11), MachineState::Unlocked, false, true, 1, 2, false},
        {3, 199, Machine(11), MachineState::NoCoinUnlocked, false, false, 1, 2, false},
        {2, 200, Machine(11), MachineState::NoCafeLvUnlocked, false, false, 0, 2, false},
        {2, 199, Machine(11), MachineState::NoCoinAndCafeLvUnlocked, false, false, 0, 2, false},
        {3, 200, Machine(12), MachineState::MaxLevel, false, false, 0, 2, false},
        {3, 200, Machine(12, 20, 30), MachineState::InUse, false, false, 0, 2, false},
        {3, 200, Machine(11, 20, 30), MachineState::InUse, false, true, 0, 2, false},
        {3, 200, Machine(77), MachineState::MaxLevel, false, false, 0, 2, false},  // a level row the tables lack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.coins << " " << c.machine->equipmentId << " "
                                        << c.machine->recipeId);
        World w;
        w.level = c.level;
        w.coins = c.coins;
        w.machines = {c.machine};
        Apply(w);
        EXPECT_EQ(Machine1()->state(), c.state);
        EXPECT_EQ(Equipment()->CanEquipmentUnlock(Machine1()), c.canUnlock);
        EXPECT_EQ(Equipment()->CanEquipmentUpgrade(Machine1()), c.canUpgrade);
        EXPECT_EQ(Equipment()->ExistEquipmentUnlockableOrUpgradable(), c.canUnlock || c.canUpgrade);
        EXPECT_EQ(std::tuple(Machine1()->GetSortIndex(), Machine1()->GetEquipSortIndex()), std::tuple(c.listKey, c.researchKey));
        EXPECT_EQ(Machine1()->GetIsHaveRedDot(), c.marked);
        EXPECT_EQ(mCafe->GetFoodAndEquipmentCanUnLockCount(), c.marked ? 1 : 0);
    }
}

// The record stays in use until the server clears the recipe, and the time alone does not free it.
// The mark therefore has two sources: a finished research to collect, or an idle machine with a
// recipe that fits it.
TEST_F(CoffeeBuildDishTest, AResearchPastItsEndIsStillInUseAndMarked) {
    World w;
    w.level = 3;
    w.recipes = {22};
    // The end lies ten seconds before the frozen clock. The remaining time is held at 0 and does
    // not become -10.
    w.machines = {Machine(12, 22, -10)};
    Apply(w);
    EXPECT_EQ(Machine1()->state(), MachineState::InUse);
    EXPECT_EQ(Machine1()->GetInUseRemindTime(), 0);
    EXPECT_TRUE(Machine1()->GetIsHaveRedDot()) << "a result waits";
    EXPECT_EQ(mCafe->GetFoodAndEquipmentCanUnLockCount(), 1);

    // With 40 seconds left there is nothing to collect, and the known recipe 22 does not mark a
    // machine that is busy.
    w.machines = {Machine(12, 22, 40)};
    Apply(w);
    EXPECT_FALSE(Machine1()->GetIsHaveRedDot());
    EXPECT_EQ(mCafe->GetFoodAndEquipmentCanUnLockCount(), 0);

    w.machines = {Machine(12)};  // idle, and recipe 22 can be researched on it
    Apply(w);
    EXPECT_TRUE(Machine1()->GetIsHaveRedDot());
    w.level = 1;  // the recipe needs cafe level 2
    Apply(w);
    EXPECT_FALSE(Machine1()->GetIsHaveRedDot());
    EXPECT_EQ(mCafe->GetFoodAndEquipmentCanUnLockCount(), 0) << "dishes are not counted";
}

// Timers are run by Seconds while the device clock stands still, so each new end time counts from
// the same kNow. The payload of the finish notice is the machine's line id, 1.
TEST_F(CoffeeBuildDishTest, AResearchEndIsAnnouncedOnceByTheServerOrByItsTimer) {
    Apply(World{3, 0, {}, {}, {}, {Machine(11, 20, 120)}, {}});
    auto machine = Machine1();
    // The server moves the end to now, which finishes the research at once. Waiting 130 seconds
    // goes past the original 120, and a leftover timer would show up as a second notice.
    machine->SetEquipment(Machine(11, 20, 0));
    Seconds(130);
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish), std::vector<uint32_t>{1})
        << "the server's end, and no timer left behind";

    mRaised.clear();
    machine->SetEquipment(Machine(11, 20, 120));
    // A recipe of 0 takes the research away before its end, so the timer started by the line above
    // must be dropped silently.
    machine->SetEquipment(Machine(11, 0, 0));
    Seconds(130);
    EXPECT_TRUE(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish).empty()) << "a cleared recipe ends nothing";

    machine->SetEquipment(Machine(11, 20, 30));
    // The second record replaces the first. After 60 seconds the old 30-second timer would have
    // fired; 35 more bring the total to 95 and pass the new end at 90.
    machine->SetEquipment(Machine(11, 20, 90));
    Seconds(60);
    EXPECT_TRUE(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish).empty()) << "the 30-second timer was replaced";
    Seconds(35);
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish), std::vector<uint32_t>{1});

    mRaised.clear();
    machine->SetEquipment(Machine(11, 20, 10));
    // The machine record still exists with a 10-second timer, but the component has let go of it,
    // so its end no longer reaches the model.
    Equipment()->Cleanup();
    Seconds(15);
    EXPECT_TRUE(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish).empty()) << "unhooked by the clean-up";

    // A record a view still holds outlives its component; its timer then calls nobody.
    Apply(World{3, 0, {}, {}, {}, {Machine(11, 20, 5)}, {}});
    // This pointer keeps the record alive while AddComponents replaces the component that made it.
    // Without it the record could be gone before its timer ends, and the test would show nothing.
    std::shared_ptr<CoffeeBuildEquipmentData> held = Machine1();
    mCafe->AddComponents();
    Seconds(6);
    EXPECT_TRUE(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish).empty());
}

// Three replies take one research through its life: the start with 100 seconds left, the end moved
// to now, and the result collected, which leaves the machine without a recipe.
TEST_F(CoffeeBuildDishTest, ResearchRepliesFromTheServerStartEndAndCollectTheResearch) {
    Apply(World{3, 200, {}, {}, {}, {Machine(11)}, {}});
    pb::PBCafeRecipeResearchACK start;
    start.equipment = Machine(11, 20, 100);
    Deliver(start);
    pb::PBCafeAccelerateResearchACK now;
    now.equipment = Machine(11, 20, 0);
    Deliver(now);
    pb::PBCafeGetResearchResultACK collect;
    collect.equipment = Machine(11);
    Deliver(collect);
    EXPECT_EQ(Calls({"CoffeeBuildModule "}),
              (std::vector<std::string>{"CoffeeBuildModule 9", "CoffeeBuildModule 7", "CoffeeBuildModule 8"}))
        << "the accelerate reply ends the research through the record, with no notice of its own";
    EXPECT_EQ(Machine1()->state(), MachineState::Unlocked);
    // Runs past the original 100 seconds. The count stays at the one notice caused by the
    // accelerate reply.
    Seconds(110);
    EXPECT_EQ(Raised<uint32_t>(CoffeeBuildRefreshType::OnEquipmentDevelopFinish).size(), 1u) << "the timer went with the end";
}

// The remaining time is rounded up to whole minutes at 10 each: 60 seconds cost 10, 61 seconds
// already cost 20, and an ended research costs nothing.
TEST_F(CoffeeBuildDishTest, FinishingAResearchNowCostsEveryStartedMinute) {
    Apply(World{3, 0, {}, {}, {}, {}, {}});
    for (auto [left, price] : {std::pair{0, 0.0f}, std::pair{1, 10.0f}, std::pair{60, 10.0f}, std::pair{61, 20.0f}}) {
        SCOPED_TRACE(left);
        // The frozen clock makes the remaining time exactly the given number. On a running clock
        // the cases at 1 and 61 seconds could slip into the minute below.
        Machine1()->SetEquipment(Machine(11, 20, left));
        EXPECT_EQ(Machine1()->GetCostToFireTime(), price);
    }
}

TEST_F(CoffeeBuildDishTest, DishesAndMachinesAsDisplayItems) {
    struct Case {
        const char* what;
        std::shared_ptr<CoffeeBuildFoodData> dish;
        uint32_t type, id, name;
        int32_t quality;
        uint32_t icon;
    };
    const Case cases[] = {
        {"a dish of a line: the line's type and id, the dish's name", std::make_shared<CoffeeBuildFoodData>(101, 10), 6, 10,
         9101, 3, 0},
        {"a recipe: its line at the first level", std::make_shared<CoffeeBuildFoodData>(10), 6, 10, 9101, 3, 0},
        {"a dish without a line: its own type and id", std::make_shared<CoffeeBuildFoodData>(999, 0), 2, 999, 9999, 0, 44},
    };
    for (const Case& c : cases) {
        auto item = c.dish->GetDBItemDataBase();
        ASSERT_TRUE(item) << c.what;
        EXPECT_EQ(item->itemType, c.type) << c.what;
        EXPECT_EQ(item->ID, c.id) << c.what;
        EXPECT_EQ(item->NameKey, c.name) << c.what;
        EXPECT_EQ(item->quality, c.quality) << c.what;
        EXPECT_EQ(item->icon, c.icon) << c.what;
        EXPECT_EQ(item->count, 0u) << c.what;
        EXPECT_EQ(item->typeKey + item->descKey, 0u) << c.what;
        EXPECT_TRUE(item->path.empty()) << c.what;
    }

    // A machine's item is identified by its line, so the id is 1 and not an equipment id such as
    // 11.
    auto machine = Equipment()->GetEquipmentData(1)->GetItemDataBase();
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->ID, 1u);
    EXPECT_EQ(machine->icon, 71u) << "the machine line's own picture";
    EXPECT_EQ(machine->NameKey, 9035u);
    EXPECT_EQ(machine->count, 0u);
}

// Id 0 gives null quietly, while an unknown id such as 9 also gives null but reports an error.
// Callers can thus use 0 for no machine without filling the console.
TEST_F(CoffeeBuildDishTest, MachineLookupsAndLinesWithoutLevels) {
    ClearConsole();
    EXPECT_EQ(Equipment()->GetEquipmentData(0), nullptr);
    // The misspelling belongs to the message the code prints. The search text has to keep it, or
    // this check for zero would pass without testing anything.
    EXPECT_EQ(Errors("invlaid groupId"), 0);
    EXPECT_EQ(Equipment()->GetEquipmentData(9), nullptr);
    EXPECT_EQ(Errors("CoffeeBuildEquipmentData.GetEquipmentData: invlaid groupId 9"), 1);
    ASSERT_EQ(Equipment()->EquipmentList().size(), 2u);
    auto bare = Equipment()->GetEquipmentData(2);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->equip(), nullptr);
    EXPECT_EQ(bare->state(), MachineState::Locked);
    // A record built without its table row reports the error instead of failing on the null.
    CoffeeBuildEquipmentData lone(nullptr, mCafe.get());
    EXPECT_EQ(Errors("CoffeeBuildEquipmentData: egroup error"), 1);
}

TEST_F(CoffeeBuildDishTest, TheMenuHoldsTheLastMatchOfATypeAndFlagsEveryMatch) {
    World w;
    w.dishes = {{10, 101, 0}, {3, 301, 0}, {40, 401, 0}};
    // Type 2 appears twice, type 4 names a line the player does not own, and type 5 carries -1.
    // Together they cover a repeated slot and two ways for a slot to be empty.
    w.menu = {{2, 10}, {1, 40}, {2, 3}, {4, 99}, {5, -1}};
    Apply(w);
    EXPECT_EQ(Menu()->GetMenuFoodDataByType(FoodType::MainCourse), Owned(3));
    EXPECT_TRUE(Owned(10)->GetIsInMenu());
    EXPECT_TRUE(Owned(3)->GetIsInMenu());
    EXPECT_EQ(Menu()->GetMenuFoodDataByType(FoodType::Dessert), nullptr) << "a line not owned leaves its slot empty";
    EXPECT_EQ(Menu()->GetMenuFoodDataByType(FoodType::Drink), nullptr);
    EXPECT_EQ(Menu()->GetMenuFoodDataByType(FoodType::RefreshMents), nullptr) << "a type without a slot";
    std::vector<int32_t> order;
    for (const auto& slot : Menu()->GetCoffeeBuildMenuFoodDataDic()) order.push_back(slot.first);
    EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 4, 5}));
    // The list of dishes follows the slots and leaves out the empty ones, so types 4 and 5 are
    // missing here although their slots exist.
    EXPECT_EQ(Groups(Menu()->GetMenuFoodDataList()), (std::vector<uint32_t>{3, 40}));
    EXPECT_TRUE(mCafe->IsFoodInMenuByFoodGroupId(3));
    EXPECT_TRUE(mCafe->IsFoodInMenuByFoodGroupId(40));
    EXPECT_FALSE(mCafe->IsFoodInMenuByFoodGroupId(10)) << "flagged, but not the dish in its slot";
    EXPECT_TRUE(mCafe->IsFoodInBagByFoodGroupId(10));
    EXPECT_FALSE(mCafe->IsFoodInBagByFoodGroupId(99));
}

TEST_F(CoffeeBuildDishTest, ASavedMenuFlagsAgainTellsTheTutorialAndListsSlotsInOrder) {
    World w;
    w.dishes = {{10, 101, 0}, {3, 301, 0}, {40, 401, 0}, {50, 501, 0}, {7, 701, 0}, {22, 221, 0}};
    w.menu = {{1, 40}, {2, 10}, {3, 22}, {4, 7}, {5, 50}};
    Apply(w);
    EXPECT_EQ(Groups(Menu()->GetMenuFoodDataList()), (std::vector<uint32_t>{40, 10, 22, 7, 50})) << "five slots in slot order";

    std::vector<std::string> told;
    auto watch = [&](const std::shared_ptr<CoffeeBuildFoodData>& d, const std::string& name) {
        // The name is copied into the listener, which outlives this call of the helper. The list
        // is shared by reference so that both dishes write into one sequence.
        d->OnDataChange.Add([&told, name](int type, std::any v) {
            told.push_back(name + " " + std::to_string(type) + ":" + (std::any_cast<bool>(v) ? "t" : "f"));
        });
    };
    watch(Owned(10), "dropped");
    watch(Owned(40), "stays");
    auto tutorial = ModelManager::GetRequired<TutorialModel>();
    tutorial->CheckTutorial(1, {});
    // The tutorial has to be running before the reply arrives, since the last check of the test
    // reads the step it moves on to.
    ASSERT_TRUE(tutorial->BeginTutorial());
    pb::PBCafeSaveMenuACK save;
    auto swap = std::make_shared<pb::PBCafeMenuFood>();
    swap->type = 2;
    swap->fGroupId = 3;
    // Type 6 has no slot in this menu. The entry checks that a saved type updates an existing slot
    // and does not create a new one.
    auto absent = std::make_shared<pb::PBCafeMenuFood>();
    absent->type = 6;
    absent->fGroupId = 7;
    save.succeed = {swap, absent};
    Deliver(save);
    EXPECT_EQ(told, (std::vector<std::string>{"dropped 1:f", "stays 1:f", "stays 1:t"}));
    EXPECT_FALSE(Owned(10)->GetIsInMenu());
    EXPECT_EQ(Groups(Menu()->GetMenuFoodDataList()), (std::vector<uint32_t>{40, 3, 22, 7, 50}))
        << "a succeeded type absent from the menu adds no slot";
    EXPECT_EQ(Calls({"CoffeeBuildModule "}), (std::vector<std::string>{"CoffeeBuildModule 10"}));
    EXPECT_EQ(tutorial->GetTutorialID(), 2u) << "the saved menu completed the tutorial's step";
}

TEST_F(CoffeeBuildDishTest, TheBestPriceWithinTheOperationNumberAndTheUnreadPagesThatSellBelowIt) {
    // Operation level 1 allows a cost of 5: lines 50 (cost 3, price 200) and 10 (cost 5, price 100)
    // of the starters and main courses; line 40 (cost 8, price 300) is out of reach.
    World w;
    w.dishes = {{40, 401, 0}, {50, 501, 0}, {10, 101, 0}};
    Apply(w);
    auto prefs = ModelManager::GetRequired<UserPrefsModel>();
    // Pages marked as read are skipped by the check below, so the five types start as unread.
    for (int t = 1; t <= 5; ++t) prefs->SetMenuReadState(static_cast<FoodType>(t), false);
    EXPECT_EQ(mCafe->GetFoodHighPrice(FoodType::Antipasto), 200u);
    EXPECT_EQ(mCafe->GetFoodHighPrice(FoodType::MainCourse), 100u);
    EXPECT_EQ(mCafe->GetFoodHighPrice(FoodType::Dessert), 0u) << "no dish qualifies";
    EXPECT_TRUE(mCafe->GetFoodHaveHigherPrice()) << "the empty starter slot sells below 200";

    // Types 3 to 5 are unread and empty here too, but no dish qualifies for them. Their best price
    // is 0, and an empty slot does not sell below that.
    w.menu = {{1, 50}, {2, 10}};
    Apply(w);
    EXPECT_FALSE(mCafe->GetFoodHaveHigherPrice()) << "both slots sell their best";
    // Without a main course that slot sells for 0 against a best price of 100, so this page alone
    // makes the answer yes. Marking it as read then turns the answer to no.
    w.menu = {{1, 50}};
    Apply(w);
    EXPECT_TRUE(mCafe->GetFoodHaveHigherPrice());
    prefs->SetMenuReadState(FoodType::MainCourse, true);
    EXPECT_FALSE(mCafe->GetFoodHaveHigherPrice()) << "a page looked at is skipped";

    auto status = std::make_shared<pb::PBCafeBusinessStatusACK>();
    status->cur_popular = 5;
    Business()->UpdateBusinessStatusACK(status);
    EXPECT_EQ(mCafe->GetFoodHighPrice(FoodType::MainCourse), 110u) << "the popular event's price";
}

}  // namespace
