// The draw screen "uiluckydraw" on its committed template: the pool panels' buttons, prices, free
// label and count-down, the chest progress and panel, the showcase carousel, and what the draw
// and chest replies open.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/PointerDriver.h"
#include "engine/base/Application.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "features/CarouselPages.h"
#include "features/ControlsShown.h"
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

// What the player sees of the chest's progress: the bar's two halves drawn filled as far along the
// bar as the pool's draws go towards the chest, on the shown panel and on the one waiting beside it.
TEST_F(DrawCardViewTest, TheChestBarIsDrawnFilledAsFarAsTheDrawsGo) {
    engine::Screen::SetResolution(720, 1280);
    client::InstallCarouselPages();
    for (const auto& [drawn, fraction] : {std::pair{3u, 0.3f}, std::pair{0u, 0.0f}, std::pair{12u, 1.0f}}) {
        SCOPED_TRACE(drawn);
        PushRecords({{1, 0, drawn}});
        auto* view = OpenDraw(uint32_t{1});
        ASSERT_NE(view, nullptr);
        Steps(0.1f);
        EXPECT_EQ(featuretest::ControlsWithoutState(view->gameObject()), std::vector<std::string>{});
        client::DrawCard_CardPoolNode panel(Centre(view));
        for (const engine::Ref<engine::GameObject>& half : {panel.TaskProgress_left, panel.TaskProgress_right}) {
            auto* bar = half->GetComponent<engine::Slider>();
            ASSERT_NE(bar, nullptr);
            EXPECT_NEAR(featuretest::FillReach(bar), fraction, 0.01f) << half->name();
        }
        // The halves are one bar: side by side across it, over the same length.
        const featuretest::ScreenBox left = featuretest::BoxOf(panel.TaskProgress_left.get());
        const featuretest::ScreenBox right = featuretest::BoxOf(panel.TaskProgress_right.get());
        EXPECT_NEAR(left.x0, right.x0, 0.5f);
        EXPECT_NEAR(left.x1, right.x1, 0.5f);
        EXPECT_LE(right.y1, left.y0 + 0.5f) << "the right half under the left";
    }
}

// Each half of the chest's bar reads its value: with no draws it is empty, its light track drawn
// from end to end; with three of ten the dark fill covers the first part and the track the rest;
// with the chest full the fill covers the whole bar.
TEST_F(DrawCardViewTest, TheChestBarsTrackIsLightAndItsFillDarkSoThatNoneReadsEmpty) {
    engine::Screen::SetResolution(1080, 1920);  // the design's size, where the view is drawn one to one
    client::InstallCarouselPages();
    // Light or dark, by the sum of a pixel's channels.
    auto shade = [](engine::GameObject* bar, float at) {
        const engine::Vector2 p = engine::PointerDriver::ScreenPointOf(bar->rectTransform(), {at, 0.5f});
        const engine::Color c = engine::ScreenDrawing::Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return c.r + c.g + c.b;
    };
    constexpr float kLight = 2.4f, kDark = 1.5f;
    for (const uint32_t drawn : {0u, 3u, 12u}) {
        SCOPED_TRACE(drawn);
        PushRecords({{1, 0, drawn}});
        auto* view = OpenDraw(uint32_t{1});
        ASSERT_NE(view, nullptr);
        Steps(1.0f);
        client::DrawCard_CardPoolNode panel(Centre(view));
        // Only the centred panel drawn: the one waiting beside it stands where this screen puts it.
        for (const char* name : {"PoolPanel", "PoolPanel_Copy"})
            if (engine::Transform* t = view->gameObject()->transform()->Find(name); t && t->gameObject() != Centre(view))
                t->gameObject()->SetActive(false);
        for (const engine::Ref<engine::GameObject>& half : {panel.TaskProgress_left, panel.TaskProgress_right}) {
            SCOPED_TRACE(half->name());
            if (drawn == 0) {
                EXPECT_GT(shade(half.get(), 0.1f), kLight) << "nothing filled";
                EXPECT_GT(shade(half.get(), 0.9f), kLight) << "nothing filled";
            } else if (drawn == 3) {
                EXPECT_LT(shade(half.get(), 0.15f), kDark) << "the fill";
                EXPECT_GT(shade(half.get(), 0.6f), kLight) << "the track beyond it";
            } else {
                EXPECT_LT(shade(half.get(), 0.1f), kDark) << "full";
                EXPECT_LT(shade(half.get(), 0.9f), kDark) << "full";
            }
        }
        for (const char* name : {"PoolPanel", "PoolPanel_Copy"})
            if (engine::Transform* t = view->gameObject()->transform()->Find(name)) t->gameObject()->SetActive(true);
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
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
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
    // The committed layout labels the pool once, in its title; a layout whose pictures carry a label
    // of their own ("Text" under a holder) gets the pool's name there at the next fill.
    engine::Transform* holder = Centre(view)->transform()->Find("Showcase/bkg");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Find("Text"), nullptr);
    engine::GameObject* label = engine::GameObject::Create("Text");
    label->AddComponent<engine::RectTransform>()->SetParent(holder, false);
    label->AddComponent<engine::Text>();
    view->RefreshShowByIndexCallback(Centre(view), 0);
    EXPECT_EQ(TextIn(engine::Ref<engine::GameObject>(label)), "Stars");
}

// The pager's other panel and the showcase's other holder wait beside the shown ones, shown: the
// panel a screen's width away, off the screen; the holder a holder's width away, outside the
// showcase's mask, which keeps it from being drawn. So at rest, after a picture slides on and after
// the pool pages on.
TEST_F(DrawCardViewTest, TheWaitingPanelAndPictureLieBesideTheShownOnesOutOfView) {
    // As in the client, the scene's "UI" is the screen's canvas, whose width parts the two panels.
    engine::GameObject::Find("UI")->rectTransform()->SetSizeDelta(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    auto* view = OpenDraw(uint32_t{1});
    ASSERT_NE(view, nullptr);
    engine::Transform* root = view->gameObject()->transform();
    engine::GameObject* panels[] = {root->Find("PoolPanel")->gameObject(), root->Find("PoolPanel_Copy")->gameObject()};
    engine::RectTransform* screen = view->gameObject()->rectTransform();
    ASSERT_NE(screen, nullptr);
    // The corners of `go` in the space of `frame`: x0, y0, x1, y1.
    auto box = [](engine::GameObject* go, engine::Transform* frame) {
        engine::Vector3 c[4];
        go->rectTransform()->GetWorldCorners(c);
        std::array<float, 4> b{1e9f, 1e9f, -1e9f, -1e9f};
        for (const engine::Vector3& w : c) {
            const engine::Vector3 p = frame->InverseTransformPoint(w);
            b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
        }
        return b;
    };
    auto outside = [](const std::array<float, 4>& a, const engine::Rect& r) {
        return a[2] <= r.xMin() + 0.5f || a[0] >= r.xMax() - 0.5f || a[3] <= r.yMin() + 0.5f || a[1] >= r.yMax() - 0.5f;
    };
    auto expectAtRest = [&](const char* when) {
        SCOPED_TRACE(when);
        engine::GameObject* centre = Centre(view);
        engine::GameObject* other = panels[0] == centre ? panels[1] : panels[0];
        EXPECT_TRUE(centre->activeSelf() && other->activeSelf()) << "both panels stay shown";
        EXPECT_NEAR(std::fabs(other->transform()->localPosition().x - centre->transform()->localPosition().x),
                    screen->rect().width, 0.5f);
        EXPECT_TRUE(outside(box(other, root), screen->rect())) << "the waiting panel lies off the screen";
        engine::GameObject* showcase = centre->transform()->Find("Showcase")->gameObject();
        engine::GameObject* holders[] = {showcase->transform()->Find("bkg")->gameObject(),
                                         showcase->transform()->Find("bkg (1)")->gameObject()};
        engine::GameObject* shown = std::fabs(holders[0]->transform()->localPosition().x) <
                                            std::fabs(holders[1]->transform()->localPosition().x)
                                        ? holders[0]
                                        : holders[1];
        engine::GameObject* waiting = shown == holders[0] ? holders[1] : holders[0];
        EXPECT_TRUE(shown->activeSelf() && waiting->activeSelf()) << "both holders stay shown";
        EXPECT_NEAR(std::fabs(waiting->transform()->localPosition().x - shown->transform()->localPosition().x),
                    waiting->rectTransform()->rect().width, 0.5f)
            << "the waiting picture lies beside the shown one";
        ASSERT_NE(showcase->GetComponent<engine::RectMask2D>(), nullptr);
        const engine::Rect window = showcase->rectTransform()->rect();
        EXPECT_FALSE(outside(box(shown, showcase->transform()), window));
        EXPECT_TRUE(outside(box(waiting, showcase->transform()), window)) << "outside the showcase's mask";
        EXPECT_TRUE(waiting->GetComponent<engine::Image>()->IsClippedByRectMask()) << "the mask leaves it undrawn";
        EXPECT_FALSE(shown->GetComponent<engine::Image>()->IsClippedByRectMask());
    };
    Steps(0.1f);
    expectAtRest("at first");
    // The first slide starts 2.5 s in and takes 0.5 s.
    Steps(3.0f);
    expectAtRest("a picture slid on");

    auto* pager = view->gameObject()->GetComponent<client::NormalTwoGameObjectsCircleMove>();
    ASSERT_NE(pager, nullptr);
    engine::GameObject* before = Centre(view);
    pager->LeftMove(nullptr);
    EXPECT_TRUE(panels[0]->activeSelf() && panels[1]->activeSelf()) << "both while the page turns";
    Steps(0.5f);
    EXPECT_EQ(pager->GetMiddleIndex(), 1);
    EXPECT_NE(Centre(view), before);
    expectAtRest("the pool paged on");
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
