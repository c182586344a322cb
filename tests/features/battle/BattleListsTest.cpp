// The serving screen's lists on the committed templates: the dish list's order and marks, the
// plate, the card suggestion and its serving through the picture view and the star balance, or
// the serving of another card picked from the list.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/tables/rows/StageTables.h"
#include "engine/PointerDriver.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/battle/BattleCardData.h"
#include "features/battle/BattleFixture.h"
#include "features/battle/BattleServingAuncelStar.h"
#include "features/battle/BattleServingCard.h"
#include "features/battle/BattleServingFood.h"
#include "features/battle/BattleServingPlateItem.h"
#include "features/battle/BattleServingPropertyItem.h"
#include "features/battle/BattleServingTalks.h"
#include "features/battle/CoffeeShopCGView.h"
#include "features/battle/UIBattleServing.h"
#include "features/player/CCardData.h"
#include "ui/tween/AnimationManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxView.h"

namespace battletest {
namespace {

using client::UIPaths;

std::string BattleListsTemplate(const std::string& name) {
    std::ifstream in(std::filesystem::path(std::getenv("QVN_SOURCE_DIR")) / "data" / "Assets" / "ui" / (name + ".json"));
    std::stringstream json;
    json << in.rdbuf();
    return json.str();
}

// Dish groups: K 31 (genre 3, tag 7, value 30), L 32 (genre 3, value 80), M 33 (genre 5,
// value 100), N 34 (genre 0), P 35 (genre 3, tags 2 and 8, value 10).
constexpr uint32_t kListsFoodBattle = 12;
constexpr uint32_t kListsCardBattle = 13;

class BattleListsTest : public BattleTest {
protected:
    std::vector<std::string> ProbedBattleViews() override { return {UIPaths::UI_STORY}; }
    // A player's tap on the talk layer's tap area, while it is shown.
    static void TapTalk(client::UIBattleServing* screen) {
        client::BattleServingTalks* talks = screen->GetBattleServingTalks();
        if (talks && talks->GetTalkBg() && talks->GetTalkBg()->activeSelf()) talks->OnButtonClick(talks->GetTalkBg());
    }
    virtual std::vector<uint32_t> OwnedDishGroups() { return {31, 32, 33, 34}; }
    void AddBattleDialogs() override {
        ASSERT_NE(std::getenv("QVN_SOURCE_DIR"), nullptr);
        Factory<client::UIBattleServing>(UIPaths::UI_BATTLE_SERVING);
        Factory<client::BattleServingAuncelStar>(UIPaths::UIStage_Auncel);
        Factory<client::CoffeeShopCGView>(UIPaths::UIStage_CG);
        Factory<client::MsgBoxView>(client::MsgBoxView::VIEW_NAME);
        struct Screen {
            uint32_t row;
            const char* name;
            uint32_t type;
        };
        for (const Screen& s : {Screen{9650, UIPaths::UI_BATTLE_SERVING, 2}, Screen{9651, UIPaths::UIStage_Auncel, 4},
                                Screen{9652, UIPaths::UIStage_CG, 4}}) {
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = s.row, .name = s.name, .sortBase = 300, .type = s.type, .orientation = 1, .asset = 600 + s.row});
            mViews->Template(static_cast<int>(600 + s.row), s.name, BattleListsTemplate(s.name));
        }
        mViews->Template(client::UIBattleServing::kServingItemAsset, "battle_serving_item");
        AddDialog(9653, client::MsgBoxView::VIEW_NAME);
        auto& battles = mTables->Table("battle.bytes");
        battles.AddRow().UInt32(1, 1).UInt32(2, kListsFoodBattle).UInt32(8, kListsFoodBattle).UInt32(18, 100).UInt32(19, 200).UInt32(20, 300);
        battles.AddRow().UInt32(1, 1).UInt32(2, kListsCardBattle).UInt32(8, kListsCardBattle).UInt32(18, 100).UInt32(19, 200).UInt32(20, 300);
        mTables->Table("event.bytes").AddRow().UInt32(1, 1).UInt32(2, kListsFoodBattle).UInt32List(3, {111}).UInt32List(4, {20}).UInt32(5, 50);
        mTables->Table("event.bytes").AddRow().UInt32(1, 1).UInt32(2, kListsCardBattle).UInt32List(3, {111}).UInt32List(4, {11}).UInt32(5, 50);
        // Unit 20: a dish of genre 3, tag 7 doubles.
        mTables->Table("battleunit.bytes").AddRow().UInt32(1, 1).UInt32(2, 20).UInt32(3, 1).UInt32(6, 50).UInt32(10, 3).UInt32(11, 7)
            .UInt32List(12, {50, 100, 150});
        struct Dish {
            uint32_t group, genre, value;
            std::vector<uint32_t> tags;
        };
        for (const Dish& d : {Dish{31, 3, 30, {7}}, Dish{32, 3, 80, {}}, Dish{33, 5, 100, {}}, Dish{34, 0, 10, {}}, Dish{35, 3, 10, {2, 8}},
                              Dish{36, 3, 80, {}}}) {
            mTables->Table("fgroup.bytes").AddRow().UInt32(2, d.group).UInt32List(3, {d.group * 10 + 1}).UInt32(9, d.genre);
            auto& food = mTables->Table("food.bytes").AddRow().UInt32(2, d.group * 10 + 1).UInt32(5, 1).UInt32(16, d.value);
            if (!d.tags.empty()) food.UInt32List(8, d.tags);
        }
        // Eloquence levels 2 and 3: a card bonus of 7 and none.
        mTables->Table("eloquence.bytes").AddRow().UInt32(1, 1).UInt32(2, 2).UInt32(3, 2).UInt32(5, 7);
        mTables->Table("eloquence.bytes").AddRow().UInt32(1, 1).UInt32(2, 3).UInt32(3, 3);
        mTables->Table("foodgenre.bytes").AddRow().UInt32(1, 1).UInt32(2, 3).UInt32(3, 7303);
        mTables->Table("foodgenre.bytes").AddRow().UInt32(1, 1).UInt32(2, 5).UInt32(3, 7305);
        mTables->Table("foodtag.bytes").AddRow().UInt32(1, 1).UInt32(2, 7).UInt32(3, 7407);
        mTables->Text(7303, "Pasta").Text(7305, "Drinks").Text(7407, "Spicy").Text(15, "Colour").Text(17, "Taste");
        mTables->Text(1091, "Do you like {0} and {1}?").Text(1093, "Pick the highlighted answer").Text(229, "Eloquence");
        // A battle card: colour 80 and taste 70 make 150 in unit 11.
        mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 41).UInt32(3, 1).UInt32(7, 3).UInt32(8, 1).UInt32(9, 1)
            .UInt32(16, 80).UInt32(30, 70).UInt32(51, 1);
        // A second one: colour 90 alone, no taste.
        mTables->Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 42).UInt32(3, 1).UInt32(7, 3).UInt32(8, 1).UInt32(9, 1)
            .UInt32(16, 90).UInt32(51, 1);
    }
    void OwnDishes() {
        auto foods = std::make_shared<pb::PBFoodInitNOTIFY>();
        for (uint32_t group : OwnedDishGroups()) {
            auto dish = std::make_shared<pb::PBCafeFood>();
            dish->fGroupId = group;
            dish->foodId = group * 10 + 1;
            foods->foods.push_back(dish);
        }
        User()->OnPBFoodInitNOTIFY(foods);
    }
    client::UIBattleServing* OpenServing(uint32_t battle, uint32_t unit) {
        EnterStage(battle);
        if (!StepUntil([&] { return ServingUnitNow() == unit; })) return nullptr;
        return Open<client::UIBattleServing>(UIPaths::UI_BATTLE_SERVING);
    }
    uint32_t ServingUnitNow() {
        if (!IsOpen(UIPaths::UI_BATTLE_SERVING) || !View(UIPaths::UI_BATTLE_SERVING)) return 0;
        auto* screen = dynamic_cast<client::UIBattleServing*>(View(UIPaths::UI_BATTLE_SERVING)->uiDialog());
        return screen && screen->GetBattleUnit() ? screen->GetBattleUnit()->id : 0;
    }
    static std::vector<uint32_t> Groups(client::BattleServingFood* list) {
        std::vector<uint32_t> out;
        for (const auto& dish : list->GetShownFoods()) out.push_back(dish->GetFGroupId());
        return out;
    }
    static engine::GameObject* Child(engine::GameObject* root, const std::string& name) { return client::FindChildObject(root, name); }
    static bool Shows(engine::GameObject* go) { return go && go->activeSelf(); }
    static std::string TextBelow(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = Child(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Frames with the timers and the clip watcher ticked, as the game's frame ticks them past
    // the launch.
    // Once the frames are up, a request the client sent by then may still be on its way to the
    // server: a fence brings it in before done is asked the last time.
    bool StepWithClips(const std::function<bool()>& done, float simSeconds) {
        const bool held = Wait([&] {
            client::AnimationManager::GetInstance()->Update();
            return done();
        }, simSeconds);
        return held || (testsupport::FenceRequests(mServer) && done());
    }
    void SetToggle(client::UIBattleServing* screen, bool on) {
        engine::GameObject* toggle = Child(screen->gameObject(), "PropertyItem_0");
        ASSERT_NE(toggle, nullptr);
        toggle->GetComponent<engine::Toggle>()->SetIsOn(on);
        StepUntil([] { return false; }, 2);
    }
};

TEST_F(BattleListsTest, TheDishListOrdersByTheToggleMasksOtherGenresAndServesThePlatesDish) {
    OwnDishes();
    auto* screen = OpenServing(kListsFoodBattle, 20);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingFood*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    // Toggle off: the required genre by score (L 80 before K 60), then other genres; N, of genre 0,
    // only stands in when nothing else matches.
    EXPECT_EQ(Groups(list), (std::vector<uint32_t>{32, 31, 33}));
    ASSERT_TRUE(StepUntil([&] { return Child(screen->GetItem("ScrollViewListFood"), "2") != nullptr; }));
    engine::GameObject* cellM = Child(screen->GetItem("ScrollViewListFood"), "2");
    EXPECT_TRUE(Shows(Child(cellM, "Mask")));
    EXPECT_TRUE(Shows(Child(cellM, "ItemGenreMask")));
    EXPECT_EQ(TextBelow(Child(cellM, "ItemGenreMask"), "PropertyText"), "Pasta");
    EXPECT_EQ(TextBelow(Child(screen->gameObject(), "PropertyItem_0"), "Label"), "Spicy");

    // Toggle on: the tagged dishes first, then the untagged of the genre (with the missing tag
    // named), then the rest.
    SetToggle(screen, true);
    EXPECT_EQ(Groups(list), (std::vector<uint32_t>{31, 32, 33}));
    engine::GameObject* cellL = Child(screen->GetItem("ScrollViewListFood"), "1");
    ASSERT_NE(cellL, nullptr);
    EXPECT_TRUE(Shows(Child(cellL, "ItemLabelMask")));
    EXPECT_EQ(TextBelow(Child(cellL, "ItemLabelMask"), "PropertyText"), "Spicy");
    SetToggle(screen, false);
    EXPECT_EQ(Groups(list), (std::vector<uint32_t>{32, 31, 33}));

    // A tap puts the dish on the plate: its score and the cooking bonus show; a second dish
    // replaces it, and the first one's deselect no longer reaches the plate.
    engine::GameObject* first = Child(screen->GetItem("ScrollViewListFood"), "0");
    list->OnNormalCircleInitListCellClick(first);
    client::BattleServingPlateItem* plate = screen->GetPlateItem();
    ASSERT_TRUE(plate->GetCoffeeBuildFoodData());
    EXPECT_EQ(plate->GetCoffeeBuildFoodData()->GetFGroupId(), 32u);
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(TextOf(screen, "ScoreFood"), "80");
    list->OnNormalCircleInitListCellClick(Child(screen->GetItem("ScrollViewListFood"), "1"));
    EXPECT_EQ(plate->GetCoffeeBuildFoodData()->GetFGroupId(), 31u);
    list->GetShownFoods()[0]->SetIsSelected(false);
    EXPECT_EQ(plate->GetCoffeeBuildFoodData()->GetFGroupId(), 31u);

    // Confirming records the dish group, plays the balance and ends the event once the
    // customer's comment has been tapped through.
    ReplyToServing(pb::PBBattleServingACK());
    screen->OnButtonClick(screen->GetItem(screen->GetItem("CardListBgFood"), "Button"));
    EXPECT_FALSE(Shows(screen->GetItem("CardListBgFood")));
    ASSERT_EQ(Data()->GetSelectList().size(), 1u);
    EXPECT_EQ(Data()->GetSelectList()[0].select, 31);
    EXPECT_TRUE(StepWithClips(
        [&] {
            TapTalk(screen);
            return !ServingRequests().empty();
        },
        10))
        << "the balance and the reaction let the battle go on";
}

class BattleListsFallbackTest : public BattleListsTest {
protected:
    std::vector<uint32_t> OwnedDishGroups() override { return {36, 32, 33, 34, 35}; }
};

TEST_F(BattleListsFallbackTest, WithoutTaggedDishesTheGenreZeroDishLeadsAndEqualDishesGoByTheHigherGroup) {
    OwnDishes();
    auto* screen = OpenServing(kListsFoodBattle, 20);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingFood*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    // L 32 and its twin 36 score alike: the higher group first; P scores 10.
    EXPECT_EQ(Groups(list), (std::vector<uint32_t>{36, 32, 35, 33}));
    SetToggle(screen, true);
    EXPECT_EQ(Groups(list), (std::vector<uint32_t>{34, 36, 32, 35, 33}));
    // P's tags 2 and 8 light exactly those marks.
    engine::GameObject* cellP = Child(screen->GetItem("ScrollViewListFood"), "3");
    ASSERT_NE(cellP, nullptr);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(Shows(Child(cellP, "Property_" + std::to_string(i))), i == 2 || i == 8) << i;
}

TEST_F(BattleListsTest, ATagWithoutRowLogsAndLeavesTheLabel) {
    OwnDishes();
    auto* screen = OpenServing(kListsFoodBattle, 20);
    ASSERT_NE(screen, nullptr);
    BattleLogLines log;
    screen->SetReqAttributes(1, {99});
    EXPECT_TRUE(log.Has("------can not find food tag------------ 99"));
    EXPECT_EQ(TextBelow(Child(screen->gameObject(), "PropertyItem_0"), "Label"), "");
}

TEST_F(BattleListsTest, TheSuggestedCardServesThroughThePictureViewAndTheBalance) {
    User()->OnPBItemAdd({BattleCard(4100, 41)});
    auto* screen = OpenServing(kListsCardBattle, 11);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingCard*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetShowStatus(), client::BattleServingCard::ShowStatus::PitchOn);
    // Both required attributes' toggles came on.
    EXPECT_EQ(list->GetAttributeList(), (std::vector<int32_t>{1, 3}));
    // The planned card is on the plate; 150 + the cooking bonus reaches the last threshold.
    ASSERT_TRUE(screen->GetPlateItem()->GetBattleCardData());
    EXPECT_EQ(screen->GetPlateItem()->GetBattleCardData()->cardData->GetSID(), 4100u);
    engine::GameObject* panel = screen->GetItem("Talk_selected");
    ASSERT_TRUE(Shows(panel));
    EXPECT_TRUE(Shows(Child(panel, "Best_Card_icon")));
    EXPECT_TRUE(Shows(Child(panel, "Best_Selected_BG")));
    EXPECT_FALSE(Shows(Child(panel, "Normal_Selected_BG")));
    EXPECT_EQ(TextBelow(panel, "Question_Text").find("Do you like <color=#"), 0u);

    // A tap on the other answer while a battle card is left: a tip, the panel stays.
    list->GetCoffeeTalk()->OnNormalStatusCallback(nullptr);
    EXPECT_TRUE(Shows(panel));
    EXPECT_EQ(client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents(),
              std::vector<std::string>{"Pick the highlighted answer"});
    // The highlighted answer counts once the panel's appearance has ended.
    ASSERT_FALSE(list->GetCoffeeTalk()->IsTweenClassFinish());
    list->GetCoffeeTalk()->OnSelectStatusCallback(nullptr);
    EXPECT_TRUE(Data()->GetSelectList().empty()) << "too early: nothing is served";
    ASSERT_TRUE(StepUntil([&] { return list->GetCoffeeTalk()->IsTweenClassFinish(); }, 60));
    ReplyToServing(pb::PBBattleServingACK());
    Click(screen, "Best_Selected_BG");
    ASSERT_EQ(Data()->GetSelectList().size(), 1u);
    EXPECT_EQ(Data()->GetSelectList()[0].select, 4100);
    auto* cg = Open<client::CoffeeShopCGView>(UIPaths::UIStage_CG);
    ASSERT_NE(cg, nullptr);
    EXPECT_FALSE(cg->IsCanBack()) << "spinning in";
    EXPECT_EQ(TextOf(cg, "ScoreCardAdd"), "Eloquence+5");
    ASSERT_TRUE(StepWithClips([&] { return cg->IsCanBack(); }, 3));
    Click(cg, "fullScreenBg");
    EXPECT_FALSE(cg->IsCanBack()) << "fading out: further taps are ignored";
    EXPECT_TRUE(StepWithClips([&] { return !IsOpen(UIPaths::UIStage_CG); }, 3));
    EXPECT_TRUE(StepWithClips(
        [&] {
            TapTalk(screen);
            return !ServingRequests().empty();
        },
        10))
        << "the balance and the reaction let the battle go on";
}

TEST_F(BattleListsTest, TheOpenedCardListLeadsWithThePlatesCardAndResortsByTheToggledAttribute) {
    User()->OnPBItemAdd({BattleCard(4100, 41), BattleCard(4200, 42)});
    auto* screen = OpenServing(kListsCardBattle, 11);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingCard*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    list->SetShowStatus(client::BattleServingCard::ShowStatus::SelectList);
    StepUntil([] { return false; }, 6);
    auto sids = [&] {
        std::vector<uint32_t> out;
        for (const auto& c : list->GetShownCards()) out.push_back(c->cardData->GetSID());
        return out;
    };
    // The plate's card (the planned 4100, 150 for colour and taste) leads; colour alone re-sorts.
    EXPECT_EQ(sids(), (std::vector<uint32_t>{4100, 4200}));
    list->OnToggleValueChanged(0, 3);
    EXPECT_EQ(sids(), (std::vector<uint32_t>{4100, 4200})) << "sorted by taste, the attribute switched off";
    list->OnToggleValueChanged(1, 3);
    list->OnToggleValueChanged(0, 1);
    EXPECT_EQ(sids(), (std::vector<uint32_t>{4200, 4100})) << "sorted by colour";
    EXPECT_EQ(list->GetAttributeList(), (std::vector<int32_t>{3}));
}

// The opened list played by a finger: a tap puts a card on the plate, a long press shows its
// values and takes the cell's tap away until a while after the release, an upward drag on the
// collapsed list expands it and a tap on "InteractNode" collapses it again.
TEST_F(BattleListsTest, TheOpenedCardListAnswersTapsLongPressesAndUpwardDrags) {
    User()->OnPBItemAdd({BattleCard(4100, 41), BattleCard(4200, 42)});
    auto* screen = OpenServing(kListsCardBattle, 11);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingCard*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    list->SetShowStatus(client::BattleServingCard::ShowStatus::SelectList);
    StepUntil([] { return false; }, 2);
    engine::GameObject* cardList = Child(screen->gameObject(), "ScrollViewListCard");
    ASSERT_NE(cardList, nullptr);
    auto cell = [&](const std::string& index) -> engine::GameObject* {
        engine::GameObject* go = Child(cardList, index);
        return go && go->activeInHierarchy() ? go : nullptr;
    };
    auto centre = [](engine::GameObject* go) { return engine::PointerDriver::ScreenPointOf(go->GetComponent<engine::RectTransform>()); };
    auto plateSid = [&]() -> uint32_t {
        auto card = screen->GetPlateItem()->GetBattleCardData();
        return card && card->cardData ? card->cardData->GetSID() : 0;
    };
    ASSERT_NE(cell("0"), nullptr) << "a cell per shown card";
    ASSERT_NE(cell("1"), nullptr);
    // Opening marks the plate's card, the planned 4100, in the leading cell.
    EXPECT_EQ(plateSid(), 4100u);
    EXPECT_TRUE(Shows(Child(cell("0"), "Selected")));
    EXPECT_FALSE(Shows(Child(cell("1"), "Selected")));
    // Toggles [colour, taste]: 41 has both, 42 lacks taste, shown on the label of taste's position.
    ASSERT_EQ(list->GetAttributeList(), (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(Shows(Child(cell("0"), "Mask")));
    ASSERT_TRUE(Shows(Child(cell("1"), "Mask")));
    EXPECT_FALSE(Shows(Child(cell("1"), "ItemLabel1")));
    ASSERT_TRUE(Shows(Child(cell("1"), "ItemLabel2")));
    EXPECT_EQ(TextBelow(Child(cell("1"), "ItemLabel2"), "PropertyText"), "Taste");

    engine::PointerDriver finger;
    {
        BattleLogLines log;
        finger.Tap(centre(cell("1")));
        EXPECT_EQ(plateSid(), 4200u) << "the tapped card takes the plate";
        EXPECT_TRUE(Shows(Child(cell("1"), "Selected")));
        EXPECT_FALSE(Shows(Child(cell("0"), "Selected")));
        EXPECT_EQ(list->GetSelectIndex(), 1);
        EXPECT_TRUE(log.Has("-------OnNormalCircleInitListCellClick------ 1---------------"));
    }

    // A hold of 0.5 s on the first cell shows its values: colour 80, then taste 70.
    engine::GameObject* tips = Child(screen->gameObject(), "TipsCardNode");
    ASSERT_NE(tips, nullptr);
    finger.Press(centre(cell("0")));
    Wait(0.3f);
    EXPECT_FALSE(Shows(tips)) << "not yet held long enough";
    Wait(0.4f);
    ASSERT_TRUE(Shows(tips));
    EXPECT_EQ(TextBelow(Child(tips, "ItemNode1"), "PropertyText"), "Colour");
    EXPECT_EQ(TextBelow(Child(tips, "ItemNode1"), "ValueText"), "80");
    EXPECT_EQ(TextBelow(Child(tips, "ItemNode2"), "PropertyText"), "Taste");
    EXPECT_EQ(TextBelow(Child(tips, "ItemNode2"), "ValueText"), "70");
    EXPECT_FALSE(Shows(Child(tips, "ItemNode3")));
    finger.Release();
    EXPECT_FALSE(Shows(tips));
    EXPECT_EQ(plateSid(), 4200u) << "the release is no tap";
    finger.Tap(centre(cell("0")));
    EXPECT_EQ(plateSid(), 4200u) << "a tap within 0.3 s of the release does nothing";
    Wait(0.4f);
    finger.Tap(centre(cell("0")));
    EXPECT_EQ(plateSid(), 4100u) << "the tap is back";

    // Collapsed, a downward drag over the cells does nothing, an upward one expands the list.
    ASSERT_FALSE(list->IsShowAnimation());
    const engine::Vector2 at = centre(cell("1"));
    finger.Drag(at, {at.x, at.y - 120}, 6);
    EXPECT_FALSE(list->IsShowAnimation());
    finger.Drag(at, {at.x, at.y + 120}, 6);
    EXPECT_TRUE(list->IsShowAnimation());
    EXPECT_FALSE(list->IsDraging());
    finger.Tap(centre(Child(screen->gameObject(), "InteractNode")));
    EXPECT_FALSE(list->IsShowAnimation()) << "a tap on the handle collapses it";
    Wait(0.4f);  // past the handle's repeat interval
    finger.Tap(centre(Child(screen->gameObject(), "InteractNode")));
    EXPECT_TRUE(list->IsShowAnimation()) << "and expands it again";
}

// The player turns the suggestion down: a tap on its card opens the list, a tap there puts the
// other card on the plate, the list's button goes back to the panel, which now shows that card on
// the answer its score reaches, and serving it carries it through to the serving request.
TEST_F(BattleListsTest, AnotherCardThanTheSuggestedOneIsServedThroughToTheRequest) {
    User()->OnPBItemAdd({BattleCard(4100, 41), BattleCard(4200, 42)});
    auto* screen = OpenServing(kListsCardBattle, 11);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingCard*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    auto plateSid = [&]() -> uint32_t {
        auto card = screen->GetPlateItem()->GetBattleCardData();
        return card && card->cardData ? card->cardData->GetSID() : 0;
    };
    auto centre = [](engine::GameObject* go) { return engine::PointerDriver::ScreenPointOf(go->GetComponent<engine::RectTransform>()); };
    engine::GameObject* panel = screen->GetItem("Talk_selected");
    ASSERT_EQ(list->GetShowStatus(), client::BattleServingCard::ShowStatus::PitchOn);
    ASSERT_EQ(plateSid(), 4100u) << "the suggestion";
    ASSERT_TRUE(Shows(Child(panel, "Best_Card_icon")));
    ASSERT_TRUE(StepUntil([&] { return list->GetCoffeeTalk()->IsTweenClassFinish(); }, 60));

    engine::PointerDriver finger;
    finger.Tap(centre(Child(panel, "Best_Card_icon")));
    ASSERT_EQ(list->GetShowStatus(), client::BattleServingCard::ShowStatus::SelectList);
    StepUntil([] { return false; }, 2);
    engine::GameObject* other = Child(Child(screen->gameObject(), "ScrollViewListCard"), "1");
    ASSERT_TRUE(Shows(other));
    Wait(0.4f);  // past the cells' repeat interval
    finger.Tap(centre(other));
    ASSERT_EQ(plateSid(), 4200u) << "the tapped card takes the plate";
    engine::GameObject* done = Child(Child(screen->gameObject(), "CardListBg"), "Button");
    ASSERT_NE(done, nullptr);
    Wait(0.4f);
    finger.Tap(centre(done));
    ASSERT_EQ(list->GetShowStatus(), client::BattleServingCard::ShowStatus::PitchOn);
    EXPECT_EQ(plateSid(), 4200u) << "the panel keeps the plate's card";
    // Colour 90 alone stays below the last threshold: the card sits on the normal answer.
    EXPECT_TRUE(Shows(Child(panel, "Normal_Card_icon")));
    EXPECT_FALSE(Shows(Child(panel, "Best_Card_icon")));
    ASSERT_TRUE(Shows(Child(panel, "Normal_Selected_BG")));

    ReplyToServing(pb::PBBattleServingACK());
    Wait(0.4f);
    finger.Tap(centre(Child(panel, "Normal_Selected_BG")));
    ASSERT_EQ(Data()->GetSelectList().size(), 1u);
    EXPECT_EQ(Data()->GetSelectList()[0].select, 4200);
    auto* cg = Open<client::CoffeeShopCGView>(UIPaths::UIStage_CG);
    ASSERT_NE(cg, nullptr);
    ASSERT_TRUE(StepWithClips([&] { return cg->IsCanBack(); }, 3));
    Click(cg, "fullScreenBg");
    ASSERT_TRUE(StepWithClips([&] { return !IsOpen(UIPaths::UIStage_CG); }, 3));
    ASSERT_TRUE(StepWithClips(
        [&] {
            TapTalk(screen);
            return !ServingRequests().empty();
        },
        10));
    EXPECT_EQ(ServingRequests()[0]->sids, (std::vector<uint32_t>{4200}));
}

TEST_F(BattleListsTest, WithoutABattleCardTheAnswerRecordsCardZeroAndShowsNoPicture) {
    // The fixture's own cards are no battle cards.
    auto* screen = OpenServing(kListsCardBattle, 11);
    ASSERT_NE(screen, nullptr);
    auto* list = dynamic_cast<client::BattleServingCard*>(screen->GetBattleServingBase());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetShowStatus(), client::BattleServingCard::ShowStatus::PitchOn);
    EXPECT_FALSE(list->IsCanSelect());
    EXPECT_EQ(screen->GetPlateItem()->GetBattleCardData(), nullptr);
    engine::GameObject* panel = screen->GetItem("Talk_selected");
    ASSERT_TRUE(Shows(panel));
    EXPECT_FALSE(Shows(Child(panel, "Best_Card_icon")));
    EXPECT_FALSE(Shows(Child(panel, "Normal_Card_icon")));
    ASSERT_TRUE(StepUntil([&] { return list->GetCoffeeTalk()->IsTweenClassFinish(); }, 60));
    ReplyToServing(pb::PBBattleServingACK());
    list->GetCoffeeTalk()->OnNormalStatusCallback(nullptr);
    ASSERT_EQ(Data()->GetSelectList().size(), 1u);
    EXPECT_EQ(Data()->GetSelectList()[0].select, 0);
    EXPECT_TRUE(StepWithClips(
        [&] {
            TapTalk(screen);
            return !ServingRequests().empty();
        },
        10))
        << "no picture view: the balance and the reaction follow at once";
    EXPECT_FALSE(IsOpen(UIPaths::UIStage_CG));
}

TEST_F(BattleListsTest, ThePictureViewShowsACardBonusOnlyWhenThereIsOneAndCallsBackOnceItHasClosed) {
    struct Case {
        uint32_t eloquenceLevel;
        bool shown;
        const char* label;
    };
    for (const Case& c : {Case{2, true, "Eloquence+7"}, Case{3, false, ""}}) {
        SCOPED_TRACE(c.eloquenceLevel);
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->eloquenceLevel = c.eloquenceLevel;
        User()->OnPBRoleInfoNOTIFY(role);
        int calls = 0;
        bool closedFirst = false;
        auto param = std::make_shared<client::BattleViewInitParam>();
        param->initParam = uint32_t{0};
        param->closeCallBack = client::Delegate<void()>([&] {
            ++calls;
            closedFirst = !IsOpen(UIPaths::UIStage_CG);
        });
        ui()->Show(UIPaths::UIStage_CG, std::any(param));
        auto* cg = Open<client::CoffeeShopCGView>(UIPaths::UIStage_CG);
        ASSERT_NE(cg, nullptr);
        EXPECT_EQ(Shows(cg->GetItem("ScoreCardNode")), c.shown);
        if (c.shown) {
            EXPECT_EQ(TextOf(cg, "ScoreCardAdd"), c.label);
        }
        Click(cg, "fullScreenBg");
        EXPECT_EQ(calls, 0) << "a tap while it spins in does nothing";
        ASSERT_TRUE(StepWithClips([&] { return cg->IsCanBack(); }, 3));
        Click(cg, "fullScreenBg");
        Click(cg, "fullScreenBg");
        ASSERT_TRUE(StepWithClips([&] { return calls > 0; }, 3));
        StepWithClips([] { return false; }, 1);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(closedFirst);
    }
}

}  // namespace
}  // namespace battletest
