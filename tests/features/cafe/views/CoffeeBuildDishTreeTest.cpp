// The dish tree on its committed template inside the cafe root view: the food type it opens on,
// its genre toggles, its cells by dish state and what the cafe model's notices redraw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildDishTreeToggles.h"
#include "features/cafe/views/CoffeeBuildDishTreeView.h"
#include "support/TempDir.h"
#include "ui/lists/NormalCircleList.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;
using DishTreeFoodType = CoffeeBuildConfig::FoodType;

class DishTreeTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD: 2 id, 3 txt_name, 5 level, 6 cook_time, 7 price, 8 food_tag, 9 cafe_exp, 12 level_exp.
        auto& food = tables.Table("food.bytes");
        food.AddRow({{2, 101u}, {3, 9101u}, {5, 1u}, {6, 30.0f}, {7, 50u}, {8, UInt32s{2}}, {9, 4u}, {12, 100u}});
        food.AddRow({{2, 102u}, {3, 9101u}, {5, 2u}, {7, 70u}});
        food.AddRow({{2, 201u}, {3, 9201u}, {5, 1u}});
        food.AddRow({{2, 301u}, {3, 9301u}, {5, 1u}});
        food.AddRow({{2, 401u}, {3, 9401u}, {5, 1u}});
        // FGROUP: 2 id, 3 food_id, 4 food_type, 9 food_genre, 10 unlock_food, 14 order, 17 unlock_cash.
        auto& group = tables.Table("fgroup.bytes");
        group.AddRow({{2, 10u}, {3, UInt32s{101, 102}}, {4, 2u}, {9, 1u}, {14, 1u}});
        // Recipes: 20 (a dessert) needs nothing, 30 (a main course) needs the cake at 1 and the pie at 1.
        group.AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 4u}, {14, 1u}, {17, 50u}});
        group.AddRow({{2, 30u}, {3, UInt32s{301}}, {4, 2u}, {9, 2u}, {10, UInt32s{101, 401}}, {14, 2u}});
        group.AddRow({{2, 40u}, {3, UInt32s{401}}, {4, 5u}, {14, 1u}, {17, 999u}});
        // FOODGENRE: 2 id, 3 txt_genre_name, 4 food_type.
        tables.Table("foodgenre.bytes").AddRow({{2, 1u}, {3, 9501u}, {4, 2u}});
        tables.Table("foodgenre.bytes").AddRow({{2, 2u}, {3, 9502u}, {4, 2u}});
        tables.Text(9101, "Cake").Text(9201, "Pudding").Text(9301, "Roast").Text(9401, "Pie").Text(9501, "Cakes").Text(9502, "Roasts");
        tables.Text(14, "All").Text(141, "s").Text(143, "Lv").Text(581, "Highest level").Text(262, "Main courses");
    }
    // The owned cake at a level and proficiency, the recipes, the coins; then the tree built from
    // its template and shown as the root view shows a menu view.
    void Open(int32_t cakeFood, std::vector<int32_t> recipes, uint32_t coins) {
        auto user = ModelManager::GetRequired<UserDataModel>();
        user->TryAddResourceData(4, coins);
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        if (cakeFood) {
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = 10;
            d->foodId = cakeFood;
            d->proficiency = 35;
            init->foods.push_back(d);
        }
        init->recipes = std::move(recipes);
        user->OnPBFoodInitNOTIFY(init);
        mCafe->SetPBCafeData(std::make_shared<pb::PBCafeData>());
        engine::GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_DishTree.json")),
                                                              "ui/UICafe_DishTree.json");
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* go = engine::Instantiate(tmpl, Find(mDialogObj, "PanelContainer")->transform(), false);
        go->SetActive(false);
        auto tree = std::make_shared<CoffeeBuildDishTreeView>(go, mDialog, 2302);
        mTree = tree.get();
        mDialog->AddMenuView(tree);
        mDialog->OpenMenuView<CoffeeBuildDishTreeView>();
        Step([] { return false; }, 0.3f);
    }
    engine::GameObject* Cell(int32_t index) {
        return Find(mTree->GetParent(), "ScrollView")->GetComponent<NormalCircleList>()->GetGameObjectByIndex(index);
    }
    CoffeeBuildDishTreeFootTypeToggelItem* TypeToggle(DishTreeFoodType type) { return mTree->GetFoodTypeToggles()[static_cast<size_t>(type) - 1]; }
    static bool Active(engine::GameObject* go) { return go && go->activeSelf(); }
    std::shared_ptr<CoffeeBuildFoodData> Dish(uint32_t group) {
        return mCafe->GetModuleComponent<CoffeeBuildModuleFood>()->GetCoffeeBuildFoodDataByFGroupId(group);
    }

    CoffeeBuildDishTreeView* mTree = nullptr;
};

TEST_F(DishTreeTest, ATypeWithARedDotWinsOverEarlierTypesWithDishes) {
    Open(101, {20, 30, 40}, 60);
    // The pudding needs 50 coins of 60: it can be developed now.
    EXPECT_TRUE(TypeToggle(DishTreeFoodType::Dessert)->GetIsRedTagShow());
    EXPECT_FALSE(TypeToggle(DishTreeFoodType::MainCourse)->GetIsRedTagShow());
    EXPECT_EQ(mTree->GetCurrentSelectFoodType(), DishTreeFoodType::Dessert);
    EXPECT_EQ(mTree->GetCurrentToggleFoodSecondType(), 0);
    EXPECT_TRUE(TypeToggle(DishTreeFoodType::Dessert)->GetIsOn());
    // Types without dishes are grey; those with dishes are not.
    EXPECT_TRUE(TypeToggle(DishTreeFoodType::Antipasto)->GetIsGray());
    EXPECT_TRUE(TypeToggle(DishTreeFoodType::RefreshMents)->GetIsGray());
    EXPECT_FALSE(TypeToggle(DishTreeFoodType::Drink)->GetIsGray());
    EXPECT_FALSE(TypeToggle(DishTreeFoodType::MainCourse)->GetIsGray());
}

TEST_F(DishTreeTest, WithoutARedDotTheFirstTypeWithDishesOpensWithAllGenres) {
    Open(101, {30}, 0);
    EXPECT_EQ(mTree->GetCurrentSelectFoodType(), DishTreeFoodType::MainCourse);
    // All genres first, then the type's genres in table order.
    std::vector<std::string> labels;
    for (auto* toggle : mTree->GetSecondToggles()) labels.push_back(TextOf(Find(toggle->GetParent(), "Label")));
    EXPECT_EQ(labels, (std::vector<std::string>{"All", "Cakes", "Roasts"}));
    // The owned cake, then the roast recipe.
    ASSERT_EQ(mTree->GetAllFoodDataListTemp().size(), 2u);
    EXPECT_EQ(mTree->GetAllFoodDataListTemp()[0], Dish(10));

    // The same type again keeps its genre toggles; another genre narrows the list.
    auto before = mTree->GetSecondToggles();
    mTree->OnFoodTypeClick(static_cast<int32_t>(DishTreeFoodType::MainCourse));
    EXPECT_EQ(mTree->GetSecondToggles(), before);
    mTree->OnSecondToggleItemClick(2);
    ASSERT_EQ(mTree->GetAllFoodDataListTemp().size(), 1u);
    EXPECT_EQ(mTree->GetAllFoodDataListTemp()[0]->GetFGroupId(), 30u);
}

TEST_F(DishTreeTest, NoDishAtAllSelectsNoType) {
    Open(0, {}, 0);
    EXPECT_EQ(mTree->GetCurrentSelectFoodType(), DishTreeFoodType::Num);
    EXPECT_TRUE(mTree->GetSecondToggles().empty());
}

TEST_F(DishTreeTest, CellsShowTheDishByItsState) {
    Open(101, {30}, 0);
    Step([] { return false; }, 0.2f);
    engine::GameObject* cake = Cell(0);
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(TextOf(Find(cake, "NameText")), "Cake");
    EXPECT_EQ(TextOf(Find(cake, "ClassText")), "Main courses");
    EXPECT_EQ(TextOf(Find(cake, "TimeValueText")), "30s");
    EXPECT_EQ(TextOf(Find(cake, "ProficiencyText")), "35/100");
    EXPECT_TRUE(Active(Find(cake, "UpgradeNode")));
    EXPECT_FALSE(Active(Find(cake, "DetailNode")));
    EXPECT_TRUE(Active(Find(cake, "Property_2")));
    EXPECT_FALSE(Active(Find(cake, "Property_1")));
    // The roast: the cake at 1 is met, the pie at 1 is not.
    engine::GameObject* roast = Cell(1);
    ASSERT_NE(roast, nullptr);
    EXPECT_TRUE(Active(Find(roast, "LockedNode")));
    EXPECT_TRUE(Active(Find(roast, "LockedNodeBgShow")));
    EXPECT_EQ(TextOf(Find(roast, "RequirementText")), "<color=#0F4B8CFF>Cake1Lv </color><color=#FF0000>Pie1Lv </color>");
}

TEST_F(DishTreeTest, TheLastLevelShowsItsTextAndTheDetailButton) {
    Open(102, {}, 0);
    Step([] { return false; }, 0.2f);
    engine::GameObject* cake = Cell(0);
    ASSERT_NE(cake, nullptr);
    EXPECT_EQ(TextOf(Find(cake, "ProficiencyText")), "Highest level");
    EXPECT_TRUE(Active(Find(cake, "DetailNode")));
    EXPECT_FALSE(Active(Find(cake, "UpgradeNode")));
}

TEST_F(DishTreeTest, AnUnlockRebuildsTheListAndAnUpgradeRedrawsIt) {
    Open(101, {}, 0);
    ASSERT_EQ(mTree->GetAllFoodDataListTemp().size(), 1u);
    // A new recipe of the type: the list is fetched again.
    auto added = std::make_shared<pb::PBRecipeAddNOTIFY>();
    added->id = 30;
    mCafe->GetModuleComponent<CoffeeBuildModuleFood>()->OnPBRecipeAddNOTIFY(added);
    EXPECT_EQ(mTree->GetAllFoodDataListTemp().size(), 2u);
    Step([] { return false; }, 0.2f);
    // An upgrade reply redraws the cells in view from the dish records.
    Dish(10)->GetPBCafeFood()->proficiency = 80;
    mCafe->InvokeDelegates(static_cast<int32_t>(CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate), std::any(Dish(10)->GetPBCafeFood()));
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(TextOf(Find(Cell(0), "ProficiencyText")), "80/100");
}

}  // namespace
