// The resource bar on nodes built in the test: the row by id or by item, the amount as a number or
// as current over maximum with a slider, the timer, the subscriptions under the bar's key and the
// plus button's destinations.
#include <gtest/gtest.h>

#include "core/ModelManager.h"
#include "support/Journal.h"
#include "engine/scene/Transform.h"
#include "features/player/PlayerFixture.h"
#include "features/player/ResourceItem.h"
#include "features/player/UserDataModel.h"
#include "features/player/VIPModel.h"
#include "features/shop/ShopOpened.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace client;
using engine::GameObject;
using playertest::PlayerTest;

// Bar rows: id, item type, item id, timer, plus.
struct BarRow {
    // `item` is looked up together with `type`, `timer` is a row id in the timer table or 0 for
    // none, and `plus` is 1 where the plus button shows.
    uint32_t id, type, item, timer, plus;
};
// The id that ties bar 5 to the timer row in SetUp, whose period ended in 2000.
constexpr uint32_t kClosedTimer = 77;

// SetUp loads the tables and logs in a level 4 role with 30 stamina. MakeBar then builds the nodes
// and switches them on, which makes the bar read its row, fill its texts and subscribe to the
// player and VIP models. Tests change the role record in place and call InvokeDelegates
// themselves, so a changed text shows that the bar was listening, and an unchanged one that it was
// not.
class ResourceItemTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        testsupport::TableFixture tables = Tables();
        auto& bar = tables.Table("bar.bytes");
        // Items 1, 2 and 4 of type 6 are stamina, spirit and coin. Bars 4 and 5 both show coin,
        // but bar 5 has the closed timer and no plus button. Bar 6 is of another item type, for
        // which the plus button has no destination.
        for (const BarRow& r : {BarRow{1, 6, 1, 0, 1}, BarRow{2, 6, 2, 0, 1}, BarRow{3, 6, 3, 0, 1}, BarRow{4, 6, 4, 0, 1},
                                BarRow{5, 6, 4, kClosedTimer, 0}, BarRow{6, 3, 9, 0, 1}})
            bar.AddRow().UInt32(1, 1).UInt32(2, r.id).UInt32(3, r.type).UInt32(4, r.item).UInt32(5, r.timer).UInt32(6, r.plus);
        // Level 4: stamina cap 100, spirit cap 50.
        tables.Table("playerlv.bytes").AddRow().UInt32(2, 4).UInt32(3, 4).UInt32(6, 100).UInt32(8, 50);
        // VIP 1 raises the stamina cap by 20.
        tables.Table("vip.bytes").AddRow().UInt32(2, 1).UInt32(5, 100).UInt32List(8, {13});
        // Privilege 13 is the one listed by the VIP row above; its field 5 holds the 20 added to
        // the stamina cap.
        tables.Table("privilege.bytes").AddRow().UInt32(2, 13).UInt32(3, 1103).UInt32(4, 3).UInt32(5, 20).UInt32(6, 1);
        tables.Text(1103, "Stamina cap");
        // A timer of one day long past, open every weekday.
        tables.Table("timer.bytes").AddRow().UInt32(2, kClosedTimer).UInt32List(3, {1, 2, 3, 4, 5, 6, 7})
            .UInt32List(4, {2000, 1, 1, 0, 0, 0}).UInt32List(5, {2000, 1, 2, 0, 0, 0});
        Load(tables);
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(Role(4, 30));
    }
    static GameObject* Child(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A bar with every node (or without its number), on the given bar id.
    ResourceItem* MakeBar(uint32_t barId, bool withText = true) {
        GameObject* root = GameObject::Create("ResourceItem");
        // Kept inactive while it is put together. The bar's start-up reads m_BarID and the nodes,
        // so it must not run before they are assigned; SetActive(true) at the end sets it off.
        root->SetActive(false);
        auto* bar = root->AddComponent<ResourceItem>();
        // Without this node the field stays unassigned, the case the last test is about.
        if (withText) bar->m_TextValue = Child(root, "Text")->AddComponent<engine::Text>();
        bar->m_SliderText = Child(root, "SliderText")->AddComponent<engine::Text>();
        bar->m_Slider = Child(root, "Slider")->AddComponent<engine::Slider>();
        bar->m_PlusGobj = Child(root, "Plus");
        bar->m_AddButton = Child(root, "Add")->AddComponent<engine::Button>();
        bar->m_BarID = barId;
        root->SetActive(true);
        return bar;
    }
    // Looks at the text's own switch and not at its parents, so the number of a bar that is hidden
    // as a whole can still be read.
    static std::string Shown(const engine::Ref<engine::Text>& text) {
        return text->gameObject()->activeSelf() ? text->text() : "<hidden>";
    }
};

TEST_F(ResourceItemTest, TheAmountShowsAsANumberOrAsCurrentOverMaximum) {
    struct Case {
        uint32_t bar;
        std::string text, sliderText;
        float slider;  // < 0: hidden
    };
    // The slider is current over maximum: 30/100 gives 0.3 and 20/50 gives 0.4. Coin has no
    // maximum, so it uses the plain number, and the slider with its text is hidden. Exactly one of
    // the two texts shows in each case.
    for (const Case& c : {Case{1, "<hidden>", "30/100", 0.3f},  // stamina
                          Case{2, "<hidden>", "20/50", 0.4f},   // spirit, cap of the level
                          Case{4, "400", "<hidden>", -1.0f}}) { // coin
        ResourceItem* bar = MakeBar(c.bar);
        EXPECT_EQ(Shown(bar->m_TextValue), c.text) << "bar " << c.bar;
        EXPECT_EQ(Shown(bar->m_SliderText), c.sliderText) << "bar " << c.bar;
        EXPECT_EQ(bar->m_Slider->gameObject()->activeSelf(), c.slider >= 0) << "bar " << c.bar;
        if (c.slider >= 0) {
            EXPECT_FLOAT_EQ(bar->m_Slider->value(), c.slider) << "bar " << c.bar;
        }
        EXPECT_TRUE(bar->gameObject()->activeSelf());
        EXPECT_TRUE(bar->m_PlusGobj->activeSelf());
        EXPECT_TRUE(bar->m_AddButton->gameObject()->activeSelf());
    }
}

TEST_F(ResourceItemTest, SpiritWithoutALevelRowHasNoMaximumAndAnEmptySlider) {
    auto role = Role(9, 30);  // no row for level 9
    ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
    ResourceItem* bar = MakeBar(2);
    EXPECT_EQ(Shown(bar->m_SliderText), "20/0");
    // With a maximum of 0 there is nothing to divide by, and the slider must read 0 and not the
    // result of 20/0.
    EXPECT_FLOAT_EQ(bar->m_Slider->value(), 0.0f);
}

TEST_F(ResourceItemTest, AnUnknownBarLogsItsIdAndChangesNothing) {
    // Starts from a valid bar so that there is an amount on show, and a live subscription, when
    // the bad id arrives.
    ResourceItem* bar = MakeBar(4);
    ClearConsole();
    bar->SetBar(0);
    EXPECT_EQ(Errors("ResourceItem.SetBar: Invalid bar id 0"), 1);
    EXPECT_EQ(Shown(bar->m_TextValue), "400") << "the bar keeps what it showed";
    EXPECT_EQ(bar->GetBarID(), 0u);
    ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo()->coin = 5;
    // Event 4 is the coin update. It would bring the 5 onto a bar that still had its row, but the
    // bar id is now 0.
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(4);
    EXPECT_EQ(Shown(bar->m_TextValue), "400") << "no row, no refresh";

    // Bars 4 and 5 both match type 6, item 4, and the lookup is expected to give 4. The 5 shown is
    // the coin amount set above, read afresh by SetBar.
    bar->SetBar(6, 4);  // by item: coin is bar 4
    EXPECT_EQ(bar->GetBarID(), 4u);
    EXPECT_EQ(Shown(bar->m_TextValue), "5");
    ClearConsole();
    bar->SetBar(6, 99);
    EXPECT_EQ(Errors("ResourceItem.SetBar: Invalid bar id 0"), 1) << "no row for the item is bar 0";
}

TEST_F(ResourceItemTest, AClosedTimerHidesTheBarWithoutSubscribingButFillsIt) {
    ResourceItem* bar = MakeBar(5);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // The bar is filled although it is hidden, so the amount is there to read.
    EXPECT_EQ(Shown(bar->m_TextValue), "400");
    EXPECT_FALSE(bar->m_PlusGobj->activeSelf()) << "plus_show 0";
    EXPECT_FALSE(bar->m_AddButton->gameObject()->activeSelf());
    ModelManager::GetRequired<UserDataModel>()->GetPBRoleInfo()->coin = 5;
    // The coin amount is now 5, and a subscribed bar would show it; the old 400 proves that no
    // listener was added.
    ModelManager::GetRequired<UserDataModel>()->InvokeDelegates(4);
    EXPECT_EQ(Shown(bar->m_TextValue), "400") << "not subscribed";
}

TEST_F(ResourceItemTest, TheBarFollowsBothModelsUnderOneKeyUntilDestroyed) {
    auto user = ModelManager::GetRequired<UserDataModel>();
    auto vip = ModelManager::GetRequired<VIPModel>();
    ResourceItem* bar = MakeBar(4);
    bar->SetBar(1);  // a second valid bar: one listener per model still
    EXPECT_EQ(Shown(bar->m_SliderText), "30/100");

    auto push = std::make_shared<tvrprotocol::PBVipDataNOTIFY>();
    push->level = 1;
    // Without this the push would count as the first one, and the bar would hear nothing of the
    // new level.
    vip->isInit = true;  // past the first push, level changes are announced
    vip->OnPBVipDataNOTIFY(push);
    // 100 from the level row plus 20 from privilege 13. The bar is refreshed through its VIP
    // subscription, as the player data sent no event.
    EXPECT_EQ(Shown(bar->m_SliderText), "30/120") << "the VIP level raised the maximum";

    user->GetPBRoleInfo()->stamina->value = 40;
    // The bar subscribes under its GUID, and SetBar ran twice. Had it added a second listener,
    // that one would survive this single removal and show the 40 on the next event.
    user->RemoveDelegate(bar->GetGUID());
    user->InvokeDelegates(1);
    EXPECT_EQ(Shown(bar->m_SliderText), "30/120") << "one removal leaves no listener on the player data";
    user->InvokeDelegates(1);
    // The player-data listener is gone, so the new 40 reaches the text through the VIP listener,
    // which refreshes the current amount along with the maximum.
    vip->InvokeDelegates(0);
    EXPECT_EQ(Shown(bar->m_SliderText), "40/120");

    engine::Ref<engine::Text> text = bar->m_SliderText;
    // Destroyed at once and not at the end of the frame, so the events sent next meet the bar
    // already gone.
    engine::DestroyImmediate(bar->gameObject());
    user->InvokeDelegates(1);
    vip->InvokeDelegates(0);  // a listener left behind would reach a destroyed bar
    // A Ref turns false once its object is destroyed, which confirms that the child nodes went
    // with the bar.
    EXPECT_FALSE(text);
}

TEST_F(ResourceItemTest, ThePlusButtonLeadsWhereMoreOfTheResourceIsHad) {
    struct Case {
        uint32_t bar;
        std::string view, call, error;
    };
    // Stamina and spirit open their purchase views, item 3 enters the shop, coin does nothing, and
    // the bar of another type logs an error. Each case names at most one outcome, and the checks
    // below also require the other views and the shop call to be absent.
    for (const Case& c : {Case{1, "uistamina_purchase", "", ""}, Case{2, "uispirit_purchase", "", ""},
                          Case{3, "", "ShopModel.Enter(3, 2)", ""}, Case{4, "", "", ""},
                          Case{6, "", "", "ResourceItem.OnAddButtonClick: to do"}}) {
        testsupport::Journal::Clear();
        ClearConsole();
        ResourceItem* bar = MakeBar(c.bar);
        bar->OnAddButtonClick(bar->m_AddButton->gameObject());
        for (const char* view : {"uistamina_purchase", "uispirit_purchase"})
            EXPECT_EQ(UIManager::GetInstance()->IsInQueue(view), c.view == view) << "bar " << c.bar << ", " << view;
        EXPECT_EQ(shoptest::JournalWithShop(), c.call.empty() ? std::vector<std::string>{}
                                                                       : std::vector<std::string>{c.call})
            << "bar " << c.bar;
        if (!c.error.empty()) {
            EXPECT_EQ(Errors(c.error), 1) << "bar " << c.bar;
        }
        // Empties the view queue; otherwise a view opened in this case would still be found in the
        // next one.
        UIManager::GetInstance()->Final();
        UIManager::GetInstance()->Init();
    }
}

TEST_F(ResourceItemTest, ABarWithoutItsNumberLogsItAndNeverShowsAnAmount) {
    ResourceItem* bar = MakeBar(4, false);
    EXPECT_EQ(Errors("ResorceItem: m_TextValue is not assigned!"), 1);
    // The slider text is neither hidden nor filled. For coin a complete bar would have hidden it,
    // so the set-up stopped at the missing node.
    EXPECT_EQ(Shown(bar->m_SliderText), "");
}

}  // namespace
