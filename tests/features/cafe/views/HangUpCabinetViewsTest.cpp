// The food cabinet view, its dish choice and amount pop-ups and the cooking view on their
// committed templates: the paged grid with its locked cells, arrange mode, the cooking panel's
// countdown, speed-up and collect, the upgrade tips, the slot operations and the cooking limits;
// the cabinet's two red dots. The device clock is frozen; the operations reach the loopback server.
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/TimeUtil.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Application.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/ControlsShown.h"
#include "features/DrawnOver.h"
#include "features/LaidOut.h"
#include "features/cafe/CafeFixture.h"
#include "features/cafe/views/Cafe_HangUpView.h"
#include "features/cafe/views/Cafe_HangUp_AmountView.h"
#include "features/cafe/views/Cafe_HangUp_ChooseView.h"
#include "features/cafe/views/Cafe_HangUp_MakeView.h"
#include "features/lobbystate/RedDotModel.h"
#include "support/TempDir.h"
#include "ui/dialogs/AddAndSubtract.h"
#include "ui/framework/UILogicView.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/input/GrayImage.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/MsgBoxView.h"
#include "support/ModuleLocks.h"
#include "support/ViewPackage.h"

namespace {

using namespace cafetest;
using engine::GameObject;
using testsupport::UInt32s;
using CabinetOp = std::tuple<uint32_t, uint32_t, uint32_t, uint32_t>;  // type, dish group, portions, position

// A fixed time in whole seconds. Because the device clock does not move, start and end times
// computed from it give exact countdowns.
constexpr int64_t kCabinetNow = 1800000000;
// These are dish group ids, which the requests and notifications carry. The dishes in them are
// foods 101 and 201.
constexpr uint32_t kCake = 10;
constexpr uint32_t kTart = 20;

// Passes a null parent on as null, so the nested lookups in the tests need no checks of their own.
GameObject* CabinetFind(GameObject* under, const std::string& name) {
    engine::Transform* t = under ? GameActor::FindChildTransform(under->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
std::string CabinetTextOf(GameObject* go) {
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}
// Looks at the object's own active flag, not at its parents': a part inside a hidden panel can
// still count as shown here.
bool CabinetShown(GameObject* go) { return go && go->activeSelf(); }

// A test sets the state with Cabinet, Store, Purse and CafeLevel, which feed the models as the
// server's notifications would. OpenView then builds one view from its template, Press clicks a
// control, and the result is read from the texts, from Bubbles, from Opened for a view the click
// asked for, or from Operations for what reached the server.
class HangUpCabinetViewsTest : public CafeTest {
protected:
    void AddTables(testsupport::TableFixture& tables) override {
        // Rows 178 and 179 price a speed-up: each started 60 seconds costs 2 cash, so 61 seconds
        // cost 4.
        tables.Table("global.bytes").AddRow({{2, 178u}, {3, 60u}});
        tables.Table("global.bytes").AddRow({{2, 179u}, {3, 2u}});
        // The store holds at most 999 of a dish, which is where the 9 left beside 990 cakes comes
        // from.
        tables.Table("global.bytes").AddRow({{2, 188u}, {3, 999u}});
        // CABINET: 2 id, 3 lv, 4 place_amount, 5 upgrade_cost; five levels, two places at level 1.
        for (uint32_t lv = 1; lv <= 5; ++lv)
            tables.Table("cabinet.bytes").AddRow({{2, lv}, {3, lv}, {4, lv == 3 ? 8u : lv + 1}, {5, 100u * lv}});
        // CAFELV: 3 cafe_level, 15 cabinet_lv.
        tables.Table("cafelv.bytes").AddRow({{2, 1u}, {3, 1u}, {15, 1u}});
        // A cafe at level 2 allows a cabinet at level 2, so the test that raises the cafe to 2
        // opens the first upgrade.
        tables.Table("cafelv.bytes").AddRow({{2, 2u}, {3, 2u}, {15, 2u}});
        tables.Table("cafelv.bytes").AddRow({{2, 3u}, {3, 4u}, {15, 4u}});
        // OPERATE: 3 level, 7 cabinet_food_amount.
        tables.Table("operate.bytes").AddRow({{2, 1u}, {3, 1u}, {7, 20u}});
        // FGROUP: 3 food_id, 4 food_type, 20 cook_time, 21-23 cook cost type/id/num (coins, 10 a portion).
        tables.Table("fgroup.bytes").AddRow({{2, kCake}, {3, UInt32s{101}}, {4, 2u}, {20, 1500.0f}, {21, UInt32s{6}}, {22, UInt32s{4}},
                                             {23, UInt32s{10}}});
        // The tart has no cooking cost, and its food below has no tag; the cake has both.
        tables.Table("fgroup.bytes").AddRow({{2, kTart}, {3, UInt32s{201}}, {4, 4u}, {20, 60.0f}});
        // FOOD: 3 name, 5 level, 7 price, 8 food_tag.
        tables.Table("food.bytes").AddRow({{2, 101u}, {3, 9101u}, {5, 2u}, {7, 40u}, {8, UInt32s{1, 3}}});
        // The prices differ, 70 for the tart and 40 for the cake, so a view that shows the wrong
        // dish fails on its price.
        tables.Table("food.bytes").AddRow({{2, 201u}, {3, 9201u}, {5, 1u}, {7, 70u}});
        tables.Text(9101, "Cake").Text(9201, "Tart");
        // "{0}" is filled in by the views: a cell locked until level 2 reads "Lv 2".
        tables.Text(77, "Coins short").Text(194, "Cash short").Text(660, "Lv {0}").Text(661, "Cafe {0} first");
        tables.Text(673, "Store full").Text(674, "No ingredients").Text(675, "Busy").Text(780, "Arrange").Text(1086, "Done");
        tables.Text(785, "Cooking").Text(787, "Cooked").Text(1085, "Pay {0}?").Text(1107, "Store empty");
        tables.Text(1108, "Restocked").Text(1115, "Choose one").Text(1123, "Store limit").Text(1124, "Room limit");
    }
    void SetUp() override {
        // The clock is frozen before the base class sets up, so that whatever reads the time from
        // there on gets the fixed one.
        TimeUtil::SetDeviceClock([] { return kCabinetNow; });
        CafeTest::SetUp();
        testsupport::LockModule(11, false);  // the idle business is open to the cabinet's player
        // 1000 coins and 100 cash to begin with; tests about price set their own purse.
        Purse(1000, 100);
        auto init = std::make_shared<pb::PBFoodInitNOTIFY>();
        // Tells the user data which food belongs to each group, so that a group id can be turned
        // into a dish with a name and a price.
        for (auto [group, food] : std::vector<std::pair<uint32_t, uint32_t>>{{kCake, 101}, {kTart, 201}}) {
            auto d = std::make_shared<pb::PBCafeFood>();
            d->fGroupId = group;
            d->foodId = food;
            init->foods.push_back(d);
        }
        ModelManager::GetRequired<UserDataModel>()->OnPBFoodInitNOTIFY(init);
        // The lowest cafe level, at which the cabinet cannot go beyond level 1 until a test raises
        // the cafe.
        CafeLevel(1);
    }
    void TearDown() override {
        // Objects go in the order they were made. A view that was put under a canvas has to come
        // before that canvas in the list: destroying the canvas first would take the view with it
        // and leave a dangling pointer here.
        for (GameObject* go : mMade)
            if (go) engine::DestroyImmediate(go);
        CafeTest::TearDown();
        // The device clock is static state, so the fixed one is removed, after the base class has
        // finished with it.
        TimeUtil::SetDeviceClock({});
    }

    static std::shared_ptr<Cafe_HangUpModel> Model() { return ModelManager::GetRequired<Cafe_HangUpModel>(); }
    // Sends the whole role data. Operation level 1 picks the row that gives the cabinet room for
    // 20 portions.
    static void Purse(uint32_t coins, uint32_t cash) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->operationLevel = 1;
        role->coin = coins;
        role->cash = cash;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    }
    void CafeLevel(uint32_t level) {
        auto cafe = std::make_shared<pb::PBCafeData>();
        cafe->level = level;
        mCafe->SetPBCafeData(cafe);
    }
    // Places in the cabinet count from 1. Position 0 is for dishes in the store, which have no
    // place.
    static std::shared_ptr<pb::PBFood> Food(uint32_t group, uint32_t num, uint32_t position = 0) {
        auto f = std::make_shared<pb::PBFood>();
        f->fGroupID = group;
        f->num = num;
        f->position = position;
        return f;
    }
    // Sends the cabinet's level and its full contents, so a second call replaces what the first
    // one put there.
    static void Cabinet(uint32_t level, std::vector<std::shared_ptr<pb::PBFood>> foods) {
        auto n = std::make_shared<pb::PBFoodShopNotify>();
        n->level = level;
        n->foods = std::move(foods);
        Model()->PBFoodShopNotifyFunc(n);
    }
    // The store, with a batch of the cake of `count` portions, `curr` done, ending `left` s from now.
    static void Store(std::vector<std::shared_ptr<pb::PBFood>> foods, bool cooking = false, uint32_t curr = 0, uint32_t count = 4,
                      int64_t left = 0) {
        // Without `cooking` the notification carries no batch at all, which differs from a batch
        // that is done.
        auto n = std::make_shared<pb::PBFoodStoreNotify>();
        n->foods = std::move(foods);
        if (cooking) {
            n->cooking = std::make_shared<pb::PBFoodCooking>();
            n->cooking->fGroupID = kCake;
            n->cooking->count = count;
            n->cooking->curr = curr;
            // The current step began 30 seconds ago and lasts 100, so the cooking bar should stand
            // at 0.3.
            n->cooking->createTime = static_cast<uint32_t>(kCabinetNow - 30);
            // `left` may be negative: -5 gives a batch that ended five seconds ago.
            n->cooking->endTime = static_cast<uint32_t>(kCabinetNow + left);
            n->cooking->interval = 100;
        }
        Model()->PBFoodStoreNotifyFunc(n);
    }
    // Builds a view without the view manager: read the template, instantiate it, add the
    // component, call Init with the parameter. A template that does not load is reported and gives
    // null, so callers check the result before they use it.
    template <class T>
    T* OpenView(const std::string& name, std::any param) {
        std::string json = testsupport::SourceFile("data/Assets/ui/" + name + ".json");
        // The package's gray material (asset 147) is not loaded here; the test gives the button one.
        const std::string grayField = "\"grayMaterial\": 147,";
        // Templates that do not have this field pass through unchanged.
        if (size_t at = json.find(grayField); at != std::string::npos) json.erase(at, grayField.size());
        GameObject* tmpl = engine::Template::LoadText(testsupport::ViewPackage::WithSampleAssets(mPackaged, json), "ui/" + name + ".json");
        // The last console message, if there is one, is added to the failure, since it may say why
        // the template did not load.
        EXPECT_NE(tmpl, nullptr) << name << (Console().empty() ? "" : " " + Console().back().text);
        if (!tmpl) return nullptr;
        GameObject* go = engine::Instantiate(tmpl, nullptr, false);
        mMade.push_back(go);
        T* view = go->AddComponent<T>();
        view->Init(std::move(param));
        // A false condition means that the full 0.2 seconds pass, time for the view to lay out and
        // fill its cells.
        Step([] { return false; }, 0.2f);
        return view;
    }
    // Clicks through the handler component on the object itself, so the name passed in has to be
    // that of the clickable part. The assertions end this function alone; the test goes on.
    void Press(GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        // Puts at least 0.6 seconds before each click, so two presses in a row do not fall
        // together.
        Step([] { return false; }, 0.6f);
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    // The cabinet's requests the server has, past a fence: a request the press sent is there by
    // then, and none is one sent none.
    std::vector<CabinetOp> Operations() {
        Step([] { return false; }, 0.3f);
        EXPECT_TRUE(testsupport::FenceRequests(mServer)) << "no heartbeat reached the server";
        std::vector<CabinetOp> out;
        for (const auto& frame : Frames("PBFoodOperateREQ")) {
            auto req = pb::Decode<pb::PBFoodOperateREQ>(*frame->payload);
            // Requests are listed in the order they arrived, which the arrange test depends on.
            // One that cannot be decoded is left out.
            if (req.Ok()) out.emplace_back(req.value->operateType, req.value->fGroupID, req.value->num, req.value->position);
        }
        return out;
    }
    static std::vector<std::string> Bubbles() { return ModelManager::GetRequired<BubbleTipsModel>()->GetPendingContents(); }
    // Gives the parameter a view was opened with, or null if the manager does not have that view.
    // The pointer refers into the view and is good only while the view exists.
    static const std::any* Opened(const std::string& name) {
        UILogicView* view = UIManager::GetInstance()->FindView(name);
        return view ? &view->externParam : nullptr;
    }
    // The grid's live cells by index.
    static GameObject* Cell(Cafe_HangUpView* view, const std::string& index) {
        // Cells are named by a bare index, which other lists can use as well, so the search is
        // narrowed to the upper grid's content first.
        return CabinetFind(CabinetFind(CabinetFind(view->gameObject(), "Upper"), "Content"), index);
    }

    // In the order made, which TearDown follows when it destroys them.
    std::vector<GameObject*> mMade;
};

TEST_F(HangUpCabinetViewsTest, TheGridShowsOpenPlacesThenOneLockedCellPerLevelToCome) {
    Cabinet(1, {Food(kCake, 2, 1)});
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    // Level 1 has 2 places and 4 levels are still to come: 6 cells, exactly one page.
    EXPECT_EQ(view->GetNowPageCapBoardItemNodeCount(-1), 6);
    std::vector<std::string> locks;
    for (int i = 0; i < 6; ++i) {
        GameObject* cell = Cell(view, std::to_string(i));
        ASSERT_NE(cell, nullptr) << i;
        if (CabinetShown(CabinetFind(cell, "ImageInvalid"))) locks.push_back(CabinetTextOf(CabinetFind(cell, "TextInvalid")));
    }
    EXPECT_EQ(locks, (std::vector<std::string>{"Lv 2", "Lv 3", "Lv 4", "Lv 5"}));
    EXPECT_TRUE(CabinetShown(CabinetFind(Cell(view, "0"), "DishItemNode")));
    EXPECT_EQ(CabinetTextOf(CabinetFind(Cell(view, "0"), "text_name")), "Cakex2");
    EXPECT_TRUE(CabinetShown(CabinetFind(Cell(view, "1"), "ImageNone")));
    EXPECT_FALSE(CabinetShown(CabinetFind(view->gameObject(), "Arrow (1)"))) << "a page of 0 cells is never reached";
    // Called directly, since the arrow is hidden. The handler has to stay on page 0 by itself.
    view->OnRightButtonCallBack(nullptr);
    EXPECT_EQ(view->nowCapBoardPageIndex, 0);
    // 2 portions lie in the cabinet, and operation level 1 gives room for 20.
    EXPECT_EQ(CabinetTextOf(CabinetFind(view->gameObject(), "text_capacity")), "2/20");
    EXPECT_EQ(CabinetTextOf(CabinetFind(view->gameObject(), "TextLV")), "1");
}

// A locked cell's line stays inside its grey slot, written as long as the package writes it
// (this fixture's own text is short).
TEST_F(HangUpCabinetViewsTest, ALockedCellsLineStaysInsideItsSlot) {
    Cabinet(1, {Food(kCake, 2, 1)});
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    int locked = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        GameObject* cell = Cell(view, std::to_string(i));
        ASSERT_NE(cell, nullptr);
        GameObject* slot = CabinetFind(cell, "ImageInvalid");
        // Open places have no lock line to measure.
        if (!CabinetShown(slot)) continue;
        ++locked;
        GameObject* line = CabinetFind(cell, "TextInvalid");
        auto* text = line->GetComponent<engine::Text>();
        text->SetText("Opens at cabinet level " + std::to_string(i));
        Step([] { return false; }, 0.1f);
        // Both boxes are taken after the new text has had time to lay out, and half a unit of
        // rounding is allowed on each side.
        const featuretest::ScreenBox inside = featuretest::BoxOf(slot), box = featuretest::BoxOf(line);
        EXPECT_GE(box.x0, inside.x0 - 0.5f);
        EXPECT_LE(box.x1, inside.x1 + 0.5f);
        EXPECT_GE(box.y0, inside.y0 - 0.5f);
        EXPECT_LE(box.y1, inside.y1 + 0.5f);
        // Wrapped at its width, its lines fit its height.
        EXPECT_LE(text->preferredHeight(), line->GetComponent<engine::RectTransform>()->rect().height);
    }
    // Without this the test would pass even if no cell were locked and nothing had been measured.
    EXPECT_GT(locked, 0);
}

TEST_F(HangUpCabinetViewsTest, AnEmptyCellOnTheSecondPageOpensTheChoiceForItsPosition) {
    Cabinet(3, {});
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetNowPageCapBoardItemNodeCount(1), 4);  // 8 places + 2 levels to come - 6
    // With an empty store there is nothing to choose from, so the press gives a tip.
    Press(CabinetFind(Cell(view, "0"), "ImageNone"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Store empty"}));
    Store({Food(kCake, 3)});
    Press(CabinetFind(view->gameObject(), "Arrow (1)"));
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(view->nowCapBoardPageIndex, 1);
    Press(CabinetFind(Cell(view, "0"), "ImageNone"));
    const std::any* param = Opened("UICafe_HangUp_Choose");
    ASSERT_NE(param, nullptr);
    // The pointer form of any_cast gives null for a wrong type and does not throw, so a wrong
    // parameter fails here cleanly.
    ASSERT_NE(std::any_cast<uint32_t>(param), nullptr);
    // The second page starts after 6 cells and positions count from 1, so its cell 0 is place 7.
    EXPECT_EQ(std::any_cast<uint32_t>(*param), 7u);
}

TEST_F(HangUpCabinetViewsTest, LeavingArrangeModeTakesOutBeforePuttingIn) {
    Cabinet(1, {Food(kCake, 5, 1), Food(kTart, 1, 2)});
    Store({Food(kCake, 3), Food(kTart, 4)});
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    // Arrange mode is entered and left again with the counters untouched.
    Press(CabinetFind(view->gameObject(), "ButtonArrange"));
    Press(CabinetFind(view->gameObject(), "ButtonArrange"));
    EXPECT_TRUE(Operations().empty()) << "nothing changed, nothing sent";

    Press(CabinetFind(view->gameObject(), "ButtonArrange"));
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(CabinetTextOf(CabinetFind(view->gameObject(), "text_button_arrange")), "Done");
    // Cells count from 0 and places from 1, so the tart in place 2 is in cell "1".
    AddAndSubtract* tart = AddAndSubtract::GetAddAndSubtract(CabinetFind(Cell(view, "1"), "Num"));
    AddAndSubtract* cake = AddAndSubtract::GetAddAndSubtract(CabinetFind(Cell(view, "0"), "Num"));
    ASSERT_TRUE(tart && cake);
    EXPECT_TRUE(CabinetShown(tart->gameObject()));
    tart->OnButtonAddCallBack(nullptr);  // changed first: 1 -> 3
    tart->OnButtonAddCallBack(nullptr);
    for (int i = 0; i < 3; ++i) cake->OnButtonSubtractCallBack(nullptr);  // 5 -> 2
    Press(CabinetFind(view->gameObject(), "ButtonArrange"));
    // What is sent is the difference: 5 cakes down to 2 take out 3 from place 1, then 1 tart up to
    // 3 puts in 2 at place 2. The tart was changed first, yet the removal goes first, which frees
    // room before more is put in.
    EXPECT_EQ(Operations(), (std::vector<CabinetOp>{{5, kCake, 3, 1}, {4, kTart, 2, 2}}));
}

TEST_F(HangUpCabinetViewsTest, TheCookingPanelCountsDownAndCollectsADoneBatch) {
    Store({Food(kCake, 3)}, true, 1, 4, 90061);
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    GameObject* root = view->gameObject();
    EXPECT_TRUE(CabinetShown(CabinetFind(root, "Doing")));
    // 90061 seconds are 25 hours, 1 minute and 1 second; the hours run on past 24.
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "text_countdown_time")), "25:01:01");
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "make_count")), "1/4");
    EXPECT_TRUE(CabinetShown(CabinetFind(root, "button_now")));
    EXPECT_FALSE(CabinetShown(CabinetFind(root, "button_finish")));
    EXPECT_FALSE(CabinetShown(CabinetFind(root, "Bag"))) << "no store button while a batch cooks";

    // All 4 portions are done while the end time is still 600 seconds away. The finished count
    // decides, so the countdown has to show zero.
    Store({Food(kCake, 3)}, true, 4, 4, 600);
    Step([] { return false; }, 0.2f);
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "text_countdown_time")), "00:00:00");
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "TextTitle")), "Cooked");
    EXPECT_FALSE(CabinetShown(CabinetFind(CabinetFind(root, "Doing"), "text_cost")));
    EXPECT_FALSE(CabinetShown(CabinetFind(root, "button_now")));
    Press(CabinetFind(root, "button_finish"));
    // Collecting names the dish and its 4 portions; position 0, as the batch is in no place of the
    // cabinet.
    EXPECT_EQ(Operations(), (std::vector<CabinetOp>{{3, kCake, 4, 0}}));

    auto reward = std::make_shared<pb::PBFoodRewardNotify>();
    reward->fGroupID = kCake;
    reward->num = 4;
    Model()->PBFoodRewardNotifyFunc(reward);
    // The result view opens on the server's reward notification, not on the press itself.
    EXPECT_NE(Opened("UICafe_HangUp_Finish"), nullptr);
}

// The cabinet's controls as the player sees them: the chosen dish category tab alone lit as the
// player goes from one to another, and the cooking bar filled as far as the batch's step has come,
// then full once the batch is cooked.
TEST_F(HangUpCabinetViewsTest, TheChosenCategoryAloneIsLitAndTheCookingBarIsFilledToItsStep) {
    engine::Screen::SetResolution(1080, 1920);
    Cabinet(1, {Food(kCake, 2, 1)});
    Store({Food(kCake, 3)}, true, 1, 4, 90061);  // the step began 30 s ago, of 100
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    GameObject* root = view->gameObject();
    // On a screen's canvas, as the interface shows it.
    GameObject* canvas = GameObject::Create("Canvas");
    mMade.push_back(canvas);  // after the view, which it holds
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // False keeps the view's local placement as the template has it, so the canvas decides where
    // it lands on the screen.
    root->transform()->SetParent(canvas->transform(), false);
    GameObject* tabs = CabinetFind(CabinetFind(root, "Lower"), "Toggles");
    ASSERT_NE(tabs, nullptr);
    // Ends on 0 again, so the first tab is also seen being lit after it was off.
    for (const int chosen : {0, 2, 5, 0}) {
        SCOPED_TRACE(chosen);
        auto* toggle = CabinetFind(tabs, "Toggle_" + std::to_string(chosen))->GetComponent<engine::Toggle>();
        ASSERT_NE(toggle, nullptr);
        toggle->SetIsOn(true);
        Step([] { return false; }, 0.3f);  // a face fades over 0.1 s
        // The check fails a chosen face drawn on a tab that is off, or missing on the one on.
        EXPECT_EQ(featuretest::ControlsWithoutState(root), std::vector<std::string>{});
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(CabinetFind(tabs, "Toggle_" + std::to_string(i))->GetComponent<engine::Toggle>()->isOn(), i == chosen) << i;
        EXPECT_EQ(featuretest::WhyNotSeen(CabinetFind(toggle->gameObject(), "Chosen")), "") << "lit";
    }
    auto* bar = CabinetFind(CabinetFind(root, "Doing"), "Slider")->GetComponent<engine::Slider>();
    ASSERT_NE(bar, nullptr);
    // 30 s of a 100 s step, and the little the step went on while the test ran
    EXPECT_NEAR(featuretest::FillReach(bar), 0.3f, featuretest::RoundEnd(bar) + 0.02f);
    Store({Food(kCake, 3)}, true, 4, 4, 600);
    Step([] { return false; }, 0.2f);
    // The same view follows the new batch state, here 4 of 4, without being opened again.
    EXPECT_NEAR(featuretest::FillReach(bar), 1.0f, 0.01f) << "cooked";
    EXPECT_EQ(featuretest::ControlsWithoutState(root), std::vector<std::string>{});
}

TEST_F(HangUpCabinetViewsTest, ASpeedUpCostsCashPerStartedStepAndAsksFirst) {
    // Cost is the number of started minutes times 2: 1 and 60 seconds are one minute, 61 are two,
    // and 0 is none.
    EXPECT_EQ(Cafe_HangUpView::GetQuickCost(1), 2u);
    EXPECT_EQ(Cafe_HangUpView::GetQuickCost(60), 2u);
    EXPECT_EQ(Cafe_HangUpView::GetQuickCost(61), 4u);
    EXPECT_EQ(Cafe_HangUpView::GetQuickCost(0), 0u);
    // A wait longer than any purse pays for costs the most a count holds.
    EXPECT_EQ(Cafe_HangUpView::GetQuickCost(std::numeric_limits<int64_t>::max()), 4294967295u);
    // One second is left, so the price is the 2 cash of a single started minute.
    Store({}, true, 1, 4, 1);
    Purse(1000, 1);
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CabinetTextOf(CabinetFind(CabinetFind(view->gameObject(), "Doing"), "text_cost")), "2");
    Press(CabinetFind(view->gameObject(), "button_now"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Cash short"}));
    // Too little cash stops the press before the question is asked.
    EXPECT_EQ(Opened(MsgBoxView::VIEW_NAME), nullptr);
    // Exactly the price is enough.
    Purse(1000, 2);
    Press(CabinetFind(view->gameObject(), "button_now"));
    const std::any* param = Opened(MsgBoxView::VIEW_NAME);
    ASSERT_NE(param, nullptr);
    const auto* box = std::any_cast<MsgBoxView::ParamData>(param);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mMsg, "Pay 2?");
    // Opening the question sends nothing; the request waits for the answer.
    EXPECT_TRUE(Operations().empty());
    // True is the player's yes, passed to the callback as the message box would do it.
    Global::SafelyInvoke(box->callback, true);
    // A speed-up concerns the whole batch, so portions and position are both 0.
    EXPECT_EQ(Operations(), (std::vector<CabinetOp>{{2, kCake, 0, 0}}));
}

TEST_F(HangUpCabinetViewsTest, AnUpgradeBeyondTheCafeLevelOrThePurseIsBlockedWithATip) {
    Cabinet(1, {});
    auto* view = OpenView<Cafe_HangUpView>("UICafe_HangUp", {});
    ASSERT_NE(view, nullptr);
    GameObject* root = view->gameObject();
    // Cafe level 1 allows cabinet level 1: the next needs cafe level 2.
    EXPECT_TRUE(CabinetShown(CabinetFind(root, "NoUpdate")));
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "text_button_noupdate")), "Cafe 2 first");
    Press(CabinetFind(root, "button_noupdate"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Cafe 2 first"}));
    // The cafe now allows cabinet level 2, which leaves the coins as the one obstacle: 50 against
    // a price of 100.
    CafeLevel(2);
    Purse(50, 0);
    // Asks the open view to draw itself again from the changed models.
    view->RefreshShowUI();
    EXPECT_TRUE(CabinetShown(CabinetFind(root, "CantUpdate")));
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "text_cant_cost")), "100");
    // True means that the upgrade is blocked, and the tip has been given along the way.
    EXPECT_TRUE(view->CheckTips());
    EXPECT_EQ(Bubbles().back(), "Coins short");
    Purse(500, 0);
    view->RefreshShowUI();
    EXPECT_TRUE(CabinetShown(CabinetFind(root, "Update")));
    Press(CabinetFind(root, "button_update"));
    // Returns as soon as the request is there, after 2 seconds at the latest.
    Step([this] { return !Frames("PBFoodShopUpgradeREQ").empty(); }, 2.0f);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    // Counted after the fence, so a second request sent by the same press would show up here.
    EXPECT_EQ(Frames("PBFoodShopUpgradeREQ").size(), 1u);
}

TEST_F(HangUpCabinetViewsTest, TheChoiceSelectsTheOnlyStoreDishAndPutsOnePortionIn) {
    Cabinet(1, {});
    Store({Food(kCake, 3)});
    // The parameter is the place to fill, a uint32_t just as the cabinet view passes it.
    auto* view = OpenView<Cafe_HangUp_ChooseView>("UICafe_HangUp_Choose", 2u);
    ASSERT_NE(view, nullptr);
    GameObject* cell = CabinetFind(CabinetFind(view->gameObject(), "Content"), "0");
    ASSERT_NE(cell, nullptr);
    // With one dish in the store it is already ticked, so the test can confirm without choosing.
    EXPECT_TRUE(CabinetShown(CabinetFind(cell, "Checkmark")));
    EXPECT_TRUE(CabinetShown(CabinetFind(view->gameObject(), "Num")));
    EXPECT_EQ(AddAndSubtract::GetValue(CabinetFind(view->gameObject(), "Num")), 1u);
    // 40 is the price of food 101, and the 3 below is the amount in the store.
    EXPECT_EQ(CabinetTextOf(CabinetFind(CabinetFind(view->gameObject(), "PriceNode"), "CountValueText")), "40");
    EXPECT_EQ(CabinetTextOf(CabinetFind(CabinetFind(view->gameObject(), "AmountNode"), "CountValueText")), "3");
    Press(CabinetFind(view->gameObject(), "ButtonYes"));
    // One portion, the counter's starting value, goes into place 2.
    EXPECT_EQ(Operations(), (std::vector<CabinetOp>{{4, kCake, 1, 2}}));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Restocked"}));
}

TEST_F(HangUpCabinetViewsTest, AFullCabinetTakesNoPortionFromTheChoice) {
    // 20 tarts in place 1 use up the whole room. Place 2 is open and the store has cakes, so the
    // total is the sole limit left.
    Cabinet(1, {Food(kTart, 20, 1)});
    Store({Food(kCake, 3)});
    auto* view = OpenView<Cafe_HangUp_ChooseView>("UICafe_HangUp_Choose", 2u);
    ASSERT_NE(view, nullptr);
    Press(CabinetFind(view->gameObject(), "ButtonYes"));
    EXPECT_TRUE(Operations().empty());
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Room limit"}));
}

TEST_F(HangUpCabinetViewsTest, TheAmountSendsTheDifferenceOrNothing) {
    Cabinet(1, {Food(kCake, 5, 2)});
    Store({Food(kCake, 3)});
    // The view is given the dish lying in place 2, and its counter starts from the 5 portions
    // there.
    auto* view = OpenView<Cafe_HangUp_AmountView>("UICafe_HangUp_Amount", Model()->GetCafeCapBoardFoodByPos(2));
    ASSERT_NE(view, nullptr);
    Press(CabinetFind(view->gameObject(), "ButtonYes"));
    EXPECT_TRUE(Operations().empty()) << "unchanged";
    EXPECT_TRUE(Bubbles().empty());

    view = OpenView<Cafe_HangUp_AmountView>("UICafe_HangUp_Amount", Model()->GetCafeCapBoardFoodByPos(2));
    ASSERT_NE(view, nullptr);
    AddAndSubtract* counter = AddAndSubtract::GetAddAndSubtract(CabinetFind(view->gameObject(), "Num"));
    ASSERT_NE(counter, nullptr);
    // The minimum is 0, which empties the place.
    counter->OnButtonMinCallBack(nullptr);
    EXPECT_EQ(AddAndSubtract::GetValue(counter->gameObject()), 0u);
    Press(CabinetFind(view->gameObject(), "ButtonYes"));
    // From 5 down to 0 takes out all 5 portions.
    EXPECT_EQ(Operations(), (std::vector<CabinetOp>{{5, kCake, 5, 2}}));
}

TEST_F(HangUpCabinetViewsTest, MaxAtTheLimitTellsWhichLimitWasMet) {
    // The store's 3 portions decide: 2 in the place, room for 18.
    Cabinet(1, {Food(kCake, 2, 1)});
    Store({Food(kCake, 3)});
    auto* view = OpenView<Cafe_HangUp_AmountView>("UICafe_HangUp_Amount", Model()->GetCafeCapBoardFoodByPos(1));
    ASSERT_NE(view, nullptr);
    AddAndSubtract* counter = AddAndSubtract::GetAddAndSubtract(CabinetFind(view->gameObject(), "Num"));
    ASSERT_NE(counter, nullptr);
    // The maximum is what lies in the place plus the smaller of store and room: 2 + min(3, 18) =
    // 5.
    counter->OnButtonMaxCallBack(nullptr);
    EXPECT_EQ(AddAndSubtract::GetValue(counter->gameObject()), 5u);
    EXPECT_TRUE(Bubbles().empty()) << "below the limit, no tip";
    // A second press at the maximum changes nothing and names the limit that was met.
    counter->OnButtonMaxCallBack(nullptr);
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Store limit"}));

    // The cabinet's room decides: 19 of 20 taken.
    Cabinet(1, {Food(kCake, 2, 1), Food(kTart, 17, 2)});
    view = OpenView<Cafe_HangUp_AmountView>("UICafe_HangUp_Amount", Model()->GetCafeCapBoardFoodByPos(1));
    ASSERT_NE(view, nullptr);
    counter = AddAndSubtract::GetAddAndSubtract(CabinetFind(view->gameObject(), "Num"));
    counter->OnButtonMaxCallBack(nullptr);
    counter->OnButtonMaxCallBack(nullptr);
    // One portion of room is left, so 2 + min(3, 1) = 3, although the store could give 3 more.
    EXPECT_EQ(AddAndSubtract::GetValue(counter->gameObject()), 3u);
    EXPECT_EQ(Bubbles().back(), "Room limit");
}

TEST_F(HangUpCabinetViewsTest, TheCookingViewTimesTheCountAndHoldsItToTheStoreAndIngredients) {
    // At 10 coins a portion this pays for 10000, so the store's limit is the one that counts at
    // first.
    Purse(100000, 0);
    Store({Food(kCake, 990)});
    auto item = std::make_shared<Cafe_HangUpModel::CapBoardItem>(kCake);
    auto* view = OpenView<Cafe_HangUp_MakeView>("UICafe_HangUp_Make", item);
    ASSERT_NE(view, nullptr);
    GameObject* root = view->gameObject();
    EXPECT_EQ(CabinetTextOf(CabinetFind(CabinetFind(root, "NameNode"), "CountValueText")), "Cake");
    EXPECT_EQ(CabinetTextOf(CabinetFind(CabinetFind(root, "SaleNode"), "CountValueText")), "40");
    EXPECT_EQ(CabinetTextOf(CabinetFind(CabinetFind(root, "AmountNode"), "CountValueText")), "990");
    EXPECT_FALSE(CabinetShown(CabinetFind(CabinetFind(root, "LableNode"), "CountValueText"))) << "the cake has tags";
    AddAndSubtract* counter = AddAndSubtract::GetAddAndSubtract(CabinetFind(root, "Button"));
    ASSERT_NE(counter, nullptr);
    // The counter starts at 1, so two presses make 3 portions: 3 times 1500 seconds are 4500,
    // shown as 01:15:00.
    counter->OnButtonAddCallBack(nullptr);
    counter->OnButtonAddCallBack(nullptr);
    EXPECT_EQ(CabinetTextOf(CabinetFind(root, "TextTime")), "01:15:00");
    EXPECT_EQ(counter->GetMaxValue(), 9);  // 999 - 990

    Store({Food(kCake, 999)});
    // The open view is given the same dish again, so it takes its limits anew from the changed
    // store.
    view->Init(item);
    // No room is left, but the maximum does not drop below 1; the press is what reports the full
    // store.
    EXPECT_EQ(counter->GetMaxValue(), 1);
    Press(CabinetFind(root, "button_make"));
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"Store full"}));

    // Coins for 2 portions, room for 500.
    Purse(20, 0);
    Store({Food(kCake, 499)});
    view->Init(item);
    counter->OnButtonMaxCallBack(nullptr);
    // 20 coins pay for 2 portions, and Max stops there although the store has room for 500.
    EXPECT_EQ(AddAndSubtract::GetValue(counter->gameObject()), 2u);
    auto* image = CabinetFind(root, "button_make")->GetComponent<engine::Image>();
    auto* gray = CabinetFind(root, "button_make")->GetComponent<GrayImage>();
    ASSERT_TRUE(image && gray);
    // OpenView took the grey material out of the template, so the button gets a copy of its own.
    // As a separate object it can be told from the normal one by address.
    gray->grayMaterial = engine::Material::Create(*image->material());
    EXPECT_NE(image->material(), gray->grayMaterial);
    // Unlike Max, adding one by one may go past what the coins pay for.
    counter->OnButtonAddCallBack(nullptr);
    EXPECT_EQ(AddAndSubtract::GetValue(counter->gameObject()), 3u);
    EXPECT_EQ(image->material(), gray->grayMaterial) << "drawn grey at 3";
    // The grey button still takes the press and answers with the reason; no request goes out.
    Press(CabinetFind(root, "button_make"));
    EXPECT_EQ(Bubbles().back(), "No ingredients");
    EXPECT_TRUE(Operations().empty());
    counter->OnButtonSubtractCallBack(nullptr);
    Press(CabinetFind(root, "button_make"));
    // Back at 2 the request is sent, with position 0 because cooked dishes go to the store.
    EXPECT_EQ(Operations(), (std::vector<CabinetOp>{{1, kCake, 2, 0}}));
}

TEST_F(HangUpCabinetViewsTest, TheRedDotsAskTheCabinet) {
    auto dots = ModelManager::GetRequired<RedDotModel>();
    EXPECT_EQ(dots->GetRedDot(ERedDotType::CAFE_MAKEFOODFINISH, {}), 0);
    // All 4 portions are done and the end is 5 seconds past: a batch waiting to be collected.
    Store({}, true, 4, 4, -5);
    EXPECT_EQ(dots->GetRedDot(ERedDotType::CAFE_MAKEFOODFINISH, {}), 1);
    Cabinet(1, {});
    // The cafe level has to allow the upgrade first, so that the coins alone decide the two checks
    // below.
    CafeLevel(2);
    Purse(50, 0);
    EXPECT_EQ(dots->GetRedDot(ERedDotType::CAFE_CAPBOARDUPLEVEL, {}), 0);
    Purse(100, 0);
    // The upgrade costs 100, so exactly that many coins light the dot.
    EXPECT_EQ(dots->GetRedDot(ERedDotType::CAFE_CAPBOARDUPLEVEL, {}), 1);
}

}  // namespace
