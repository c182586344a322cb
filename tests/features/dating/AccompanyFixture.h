#pragma once
// The outing with the client logged in to a game server on 127.0.0.1: requests cross a real
// socket, the replies a test scripts come back through the codec and the proxy manager, frames
// and the timer manager step on a simulated clock. The outing's views are on their committed
// templates; the story player and the dress-up are answered by the test.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/SimpleStateMachine.h"
#include "core/TimerManager.h"
#include "support/Journal.h"
#include "engine/Engine.h"
#include "features/FeatureHooks.h"
#include "features/dating/AccompanyModule.h"
#include "features/dating/AccompanyStates.h"
#include "features/dating/UIAccompany.h"
#include "features/dating/UIAccompanyChooseDataEventMain.h"
#include "features/dating/UIAccompanyChooseDataList.h"
#include "features/dating/UIAccompanyChooseEvents.h"
#include "features/dating/UIAccompanyInProgress.h"
#include "features/dating/UIAccompanyPrepare.h"
#include "features/lobbystate/ModuleOpenModel.h"
#include "features/makeup/MakeUpModel.h"
#include "features/player/UserDataModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/NetManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/CardMessages.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"
#include "ui/layers/BubbleTipsModel.h"
#include "support/ModuleLocks.h"

namespace accompanytest {

namespace pb = tvrprotocol;

// One outing event row: COMPANYEVENT columns by number (id 2, name 3, kind 4, people 5, time 7,
// vigour 8, item cost 9 to 11, outing items 12, quality 13, pre-story 17, animation 18,
// end stories 20, rewards 21 to 23, labels 26, make-up thresholds and scenes 28 to 32, 38, background 39, man
// 40 to 42, holiday 43 to 45, transition 46).
constexpr uint32_t kNeverEndingAnimation = 9999;

struct EventRow {
    uint32_t id = 0;
    uint32_t kind = 0;
    uint32_t people = 0;
    uint32_t vigour = 0;
    std::vector<uint32_t> costType{0};
    std::vector<uint32_t> costId{0};
    std::vector<uint32_t> costNum{0};
    std::vector<uint32_t> outingItems{0};
    uint32_t quality = 1;
    std::string preStory = "0";
    // An animation the test package lacks: it never ends, so the outing under way keeps its view
    // (and its screens) until the outing ends. 0: none, the view closes at once and the screens
    // with it.
    uint32_t animation = kNeverEndingAnimation;
    std::vector<uint32_t> rewardType = {};
    std::vector<uint32_t> rewardId = {};
    std::vector<uint32_t> rewardNum = {};
    std::vector<uint32_t> labels = {};
    uint32_t midNum = 0;
    uint32_t highNum = 0;
    std::string lowStory = "0";
    std::string midStory = "0";
    std::string highStory = "0";
    std::string noneStory = "0";
    std::vector<uint32_t> manIds{0};
    std::vector<uint32_t> manNums{0};
    std::string manStory = "0";
    std::vector<uint32_t> holidayIds{0};
    std::vector<uint32_t> holidayNums{0};
    std::string holidayStory = "0";
    uint32_t costTime = 60;
    std::vector<std::string> endStories = {};
};

class AccompanyTest : public uitest::DialogTest, protected testsupport::LoopbackTalk {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        client::FeatureHooks::Install();
        client::GameCore::ClearUser();
        Factory<client::UIAccompany>(client::UIAccompany::VIEW_NAME);
        Factory<client::UIAccompanyInProgress>(client::UIAccompanyInProgress::VIEW_NAME);
        Factory<client::UIAccompanyChooseDataEventMain>(client::UIAccompanyChooseDataEventMain::VIEW_NAME);
        Factory<client::UIAccompanyChooseNormalEvent>(client::UIAccompanyChooseNormalEvent::VIEW_NAME);
        Factory<client::UIAccompanyChooseSpecialEvent>(client::UIAccompanyChooseSpecialEvent::VIEW_NAME);
        Factory<client::UIAccompanyChooseDataEvent>(client::UIAccompanyChooseDataEvent::VIEW_NAME);
        Factory<client::UIAccompanyChooseDataList>(client::UIAccompanyChooseDataList::VIEW_NAME);
        uint32_t row = 9801;
        for (const char* name : {client::UIAccompany::VIEW_NAME, client::UIAccompanyInProgress::VIEW_NAME,
                                 client::UIAccompanyChooseDataEventMain::VIEW_NAME, client::UIAccompanyChooseNormalEvent::VIEW_NAME,
                                 client::UIAccompanyChooseSpecialEvent::VIEW_NAME, client::UIAccompanyChooseDataEvent::VIEW_NAME,
                                 client::UIAccompanyChooseDataList::VIEW_NAME})
            AddDialog(row++, name);
        mTables->Text(37, "Not enough {0}").Text(139, " min").Text(307, "Short of coins").Text(410, "Busy");
        mTables->Text(8001, "Market").Text(8002, "Tea").Text(8003, "Date");
        // Spirit is resource 2 of type 6; its name for the tips.
        mTables->Table("resourceitem.bytes").AddRow({{2, 2u}, {3, 8010u}});
        mTables->Text(8010, "Spirit");
        testsupport::AddModuleRow(*mTables, client::AccompanyModule::MODULE_ACCOMPANY);
        AddRows();
        Start();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer, [this](const testsupport::GameFrame& frame) { Answer(frame); },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        // In, as the lobby's state does; the session then stays up however long a test runs.
        client::NetManager::GetInstance()->Run();
        Wait(0.2f);
        SetRole(1, 100);
        testsupport::LockModule(client::AccompanyModule::MODULE_ACCOMPANY, false);
        client::AccompanyModule::sShowStoryHook.Install([this](std::shared_ptr<client::Bundle> bundle) { mStories.push_back(bundle); });
        Module()->AddDelegate("accompany-test", [this](int32_t ty, std::any param) {
            if (ty == static_cast<int32_t>(client::AccompanyModuleRefreshType::UpdateLeftTime))
                if (const auto* left = std::any_cast<uint32_t>(&param)) mLeft.push_back(*left);
        });
        testsupport::Journal::Clear();
    }
    void TearDown() override {
        if (HasFailure() && std::getenv("ACCOMPANY_DUMP"))
            for (const auto& line : Console()) std::printf("console: %s\n", line.text.c_str());
        if (auto machine = Module()->GetStateMachine()) Module()->Destory();
        Module()->RemoveDelegate("accompany-test");
        for (const std::string& name : mFactories) client::UIPaths::SetDialogFactory(name, nullptr);
        testsupport::LeaveLoopback(mServer, false);
        DialogTest::TearDown();
    }
    // A test's own rows, before the package starts.
    virtual void AddRows() {}
    void AddEvent(const EventRow& e) {
        mTables->Table("companyevent.bytes")
            .AddRow({{2, e.id},           {3, 8000u + e.id},     {4, e.kind},          {5, e.people},      {7, e.costTime},
                     {8, e.vigour},       {9, e.costType},       {10, e.costId},       {11, e.costNum},    {12, e.outingItems},
                     {13, e.quality},     {17, e.preStory},      {18, e.animation},    {21, e.rewardType}, {22, e.rewardId},
                     {23, e.rewardNum},   {26, e.labels},        {28, e.midNum},       {29, e.highNum},    {30, e.lowStory},
                     {31, e.midStory},    {32, e.highStory},     {38, e.noneStory},    {40, e.manIds},     {41, e.manNums},
                     {42, e.manStory},    {43, e.holidayIds},    {44, e.holidayNums},  {45, e.holidayStory},
                     {20, e.endStories}});
    }
    template <class T>
    void Factory(const std::string& name) {
        client::UIPaths::SetDialogFactory(name, [](engine::GameObject* go) -> client::UIDialog* { return go->AddComponent<T>(); });
        mFactories.push_back(name);
    }
    void Answer(const testsupport::GameFrame& frame) {
        const std::string proto = testsupport::ScriptedReplies::ProtoOf(frame);
        // A long countdown outlives the heartbeat's patience: answer it.
        if (proto == "PBHeartBeatREQ") {
            mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHeartBeatACK()));
            return;
        }
        // The start-up records end after the handshake, or the client gives the connection up after 30 s.
        if (mReplies.Answer(mServer, proto)) mServer.SendFrame(nettest::EnvelopeBytes(pb::PBInitEndNOTIFY()));
    }
    size_t SentCount(const std::string& proto) {
        size_t n = 0;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (env.Ok() && env.value->proto == proto) ++n;
        }
        return n;
    }
    // The outing info as the server answers it, handed through the socket.
    void GiveInfo(uint32_t status, std::vector<uint32_t> events, uint32_t reqfrom = 0, uint32_t eventId = 0, bool inHistory = false) {
        pb::PBGetAccompanyInfoACK ack;
        ack.status = status;
        ack.event_list = std::move(events);
        ack.reqfrom = reqfrom;
        ack.event_id = eventId;
        ack.in_history = inHistory;
        ack.available_times = 3;
        Push(ack);
    }
    void SetRole(uint32_t level, uint32_t spirit) {
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->level = level;
        role->spirit = std::make_shared<pb::PBResourceData>();
        role->spirit->value = spirit;
        User()->OnPBRoleInfoNOTIFY(role);
    }
    void GiveItems(const std::vector<std::shared_ptr<pb::PBItem>>& items) {
        pb::PBItemBagNOTIFY bag;
        bag.items = items;
        Push(bag);
    }
    static std::shared_ptr<pb::PBItem> Item(uint32_t sid, uint32_t type, uint32_t id, uint32_t num) {
        auto item = std::make_shared<pb::PBItem>();
        item->sid = sid;
        item->itemType = type;
        item->id = id;
        item->num = num;
        return item;
    }
    int32_t StateId() {
        auto machine = Module()->GetStateMachine();
        return machine ? machine->GetCurrentStateID() : -100;
    }
    template <class S>
    S* State() {
        auto machine = Module()->GetStateMachine();
        return machine ? dynamic_cast<S*>(machine->GetCurrentState().get()) : nullptr;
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
    // The end story played to its end: its finish call-back runs and the board shows again.
    void FinishEndStory() {
        ASSERT_EQ(mStories.size(), 1u);
        const auto done = mStories.back()->GetValue<client::Delegate<void(std::shared_ptr<client::Bundle>)>>("finishCallback");
        for (const auto& c : done.callables()) c.fn(nullptr);
        ASSERT_TRUE(Wait([this] { return StateId() == 6; }, 3));
        // The board reports its load itself.
        ASSERT_NE(Open<client::UIAccompanyChooseDataEventMain>(client::UIPaths::UICompany_Main), nullptr);
    }
    // As the favour view does at its end: closes, then runs the bundle's finish action.
    void RunFavourFinish(const std::shared_ptr<client::Bundle>& bundle) {
        client::UIManager::GetInstance()->Close(client::UIPaths::UIFaceTime_OptionLoveAdd);
        Wait([this] { return !IsOpen(client::UIPaths::UIFaceTime_OptionLoveAdd); }, 1);
        const auto done = bundle->GetValue<client::DelegateUtils::VoidDelegate>("finishCallback");
        for (const auto& c : done.callables()) c.fn();
    }
    std::vector<std::string> Tips() { return client::ModelManager::GetRequired<client::BubbleTipsModel>()->GetPendingContents(); }
    int Logged(const std::string& part) {
        int n = 0;
        for (const auto& line : Console())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }
    static std::shared_ptr<client::AccompanyModule> Module() { return client::ModelManager::GetRequired<client::AccompanyModule>(); }
    static std::shared_ptr<client::UserDataModel> User() { return client::ModelManager::GetRequired<client::UserDataModel>(); }

    std::vector<std::string> mFactories;
    std::vector<std::shared_ptr<client::Bundle>> mStories;
    std::vector<uint32_t> mLeft;
};

}  // namespace accompanytest
