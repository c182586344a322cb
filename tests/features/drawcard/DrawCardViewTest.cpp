// The draw screen "uiluckydraw" on its committed template: the pool panels' buttons, prices, free
// label and count-down, the chest progress and panel, the showcase carousel, and what the draw
// and chest replies open.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "features/drawcard/DrawCardFixture.h"
#include "features/drawcard/DrawCardView.h"
#include "features/drawcard/DrawCard_UIRoot.h"
#include "features/drawcard/RoundMoveIcon.h"
#include "features/player/InnerLinkAtomItem.h"
#include "features/player/ResourceItem.h"
#include "ui/dialogs/UICommonCollectionConfirm.h"
#include "ui/input/EventTriggerClick.h"
#include "ui/lists/NormalCircleList.h"
#include "ui/lists/NormalTwoGameObjectsCircleMove.h"

namespace drawcardtest {
namespace {

using client::DrawCardView;
using pb::PBE_DrawType;

class DrawCardViewTest : public DrawCardTest {
protected:
    void AddViews() override {
        client::ResourceItem::RegisterComponentType();
        AddView<DrawCardView>(9610, DrawCardView::VIEW_NAME);
        AddProbe(9611, "uiluckydraw_show");
        AddProbe(9612, client::UICommonCollectionConfirm::VIEW_NAME);
        mTables->Text(154, "x{0}").Text(155, "${0}").Text(402, "Free!");
    }
    DrawCardView* OpenDraw(std::any param = {}) {
        ui()->Show(DrawCardView::VIEW_NAME, std::move(param));
        return Open<DrawCardView>(DrawCardView::VIEW_NAME);
    }
    // The centred pool's panel: of the pager's two, the one nearer the middle.
    static engine::GameObject* Centre(DrawCardView* view) {
        engine::GameObject* best = nullptr;
        for (const char* name : {"PoolPanel", "PoolPanel_Copy"}) {
            engine::Transform* t = view->gameObject()->transform()->Find(name);
            if (t && (!best || std::abs(t->localPosition().x) < std::abs(best->transform()->localPosition().x))) best = t->gameObject();
        }
        return best;
    }
    // A tap on a node through its click component, after frames enough for its repeat interval.
    void Press(const engine::Ref<engine::GameObject>& node) {
        StepUntil([] { return false; }, 12);
        ASSERT_TRUE(node);
        auto* click = node->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << node->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& node) { return node && node->activeInHierarchy(); }
    static std::string TextIn(const engine::Ref<engine::GameObject>& node) {
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

TEST_F(DrawCardViewTest, APanelShowsOnlyTheDrawsItsPoolHasAndTheFreeLabelWhileTheFreeDrawIsReady) {
    struct Case {
        uint32_t pool;
        bool ticket, multiple, free;
        const char* single;
    };
    for (const Case c : {Case{1, true, true, true, "$100"}, Case{5, false, false, false, "$100"}}) {
        SCOPED_TRACE(c.pool);
        auto* view = OpenDraw(c.pool);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetMiddlePoolId(), c.pool);
        client::DrawCard_CardPoolNode panel(Centre(view));
        EXPECT_EQ(Shown(panel.Button_0), c.ticket);
        EXPECT_TRUE(Shown(panel.Button_1));
        EXPECT_EQ(Shown(panel.Button_2), c.multiple);
        EXPECT_EQ(Shown(panel.Free), c.free);
        EXPECT_EQ(Shown(panel.One_Cost), !c.free);
        EXPECT_EQ(Shown(panel.icon_1), !c.free);
        EXPECT_EQ(TextIn(panel.One_Cost), c.single);
        EXPECT_EQ(TextIn(panel.One_Times), "x1");
        if (c.multiple) {
            EXPECT_EQ(TextIn(panel.Ten_Cost), "$900");
            EXPECT_EQ(TextIn(panel.Ten_Times), "x10");
        }
        EXPECT_EQ(TextIn(panel.TitleText), c.pool == 1 ? "Stars" : "Plain");
        EXPECT_FALSE(Shown(panel.TimeBg));
        EXPECT_EQ(Shown(panel.ProgressNode), c.pool == 1) << "only pool 1 has a chest";
    }
    // The single button of a ready free draw sends a free draw.
    auto* view = OpenDraw(uint32_t{1});
    client::DrawCard_CardPoolNode panel(Centre(view));
    Press(panel.Button_1);
    EXPECT_EQ(WaitDraws(1), std::vector<std::string>{"1:4"});
}

TEST_F(DrawCardViewTest, TheFreeDrawCountDownShowsWholeHoursAndTicksEverySecond) {
    // 1 d 2 h 3 min 4 s to go.
    const int64_t left = ((24 + 2) * 60 + 3) * 60 + 4;
    PushRecords({{1, static_cast<uint32_t>(mNow + left - 600), 0}});
    auto* view = OpenDraw(uint32_t{1});
    ASSERT_NE(view, nullptr);
    client::DrawCard_CardPoolNode panel(Centre(view));
    EXPECT_EQ(TextIn(panel.timeCountDown), "26:03:04");
    EXPECT_TRUE(Shown(panel.TimeBg));
    EXPECT_FALSE(Shown(panel.Free));
    mNow += 2;
    Steps(1.05f);
    EXPECT_EQ(TextIn(panel.timeCountDown), "26:03:02");
    mNow += left - 2;
    Steps(1.05f);
    EXPECT_EQ(TextIn(panel.timeCountDown), "00:00:00");
    EXPECT_FALSE(Shown(panel.TimeBg));
}

TEST_F(DrawCardViewTest, TheChestProgressFillsBothHalvesAndAFullChestShowsItsClaim) {
    struct Case {
        uint32_t drawn;
        float fraction;
        bool full;
        const char* text;
    };
    for (const Case c : {Case{3, 0.3f, false, "3/10"}, Case{12, 1.0f, true, ""}, Case{0, 0.0f, false, "0/10"}}) {
        SCOPED_TRACE(c.drawn);
        PushRecords({{1, 0, c.drawn}});
        auto* view = OpenDraw(uint32_t{1});
        ASSERT_NE(view, nullptr);
        client::DrawCard_CardPoolNode panel(Centre(view));
        EXPECT_FLOAT_EQ(panel.TaskProgress_left->GetComponent<engine::Slider>()->value(), c.fraction);
        EXPECT_FLOAT_EQ(panel.TaskProgress_right->GetComponent<engine::Slider>()->value(), c.fraction);
        EXPECT_EQ(Shown(panel.CanReceive), c.full);
        EXPECT_EQ(Shown(panel.CanNotReceive), !c.full);
        if (!c.full) {
            EXPECT_EQ(TextIn(panel.ValueText), c.text);
        }
    }
}

TEST_F(DrawCardViewTest, TheChestPanelClaimsTheChosenCardAndItsReplyOpensTheCollection) {
    PushRecords({{1, 0, 10}});
    pb::PBShopDrawRewardACK reply;
    reply.id = 1;
    reply.item = Dis(1, 1002, 1, false);
    ReplyTo("PBShopDrawRewardREQ", reply);
    auto* view = OpenDraw(uint32_t{1});
    ASSERT_NE(view, nullptr);
    client::DrawCard_CardPoolNode panel(Centre(view));
    Press(panel.CanReceiveIcon);
    engine::GameObject* chest = view->GetItem("ChestRewardsParent");
    ASSERT_TRUE(chest->activeSelf());
    EXPECT_TRUE(view->GetItem("Button")->activeInHierarchy()) << "the chest is full";
    EXPECT_EQ(TextIn(engine::Ref<engine::GameObject>(chest->transform()->Find("Description/Text")->gameObject())), "Pick a card");
    // No card chosen yet.
    Click(view, "Button");
    EXPECT_EQ(Tips(), std::vector<std::string>{"Pick one"});
    auto* list = view->GetItem("ChestRewards")->GetComponent<client::NormalCircleList>();
    ASSERT_NE(list, nullptr);
    engine::GameObject* first = list->GetGameObjectByIndex(0);
    engine::GameObject* second = list->GetGameObjectByIndex(1);
    ASSERT_TRUE(first && second);
    Press(engine::Ref<engine::GameObject>(first));
    Press(engine::Ref<engine::GameObject>(second));
    EXPECT_FALSE(first->transform()->Find("ChechMark")->gameObject()->activeSelf()) << "the mark moved on";
    EXPECT_TRUE(second->transform()->Find("ChechMark")->gameObject()->activeSelf());
    Click(view, "Button");
    ASSERT_TRUE(WaitEvent([&] { return IsOpen(client::UICommonCollectionConfirm::VIEW_NAME); }));
    auto sent = Sent<pb::PBShopDrawRewardREQ>("PBShopDrawRewardREQ");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->id, 1u);
    EXPECT_EQ(sent[0]->cid, 1002u);
    EXPECT_FALSE(chest->activeSelf()) << "the reply closes the chest panel";
}

TEST_F(DrawCardViewTest, ASuccessfulDrawRefreshesThePoolAndOpensTheShowWithTheReply) {
    ReplyTo("PBShopDrawREQ", *Ack(1, PBE_DrawType::FREE, 0, 1));
    auto* view = OpenDraw(uint32_t{1});
    ASSERT_NE(view, nullptr);
    client::DrawCard_CardPoolNode panel(Centre(view));
    Press(panel.Button_1);
    ASSERT_TRUE(WaitEvent([&] { return IsOpen("uiluckydraw_show"); }));
    const auto* ack = std::any_cast<std::shared_ptr<pb::PBShopDrawACK>>(&View("uiluckydraw_show")->externParam);
    ASSERT_TRUE(ack && *ack);
    EXPECT_EQ((*ack)->draw_type, PBE_DrawType::FREE);
}

TEST_F(DrawCardViewTest, TheShowcaseCyclesItsPicturesEveryTwoAndAHalfSeconds) {
    auto* view = OpenDraw(uint32_t{1});
    ASSERT_NE(view, nullptr);
    auto* showcase = Centre(view)->GetComponent<client::RoundMoveIcon>();
    ASSERT_NE(showcase, nullptr);
    // Read halfway between two steps: the timer service fires at most one due timer a frame.
    Steps(1.25f);
    std::vector<int32_t> seen{showcase->GetIndex()};
    for (int step = 0; step < 3; ++step) {
        Steps(2.5f);
        seen.push_back(showcase->GetIndex());
    }
    // Image 15020, then the two cards' pictures (the repeated card and the card without a row left out).
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 1, 2, 0}));
    client::DrawCard_CardPoolNode panel(Centre(view));
    EXPECT_EQ(TextIn(engine::Ref<engine::GameObject>(Centre(view)->transform()->Find("Showcase/bkg/Text")->gameObject())), "Stars");
}

// What lies outside the screen or the showcase's window is hidden until it moves in: the pager's
// second panel while no page turns, the showcase's second holder while no picture slides.
TEST_F(DrawCardViewTest, OnlyTheCentredPanelAndItsCentredPictureShowAtRest) {
    auto* view = OpenDraw(uint32_t{1});
    ASSERT_NE(view, nullptr);
    engine::GameObject* centre = Centre(view);
    engine::GameObject* panels[] = {view->gameObject()->transform()->Find("PoolPanel")->gameObject(),
                                    view->gameObject()->transform()->Find("PoolPanel_Copy")->gameObject()};
    engine::GameObject* other = panels[0] == centre ? panels[1] : panels[0];
    EXPECT_TRUE(centre->activeSelf());
    EXPECT_FALSE(other->activeSelf()) << "the next pool's panel waits off the screen";
    engine::GameObject* holders[] = {centre->transform()->Find("Showcase/bkg")->gameObject(),
                                     centre->transform()->Find("Showcase/bkg (1)")->gameObject()};
    auto shownHolders = [&] {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* h : holders)
            if (h->activeSelf()) out.push_back(h);
        return out;
    };
    ASSERT_EQ(shownHolders(), (std::vector<engine::GameObject*>{holders[0]}));
    // The first slide starts 2.5 s in and takes 0.5 s: both holders while it runs, then the one
    // come in alone, in the centre.
    Steps(2.75f);
    EXPECT_EQ(shownHolders().size(), 2u);
    Steps(0.5f);
    ASSERT_EQ(shownHolders(), (std::vector<engine::GameObject*>{holders[1]}));
    EXPECT_FLOAT_EQ(holders[1]->transform()->localPosition().x, 0.0f);

    // Paging to the next pool: both panels while the slide runs, then the new centre alone.
    auto* pager = view->gameObject()->GetComponent<client::NormalTwoGameObjectsCircleMove>();
    ASSERT_NE(pager, nullptr);
    pager->LeftMove(nullptr);
    EXPECT_TRUE(centre->activeSelf() && other->activeSelf());
    Steps(0.5f);
    EXPECT_EQ(pager->GetMiddleIndex(), 1);
    EXPECT_EQ(Centre(view), other);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FALSE(centre->activeSelf());
}

TEST_F(DrawCardViewTest, APoolThatIsNotOpenCentresTheFirstPoolAndOpeningStoresTheVisit) {
    for (std::any param : {std::any(uint32_t{3}), std::any(std::make_shared<client::InnerLinkAtomItem>(std::string("3,4"))), std::any()}) {
        auto* view = OpenDraw(param);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetMiddlePoolId(), 1u);
    }
    EXPECT_FALSE(Model()->IsShowRedPoint());
    auto* view = OpenDraw(std::any(std::make_shared<client::InnerLinkAtomItem>(std::string("3,5"))));
    EXPECT_EQ(view->GetMiddlePoolId(), 5u);
    Click(view, "ButtonBack");
    Steps(0.1f);
    EXPECT_FALSE(IsOpen(DrawCardView::VIEW_NAME));
}

}  // namespace
}  // namespace drawcardtest
