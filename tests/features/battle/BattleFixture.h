#pragma once
// The serving battle's tests: the battle rows below, the player's cards and dishes, and the
// client logged in to a game server on 127.0.0.1 whose serving reply a test scripts. The views
// the battle opens that a test does not build are probe dialogs that keep their parameter.
//
// BATTLE (2 id, 8 event_id, 14 music_battle, 18-20 star scores): battle b uses event b; stars
//   100 / 200 / 300; music 0.
//   1 [STORY 1], 2 [BATTLE 11, BATTLE 12], 3 [BATTLE 11, STORY 3],
//   4 [STORY 1, BATTLE 11, BATTLE 12], 5 [BATTLE 11, STORY 3, BATTLE 13],
//   6 names event 66, which has no row; 7 [kind 9]; 8 [STORY 1, STORY 3]; 9 has no row.
// CHAPTER 1 holds the stages 1 to 11 (those of the screens' tests too), so that the stage result
// can show the map at each.
// EVENT customer 50 (PEOPLE 50: name 5001, looks 51/52/53, comments 5101/5102/5103).
// BATTLEUNIT (3 event_type, 9 req_attributes, 11 req_food_tag, 12 thresholds):
//   11 card [1, 3]; 12 card [1, 1]; 13 food, tag 7; 14 card [6]; thresholds 50 / 100 / 150.
// CHARACTER 1: colour 30, taste 12; CHARACTER 2: colour 20. Cards: sid 9001 is character 1,
//   sid 9002 character 2.
// FGROUP 17 with FOOD 171: value 50, tags [7, 9]; the player owns dish group 17.
// ELOQUENCE level 1: 5; COOKING level 1: 3 (the role record's levels default to 1).
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/SimpleStateManager.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Application.h"
#include "features/FeatureHooks.h"
#include "features/battle/BattleViewInitParam.h"
#include "features/battle/CoffeeShopBattleData.h"
#include "features/battle/CoffeeShopBattleModule.h"
#include "features/player/UserDataModel.h"
#include "features/story/StoryView.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace battletest {

namespace pb = tvrprotocol;

inline void AddBattleRows(testsupport::TableFixture& tables) {
    using testsupport::UInt32s;
    auto& battle = tables.Table("battle.bytes");
    for (uint32_t id = 1; id <= 8; ++id) {
        auto& row = battle.AddRow().UInt32(1, 1).UInt32(2, id).UInt32(8, id == 6 ? 66 : id);
        row.UInt32(18, 100).UInt32(19, 200).UInt32(20, 300);
    }
    auto event = [&](uint32_t id, UInt32s kinds, UInt32s values) {
        tables.Table("event.bytes").AddRow().UInt32(1, 1).UInt32(2, id).UInt32List(3, kinds).UInt32List(4, values).UInt32(5, 50);
    };
    event(1, {4}, {1});
    event(2, {111, 111}, {11, 12});
    event(3, {111, 4}, {11, 3});
    event(4, {4, 111, 111}, {1, 11, 12});
    event(5, {111, 4, 111}, {11, 3, 13});
    event(7, {9}, {1});
    event(8, {4, 4}, {1, 3});
    auto unit = [&](uint32_t id, uint32_t kind, UInt32s attributes, uint32_t tag) {
        auto& row = tables.Table("battleunit.bytes").AddRow().UInt32(1, 1).UInt32(2, id).UInt32(3, kind).UInt32(6, 50);
        if (!attributes.empty()) row.UInt32List(9, attributes);
        if (tag) row.UInt32(11, tag);
        row.UInt32List(12, {50, 100, 150});
    };
    unit(11, 2, {1, 3}, 0);
    unit(12, 2, {1, 1}, 0);
    unit(13, 1, {}, 7);
    unit(14, 2, {6}, 0);
    tables.Table("people.bytes").AddRow().UInt32(1, 1).UInt32(2, 50).UInt32(3, 5001).UInt32(8, 51).UInt32(9, 52).UInt32(10, 53)
        .UInt32(11, 5101).UInt32(12, 5102).UInt32(13, 5103).String(15, "bad_m").String(16, "bad_e").String(17, "good_m")
        .String(18, "good_e").String(19, "great_m").String(20, "great_e");
    // CHARACTER: 16 colour, 30 taste, 51 level curve.
    tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 1).UInt32(3, 1).UInt32(7, 3).UInt32(8, 1)
        .UInt32(16, 30).UInt32(30, 12).UInt32(51, 1);
    tables.Table("character.bytes").AddRow().UInt32(1, 1).UInt32(2, 2).UInt32(3, 1).UInt32(7, 3).UInt32(8, 1)
        .UInt32(16, 20).UInt32(51, 1);
    auto& curve = tables.Table("charalvcurve.bytes").AddRow().UInt32(1, 1).UInt32(2, 1);
    for (uint32_t n = 1; n <= 20; ++n) curve.UInt32(n + 2, 10 * n + 1);
    tables.Table("fgroup.bytes").AddRow().UInt32(2, 17).UInt32List(3, {171});
    tables.Table("food.bytes").AddRow().UInt32(2, 171).UInt32(5, 1).UInt32List(8, {7, 9}).UInt32(16, 50);
    tables.Table("eloquence.bytes").AddRow().UInt32(1, 1).UInt32(2, 1).UInt32(3, 1).UInt32(5, 5);
    tables.Table("cooking.bytes").AddRow().UInt32(1, 1).UInt32(2, 1).UInt32(3, 1).UInt32(5, 3);
    tables.Table("chapter.bytes").AddRow().UInt32(2, 1).UInt32(3, 1).UInt32(4, 1).UInt32List(7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

inline std::shared_ptr<pb::PBItem> BattleCard(uint32_t sid, uint32_t id) {
    auto item = std::make_shared<pb::PBItem>();
    item->sid = sid;
    item->itemType = 1;
    item->id = id;
    item->num = 1;
    item->itemCard = std::make_shared<pb::PBItemCard>();
    item->itemCard->star = 1;
    item->itemCard->level = 1;
    return item;
}

// Error lines logged while it lives.
class BattleLogLines {
public:
    BattleLogLines() {
        mToken = engine::Application::AddLogMessageReceived(
            [this](const std::string& condition, const std::string&, engine::LogType) { lines.push_back(condition); });
    }
    ~BattleLogLines() { engine::Application::RemoveLogMessageReceived(mToken); }
    bool Has(const std::string& part) const {
        for (const std::string& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    int mToken = 0;
};

class BattleTest : public uitest::DialogTest {
protected:
    // Views a test builds itself are left out of the probes.
    virtual std::vector<std::string> ProbedBattleViews() {
        return {client::UIPaths::UI_STORY, client::UIPaths::UI_BATTLE_SERVING, client::UIPaths::UI_BATTLE_EVALUATION,
                client::UIPaths::UIStage_Auncel};
    }
    virtual void AddBattleDialogs() {}

    void SetUp() override {
        DialogTest::SetUp();
        client::FeatureHooks::Install();
        client::GameCore::ClearUser();
        testsupport::Journal::Clear();
        AddBattleRows(*mTables);
        uint32_t row = 9601;
        const auto probe = [&](const std::string& name) {
            client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* {
                return go->AddComponent<uitest::ProbeDialog>();
            });
            mFactories.push_back(name);
            testsupport::AddViewRow(mTables->Table("uiconfig.bytes"),
                                    {.id = row, .name = name, .sortBase = 300, .type = 4, .orientation = 1, .asset = 600 + row});
            mViews->Template(static_cast<int>(600 + row), name);
            ++row;
        };
        for (const std::string& name : ProbedBattleViews()) probe(name);
        // What the stage result opens: always probes, so that a test reads where the battle led.
        for (const char* name : kResultViews) probe(name);
        AddBattleDialogs();
        Start();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer, [this](const testsupport::GameFrame& frame) { Answer(frame); },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        User()->OnPBRoleInfoNOTIFY(std::make_shared<pb::PBRoleInfoNOTIFY>());
        User()->OnPBItemAdd({BattleCard(9001, 1), BattleCard(9002, 2)});
        auto foods = std::make_shared<pb::PBFoodInitNOTIFY>();
        auto dish = std::make_shared<pb::PBCafeFood>();
        dish->fGroupId = 17;
        dish->foodId = 171;
        foods->foods.push_back(dish);
        User()->OnPBFoodInitNOTIFY(foods);
    }
    void TearDown() override {
        Module()->Destory();
        for (const std::string& name : mFactories) client::UIPaths::SetDialogFactory(name, nullptr);
        testsupport::LeaveLoopback(mServer, false);
        DialogTest::TearDown();
    }
    template <class T>
    void Factory(const std::string& name) {
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<T>(); });
        mFactories.push_back(name);
    }

    void Answer(const testsupport::GameFrame& frame) {
        auto env = pb::Decode<pb::PBNetMsg>(frame.body);
        if (!env.Ok()) return;
        const std::string proto = env.value->proto.value_or("");
        if (proto == "PBHandshakeREQ") {
            mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            return;
        }
        std::lock_guard<std::mutex> lock(mReplyLock);
        if (proto == "PBBattleServingREQ" && mServingReply) mServer.SendFrame(*mServingReply);
    }
    // What the server answers the serving request with; nothing until a test sets it.
    template <class T>
    void ReplyToServing(const T& reply) {
        std::lock_guard<std::mutex> lock(mReplyLock);
        mServingReply = nettest::EnvelopeBytes(reply);
    }
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithTimers(pred, simSeconds);
    }
    void Wait(float simSeconds) { Wait([] { return false; }, simSeconds); }
    std::vector<std::shared_ptr<pb::PBBattleServingREQ>> ServingRequests() {
        std::vector<std::shared_ptr<pb::PBBattleServingREQ>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != "PBBattleServingREQ") continue;
            if (auto r = pb::Decode<pb::PBBattleServingREQ>(env.value->payload.value()); r.Ok()) out.push_back(r.value);
        }
        return out;
    }

    // The battle as the stage map starts it: the stage-entry reply through the codec and proxies.
    void EnterStage(uint32_t tollgateId) {
        pb::PBTollgateRequestACK ack;
        ack.tollgate_id = tollgateId;
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(ack)));
        ASSERT_TRUE(Wait([&] { return Data() && Data()->GetBattleId() == tollgateId; }, 2)) << tollgateId;
        Wait(0.1f);
    }
    // The open parameter of a probed view; none when it is not open.
    std::shared_ptr<client::BattleViewInitParam> ParamOf(const std::string& name) {
        if (!IsOpen(name) || !View(name)) return nullptr;
        const std::any& param = View(name)->externParam;
        auto* p = std::any_cast<std::shared_ptr<client::BattleViewInitParam>>(&param);
        return p ? *p : nullptr;
    }
    // Finishes the story the probed story view shows; false when none is open.
    bool FinishStory() {
        if (!IsOpen(client::UIPaths::UI_STORY) || !View(client::UIPaths::UI_STORY)) return false;
        const std::any param = View(client::UIPaths::UI_STORY)->externParam;
        auto* bag = std::any_cast<std::shared_ptr<client::Bundle>>(&param);
        if (!bag || !*bag) return false;
        mStoriesShown.push_back((*bag)->GetValue<std::vector<std::string>>("storyId").at(0));
        auto finish = (*bag)->GetValue<client::Story::StoryView::BagCallback>("finishCallback");
        ui()->Close(client::UIPaths::UI_STORY);
        StepUntil([&] { return !IsOpen(client::UIPaths::UI_STORY); });
        for (const auto& c : finish.callables())
            if (c.IsCallable()) c.fn(*bag);
        return true;
    }
    // Serves the open serving event with what the player chose and lets the screen close it.
    void Serve(uint32_t eventType, int32_t select) {
        ASSERT_TRUE(StepUntil([&] { return ParamOf(client::UIPaths::UI_BATTLE_SERVING) != nullptr; }));
        auto param = ParamOf(client::UIPaths::UI_BATTLE_SERVING);
        Data()->AddPlayerSelect(eventType, select, {});
        for (const auto& c : param->closeCallBack.callables())
            if (c.IsCallable()) c.fn();
        StepUntil([] { return false; }, 3);
    }
    int32_t StateId() {
        auto machine = Module()->GetStateMachine();
        return machine ? machine->GetCurrentStateID() : -1;
    }
    static std::shared_ptr<client::CoffeeShopBattleModule> Module() {
        return client::ModelManager::GetRequired<client::CoffeeShopBattleModule>();
    }
    static std::shared_ptr<client::CoffeeShopBattleData> Data() { return Module()->GetCoffeeShopBattleData(); }
    static std::shared_ptr<client::UserDataModel> User() { return client::ModelManager::GetRequired<client::UserDataModel>(); }
    // The views the stage result opened, with what they were opened with: "uistage_victoryresult
    // score 120", "uistage_loseresult score 120", "UILevel_3DMap at 2, entry false, from 0".
    std::vector<std::string> ResultViews() {
        std::vector<std::string> out;
        for (const char* name : kResultViews) {
            if (!IsOpen(name) || !View(name)) continue;
            const std::any& param = View(name)->externParam;
            if (const auto* ack = std::any_cast<std::shared_ptr<pb::PBBattleServingACK>>(&param); ack && *ack) {
                out.push_back(std::string(name) + " score " + std::to_string((*ack)->score));
            } else if (const auto* bag = std::any_cast<std::shared_ptr<client::Bundle>>(&param); bag && *bag) {
                out.push_back(std::string(name) + " at " + std::to_string((*bag)->GetValue<uint32_t>("battleId")) +
                              ", entry " + ((*bag)->GetValue<bool>("isShowEntry") ? "true" : "false") + ", from " +
                              std::to_string((*bag)->GetValue<uint32_t>("preBattleId")));
            } else {
                out.push_back(std::string(name) + " without a parameter");
            }
        }
        return out;
    }
    static constexpr const char* kResultViews[] = {"uistage_victoryresult", "uistage_loseresult", "UILevel_3DMap"};

    std::vector<std::string> mFactories;
    std::vector<std::string> mStoriesShown;
    testsupport::LoopbackServer mServer;
    std::mutex mReplyLock;
    std::optional<testsupport::Bytes> mServingReply;
};

}  // namespace battletest
