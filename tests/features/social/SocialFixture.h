#pragma once
// The friend, chat and mail tests' client: the rows and texts those models read, the OK box, an
// audio manager with the new-message sound, a device clock of the test's own (mNow, with UTC as
// the local zone), the role "role-1" at level 2, and the client logged in to a game server on
// 127.0.0.1 that keeps every frame it receives. The models' notices are written down.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/GameCore.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/global/Global.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "ui/input/EventTriggerClick.h"
#include "features/FeatureHooks.h"
#include "features/audio/AudioManager.h"
#include "features/player/UserDataModel.h"
#include "features/social/FriendChatModel.h"
#include "features/social/FriendModel.h"
#include "features/social/MailModel.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/FriendMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/TableFixture.h"
#include "support/WaveFile.h"
#include "ui/widgets/MsgBoxOkView.h"
#include "ui/dialogs/DialogFixture.h"

namespace socialtest {

using namespace client;
using namespace std::chrono_literals;
namespace pb = tvrprotocol;
using testsupport::UInt32s;

// 2025-12-31 12:00:00 UTC.
constexpr int64_t kNoon = 1767182400;
// The asset of the new-message sound (SOUND 22) and the asset of "uimailbox", a view that keeps
// it quiet (GLOBAL 103).
constexpr int32_t kChatSound = 7001;
constexpr int32_t kQuietViewAsset = 512;
// A reward push of this category is the tests' fence, not a mail notice.
constexpr uint32_t kFenceCategory = 999;

class SocialTest : public uitest::DialogTest {
protected:
    // The shown cells of a scrolling list, in their order under its "Content" (the first child is
    // the cell template).
    static std::vector<engine::GameObject*> ShownCells(engine::GameObject* scroll) {
        std::vector<engine::GameObject*> out;
        engine::GameObject* content = client::Global::GetGameObjectNoErrorLog(scroll, "Content");
        for (int c = 1; content && c < content->transform()->childCount(); ++c) {
            engine::GameObject* cell = content->transform()->GetChild(c)->gameObject();
            if (cell->activeSelf()) out.push_back(cell);
        }
        return out;
    }
    static bool Active(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = client::Global::GetGameObjectNoErrorLog(root, name);
        return go && go->activeSelf();
    }
    static std::string TextIn(engine::GameObject* root, const std::string& name) {
        engine::GameObject* go = client::Global::GetGameObjectNoErrorLog(root, name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // A press on the node, through its click component.
    static void ClickNode(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }
    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        const char* tz = std::getenv("TZ");
        mHadTz = tz != nullptr;
        mSavedTz = tz ? tz : "";
        setenv("TZ", "UTC0", 1);
        tzset();
        TimeUtil::SetDeviceClock([this] { return mNow; });
        AddDialog(4, MsgBoxOkView::VIEW_NAME);
        // PLAYERLV: 2 id (the level), 4 exp (to the next), 5 friends_max.
        for (uint32_t level = 1; level <= 3; ++level)
            mTables->Table("playerlv.bytes").AddRow({{2, level}, {4, 100u * level}, {5, 10u * level}});
        // ERROR_CODE: 2 id, 3 error_id, 5 txt_language_id; 6000 has no text.
        mTables->Table("error_code.bytes").AddRow({{2, 1u}, {3, 268u}, {5, 900u}});
        mTables->Table("error_code.bytes").AddRow({{2, 2u}, {3, 5000u}, {5, 901u}});
        mTables->Table("error_code.bytes").AddRow({{2, 3u}, {3, 6000u}});
        // SOUND: 2 id, 3 asset; GLOBAL: 2 id, 5 list.
        mTables->Table("sound.bytes").AddRow({{2, 22u}, {3, static_cast<uint32_t>(kChatSound)}});
        mTables->Table("global.bytes").AddRow({{2, 103u}, {5, UInt32s{static_cast<uint32_t>(kQuietViewAsset)}}});
        // MAIL: 1 type, 2 id, 3 txt_title, 4 txt_text.
        mTables->Table("mail.bytes").AddRow({{1, 1u}, {2, 1u}, {3, 910u}, {4, 911u}});
        mTables->Text(608, "Online").Text(609, "{0} min ago").Text(610, "{0} h ago").Text(611, "{0} d ago");
        mTables->Text(900, "Banned for {0}: {1} s").Text(901, "Full list").Text(910, "Gift for {player}").Text(911, "Enjoy it");
        mTables->Text(279, "yyyy-MM-dd HH:mm").Text(49, "OK").Text(19211, "Guest");
        mViews->Asset(kChatSound, "audioClip", "sound/chat.wav", testsupport::SilentWave(5));
        AddViews();
        AddRows();
        Start();
        MakeAudio();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            [this](const testsupport::GameFrame& frame) {
                auto env = pb::Decode<pb::PBNetMsg>(frame.body);
                if (env.Ok() && env.value->proto == "PBHandshakeREQ") mServer.SendFrame(nettest::EnvelopeBytes(pb::PBHandshakeACK()));
            },
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        auto role = std::make_shared<pb::PBRoleInfoNOTIFY>();
        role->uid = "role-1";
        role->name = "Mira";
        role->level = 2;
        ModelManager::GetRequired<UserDataModel>()->OnPBRoleInfoNOTIFY(role);
        Friends()->AddDelegate("test", [this](const std::any& ty, const std::any&) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mFriendEvents.push_back(*v);
        });
        Chat()->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            if (const auto* v = std::any_cast<int32_t>(&ty)) mChatEvents.emplace_back(*v, param);
        });
        Mails()->AddDelegate("test", [this](const std::any& ty, const std::any& param) {
            const auto* v = std::any_cast<int32_t>(&ty);
            if (!v) return;
            using Items = std::vector<std::shared_ptr<pb::PBItemDis>>;
            if (const auto* items = std::any_cast<Items>(&param);
                *v == static_cast<int32_t>(MailModelType::RewardMail) && items && !items->empty() &&
                items->front()->category == kFenceCategory) {
                ++mFences;
                return;
            }
            mMailEvents.emplace_back(*v, param);
        });
    }

    // The views and rows a test adds before the view framework starts.
    virtual void AddViews() {}
    // A test's own rows, added before the client starts.
    virtual void AddRows() {}

    void TearDown() override {
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        if (mAudio) mAudio->Final();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        TimeUtil::SetDeviceClock({});
        if (mHadTz)
            setenv("TZ", mSavedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        DialogTest::TearDown();
    }

    void MakeAudio() {
        engine::GameObject* root = engine::GameObject::Create("AudioManager");
        mAudio = root->AddComponent<AudioManager>();
        for (auto* field : {&mAudio->BgmTemplate, &mAudio->StoryBgmTemplate, &mAudio->StoryBgm2Template,
                            &mAudio->DialogTemplate, &mAudio->EffectTemplate, &mAudio->ClickTemplate}) {
            engine::GameObject* go = engine::GameObject::Create("template");
            go->transform()->SetParent(root->transform());
            *field = go->AddComponent<engine::AudioSource>();
        }
        mAudio->Init();
    }
    // Whether an effect agent plays the new-message sound, after the frames its load takes.
    bool ChatSoundPlays() {
        Wait([] { return false; }, 0.5f);
        AudioManager::SoundGroup* group = mAudio->GetSoundGroup(SoundGroupType::Effect);
        if (!group) return false;
        for (const auto& agent : group->Agents())
            if (agent->IsPlayingAssetID(kChatSound)) return true;
        return false;
    }

    std::shared_ptr<FriendModel> Friends() { return ModelManager::GetRequired<FriendModel>(); }
    std::shared_ptr<FriendChatModel> Chat() { return ModelManager::GetRequired<FriendChatModel>(); }
    std::shared_ptr<MailModel> Mails() { return ModelManager::GetRequired<MailModel>(); }

    // Frames of stepped time, with the timers, until the predicate holds or the time is up.
    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        return testsupport::StepWithTimers(pred, simSeconds);
    }
    // The server sends the record, then the fence; true once the client has handled both.
    bool Deliver(const pb::Message& record) {
        const int fences = mFences;
        if (!mServer.SendFrame(nettest::EnvelopeBytes(record))) return false;
        pb::PBMailRewardNOTIFY fence;
        fence.items.push_back(std::make_shared<pb::PBItemDis>());
        fence.items.back()->category = kFenceCategory;
        if (!mServer.SendFrame(nettest::EnvelopeBytes(fence))) return false;
        return Wait([&] { return mFences > fences; }, 10);
    }
    // The requests of one type the server has received, decoded, oldest first.
    template <class T>
    std::vector<std::shared_ptr<T>> Sent(const std::string& proto) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto != proto || !env.value->payload) continue;
            if (auto r = pb::Decode<T>(*env.value->payload); r.Ok()) out.push_back(r.value);
        }
        return out;
    }
    // Whether the server has exactly count of them: waited for, in real time with the clock held
    // once the frames are up (a busy machine may hold a written request back long), then fenced.
    template <class T>
    bool WaitSent(const std::string& proto, size_t count) {
        const auto there = [&] { return Sent<T>(proto).size() >= count; };
        Wait(there, 10);
        return testsupport::FenceRequests(mServer) && Sent<T>(proto).size() == count;
    }

    static std::shared_ptr<pb::PBFriend> Friend(const std::string& uid, uint32_t unread = 0, bool online = false,
                                                uint32_t logout = 0) {
        auto f = std::make_shared<pb::PBFriend>();
        f->uid = uid;
        f->name = "Friend " + uid;
        f->unreadChatMsgNum = unread;
        f->online = online;
        f->last_logout_time = logout;
        return f;
    }
    static std::vector<std::string> Uids(const FriendModel::FriendList_t& list) {
        std::vector<std::string> out;
        for (const auto& f : list) out.push_back(f ? f->uid.value_or("<no uid>") : "<none>");
        return out;
    }
    // The friend data reply of these friends (and applications), through the server.
    void GiveFriends(std::vector<std::shared_ptr<pb::PBFriend>> friends, std::vector<std::shared_ptr<pb::PBFriend>> applies = {}) {
        pb::PBRequestFriendDataACK ack;
        ack.friendList = std::move(friends);
        ack.applyList = std::move(applies);
        ASSERT_TRUE(Deliver(ack));
    }

    int64_t mNow = kNoon;
    testsupport::LoopbackServer mServer;
    AudioManager* mAudio = nullptr;
    std::vector<int32_t> mFriendEvents;
    std::vector<std::pair<int32_t, std::any>> mChatEvents;
    std::vector<std::pair<int32_t, std::any>> mMailEvents;
    int mFences = 0;
    bool mHadTz = false;
    std::string mSavedTz;
};

}  // namespace socialtest
