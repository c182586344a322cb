/*
 * Drives the common reward dialog through its static Show and checks what it draws, reports and
 * listens to. Record builds a reward record whose callback lands in the fixture's Caller, Show
 * opens the dialog with it, and Click presses its buttons, so a test compares the drawn texts and
 * node ids with the strings Caller collected. The second source of content is CertRewardModel:
 * after RefreshStatus the dialog takes the model's record for the type it holds, which the model
 * builds from the gift table filled in SetUp. Those tables must be filled before Start, and the
 * SDK state is reset both before and after each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "features/ShownItem.h"
#include "features/player/IconFactory.h"
#include "ui/widgets/ItemNode.h"
#include "core/ModelManager.h"
#include "features/shop/UICommonReward.h"
#include "features/shop/CertRewardModel.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "net/sdk/KestrelSDKAgent.h"
#include "platform/sdk/KestrelSDK.h"
#include "engine/scene/GameObject.h"

namespace uitest {
namespace {

using namespace client;

// Category and amount are fixed, so the id alone tells one reward from another when Shown reads
// the nodes back.
std::shared_ptr<tvrprotocol::PBItemDis> CommonReward(uint32_t id) {
    auto item = std::make_shared<tvrprotocol::PBItemDis>();
    item->category = 2;
    item->id = id;
    item->num = 1;
    return item;
}

class UICommonRewardTest : public DialogTest {
protected:
    // Turns each callback into one string, so a single vector comparison checks the key, the side
    // and the order of the presses.
    struct Caller {
        std::vector<std::string> choices;
        void OnChoice(std::any key, bool choice) {
            // The pointer form of any_cast gives null instead of throwing when the key is not
            // exactly a uint32_t. Such a key is recorded as 0, so a change of the key's type shows
            // up as "0 right" where "3 right" is expected.
            const uint32_t* type = std::any_cast<uint32_t>(&key);
            choices.push_back(std::to_string(type ? *type : 0) + (choice ? " right" : " left"));
        }
    };

    void SetUp() override {
        DialogTest::SetUp();
        client::Icon::IconFactory::InstallHooks();  // the reward nodes' icons
        UIPaths::SetDialogFactory(UICommonReward::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<UICommonReward>(); });
        AddDialog(42, UICommonReward::VIEW_NAME);
        mTables->Text(50, "Cancel").Text(179, "Claim").Text(47, "Go").Text(901, "Bind your phone").Text(902, "Gifts");
        // The phone-binding gift row: RGIFT 2 id, 3 title, 60 description; slot 1 at 10 (kind),
        // 11 (id), 12 (amount). Type 4 has no row.
        mTables->Table("rgift.bytes").AddRow({{2, 3u}, {3, 901u}, {60, 902u}, {10, 2u}, {11, 13u}, {12, 1u}});
        Start();
        // Account state set by an earlier test would otherwise carry over, because it is held
        // statically. The reset comes before the agent exists, and the frame after it lets the new
        // component start.
        platform::KestrelSDK::Reset();
        mAgent = engine::GameObject::Create("agent")->AddComponent<KestrelSDKAgent>();
        Frames(1);
    }
    void TearDown() override {
        // The agent is still null if SetUp stopped early. It is destroyed at once, before the base
        // class takes the rest of the scene down.
        if (mAgent) engine::DestroyImmediate(mAgent->gameObject());
        platform::KestrelSDK::Reset();
        DialogTest::TearDown();
    }

    // ExternParam 3 matches the gift row with id 3, so a refresh finds a record for it. It also
    // comes back as the key given to the callback. An empty id list gives a record with no
    // rewards.
    std::shared_ptr<CommonRewardParam> Record(uint32_t right, std::vector<uint32_t> ids) {
        auto p = std::make_shared<CommonRewardParam>();
        p->ExternParam = 3;
        p->TitleTextID = 901;
        p->SubTitleTextID = 902;
        p->TextLeft = 50;
        p->TextRight = right;
        for (uint32_t id : ids) p->Rewards.push_back(CommonReward(id));
        // The delegate holds a plain pointer to the fixture's member, so the dialog may call it
        // only while the fixture lives.
        p->OnSelectedCallback = Delegate<void(std::any, bool)>::Method(&caller, &Caller::OnChoice);
        return p;
    }
    static std::vector<uint32_t> Shown(UICommonReward* d) {
        std::vector<uint32_t> ids;
        // The list can still hold destroyed or hidden nodes after a redraw. Only live, active ones
        // count as shown, in the order of the list.
        for (auto& go : d->m_Gobjs)
            if (engine::IsAlive(go.get()) && go->activeSelf()) ids.push_back(featuretest::ShownItemId(go->GetComponent<ItemNode>()));
        return ids;
    }

    Caller caller;
    KestrelSDKAgent* mAgent = nullptr;
};

TEST_F(UICommonRewardTest, AnEmptyOrMissingRecordOpensNothing) {
    UICommonReward::Show(nullptr);
    UICommonReward::Show(Record(179, {}));
    // The condition never holds, so this runs all 3 steps and gives a dialog that opens late the
    // time to appear.
    StepUntil([] { return false; }, 3);
    EXPECT_FALSE(IsOpen(UICommonReward::VIEW_NAME));
}

TEST_F(UICommonRewardTest, DrawsTheRecordAndRedrawsOnAStatusRefresh) {
    UICommonReward::Show(Record(47, {11, 12}));
    auto* d = Open<UICommonReward>(UICommonReward::VIEW_NAME);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d, "TitleText"), "Bind your phone");
    EXPECT_EQ(TextOf(d, "CommonText"), "Gifts");
    EXPECT_EQ(TextOf(d, "btn_text_left"), "Cancel");
    EXPECT_EQ(TextOf(d, "btn_text_right"), "Go");
    EXPECT_EQ(Shown(d), (std::vector<uint32_t>{11, 12}));
    // The node named ItemNode is the pattern the shown ones are made from, and it must stay hidden
    // or an extra reward would be seen.
    EXPECT_FALSE(d->GetItem("ItemNode")->activeSelf());

    // Bound now: the model's record for the type, from its gift row, replaces the held one.
    auto model = ModelManager::GetRequired<CertRewardModel>();
    // Changing the account state redraws nothing by itself. The label still reads "Go" until
    // RefreshStatus sends the model's own notice.
    platform::KestrelSDK::SetAccountState(true, false);
    model->InvokeDelegates(999);  // another notice changes nothing
    EXPECT_EQ(TextOf(d, "btn_text_right"), "Go");
    model->RefreshStatus();
    EXPECT_EQ(TextOf(d, "btn_text_right"), "Claim");
    // Id 13 comes from column 11 of the gift row. Nodes 11 and 12 belonged to the record that was
    // replaced, so seeing three ids here would mean the redraw only added.
    EXPECT_EQ(Shown(d), (std::vector<uint32_t>{13})) << "the earlier nodes are gone";
}

TEST_F(UICommonRewardTest, TheRightButtonReportsAndStaysTheLeftReportsFalseAndCloses) {
    UICommonReward::Show(Record(179, {11}));
    auto* d = Open<UICommonReward>(UICommonReward::VIEW_NAME);
    ASSERT_NE(d, nullptr);
    Click(d, "Button_Binding");
    EXPECT_EQ(caller.choices, (std::vector<std::string>{"3 right"}));
    // Two more steps are run before the check, so a close that was merely delayed would also be
    // caught.
    StepUntil([] { return false; }, 2);
    EXPECT_TRUE(IsOpen(UICommonReward::VIEW_NAME));
    Click(d, "Button_Cancel");
    EXPECT_EQ(caller.choices, (std::vector<std::string>{"3 right", "3 left"}));
    EXPECT_TRUE(StepUntil([&] { return !IsOpen(UICommonReward::VIEW_NAME); }));
}

TEST_F(UICommonRewardTest, ADestroyedViewNoLongerListensToTheModel) {
    UICommonReward::Show(Record(179, {11}));
    auto* d = Open<UICommonReward>(UICommonReward::VIEW_NAME);
    ASSERT_NE(d, nullptr);
    // The GUID is copied while the view is alive, because it is needed after the object is
    // destroyed.
    const std::string guid = d->GetGUID();
    // The Ref turns false once the engine object is gone, which a raw pointer cannot show. The
    // test waits on it below.
    engine::Ref<UICommonReward> view(d);
    Click(d, "Button_Cancel");
    ASSERT_TRUE(StepUntil([&] { return !IsOpen(UICommonReward::VIEW_NAME); }));
    // The view is still reachable through d after closing, so closing alone does not end it.
    // Destroy takes effect later, hence the wait that follows.
    engine::Destroy(d->gameObject());
    ASSERT_TRUE(StepUntil([&] { return !view; }));
    // A listener under the view's GUID is taken only when the view's own is gone.
    int heard = 0;
    auto model = ModelManager::GetRequired<CertRewardModel>();
    model->AddDelegate(guid, ModelUtils::TypeDelegate([&heard](int32_t, std::any) { ++heard; }));
    model->RefreshStatus();
    EXPECT_EQ(heard, 1);
    // The lambda refers to a local counter, so it has to leave the model before the test returns.
    model->RemoveDelegate(guid);
}

TEST_F(UICommonRewardTest, ARefreshWithoutAGiftRowDropsTheRecordButKeepsTheDrawing) {
    auto record = Record(179, {11, 12});
    // The gift table has a row for id 3 only, so for type 4 the model has nothing to hand over on
    // a refresh.
    record->ExternParam = 4;
    UICommonReward::Show(record);
    auto* d = Open<UICommonReward>(UICommonReward::VIEW_NAME);
    ASSERT_NE(d, nullptr);
    ModelManager::GetRequired<CertRewardModel>()->RefreshStatus();  // no record for type 4
    EXPECT_EQ(TextOf(d, "btn_text_right"), "Claim");
    EXPECT_EQ(Shown(d), (std::vector<uint32_t>{11, 12}));
    Click(d, "Button_Binding");
    EXPECT_TRUE(caller.choices.empty()) << "no record, no report";
}

}  // namespace
}  // namespace uitest
