// The daily sign-in "uicheckin_main" on its committed template, with the server on 127.0.0.1:
// the records it pushes, the group layouts, the day nodes of a page and the collect request.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "engine/Engine.h"
#include "engine/PointerDriver.h"
#include "engine/SceneDump.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "features/FeatureHooks.h"
#include "features/player/IconFactory.h"
#include "features/shop/SignInData.h"
#include "features/shop/SignInModel.h"
#include "features/shop/SignInView.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/ShopMessages.h"
#include "support/LoopbackServer.h"
#include "support/TableEncoder.h"
#include "support/TableFixture.h"
#include "support/TempDir.h"
#include "support/Stepping.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/input/EventTriggerClick.h"

namespace shoptest {
namespace {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// Groups: 1 the committed seven-day layout (repeating, its day 7 big); 2 a one-time calendar of
// 14 days, 7 a page; 3 a repeating 7-day one. Groups 2 and 3 use a layout of plain day nodes
// "D1".."D14" without reward icons.
constexpr uint32_t kSignInCommitted = 1, kSignInOnce = 2, kSignInRepeat = 3;

std::string SignInPlainLayout() {
    std::string days;
    for (int d = 1; d <= 14; ++d) {
        if (d > 1) days += ",";
        days += R"({"name":"D)" + std::to_string(d) + R"(","rect":{"sizeDelta":[10,10]},"children":[)"
                R"({"name":"Highlight","rect":{"sizeDelta":[1,1]}},{"name":"Collected","rect":{"sizeDelta":[1,1]}},)"
                R"({"name":"Text","rect":{"sizeDelta":[1,1]},"components":[{"type":"Text"}]}]})";
    }
    return R"({"name":"signin_plain","layer":"UI","rect":{"sizeDelta":[0,0]},"children":[)"
           R"({"name":"Content","rect":{"sizeDelta":[10,10]},"children":[)" +
           days +
           R"(]},{"name":"UI_BigBonus","rect":{"sizeDelta":[10,10]}},)"
           R"({"name":"FX_UI_NormalNode","rect":{"sizeDelta":[1,1]}},{"name":"FX_UI_BigNode","rect":{"sizeDelta":[1,1]}},)"
           R"({"name":"ButtonCollect","rect":{"sizeDelta":[10,10]},"components":[{"type":"Image"},{"type":"Button"}]}]})";
}

class SignInViewTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        UIPaths::SetDialogFactory(SignInView::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<SignInView>(); });
        AddDialog(7, SignInView::VIEW_NAME);
        // BONUS_GROUP: 1 type, 2 id, 6 cycle, 8 cycle_show, 9 group_prefab.
        mTables->Table("bonus_group.bytes").AddRow({{1, 1u}, {2, kSignInCommitted}, {6, 7u}, {8, 7u}, {9, "uicheckin_group1"}});
        mTables->Table("bonus_group.bytes").AddRow({{1, 1u}, {2, kSignInOnce}, {8, 7u}, {9, "signin_plain"}});
        mTables->Table("bonus_group.bytes").AddRow({{1, 1u}, {2, kSignInRepeat}, {6, 7u}, {8, 7u}, {9, "signin_plain"}});
        // BONUS_CONTENT: 2 id, 3 group, 4 day, 5-7 the reward, 8 bonus_final, 9 bonus_pos, 10 visible.
        for (uint32_t d = 1; d <= 7; ++d)
            mTables->Table("bonus_content.bytes")
                .AddRow({{1, 1u}, {2, d}, {3, kSignInCommitted}, {4, d}, {5, UInt32s{6}}, {6, UInt32s{4}}, {7, UInt32s{100}},
                         {8, d == 7 ? 1u : 0u}, {9, d == 7 ? std::string("Big7") : "Day" + std::to_string(d)}, {10, d == 7 ? 1u : 0u}});
        for (uint32_t d = 1; d <= 14; ++d)
            mTables->Table("bonus_content.bytes")
                .AddRow({{1, 1u}, {2, 100 + d}, {3, kSignInOnce}, {4, d}, {5, UInt32s{6}}, {6, UInt32s{4}}, {7, UInt32s{10}},
                         {9, "D" + std::to_string(d)}});
        for (uint32_t d = 1; d <= 7; ++d)
            mTables->Table("bonus_content.bytes")
                .AddRow({{1, 1u}, {2, 200 + d}, {3, kSignInRepeat}, {4, d}, {5, UInt32s{6}}, {6, UInt32s{4}}, {7, UInt32s{10}},
                         {9, "D" + std::to_string(d)}});
        mTables->Text(381, "Sign day {0}").Text(383, "Day {0}").Text(384, "Big day {0}");
        mViews->Asset(701, "template", "ui/prefabs/uicheckin_group1.json",
                      testsupport::SourceFile("data/Assets/ui/prefabs/uicheckin_group1.json"),
                      "assets/allresources/ui/prefabs/uicheckin_group1.prefab");
        mViews->Asset(702, "template", "ui/prefabs/signin_plain.json", SignInPlainLayout(),
                      "assets/allresources/ui/prefabs/signin_plain.prefab");
        // The reward icon the committed layout's day nodes make, as the client does: its own
        // inner nodes (a "Text" among them) sit inside each day node.
        mViews->Template(4499, "IconItem", testsupport::SourceFile("data/Assets/ui/icons/IconItem.json"));
        Start();
        Icon::IconFactory::Init();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
    }
    void TearDown() override {
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        UIPaths::SetDialogFactory(SignInView::VIEW_NAME, nullptr);
        Icon::IconFactory::Release();  // its icon templates belong to this test's package
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        DialogTest::TearDown();
    }

    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(
            [](float dt) {
                engine::Engine::Step(dt);
                TimerManager::GetInstance()->Update();
            },
            pred, simSeconds);
    }
    // The server pushes the records: group id and days collected.
    void Push(const std::vector<std::pair<int32_t, int32_t>>& records) {
        pb::PBCheckInNOTIFY notify;
        for (auto [id, times] : records) {
            notify.records.push_back(std::make_shared<pb::PBCheckInRecord>());
            notify.records.back()->id = id;
            notify.records.back()->times = times;
        }
        mServer.SendFrame(nettest::EnvelopeBytes(notify));
    }
    void Reply(int32_t id, int32_t times) {
        pb::PBCheckInGetBonusACK ack;
        ack.record = std::make_shared<pb::PBCheckInRecord>();
        ack.record->id = id;
        ack.record->times = times;
        mServer.SendFrame(nettest::EnvelopeBytes(ack));
    }
    std::vector<int32_t> CollectRequests() {
        std::vector<int32_t> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != "PBCheckInGetBonusREQ" || !env.value->payload) continue;
            if (auto r = pb::Decode<pb::PBCheckInGetBonusREQ>(*env.value->payload); r.Ok()) out.push_back(r.value->checkActivityId);
        }
        return out;
    }
    // The open view once the layout of that group is filled; none otherwise.
    SignInView* ShownGroup(uint32_t group) {
        SignInView* view = nullptr;
        Wait(
            [&] {
                view = IsOpen(SignInView::VIEW_NAME) ? Open<SignInView>(SignInView::VIEW_NAME) : nullptr;
                return view && view->mData && view->mData->BonusGroupID() == group && view->mLayout && view->mNormalBonusRoot;
            },
            5);
        return view && view->mData && view->mData->BonusGroupID() == group && view->mLayout ? view : nullptr;
    }
    // Each day node of the page as "day:flags:label": H highlighted, C collected; hidden nodes left out.
    static std::vector<std::string> Days(SignInView* view) {
        std::vector<std::string> out;
        for (engine::Transform* child : view->mNormalBonusRoot->transform()->children()) {
            engine::GameObject* node = child->gameObject();
            if (!node->activeSelf()) continue;
            auto shown = [&](const char* name) {
                engine::Transform* t = child->Find(name);
                return t && t->gameObject()->activeSelf();
            };
            engine::Transform* text = child->Find("Text");
            auto* label = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
            out.push_back(node->name() + ":" + (shown("Highlight") ? "H" : "") + (shown("Collected") ? "C" : "") + ":" +
                          (label ? label->text() : "<none>"));
        }
        return out;
    }

    testsupport::LoopbackServer mServer;
};

TEST_F(SignInViewTest, APushWithoutRecordsEmptiesTheModelAndQueuesNothing) {
    Push({{kSignInOnce, 3}});
    ASSERT_NE(ShownGroup(kSignInOnce), nullptr);
    ui()->Close(SignInView::VIEW_NAME);
    Wait([&] { return !IsOpen(SignInView::VIEW_NAME); }, 2);
    Push({});
    Wait([] { return false; }, 1);
    EXPECT_FALSE(IsOpen(SignInView::VIEW_NAME));
    auto model = ModelManager::GetRequired<SignInModel>();
    EXPECT_TRUE(model->DictCheckInRecord().empty());
    EXPECT_EQ(model->GetSignInData(), nullptr);
}

TEST_F(SignInViewTest, AViewGoneBeforeItsLayoutCameTakesNoLayout) {
    // The dialog is made anew while its layout still loads (its logic view stays and makes the
    // next one): the answer for the first dialog reaches nobody, and the second takes one layout.
    auto layouts = [] {
        const std::string scene = engine::SceneDump::Text();
        int n = 0;
        for (size_t at = scene.find("+ signin_plain"); at != std::string::npos; at = scene.find("+ signin_plain", at + 1)) ++n;
        return n;
    };
    Push({{kSignInOnce, 1}});
    ASSERT_TRUE(Wait([&] { return IsOpen(SignInView::VIEW_NAME) && View(SignInView::VIEW_NAME) && View(SignInView::VIEW_NAME)->uiDialog(); }, 5));
    auto* first = dynamic_cast<SignInView*>(View(SignInView::VIEW_NAME)->uiDialog());
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->mLayout) << "the layout comes frames later";
    View(SignInView::VIEW_NAME)->DestroyGameObject();
    Wait([] { return false; }, 1);
    EXPECT_EQ(layouts(), 0) << "none for the dialog that went";
    ui()->Close(SignInView::VIEW_NAME);
    Wait([&] { return !IsOpen(SignInView::VIEW_NAME); }, 2);
    Push({{kSignInOnce, 2}});
    ASSERT_NE(ShownGroup(kSignInOnce), nullptr);
    Wait([] { return false; }, 0.5f);
    EXPECT_EQ(layouts(), 1);
}

TEST_F(SignInViewTest, TwoGroupsShowOneAfterTheOtherAndTheViewThenCloses) {
    Push({{kSignInCommitted, 2}, {kSignInOnce, 0}});
    SignInView* view = ShownGroup(kSignInCommitted);
    ASSERT_NE(view, nullptr);
    engine::Transform* icon = view->mNormalBonusRoot->transform()->Find("Day1/ItemNodeRoot");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->children().empty()) << "the day's reward icon is made";
    EXPECT_EQ(view->mTitleText->GetComponent<engine::Text>()->text(), "Sign day 3");
    EXPECT_EQ(Days(view), (std::vector<std::string>{"Day1:C:Day 1", "Day2:C:Day 2", "Day3:H:Day 3", "Day4::Day 4", "Day5::Day 5",
                                                    "Day6::Day 6"}));
    engine::Transform* big = view->mBigBonusRoot->transform()->Find("Big7");
    ASSERT_NE(big, nullptr);
    EXPECT_TRUE(big->gameObject()->activeSelf()) << "an always-visible big day";
    EXPECT_EQ(big->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "Big day 7");
    ASSERT_TRUE(view->mButtonCollect);
    auto* click = view->mButtonCollect->GetComponent<EventTriggerClick>();
    ASSERT_NE(click, nullptr);
    engine::PointerEventData press;
    click->OnPointerClick(press);
    Wait([&] { return !CollectRequests().empty(); }, 5);
    ASSERT_TRUE(testsupport::FenceRequests(mServer));
    ASSERT_FALSE(CollectRequests().empty());
    EXPECT_EQ(CollectRequests(), (std::vector<int32_t>{static_cast<int32_t>(kSignInCommitted)}));
    EXPECT_FALSE(view->mButtonCollect->activeSelf()) << "one press per layout";

    Reply(kSignInCommitted, 3);
    view = ShownGroup(kSignInOnce);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ModelManager::GetRequired<SignInModel>()->DictCheckInRecord().at(kSignInCommitted), 3u);
    Reply(kSignInOnce, 1);
    EXPECT_TRUE(Wait([&] { return !IsOpen(SignInView::VIEW_NAME); }, 5));
}

TEST_F(SignInViewTest, AOneTimeCalendarShowsItsPageWithTheDaysDoneAndTheDayToCollect) {
    struct Case {
        int32_t times;
        std::vector<std::string> days;
    };
    const Case cases[] = {
        {0, {"D1:H:Day 1", "D2::Day 2", "D3::Day 3", "D4::Day 4", "D5::Day 5", "D6::Day 6", "D7::Day 7"}},
        {6, {"D1:C:Day 1", "D2:C:Day 2", "D3:C:Day 3", "D4:C:Day 4", "D5:C:Day 5", "D6:C:Day 6", "D7:H:Day 7"}},
        {7, {"D8:H:Day 8", "D9::Day 9", "D10::Day 10", "D11::Day 11", "D12::Day 12", "D13::Day 13", "D14::Day 14"}},
        {3, {"D1:C:Day 1", "D2:C:Day 2", "D3:C:Day 3", "D4:H:Day 4", "D5::Day 5", "D6::Day 6", "D7::Day 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        Push({{kSignInOnce, c.times}});
        SignInView* view = ShownGroup(kSignInOnce);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Days(view), c.days);
        ui()->Close(SignInView::VIEW_NAME);
        Wait([&] { return !IsOpen(SignInView::VIEW_NAME); }, 2);
    }
}

// The day to collect is marked, not faded: on the committed layout its label's letters are as dark
// as a later day's, with the mark that moves onto it and its highlight shown.
TEST_F(SignInViewTest, TheDayToCollectIsDrawnAsDarkAsTheDaysToCome) {
    Push({{kSignInCommitted, 2}});
    SignInView* view = ShownGroup(kSignInCommitted);
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 1);
    engine::Transform* today = view->mNormalBonusRoot->transform()->Find("Day3");
    engine::Transform* later = view->mNormalBonusRoot->transform()->Find("Day5");
    ASSERT_TRUE(today && later);
    ASSERT_TRUE(today->Find("Highlight")->gameObject()->activeSelf());
    ASSERT_EQ(view->mFXNormalNode->transform()->parent(), today) << "the day's mark moved onto it";
    // The darkest pixel of a label's rectangle on the screen: its letters' ink.
    auto ink = [](engine::Transform* day) {
        const auto* rect = day->Find("Text")->gameObject()->rectTransform();
        const engine::Vector2 a = engine::PointerDriver::ScreenPointOf(rect, {0, 0});
        const engine::Vector2 b = engine::PointerDriver::ScreenPointOf(rect, {1, 1});
        float darkest = 3;
        for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x) {
                const engine::Color c = engine::ScreenDrawing::Pixel(x, y);
                darkest = std::min(darkest, c.r + c.g + c.b);
            }
        return darkest;
    };
    const float todayInk = ink(today), laterInk = ink(later);
    EXPECT_LT(laterInk, 1.5f) << "a later day's label is drawn in its dark ink";
    EXPECT_NEAR(todayInk, laterInk, 0.1f) << "today's label is not washed out";
}

// Where a bubble tip grows in, in design units from the screen's middle: at the origin of the tips
// layer's area ("Animator", which stretches from the middle of the screen), at the size of the tip's
// template ("ItemProto"), on the committed layer.
struct TipBox {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
TipBox GrowingTipBox() {
    const nlohmann::json layer = nlohmann::json::parse(testsupport::SourceFile("data/Assets/ui/uibubbletips.json"));
    for (const auto& area : layer["children"]) {
        if (area.value("name", "") != "Animator") continue;
        const auto at = area["rect"].value("anchoredPosition", nlohmann::json::array({0, 0}));
        for (const auto& tip : area["children"]) {
            if (tip.value("name", "") != "ItemProto") continue;
            const auto size = tip["rect"]["sizeDelta"];
            const float x = at[0].get<float>(), y = at[1].get<float>(), w = size[0].get<float>() / 2, h = size[1].get<float>() / 2;
            return {x - w, y - h, x + w, y + h};
        }
    }
    ADD_FAILURE() << "no tips area with its tip";
    return {};
}

// The login opens the notice board, which on a device without a web view says so in a bubble tip
// (text 81) that stays its 2.5 s over the first screens, above every view: it grows in below the
// sign-in's window, its days and its Collect, and below a message box's window (a GM order's
// answer), so that neither is covered while it lasts.
TEST_F(SignInViewTest, TheLoginsTipGrowsInClearOfTheSignInAndAMessageBox) {
    Push({{kSignInCommitted, 2}});
    SignInView* view = ShownGroup(kSignInCommitted);
    ASSERT_NE(view, nullptr);
    Wait([] { return false; }, 0.5f);
    const TipBox tip = GrowingTipBox();
    // The sign-in's window as its root lays it out, in the same units.
    engine::Transform* panel = view->mLayout->transform()->Find("Panel");
    ASSERT_NE(panel, nullptr);
    engine::Vector3 corners[4];
    panel->gameObject()->rectTransform()->GetWorldCorners(corners);
    float bottom = 1e9f;
    for (const engine::Vector3& c : corners) bottom = std::min(bottom, view->transform()->InverseTransformPoint(c).y);
    ASSERT_NE(view->mButtonCollect, nullptr);
    EXPECT_GT(bottom, tip.y1) << "the tip's top " << tip.y1 << " against the window's foot " << bottom;
    // The message box: its window centred on the screen.
    const nlohmann::json box = nlohmann::json::parse(testsupport::SourceFile("data/Assets/ui/uimsgbox_ok.json"));
    float boxBottom = 0;
    for (const auto& part : box["children"])
        if (part.value("name", "") == "Panel") boxBottom = -part["rect"]["sizeDelta"][1].get<float>() / 2;
    EXPECT_GT(boxBottom, tip.y1);
}

TEST_F(SignInViewTest, ARepeatingCalendarLabelsItsDaysByTheCyclesDone) {
    // 16 collected: two cycles done, day 3 next; every row of the cycle is shown.
    Push({{kSignInRepeat, 16}});
    SignInView* view = ShownGroup(kSignInRepeat);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->mData->PageIndex(), 2);
    EXPECT_EQ(Days(view), (std::vector<std::string>{"D1:C:Day 15", "D2:C:Day 16", "D3:H:Day 17", "D4::Day 18", "D5::Day 19",
                                                    "D6::Day 20", "D7::Day 21"}));
}

TEST_F(SignInViewTest, CollectedTimesOutOfRangeAreClampedWithOneLineEach) {
    // Group 99 has no BONUS_GROUP row: a one-time calendar without a page size.
    struct Case {
        int32_t group;
        int32_t times;
        uint32_t kept;
        int32_t day, page;
        int logged;
    };
    const Case cases[] = {
        {99, 2147483647, 2147483646u, 2147483647, 0, 1},
        {99, -1, 0u, 1, 0, 1},
        {99, -2147483647 - 1, 0u, 1, 0, 1},
        {static_cast<int32_t>(kSignInRepeat), 2147483647, 2147483646u, 1, 306783378, 1},
        {static_cast<int32_t>(kSignInOnce), 2147483646, 2147483646u, 2147483647, 306783378, 0},
    };
    auto model = ModelManager::GetRequired<SignInModel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.times));
        Push({});
        ASSERT_TRUE(Wait([&] { return model->DictCheckInRecord().empty(); }, 5));
        ClearConsole();
        Push({{c.group, c.times}});
        ASSERT_TRUE(Wait([&] { return model->DictCheckInRecord().count(static_cast<uint32_t>(c.group)) == 1; }, 5));
        EXPECT_EQ(model->DictCheckInRecord().at(static_cast<uint32_t>(c.group)), c.kept);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "PBCheckInNOTIFY.times"), c.logged);
        auto data = std::make_shared<SignInData>(model.get(), static_cast<uint32_t>(c.group));
        EXPECT_EQ(data->CurrentDay(), c.day);
        EXPECT_EQ(data->PageIndex(), c.page);
        ui()->Close(SignInView::VIEW_NAME);
        Wait([&] { return !IsOpen(SignInView::VIEW_NAME); }, 2);
    }
    // The repeating calendar at the top of the range labels its days from there, and its title
    // counts on from the clamped value.
    Push({{kSignInCommitted, 2147483647}});
    SignInView* view = ShownGroup(kSignInCommitted);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->mTitleText);
    EXPECT_EQ(view->mTitleText->GetComponent<engine::Text>()->text(), "Sign day 2147483647");
    ASSERT_FALSE(Days(view).empty());
    EXPECT_EQ(Days(view).front(), "Day1:H:Day 2147483647");
    // The reply is held to the same range.
    ClearConsole();
    Reply(99, -5);
    ASSERT_TRUE(Wait([&] { return ConsoleCount(engine::LogType::Error, "PBCheckInGetBonusACK.times") == 1; }, 5));
    EXPECT_EQ(model->DictCheckInRecord().at(99), 0u);
}

}  // namespace
}  // namespace shoptest
