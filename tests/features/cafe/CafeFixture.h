#pragma once
// The cafe tests' fixture: tables and texts of the derived test, the proxies registered, and a
// game server on 127.0.0.1 that the client has logged into; the cafe model's notifications go into
// the test journal as "CoffeeBuildModule <number>".
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimerManager.h"
#include "core/global/Constant.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "engine/base/Thread.h"
#include "features/FeatureHooks.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleBusiness.h"
#include "features/cafe/model/CoffeeBuildEquipmentData.h"
#include "features/cafe/model/CoffeeBuildModuleEquipment.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/model/CafeUpgradeSuccessUIParamData.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/TBlackBoard.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/player/UserDataModel.h"
#include "features/player/UserPrefsModel.h"
#include "features/tutorial/TutorialModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoginModel.h"
#include "protocol/Codec.h"
#include "protocol/TovarinProtoSerializer.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/Stepping.h"
#include "support/TableFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/tween/ScreenManager.h"
#include "net/login/LoopbackLogin.h"
#include "support/ModuleLocks.h"

namespace cafetest {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;

class CafeTest : public testsupport::EngineTest {
protected:
    // The rows and texts a test needs, before the tables load.
    virtual void AddTables(testsupport::TableFixture& tables) = 0;

    void SetUp() override {
        EngineTest::SetUp();
        FeatureHooks::Install();
        testsupport::StartClientOnThisThread();
        testsupport::TableFixture tables(mPackaged);
        // The cafe's gated modules (the cafe, outings, idle business, orders) start locked.
        for (uint32_t module : {1u, 5u, 11u, 12u}) testsupport::AddModuleRow(tables, module, testsupport::kLockedModuleLevel);
        AddTables(tables);
        testsupport::TableFixture::SetLanguage(mPackaged, "English");
        ASSERT_TRUE(tables.Load());
        UIManager::GetInstance()->Init();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(Envelope(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Step(pred, seconds); }));
        mNet = NetManager::GetInstance();
        ASSERT_TRUE(mNet->RegisterMsgCallBack(pb::TovarinProtoSerializer::KeyOfWireName(kFence),
                                              [this](const std::shared_ptr<pb::Message>&, bool, const std::any&) {
                                                  ++mFences;
                                                  return 0.0f;
                                              }));
        mCafe = ModelManager::GetRequired<CoffeeBuildModule>();
        mCafe->AddDelegate("journal", [](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) testsupport::Journal::Record("CoffeeBuildModule " + std::to_string(*v));
        });
        mCafe->AddDelegate("payloads", [this](const std::any& ty, const std::any& payload) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mRaised.emplace_back(*v, payload);
        });
        testsupport::Journal::Clear();
        mRaised.clear();
        ClearConsole();
    }

    void TearDown() override {
        mCafe.reset();
        // A test that turned the screen leaves the next one in portrait, as a fresh start is.
        ScreenManager::GetInstance()->ChangeOrientation(ClientOrientation::Portrait);
        testsupport::LeaveLoopback(mServer, true);
        EngineTest::TearDown();
        Log::Final();
        testsupport::Journal::Clear();
    }

    static testsupport::Bytes Envelope(const pb::Message& record) { return nettest::EnvelopeBytes(record); }
    static void OneFrame(float dt) {
        engine::Engine::Step(dt);
        TimerManager::GetInstance()->Update();
    }
    // Frames until pred holds or simSeconds of frame time have passed: for the client's own clock.
    bool Step(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithin(OneFrame, pred, simSeconds);
    }
    // Frames until pred holds, under a wall cap of seconds: for what the server's thread records.
    bool StepUntilEvent(const std::function<bool()>& pred) { return testsupport::StepUntilEvent(OneFrame, pred); }
    // The server sends the record, then a fence that no feature handles; once the client has
    // handled the fence, and so the record before it, 0.3 s of frames follow for what it started.
    void Deliver(const pb::Message& record) {
        const int fences = mFences;
        ASSERT_TRUE(mServer.SendFrame(Envelope(record)));
        ASSERT_TRUE(mServer.SendFrame(nettest::RawEnvelope(std::string(kFence), {})));
        ASSERT_TRUE(StepUntilEvent([&] { return mFences > fences; }));
        Step([] { return false; }, 0.3f);
    }
    std::vector<std::shared_ptr<pb::PBNetMsg>> Frames(const std::string& proto) {
        std::vector<std::shared_ptr<pb::PBNetMsg>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (env.Ok() && env.value->proto == proto) out.push_back(env.value);
        }
        return out;
    }
    // The journal's entries that start with one of the prefixes.
    static std::vector<std::string> Calls(const std::vector<std::string>& prefixes) {
        std::vector<std::string> out;
        for (const auto& call : testsupport::Journal::Calls())
            for (const auto& p : prefixes)
                if (call.rfind(p, 0) == 0) {
                    out.push_back(call);
                    break;
                }
        return out;
    }
    int Errors(const std::string& part) {
        int n = 0;
        for (const auto& line : Console())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    std::shared_ptr<CoffeeBuildModuleBusiness> Business() { return mCafe->GetModuleComponent<CoffeeBuildModuleBusiness>(); }
    static std::shared_ptr<pb::PBCafeBusinessStatusACK> Status(int32_t popular) {
        auto r = std::make_shared<pb::PBCafeBusinessStatusACK>();
        r->cur_popular = popular;
        return r;
    }

    // An order record of resource 1 with its dish groups (group id, count).
    static std::shared_ptr<pb::PBOrderData> OrderRecord(const std::string& id, uint32_t state, uint32_t customer,
                                                        uint32_t genTime, uint32_t coin,
                                                        const std::vector<std::pair<uint32_t, uint32_t>>& dishes) {
        auto o = std::make_shared<pb::PBOrderData>();
        o->id = id;
        o->res_id = 1;
        o->customerId = customer;
        o->genTime = genTime;
        o->state = state;
        o->coin = coin;
        for (const auto& [group, num] : dishes) {
            auto g = std::make_shared<pb::PBFoodGroup>();
            g->fGroupId = group;
            g->fNum = num;
            o->fGroups.push_back(g);
        }
        return o;
    }

    // The payloads of the notifications of one number, oldest first.
    template <class T>
    std::vector<T> Raised(CoffeeBuildRefreshType type) {
        std::vector<T> out;
        for (const auto& [ty, payload] : mRaised)
            if (ty == static_cast<int32_t>(type))
                if (const T* p = std::any_cast<T>(&payload)) out.push_back(*p);
        return out;
    }

    // The food cabinet's store (dish group, portions), as a store record from the server.
    static void SetCabinetStore(const std::vector<std::pair<uint32_t, uint32_t>>& store) {
        auto notify = std::make_shared<pb::PBFoodStoreNotify>();
        for (const auto& [group, num] : store) {
            auto food = std::make_shared<pb::PBFood>();
            food->fGroupID = group;
            food->num = num;
            notify->foods.push_back(food);
        }
        ModelManager::GetRequired<Cafe_HangUpModel>()->PBFoodStoreNotifyFunc(notify);
    }

    // A record of another feature, empty: the fence of Deliver.
    static constexpr std::string_view kFence = "BattleExitACK";
    int mFences = 0;
    std::vector<std::pair<int32_t, std::any>> mRaised;
    NetManager* mNet = nullptr;
    testsupport::LoopbackServer mServer;
    std::shared_ptr<CoffeeBuildModule> mCafe;
};

}  // namespace cafetest
