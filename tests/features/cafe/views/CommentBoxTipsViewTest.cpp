// The comment box "commentbox" on its committed template: one bubble grows in at a time, then
// joins the stack; bubbles go when their time is up or their guid is closed; the five food slots
// of a payment.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/cafe/model/CommentBoxTipsModel.h"
#include "features/cafe/views/CommentBoxTips.h"
#include "features/cafe/views/CommentBoxTipsGridItem.h"
#include "features/cafe/views/CommentBoxTipsView.h"
#include "protocol/messages/CafeMessages.h"
#include "support/TableEncoder.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"

namespace cafetest {
namespace {

using namespace client;
using testsupport::Floats;
using testsupport::UInt32s;
using Remark = CommentBoxTipsModel::CommentBoxTipsData;

// A remark passes from the model's queue to the view, which shows it as a bubble. Tests queue
// remarks through mModel, read the growing bubble from GetCurrent and the grown ones from
// GetStack, and move time on with Frames.
class CommentBoxTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        // The factory is registered by view name outside the fixture, so TearDown has to set it
        // back to null for the tests that follow.
        UIPaths::SetDialogFactory(CommentBoxTipsView::VIEW_NAME,
                                  [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<CommentBoxTipsView>(); });
        AddDialog(1950, CommentBoxTipsView::VIEW_NAME);
        // GUEST: 2 id, 3 txt_customer_name, 4 order_prob, 6 prob_perf_id, 10 txt_comment_0,
        // 11 txt_comment_1, 12 feels_bad, 13 feels_great, 15 txt_comment_2.
        mTables->Table("guest.bytes")
            .AddRow({{2, 5u}, {3, 801u}, {4, Floats{1, 1, 1, 0, 1}}, {6, UInt32s{2, 5}}, {10, 810u}, {11, 811u}, {15, 812u}});
        // FGROUP: 2 id, 3 food_id, 4 food_type. FOOD: 2 id, 3 txt_name.
        mTables->Table("fgroup.bytes").AddRow({{2, 20u}, {3, UInt32s{200}}, {4, 2u}});
        mTables->Table("fgroup.bytes").AddRow({{2, 21u}, {3, UInt32s{210}}, {4, 2u}});
        mTables->Table("fgroup.bytes").AddRow({{2, 50u}, {3, UInt32s{500}}, {4, 5u}});
        mTables->Table("food.bytes").AddRow({{2, 200u}, {3, 820u}});
        mTables->Table("food.bytes").AddRow({{2, 210u}, {3, 821u}});
        mTables->Table("food.bytes").AddRow({{2, 500u}, {3, 822u}});
        mTables->Text(801, "Mia").Text(810, "Meh").Text(811, "Lovely!").Text(812, "Slow").Text(261, "Starters");
        // The rows and texts are added before Start, and the model is fetched after it.
        Start();
        mModel = ModelManager::GetRequired<CommentBoxTipsModel>();
    }
    void TearDown() override {
        // The fixture's own reference goes first, so that it does not keep the model alive past
        // ClearAll.
        mModel.reset();
        UIPaths::SetDialogFactory(CommentBoxTipsView::VIEW_NAME, nullptr);
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }
    static std::shared_ptr<Remark> Plain(const std::string& guid, float duration = 2.7f) {
        auto r = std::make_shared<Remark>();
        r->guid = guid;
        r->duration = duration;
        return r;
    }
    // The remark is queued before the dialog opens, so the view already has a current bubble when
    // this returns.
    CommentBoxTipsView* Show(std::shared_ptr<Remark> remark) {
        mModel->ShowContent(std::move(remark));
        return Open<CommentBoxTipsView>(CommentBoxTipsView::VIEW_NAME);
    }
    // A null root gives null, so lookups can be nested without a check at each level.
    static engine::GameObject* Under(engine::GameObject* root, const std::string& name) {
        engine::Transform* t = root ? GameActor::FindChildTransform(root->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static bool Shown(engine::GameObject* go) { return go && go->activeSelf(); }
    static std::string TextUnder(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = Under(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    std::shared_ptr<CommentBoxTipsModel> mModel;
};

// The remark asks for 0.5 seconds, yet its bubble stays for a full second; growing in takes the
// first 0.3 of it.
TEST_F(CommentBoxTest, ABubbleOfHalfASecondGrowsInOverPointThreeSecondsAndGoesAfterOneSecond) {
    int finished = 0;
    auto remark = Plain("cafe", 0.5f);
    remark->callback = DelegateUtils::VoidDelegate([&finished] { ++finished; });
    CommentBoxTipsView* view = Show(remark);
    ASSERT_NE(view, nullptr);
    CommentBoxTips* bubble = view->GetCurrent();
    ASSERT_NE(bubble, nullptr);
    // The Ref turns false once the object is destroyed. The bubble pointer must not be used after
    // that, so the later checks go through the node.
    engine::Ref<engine::GameObject> node(bubble->gameObject());
    // Opening the dialog has already used some of the bubble's time, so the count starts from its
    // own clock and not from zero.
    float t = bubble->GetCurrent();
    // Frames of 0.05 are stepped until the target is reached. The targets lie just under a
    // multiple of it, such as 0.149 for 0.15, so that rounding does not add a frame.
    auto step = [&](float until) {
        while (t < until) {
            Frames(1, 0.05f);
            t += 0.05f;
        }
    };
    step(0.149f);
    // Half of the 0.3 seconds gives a scale near 0.5. One frame moves it by about 0.17, which the
    // tolerance of 0.2 covers.
    EXPECT_NEAR(node->transform()->localScale().x, 0.5f, 0.2f);
    step(0.349f);
    EXPECT_FLOAT_EQ(node->transform()->localScale().x, 1.0f);
    EXPECT_EQ(view->GetCurrent(), nullptr) << "grown in, it joined the stack";
    ASSERT_EQ(view->GetStack().size(), 1u);
    // At about 0.95 the bubble is past its own 0.5 but short of the second, so it must still be
    // there and its callback not yet run.
    step(0.949f);
    EXPECT_TRUE(node) << "still there before its second";
    EXPECT_EQ(finished, 0);
    step(1.25f);
    EXPECT_FALSE(node) << "removed once more than a second has passed";
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(view->GetStack().empty());
}

// Closing a guid looks at the waiting remarks first and turns to the shown bubbles only when none
// of them matches. The same call made twice therefore does two different things.
TEST_F(CommentBoxTest, ASharedGuidDropsOnlyThePendingRemarkAndAnUnknownOneMarksTheShownBubbles) {
    CommentBoxTipsView* view = Show(Plain("cafe"));
    ASSERT_NE(view, nullptr);
    CommentBoxTips* first = view->GetCurrent();
    ASSERT_NE(first, nullptr);
    mModel->ShowContent(Plain("cafe"));  // waits: one bubble grows at a time
    mModel->ShowContent(Plain("other"));
    ASSERT_EQ(mModel->GetPendingCount(), 2);
    mModel->CloseContent("cafe");
    // Of the two waiting remarks "other" is left, and the bubble on screen with the same guid is
    // untouched.
    EXPECT_EQ(mModel->GetPendingCount(), 1) << "only the pending remark of the guid goes";
    EXPECT_FALSE(first->GetTodie());
    engine::Ref<engine::GameObject> firstNode(first->gameObject());

    // Nothing of "cafe" is pending now: the shown bubble of "cafe", still growing, is to die.
    mModel->CloseContent("cafe");
    // Closing does not destroy the bubble at once but moves its clock past the second. The frames
    // that follow remove it and bring in the next remark.
    EXPECT_GT(first->GetCurrent(), 1.0f);
    Frames(3, 0.05f);
    EXPECT_FALSE(firstNode);
    ASSERT_NE(view->GetCurrent(), nullptr) << "the next remark followed";
    EXPECT_EQ(view->GetCurrent()->GetCachedData()->guid, "other");
}

// Three dishes are ordered but only two slots fill, because groups 20 and 21 share type 2. The
// other slots keep their default node.
TEST_F(CommentBoxTest, APaymentShowsTheOrderedMainCourseAndDrinkInSlotsTwoAndFive) {
    auto remark = Plain("cafe");
    remark->pBCafeCustomerPayNotify = std::make_shared<tvrprotocol::PBCafeCustomerPayNotify>();
    auto& pay = *remark->pBCafeCustomerPayNotify;
    pay.customerId = 5;
    pay.customer_gold = 40;
    pay.customer_exp = 3;
    for (auto [group, food] : std::vector<std::pair<int32_t, int32_t>>{{20, 200}, {21, 210}, {50, 500}}) {
        auto o = std::make_shared<tvrprotocol::PBCafeOrder>();
        o->group = group;
        o->id = food;
        pay.order.push_back(o);
    }
    CommentBoxTipsView* view = Show(remark);
    ASSERT_NE(view, nullptr);
    CommentBoxTips* bubble = view->GetCurrent();
    ASSERT_NE(bubble, nullptr);
    engine::GameObject* node = Under(bubble->gameObject(), "CommentNode");
    ASSERT_TRUE(Shown(node)) << "portrait type 0 uses the comment node";
    EXPECT_FALSE(Shown(Under(bubble->gameObject(), "CommentPortraitNode")));
    EXPECT_EQ(TextUnder(node, "GuestNameText"), "Mia");
    EXPECT_EQ(TextUnder(node, "m_text_words"), "Lovely!") << "no evaluation flag: comment 1";
    EXPECT_EQ(TextUnder(node, "MoneyText"), "+40");
    EXPECT_EQ(TextUnder(node, "EXPText"), "+3");
    const std::vector<CommentBoxTipsGridItem*> slots = bubble->GetGridItems();
    ASSERT_EQ(slots.size(), 5u);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* slot = Under(node, "FoodNode_" + std::to_string(i));
        const bool dish = i == 2 || i == 5;
        EXPECT_EQ(Shown(Under(slot, "FoodNodeItem")), dish);
        EXPECT_EQ(Shown(Under(slot, "DefaultNode")), !dish);
        // The guest's order_prob of {1, 1, 1, 0, 1} has its zero in fourth place, so slot 4 is
        // hidden as a whole while slots 1 and 3 show their default.
        EXPECT_EQ(Shown(slot), i != 4) << "order_prob 0 hides the fourth slot";
    }
    // A default slot shows its food type's name and the customer's preferred properties (2 and 5).
    engine::GameObject* first = Under(Under(node, "FoodNode_1"), "DefaultNode");
    auto* name = Under(first, "CountText")->GetComponent<engine::Text>();
    EXPECT_EQ(name->text(), "Starters");
    // The guest row lists properties {2, 5}, so of the eight icons just those two are on.
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(Shown(Under(first, "Property_" + std::to_string(p))), p == 2 || p == 5) << p;
}

}  // namespace
}  // namespace cafetest
