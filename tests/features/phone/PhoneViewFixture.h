#pragma once
// The phone views' tests: the five views on their committed templates, the conversation rows of
// PhoneFixture.h plus a thread whose answers are the player's own lines, favor thresholds, and
// the client logged in to a game server on 127.0.0.1 that keeps every frame it receives.
#include <gtest/gtest.h>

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
#include "core/global/Global.h"
#include "engine/Engine.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioSource.h"
#include "features/FeatureHooks.h"
#include "features/audio/AudioManager.h"
#include "features/phone/Contacts_IndividualInfoModel.h"
#include "features/phone/Contacts_IndividualInfoView.h"
#include "features/phone/Contacts_MainListView.h"
#include "features/phone/FaceTimeModel.h"
#include "features/phone/FaceTime_RecordListView.h"
#include "features/phone/IMessage_RecordListView.h"
#include "features/phone/Message_ConversationView.h"
#include "features/phone/PhoneFixture.h"
#include "net/Envelope.h"
#include "net/MsgProxyManager.h"
#include "net/login/LoopbackLogin.h"
#include "protocol/Codec.h"
#include "protocol/messages/PhoneMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LoopbackServer.h"
#include "support/WaveFile.h"
#include "ui/dialogs/DialogFixture.h"
#include "ui/framework/UIPaths.h"
#include "ui/widgets/MsgBoxView.h"

namespace phonetest {

class PhoneViewTest : public uitest::DialogTest {
protected:
    template <class V>
    void AddView(uint32_t row) {
        UIPaths::SetDialogFactory(V::VIEW_NAME, [](engine::GameObject* go) -> UIDialog* { return go->AddComponent<V>(); });
        AddDialog(row, V::VIEW_NAME);
    }

    void SetUp() override {
        DialogTest::SetUp();
        FeatureHooks::Install();
        GameCore::ClearUser();
        AddPhoneTables(*mTables, {6, 40, 1});
        // MESSAGE 3 (person 2): event 3 of 301 (the character's, typed 1 s), 302 (the player's, with
        // SELECT 3: answer 1 event 31, answer 2 event 0, answer 3 event 33, each one line of the
        // player's) and 303 (the character's, typed 0.5 s).
        mTables->Table("message.bytes").AddRow({{2, 3u}, {3, 9300u}, {9, 3u}, {10, 2u}});
        mTables->Table("text.bytes").AddRow({{2, 301u}, {3, 3u}, {4, 1u}, {5, 1u}, {7, 9301u}, {15, 1.0f}});
        mTables->Table("text.bytes").AddRow({{2, 302u}, {3, 3u}, {4, 2u}, {6, 3u}, {7, 9302u}});
        mTables->Table("text.bytes").AddRow({{2, 303u}, {3, 3u}, {4, 3u}, {5, 1u}, {7, 9303u}, {15, 0.5f}});
        mTables->Table("text.bytes").AddRow({{2, 311u}, {3, 31u}, {4, 1u}, {7, 9311u}});
        mTables->Table("text.bytes").AddRow({{2, 331u}, {3, 33u}, {4, 1u}, {7, 9331u}});
        mTables->Table("select.bytes").AddRow({{2, 3u}, {3, 9351u}, {4, 31u}, {6, 9352u}, {9, 9353u}, {10, 33u}});
        for (uint32_t id : {300u, 301u, 302u, 303u, 311u, 331u, 351u, 352u, 353u}) mTables->Text(9000 + id, "line " + std::to_string(id));
        // MESSAGE 4 (person 2): event 4 of 411 (the character's: one false start typing 0.2 s and
        // hidden 3 s, then the line typed 0.5 s) and 412 (the player's).
        mTables->Table("message.bytes").AddRow({{2, 4u}, {9, 4u}, {10, 2u}});
        mTables->Table("text.bytes").AddRow({{2, 411u}, {3, 4u}, {4, 1u}, {5, 1u}, {10, 1u}, {11, Floats{0.2f}}, {12, Floats{3.0f}}, {15, 0.5f}});
        mTables->Table("text.bytes").AddRow({{2, 412u}, {3, 4u}, {4, 2u}, {7, 9302u}});
        for (uint32_t id : {5u, 9u, 12u, 20u}) {
            mTables->Table("people.bytes").AddRow({{2, id}, {3, 8000u + id}});
            mTables->Text(8000 + id, "person " + std::to_string(id));
        }
        // Favor thresholds (GLOBAL 14): level 1 below 10, 2 below 30, 3 below 60, 4 (full) from 60.
        mTables->Table("global.bytes").AddRow({{2, 14u}, {5, UInt32s{10, 30, 60}}});
        // The characters' portraits, which the views preload.
        for (uint32_t icon : {702u, 703u}) mViews->Asset(static_cast<int>(icon), "sprite", "ui/face" + std::to_string(icon) + ".json", R"({"width": 8, "height": 8})");
        // The voice of line 204 (voice 7), a short silent clip.
        mViews->Asset(7, "audioClip", "sound/voice.wav", testsupport::SilentWave(5));
        AddView<Message_ConversationView>(2801);
        AddView<Contacts_IndividualInfoView>(2802);
        AddView<Contacts_MainListView>(2803);
        AddView<IMessage_RecordListView>(2804);
        AddView<FaceTime_RecordListView>(2805);
        AddDialog(5, MsgBoxView::VIEW_NAME);
        AddViews();
        Start();
        ASSERT_NO_FATAL_FAILURE(testsupport::LoginToLoopback(
            mPackaged, mServer,
            testsupport::HandshakeOnly(mServer),
            [this](const std::function<bool()>& pred, float seconds) { return Wait(pred, seconds); }));
        mModel = ModelManager::GetRequired<FaceTimeModel>();
        mModel->AddDelegate("test", [this](const std::any&, const std::any&) { ++mEvents; });
        ModelManager::GetRequired<Contacts_IndividualInfoModel>()->AddDelegate("test", [this](const std::any&, const std::any&) { ++mEvents; });
    }

    void TearDown() override {
        mModel.reset();
        if (mAudio) mAudio->Final();
        mServer.OnGameFrame({});
        mServer.OnAuthRequest({});
        MsgProxyManager::UnRegister();
        ModelManager::ClearAll();
        GameCore::ClearUser();
        for (const char* name : {Message_ConversationView::VIEW_NAME, Contacts_IndividualInfoView::VIEW_NAME, Contacts_MainListView::VIEW_NAME,
                                 IMessage_RecordListView::VIEW_NAME, FaceTime_RecordListView::VIEW_NAME})
            UIPaths::SetDialogFactory(name, nullptr);
        DialogTest::TearDown();
    }

    // A test's further views and rows, added before the package is written.
    virtual void AddViews() {}

    bool Wait(const std::function<bool()>& pred, float simSeconds) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (float t = 0; t < simSeconds && std::chrono::steady_clock::now() < deadline; t += 0.05f) {
            if (pred()) return true;
            engine::Engine::Step(0.05f);
            TimerManager::GetInstance()->Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }
    // The sound manager with its six groups, as the start scene carries it.
    AudioManager* MakeAudio() {
        engine::GameObject* root = engine::GameObject::Create("AudioManager");
        mAudio = root->AddComponent<AudioManager>();
        for (auto* field : {&mAudio->BgmTemplate, &mAudio->StoryBgmTemplate, &mAudio->StoryBgm2Template, &mAudio->DialogTemplate,
                            &mAudio->EffectTemplate, &mAudio->ClickTemplate}) {
            engine::GameObject* go = engine::GameObject::Create("template");
            go->transform()->SetParent(root->transform());
            *field = go->AddComponent<engine::AudioSource>();
        }
        mAudio->Init();
        return mAudio;
    }
    bool Playing(SoundGroupType type, int32_t asset) {
        AudioManager::SoundGroup* group = mAudio ? mAudio->GetSoundGroup(type) : nullptr;
        if (!group) return false;
        for (const auto& agent : group->Agents())
            if (agent->IsPlayingAssetID(asset)) return true;
        return false;
    }
    void Pass(float seconds) { Wait([] { return false; }, seconds); }
    void Deliver(const pb::Message& record) {
        const int before = mEvents;
        ASSERT_TRUE(mServer.SendFrame(nettest::EnvelopeBytes(record)));
        ASSERT_TRUE(Wait([&] { return mEvents > before; }, 5)) << record.WireName();
    }
    void Records(std::vector<std::shared_ptr<pb::PBFMRecordData>> list) {
        pb::PBFMRecordsNOTIFY notify;
        notify.list = std::move(list);
        Deliver(notify);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& frame : mServer.GameFrames()) {
            auto env = pb::Decode<pb::PBNetMsg>(frame.body);
            if (!env.Ok() || env.value->proto.value_or("") != T::kWireName || !env.value->payload) continue;
            if (auto body = pb::Decode<T>(*env.value->payload); body.Ok()) out.push_back(body.value);
        }
        return out;
    }
    // Whether the server has count of them or more, all it will have of the requests queued so
    // far: the frames first, then, with the clock held, real time (a busy machine may hold a
    // written request back long), then a fence.
    template <class T>
    bool WaitSent(size_t count) {
        const auto there = [&] { return Sent<T>().size() >= count; };
        Wait(there, 5);
        return testsupport::FenceRequests(mServer) && there();
    }
    template <class V>
    V* Show(std::any param) {
        UIManager::GetInstance()->Show(V::VIEW_NAME, std::move(param));
        V* view = Open<V>(V::VIEW_NAME);
        Pass(0.1f);  // a view shown again takes its parameter in the next frame
        return view;
    }
    static bool Active(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static std::string TextIn(engine::GameObject* go) {
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // The row objects a list shows now, by index.
    static engine::GameObject* Row(UIDialog* view, const std::string& list, int index) {
        engine::GameObject* content = Global::GetGameObjectNoErrorLog(view->GetItem(list), "Content");
        return content ? Global::GetGameObjectNoErrorLog(content, std::to_string(index)) : nullptr;
    }
    static void Tap(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* click = go->GetComponent<client::EventTriggerClick>();
        ASSERT_NE(click, nullptr) << go->name();
        engine::PointerEventData data;
        click->OnPointerClick(data);
    }

    testsupport::LoopbackServer mServer;
    std::shared_ptr<FaceTimeModel> mModel;
    int mEvents = 0;
    AudioManager* mAudio = nullptr;
};

}  // namespace phonetest
