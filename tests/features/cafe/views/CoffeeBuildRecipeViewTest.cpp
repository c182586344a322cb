// The recipe page on its committed template inside the cafe root view: the listed dishes and
// their order, the selection and the info panel, the filter's answers, and the read report sent
// to the loopback game server when the page closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "features/cafe/model/CoffeeBuildModuleFood.h"
#include "features/cafe/views/CafeViewFixture.h"
#include "features/cafe/views/CoffeeBuildDishTreeView.h"
#include "features/cafe/views/CoffeeBuildRecipeView.h"
#include "features/cafe/views/CoffeeFilterCallBackData.h"
#include "support/TempDir.h"
#include "ui/lists/NormalCircleList.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using testsupport::UInt32s;

// Runs the recipe page against a real cafe dialog. A test first calls Open, which feeds the
// player's dishes to the models, builds the page and shows it; until then mRecipe is null.
// Afterwards it acts through presses or Answer and reads the result back through Listed, Selected,
// Cell and Reports, so the checks see the page's state, its cells and what reached the server.
class RecipeViewTest : public CafeViewTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // FOOD: 2 id, 3 txt_name, 5 level, 7 price, 8 food_tag. FGROUP: 2 id, 3 food_id, 4 food_type, 8 food_rare.
        auto& food = tables.Table("food.bytes");
        food.AddRow({{2, 101u}, {3, 9101u}, {5, 1u}, {7, 100u}, {8, UInt32s{1}}});
        food.AddRow({{2, 201u}, {3, 9201u}, {5, 1u}, {7, 60u}, {8, UInt32s{2}}});
        food.AddRow({{2, 301u}, {3, 9301u}, {5, 1u}, {7, 500u}});
        food.AddRow({{2, 401u}, {3, 9401u}, {5, 1u}, {7, 40u}, {8, UInt32s{1}}});
        food.AddRow({{2, 501u}, {3, 9501u}, {5, 1u}, {7, 80u}, {8, UInt32s{2}}});
        auto& group = tables.Table("fgroup.bytes");
        // The rarities differ from the id order on purpose: group 10 has 2, groups 20 and 40 have
        // 1, group 50 has 3. With every food at level 1, a sort by rarity then id gives 20, 40,
        // 10, 50, which id order alone would not.
        group.AddRow({{2, 10u}, {3, UInt32s{101}}, {4, 2u}, {8, 2u}});
        group.AddRow({{2, 20u}, {3, UInt32s{201}}, {4, 2u}, {8, 1u}});
        group.AddRow({{2, 30u}, {3, UInt32s{301}}, {4, 2u}, {8, 1u}});
        group.AddRow({{2, 40u}, {3, UInt32s{401}}, {4, 3u}, {8, 1u}});
        group.AddRow({{2, 50u}, {3, UInt32s{501}}, {4, 2u}, {8, 3u}});
        for (uint32_t tag : {1u, 2u}) tables.Table("foodtag.bytes").AddRow({{1, 1u}, {2, tag}, {3, 950u + tag}});
        tables.Text(9101, "Cake").Text(9201, "Salad").Text(9301, "Water").Text(9401, "Tea").Text(9501, "Roast");
    }
    // The player's dishes with their status, then the page built from its template as the root view files it.
    void Open(const std::vector<std::pair<int32_t, pb::PBEFoodStatus>>& dishes) {
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        for (auto [group, status] : dishes) {
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = group;
            // Follows the numbering of the food rows, so group 10 gets food 101 and group 50 gets
            // 501. A new group in the tables must keep this pattern or the dish will name a food
            // that has no row.
            d->foodId = group * 10 + 1;
            d->status = status;
            init->foods.push_back(d);
        }
        ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
        mCafe->SetPBCafeData(std::make_shared<pb::PBCafeData>());
        engine::GameObject* panel = Find(mDialogObj, "PanelContainer");
        engine::GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_Recipe.json")),
                                                              "ui/UICafe_Recipe.json");
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* go = engine::Instantiate(tmpl, panel->transform(), false);
        // Hidden before the view is made, so that OpenMenuView below is what shows the page.
        go->SetActive(false);
        auto recipe = std::make_shared<CoffeeBuildRecipeView>(go, mDialog, 67);
        // A plain pointer: the local shared pointer ends with Open, and the page then lives
        // through the dialog that receives it on the next line.
        mRecipe = recipe.get();
        mDialog->AddMenuView(recipe);
        mDialog->OpenMenuView<CoffeeBuildRecipeView>();
        Frames();
    }
    // The condition never holds, so Step runs for the full 0.3 s. This overload hides the
    // inherited Frames that takes a message name, which is why Reports calls that one with its
    // class name.
    void Frames() { Step([] { return false; }, 0.3f); }
    std::vector<int32_t> Listed() {
        std::vector<int32_t> groups;
        for (const auto& dish : mRecipe->GetFilteredFoodDataList()) groups.push_back(static_cast<int32_t>(dish->GetFGroupId()));
        return groups;
    }
    // Gives 0 when nothing is selected; no group in the tables has that id.
    uint32_t Selected() {
        auto dish = mRecipe->GetCurrentSelectedFoodData();
        return dish ? dish->GetFGroupId() : 0u;
    }
    engine::GameObject* Cell(int32_t index) {
        return Find(mRecipe->GetParent(), "PlateNode")->GetComponent<NormalCircleList>()->GetGameObjectByIndex(index);
    }
    // The callback receives a std::any that holds exactly a shared pointer to
    // CoffeeFilterCallBackData; a cast to another type would not find it. Frames then run, so a
    // test can read the list and press cells straight away.
    void Answer(bool confirm, std::vector<int32_t> tags, int32_t sortType) {
        auto answer = std::make_shared<CoffeeFilterCallBackData>();
        answer->isSelect = confirm;
        answer->selectFoodTag = std::move(tags);
        answer->sortType = sortType;
        mRecipe->OnFilterCallBack(std::any(answer));
        Frames();
    }
    // The groups each read report sent.
    std::vector<std::vector<int32_t>> Reports() {
        std::vector<std::vector<int32_t>> out;
        for (const auto& env : CafeTest::Frames("PBCafeFoodReadREQ")) {
            auto req = pb::Decode<pb::PBCafeFoodReadREQ>(*env->payload);
            // The entry is added before decoding is checked. A request that cannot be decoded
            // therefore shows up as an empty group list and fails a comparison, instead of
            // vanishing from the count.
            out.emplace_back();
            if (req.Ok())
                for (const auto& f : req.value->foods) out.back().push_back(f->fGroupId);
        }
        return out;
    }
    std::shared_ptr<CoffeeBuildFoodData> Owned(uint32_t group) {
        return mCafe->GetModuleComponent<CoffeeBuildModuleFood>()->GetCoffeeBuildFoodDataByFGroupId(group);
    }

    CoffeeBuildRecipeView* mRecipe = nullptr;
};

constexpr auto kRecipeNew = pb::PBEFoodStatus::NEW;
constexpr auto kRecipeOpened = pb::PBEFoodStatus::OPENED;

TEST_F(RecipeViewTest, OpeningListsTaggedDishesNewFirstThenByRarityLevelAndIdAndSelectsTheFirst) {
    // Group 10 has rarity 2 and would stand between 40 and 50 by rarity alone. It comes last
    // because it is the only opened dish, which shows that the status is compared before the
    // rarity.
    Open({{10, kRecipeOpened}, {20, kRecipeNew}, {30, kRecipeNew}, {40, kRecipeNew}, {50, kRecipeNew}});
    // Water carries no tag and is never listed.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{20, 40, 50, 10}));
    EXPECT_EQ(Selected(), 20u);
    EXPECT_EQ(TextOf(Find(mRecipe->GetParent(), "NameText")), "Salad") << "the info panel shows the selection";
    ASSERT_NE(Cell(0), nullptr);
    EXPECT_TRUE(Find(Cell(0), "Selected")->activeSelf());
    EXPECT_FALSE(Find(Cell(1), "Selected")->activeSelf());
    // A touch moves the frame and the selection.
    Press(Find(Cell(3), "ItemClickArea"));
    EXPECT_EQ(Selected(), 10u);
    EXPECT_TRUE(Find(Cell(3), "Selected")->activeSelf());
    EXPECT_FALSE(Find(Cell(0), "Selected")->activeSelf());
    EXPECT_EQ(TextOf(Find(mRecipe->GetParent(), "NameText")), "Cake");
}

TEST_F(RecipeViewTest, CancellingTheFilterChangesNothingAndAnEmptyConfirmSortsTheWholeList) {
    Open({{10, kRecipeOpened}, {20, kRecipeNew}, {40, kRecipeOpened}, {50, kRecipeOpened}});
    const std::vector<int32_t> opened = Listed();
    EXPECT_EQ(opened, (std::vector<int32_t>{20, 40, 10, 50}));
    // Cell 2 is group 10, not the first of the list, so a selection wrongly reset to the first
    // dish would be noticed.
    Press(Find(Cell(2), "ItemClickArea"));
    Answer(false, {2}, 3);
    EXPECT_EQ(Listed(), opened);
    EXPECT_EQ(Selected(), 10u) << "a cancelled filter keeps the selection";
    // Nothing ticked: every tagged dish again, here by sell price (highest first) after the new one.
    Answer(true, {}, static_cast<int32_t>(CoffeeBuildConfig::SortType::SellPrice));
    // Group 20 costs only 60 but leads as the new dish; the opened ones follow with 100, 80 and
    // 40. Confirming also moves the selection from group 10 back to the first entry.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{20, 10, 50, 40}));
    EXPECT_EQ(Selected(), 20u);
}

TEST_F(RecipeViewTest, ClosingReportsOnlyTheNewDishesOfTheFilteredList) {
    Open({{10, kRecipeOpened}, {20, kRecipeNew}, {40, kRecipeNew}, {50, kRecipeNew}});
    // Tag 2 belongs to foods 201 and 501, so group 40 leaves the list although it is new. That
    // makes it the dish that must be missing from the report.
    Answer(true, {2}, 1);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{20, 50}));
    Press(Find(mRecipe->GetParent(), "ButtonBack"));
    ASSERT_TRUE(Step([&] { return !Reports().empty(); }, 3));
    EXPECT_FALSE(mRecipe->GetParent()->activeSelf());
    EXPECT_EQ(Reports(), (std::vector<std::vector<int32_t>>{{20, 50}}));
    EXPECT_EQ(Owned(20)->GetStatus(), kRecipeOpened);
    EXPECT_EQ(Owned(40)->GetStatus(), kRecipeNew) << "outside the filter it stays new";
}

TEST_F(RecipeViewTest, ClosingWithNoNewDishSendsNothingAndAFilterMatchingNothingKeepsTheSelection) {
    Open({{10, kRecipeOpened}, {20, kRecipeOpened}});
    EXPECT_EQ(Selected(), 20u);
    // The value 4 occurs neither as a food_type nor as a food_rare in the tables, so no dish can
    // pass. The empty list does not clear the selected dish.
    mRecipe->StartSort({1}, {4}, 1);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Selected(), 20u);
    mRecipe->SetActive(false);
    // Half a second of frames gives an unwanted report time to arrive before its absence is
    // checked.
    Step([] { return false; }, 0.5f);
    EXPECT_TRUE(Reports().empty());
}

// The page's dish tree button hands over to the dish tree page of the cafe's root view.
TEST_F(RecipeViewTest, TheDishTreeButtonPutsThePageAwayAndOpensTheDishTree) {
    Open({{10, kRecipeOpened}, {20, kRecipeOpened}});
    engine::GameObject* tmpl = engine::Template::LoadText(
        testsupport::ViewPackage::WithSampleAssets(mPackaged, testsupport::SourceFile("data/Assets/ui/UICafe_DishTree.json")),
        "ui/UICafe_DishTree.json");
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* go = engine::Instantiate(tmpl, Find(mDialogObj, "PanelContainer")->transform(), false);
    // Starts hidden, so its being active at the end can be put down to the button.
    go->SetActive(false);
    mDialog->AddMenuView(std::make_shared<CoffeeBuildDishTreeView>(go, mDialog, 2302));
    Press(Find(mRecipe->GetParent(), "ButtonDishTree"));
    Frames();
    EXPECT_FALSE(mRecipe->GetParent()->activeSelf());
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
