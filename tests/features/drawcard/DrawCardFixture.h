#pragma once
// The card draw with the client logged in to a game server on 127.0.0.1: draw requests cross a
// real socket and the scripted replies come back through the codec and the proxy manager; the
// draw screens open on their committed templates. The clock is the test's (mNow).
//
// Pools (SHOP): 1 free draw every 600 s, cash 100 / 900 for ten, a yuanbao ticket, a chest of
// 10 (cards 1001, 1002), a showcase of image 15020 and the two cards' pictures; 2 coins 100 / 900 for ten with a jiban bonus of 1 a draw; 3 in a window
// long closed; 4 not listed; 5 cash 100, single draws only; 6 the same, open since 1 May 2026.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "features/FeatureHooks.h"
#include "features/drawcard/DrawCardModel.h"
#include "features/player/UserDataModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "features/drawcard/ShowAssets.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UILogicView.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/tween/AnimatorManager.h"
#include "ui/MsgBoxAnswer.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/widgets/MsgBoxView.h"
#include "support/ModuleLocks.h"

namespace drawcardtest {

namespace pb = tvrprotocol;
using testsupport::UInt32s;

constexpr int64_t kDrawCardNow = 1780272000;

class DrawCardTest : public uitest::DialogTest {
protected:
    void SetUp() override {
        client::TimeUtil::SetDeviceClock([this] { return mNow; });
        DialogTest::SetUp();
        client::FeatureHooks::Install();
        drawcardtest::AddShowAssets(*mViews);  // the card show's template
        client::GameCore::ClearUser();
        Factory<client::MsgBoxView>(client::MsgBoxView::VIEW_NAME);
        Factory<client::MsgBoxOkView>(client::MsgBoxOkView::VIEW_NAME);
        AddDialog(9601, client::MsgBoxView::VIEW_NAME);
        AddDialog(9602, client::MsgBoxOkView::VIEW_NAME);
        AddPools();
        AddViews();
        Start();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer, [this](const testsupport::GameFrame& frame) { Answer(frame); },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        client::TimeUtil::SetServerTimestamp(static_cast<uint32_t>(mNow));
        User()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>());
        Model()->AddDelegate("draw-card-test", [this](int32_t ty, std::any param) { mEvents.push_back(EventText(ty, param)); });
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        client::AnimatorManager::DeleteSelf();
        for (const std::string& name : mFactories) client::UIPaths::SetDialogFactory(name, nullptr);
        testsupport::LeaveLoopback(mServer, false);
        DialogTest::TearDown();
        client::TimeUtil::SetDeviceClock({});
    }
    // SHOP: 1 type, 2 id, 3-4 currency, 5 single price, 6 multiple draws, 7 multiple price, 8-10
    // ticket, 11-13 bonus item, 15 free cool-down, 16 name, 17 timer, 20 listed, 22 showcase,
    // 27 chest cards, 28 chest size, 30 chest text. TIMER: 2 id, 3 weekdays, 4 start, 5 end.
    virtual void AddPools() {
        // The card draw's module, locked until a test opens it.
        testsupport::AddModuleRow(*mTables, 10, testsupport::kLockedModuleLevel);
        auto& shop = mTables->Table("shop.bytes");
        shop.AddRow({{1, 1u}, {2, 1u}, {3, 6u}, {4, 3u}, {5, 100u}, {6, 10u}, {7, 900u}, {8, 6u}, {9, 5u}, {10, 1u}, {15, 600u},
                     {16, 3211u}, {20, 1u}, {21, 15020u}, {22, UInt32s{1001, 1002, 1001, 4040}}, {27, UInt32s{1001, 1002}}, {28, 10u}, {30, 3213u}});
        shop.AddRow({{1, 1u}, {2, 2u}, {3, 6u}, {4, 4u}, {5, 100u}, {6, 10u}, {7, 900u}, {11, 6u}, {12, 6u}, {13, 1u}, {16, 3214u},
                     {20, 1u}});
        shop.AddRow({{1, 1u}, {2, 3u}, {3, 6u}, {4, 3u}, {5, 100u}, {16, 3215u}, {17, 9u}, {20, 1u}});
        shop.AddRow({{1, 1u}, {2, 4u}, {3, 6u}, {4, 3u}, {5, 100u}, {16, 3215u}});
        shop.AddRow({{1, 1u}, {2, 5u}, {3, 6u}, {4, 3u}, {5, 100u}, {16, 3216u}, {20, 1u}});
        shop.AddRow({{1, 1u}, {2, 6u}, {3, 6u}, {4, 3u}, {5, 100u}, {16, 3217u}, {17, 10u}, {20, 1u}});
        mTables->Table("timer.bytes").AddRow({{2, 10u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, UInt32s{2026, 5, 1, 0, 0, 0}},
                                             {5, UInt32s{2030, 1, 1, 0, 0, 0}}});
        mTables->Table("timer.bytes").AddRow({{2, 9u}, {3, UInt32s{1, 2, 3, 4, 5, 6, 7}}, {4, UInt32s{2024, 1, 1, 0, 0, 0}},
                                             {5, UInt32s{2024, 12, 31, 0, 0, 0}}});
        // Cards (CHARACTER: 1 type, 2 id, 4 name, 5 picture, 7 quality): an R and an SSR.
        mTables->Table("character.bytes").AddRow({{1, 1u}, {2, 1001u}, {4, 3221u}, {5, 5001u}, {7, 3u}, {8, 1u}});
        mTables->Table("character.bytes").AddRow({{1, 1u}, {2, 1002u}, {4, 3222u}, {5, 5002u}, {7, 5u}});
        mTables->Table("picture.bytes").AddRow({{2, 5001u}, {5, 15003u}});
        mTables->Table("picture.bytes").AddRow({{2, 5002u}, {5, 15007u}});
        mTables->Text(3221, "Aki").Text(3222, "Bea");
        // RESOURCEITEM names: 3 cash, 4 coins, 5 yuanbao, 6 jiban.
        mTables->Text(3211, "Stars").Text(3213, "Pick a card").Text(3214, "Coins pool").Text(3215, "Gone").Text(3216, "Plain").Text(3217, "New");
        mTables->Text(405, "No pool").Text(464, "Chest full").Text(260, "Short of {0}").Text(77, "Coins short").Text(49, "OK");
        mTables->Text(372, "{0}|{1}|{2}|{3}|{4}").Text(373, "Short of {0}, shop?").Text(549, "Pick one");
    }
    // A test's own dialogs, added before the package starts.
    virtual void AddViews() {}
    template <class T>
    void Factory(const std::string& name) {
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<T>(); });
        mFactories.push_back(name);
    }
    void Answer(const testsupport::GameFrame& frame) { mReplies.Answer(mServer, testsupport::ScriptedReplies::ProtoOf(frame)); }
    template <class T>
    void ReplyTo(const std::string& request, const T& reply) {
        mReplies.Add(request, reply);
    }
    void ClearReplies() { mReplies.Clear(); }
    // One frame as the game runs it: the engine, the timers and the animator watcher.
    void Frame(float dt) {
        engine::Engine::Step(dt);
        client::TimerManager::GetInstance()->Update();
        client::AnimatorManager::GetInstance()->Update();
    }
    // A view whose opening is all a test reads: a bare template and the probe dialog.
    void AddProbe(uint32_t rowId, const std::string& name) {
        const uint32_t asset = 600 + rowId;
        testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                {.id = rowId, .name = name, .sortBase = 300, .type = 4, .orientation = 1, .asset = asset});
        mViews->Template(static_cast<int>(asset), name,
                         R"({"name": ")" + name + R"(", "layer": "UI", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}})");
        mOwnViews.insert(name);
        Factory<uitest::ProbeDialog>(name);
    }
    // A view on its committed template, with its dialog class.
    template <class T>
    void AddView(uint32_t rowId, const std::string& name) {
        Factory<T>(name);
        AddDialog(rowId, name);
    }
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin([this](float dt) { Frame(dt); }, pred, simSeconds);
    }
    // Until what the server sends has come through.
    bool WaitEvent(const std::function<bool()>& pred) { return testsupport::StepUntilEvent([this](float dt) { Frame(dt); }, pred); }
    void Steps(float simSeconds) { testsupport::StepFor([this](float dt) { Frame(dt); }, simSeconds); }
    // A push from the server, handled once it has come through.
    void PushRecords(const std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>& records) {
        pb::PBShopDrawDataNOTIFY notify;
        for (auto [id, freeTime, times] : records) {
            auto data = std::make_shared<pb::PBShopDrawData>();
            data->id = id;
            data->free_time = freeTime;
            data->times = times;
            notify.list.push_back(data);
        }
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(notify)));
        ASSERT_TRUE(WaitEvent([&] {
            for (auto [id, freeTime, times] : records) {
                bool held = false;
                for (const auto& data : Model()->GetPBShopDrawDataList())
                    held = held || (data->id == id && data->free_time == freeTime && data->times == times);
                if (!held) return false;
            }
            return true;
        }));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent(const std::string& proto) {
        return testsupport::SentOf<T>(mServer, proto);
    }
    // The draw requests that reached the server, "id:kind" each.
    std::vector<std::string> Draws() {
        std::vector<std::string> out;
        for (const auto& req : Sent<pb::PBShopDrawREQ>("PBShopDrawREQ"))
            out.push_back(std::to_string(req->id) + ":" + std::to_string(static_cast<int32_t>(req->draw_type)));
        return out;
    }
    // Waits for that many draw requests to reach the server, then for any extra: frames enough for
    // a request that should not go out to be sent all the same, and a fence for its way there.
    std::vector<std::string> WaitDraws(size_t count) {
        if (count > 0) WaitEvent([&] { return Draws().size() >= count; });
        Steps(0.3f);
        EXPECT_TRUE(testsupport::FenceRequests(mServer));
        return Draws();
    }
    void SetRole(uint32_t cash, uint32_t coin, uint32_t yuanbao) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->cash = cash;
        role->coin = coin;
        role->yuanbao = yuanbao;
        User()->OnPBRoleInfoNOTIFY(role);
    }
    static std::shared_ptr<pb::PBShopDrawACK> Ack(uint32_t id, pb::PBE_DrawType type, uint32_t ret, size_t cards) {
        auto ack = std::make_shared<pb::PBShopDrawACK>();
        ack->id = id;
        ack->draw_type = type;
        ack->ret = ret;
        for (size_t i = 0; i < cards; ++i) ack->cards.push_back(Dis(1, 1001 + static_cast<uint32_t>(i % 2), 1, i == 0));
        return ack;
    }
    static std::shared_ptr<pb::PBItemDis> Dis(uint32_t category, uint32_t id, uint32_t num, bool isNew) {
        auto d = std::make_shared<pb::PBItemDis>();
        d->category = category;
        d->id = id;
        d->num = num;
        d->new_item = isNew;
        return d;
    }
    static std::string EventText(int32_t ty, const std::any& param) {
        if (const auto* ack = std::any_cast<std::shared_ptr<pb::PBShopDrawACK>>(&param); ack && *ack)
            return std::to_string(ty) + ":draw " + std::to_string((*ack)->id);
        if (const auto* ack = std::any_cast<std::shared_ptr<pb::PBShopDrawRewardACK>>(&param); ack && *ack)
            return std::to_string(ty) + ":chest " + std::to_string((*ack)->id);
        return std::to_string(ty) + ":?";
    }
    // The message of the queued box of that kind, "<closed>" when none is queued.
    template <class Box>
    static std::string BoxText() {
        client::UIManager* ui = client::UIManager::GetInstance();
        if (!ui->IsInQueue(Box::VIEW_NAME)) return "<closed>";
        const auto* p = std::any_cast<typename Box::ParamData>(&ui->FindView(Box::VIEW_NAME)->externParam);
        return p ? p->mMsg : "<no message>";
    }
    // Answers the queued yes/no box and waits for it to go.
    void AnswerBox(bool yes) {
        uitest::AnswerQueuedBox<client::MsgBoxView>(yes);
        Wait([] { return !client::UIManager::GetInstance()->IsInQueue(client::MsgBoxView::VIEW_NAME); }, 2);
    }
    static std::vector<std::string> Tips() {
        return client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents();
    }
    static std::shared_ptr<client::DrawCardModel> Model() { return client::ModelManager::GetRequired<client::DrawCardModel>(); }
    static std::shared_ptr<client::UserDataModel> User() { return client::ModelManager::GetRequired<client::UserDataModel>(); }

    int64_t mNow = kDrawCardNow;
    std::vector<std::string> mFactories;
    std::vector<std::string> mEvents;
    testsupport::LoopbackServer mServer;
    testsupport::ScriptedReplies mReplies;
};

}  // namespace drawcardtest
