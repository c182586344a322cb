/*
 * Four independent test components exercise audio, notifications and seated NPC animations. The
 * two panels rebuild their buttons on every OnGUI pass and run an action in the pass where its
 * button reports a press. Scheduled playback alternates two sources, with Start setting the first
 * event time and Update queueing each segment shortly before it is due. The seating test places
 * its models in Start, and Update passes a changed target animation on to them.
 */
#include "features/debug/TestPanels.h"

#include <string>

#include "core/Hotfix.h"
#include "core/SoundUtil.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Application.h"
#include "engine/base/Debug.h"
#include "engine/base/GUI.h"
#include "engine/scene/Transform.h"
#include "features/audio/AudioManager.h"
#include "features/cafe/views/CoffeeBuildNPCItem.h"
#include "features/notification/GameNotificationCenter.h"
#include "net/sdk/NotificationData.h"

namespace client {

namespace {

// One text shared by all notification panels: it outlives any one of them and grows until
// ClearLogText is called.
std::string& TestPanelNotificationLog() {
    static std::string log;
    return log;
}

// The default decimal text of a double: the shortest that reads back the same.
std::string TestPanelDecimal(double value) {
    // The longest %.17g text, such as -1.2345678901234567e-308, has 24 characters, so it fits with
    // its terminator.
    char text[40];
    // Tries rising precision until the text parses back to the same value. 12.25 gives 1e+01, 12
    // and 12.2, then stops at 12.25 with four digits. Seventeen digits are enough for any finite
    // double, so the last round is exact at the latest.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

// ------------------------------------------------------------------ the audio panel

TestAudioManager::TestAudioManager() { HOTFIX_CTOR(TestAudioManager, 0); }

int32_t TestAudioManager::RowHeight() {
    HOTFIX_STATIC_FN(TestAudioManager, RowHeight, 0);
    // Two percent of the screen height in whole pixels: 1920 gives 38. The multiplication has to
    // come first, as 20 / 1000 in integers is 0.
    return engine::Screen::height() * 20 / 1000;
}

int32_t TestAudioManager::ButtonWidth() {
    HOTFIX_STATIC_FN(TestAudioManager, ButtonWidth, 0);
    // A fifth of the screen width: 1080 gives 216.
    return engine::Screen::width() * 100 / 500;
}

void TestAudioManager::OnGUI() {
    HOTFIX_VOID(TestAudioManager, OnGUI, 0);
    AudioManager* audio = AudioManager::GetInstance();
    const auto h = static_cast<float>(RowHeight());
    const auto w = static_cast<float>(ButtonWidth());
    int row = 0;
    // Each call takes the next row, so the order of the calls below is the layout. With rows 38
    // high, the fourth one starts at 10 + 3 * 38 = 124.
    auto next = [&] { return engine::Rect{10, 10 + static_cast<float>(row++) * h, w, h}; };
    // The button is drawn before audio is tested, so the panel keeps all its rows without a
    // manager and a press then does nothing. The actions below rely on this test when they use
    // audio.
    auto button = [&](const char* label) { return engine::GUI::Button(next(), label) && audio; };
    if (button("bgm1"))
        for (int32_t sound : {333, 331, 330, 334, 915}) audio->Play(SoundGroupType::BGM, sound, fadeInSeconds, fadeOutSeconds);
    if (button("bgm2")) audio->Play(SoundGroupType::BGM, 330, fadeInSeconds, 0);
    if (button("bgm3")) audio->Play(SoundGroupType::StoryBGM, 331, fadeInSeconds, 0);
    if (button("out")) audio->FadeGroupTo(SoundGroupType::BGM, 0, 2);
    engine::GUI::Label(next(), "dlg:");
    if (button("dlg1")) audio->Play(SoundGroupType::Dialog, 339, 2, 0);
    if (button("dlg2")) audio->Play(SoundGroupType::Dialog, 1108, 0, 0);
    engine::GUI::Label(next(), "eff:");
    if (button("eff1")) audio->Play(SoundGroupType::Effect, 1108, 0, 0);
    if (button("eff2")) audio->Play(SoundGroupType::Effect, 1109, 0, 0);
    if (button("pause bgm")) audio->PauseGroup(SoundGroupType::BGM, 1);
    if (button("resume bgm")) audio->ResumeGroup(SoundGroupType::BGM, 1);
    if (button("pause all")) audio->PauseAll(0);
    if (button("resume all")) audio->ResumeAll(0);
    if (button("final")) audio->Final();
    if (button("init")) audio->Init();
}

// ------------------------------------------------------------------ scheduled playback

TestPlaySchedule::TestPlaySchedule() { HOTFIX_CTOR(TestPlaySchedule, 0); }

// Makes two child sources so that one can still be playing while the other is being scheduled. The
// first segment is due two seconds ahead on the audio clock, and running is set last because
// Update does nothing without it.
void TestPlaySchedule::Start() {
    HOTFIX_VOID(TestPlaySchedule, Start, 0);
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->transform()->SetParent(transform());
        audioSources[i] = engine::Ref<engine::AudioSource>(player->AddComponent<engine::AudioSource>());
    }
    nextEventTime = engine::AudioSettings::dspTime() + 2.0;
    running = true;
}

void TestPlaySchedule::Update() {
    HOTFIX_VOID(TestPlaySchedule, Update, 0);
    if (!running) return;
    const double now = engine::AudioSettings::dspTime();
    // Waits until the next event is less than a second away, then schedules just that one. If
    // Start ran at clock time 10, the event at 12 is scheduled by the first Update after 11, with
    // a delay of a little under one second.
    if (now + 1.0 <= nextEventTime) return;
    // flip indexes both the sources and the clips, so it must stay 0 or 1. The step 1 - flip at
    // the end keeps it there.
    const auto index = static_cast<size_t>(flip);
    // A source that is gone is skipped, but the time and flip still advance, so the other source
    // keeps its beat.
    if (engine::AudioSource* source = audioSources[index].get()) {
        source->SetClip(clips[index]);
        // At the exact time of the audio clock: the delay from now.
        source->PlayDelayed(static_cast<float>(nextEventTime - now));
    }
    engine::Debug::Log("Scheduled source " + std::to_string(flip) + " to start at time " + TestPanelDecimal(nextEventTime));
    // At 140 beats a minute, 16 beats last 60 / 140 * 16, about 6.857 seconds, so an event at 12
    // is followed by one at about 18.857. The length is worked out anew each time, so a changed
    // bpm or beat count applies from the next segment on. bpm must not be zero, or the next event
    // lies infinitely far away.
    const float segment = 60.0f / bpm * static_cast<float>(numBeatsPerSegment);
    nextEventTime += static_cast<double>(segment);
    flip = 1 - flip;
}

// ------------------------------------------------------------------ the notification panel

NotificationTest::NotificationTest() { HOTFIX_CTOR(NotificationTest, 0); }

void NotificationTest::Log(const std::string& txt) {
    HOTFIX_STATIC_VOID(NotificationTest, Log, 0, txt);
    TestPanelNotificationLog() += txt + "\n";
}

std::string NotificationTest::LogText() {
    HOTFIX_STATIC_FN(NotificationTest, LogText, 0);
    return TestPanelNotificationLog();
}

void NotificationTest::ClearLogText() {
    HOTFIX_STATIC_VOID(NotificationTest, ClearLogText, 0);
    TestPanelNotificationLog().clear();
}

void NotificationTest::Push(const std::string& title, const std::string& body, int32_t delay, bool repeat) {
    HOTFIX_VOID(NotificationTest, Push, 0, title, body, delay, repeat);
    // A negative delay becomes 0 before the unsigned cast, which would otherwise turn -5 into
    // 4294967291.
    LocalNotification::NotificationData data(title, body, static_cast<uint32_t>(delay < 0 ? 0 : delay), repeat);
    if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->RegisterNotification(data);
    // The text is logged even when there is no notification center, so a line here shows that a
    // push was asked for, not that it was registered.
    TestPanelNotificationLog() += data.ToString();
}

void NotificationTest::OnGUI() {
    HOTFIX_VOID(NotificationTest, OnGUI, 0);
    int row = 0;
    // Rows are 60 high and follow the order of the calls: the third button starts at 10 + 2 * 60 =
    // 130.
    auto button = [&](const char* label) {
        return engine::GUI::Button({10, 10 + 60.0f * static_cast<float>(row++), 300, 60}, label);
    };
    if (button("Push Once 1")) Push("push one", "registered 1 seconds ago, repeat not.", 1, false);
    if (button("Push Once 1h")) Push("push one", "registered an hour ago, repeat not.", 3600, false);
    // Delays are in seconds: 12 * 3600 = 43200, and a full day below is 86400.
    if (button("Push Once 12h")) Push("push one", "registered 12 hours ago, repeat not.", 43200, false);
    if (button("Push Once 1d")) Push("push one", "registered a day ago, repeat not.", 86400, false);
    if (button("Push Repeat")) Push("push repeat", "push repeat delay 2", 2, true);
    if (button("Activate"))
        if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->ActivateNotifications();
    if (button("ClearAll"))
        if (GameNotificationCenter* center = GameNotificationCenter::Instance()) center->ClearAllNotifications();
    // What is typed into the area is not kept.
    engine::GUI::Label({320, 10, 1000, 900}, TestPanelNotificationLog());
}

void NotificationTest::OnApplicationPause(bool paused) {
    HOTFIX_VOID(NotificationTest, OnApplicationPause, 0, paused);
    // Acts on the way into the pause only. Each further pause pushes the same repeating
    // notification again.
    if (paused) Push("pasue repeat", "registered 5 seconds ago", 5, true);
}

// ------------------------------------------------------------------ the seating test

NPCAnimationTestSetup::NPCAnimationTestSetup() { HOTFIX_CTOR(NPCAnimationTestSetup, 0); }

std::vector<std::string> NPCAnimationTestSetup::barstools() {
    HOTFIX_STATIC_FN(NPCAnimationTestSetup, barstools, 0);
    // Seat names are the tail of an anchor's name: ShowTestNPC puts "npc_" in front, so btyz01 is
    // looked up as the child npc_btyz01. The chairs and sofas follow the same rule.
    return {"btyz01", "btyz02", "btyz03"};
}

std::vector<std::string> NPCAnimationTestSetup::chairs() {
    HOTFIX_STATIC_FN(NPCAnimationTestSetup, chairs, 0);
    return {"yz01", "yz02", "yz03", "yz04", "yz05", "yz06", "yz07", "yz08", "yz09", "yz10", "yz11"};
}

std::vector<std::string> NPCAnimationTestSetup::sofas() {
    HOTFIX_STATIC_FN(NPCAnimationTestSetup, sofas, 0);
    return {"shrsf01", "shrsf02", "shrsf03", "shrsf04", "srsf01_1", "srsf01_2", "srsf02_1", "srsf02_2"};
}

std::string NPCAnimationTestSetup::AnimationName(NPCAnimationEnum value) {
    HOTFIX_STATIC_FN(NPCAnimationTestSetup, AnimationName, 0, value);
    // The order must match NPCAnimationEnum, since the value is the index: Idle is 8 and gives
    // "idle". A new enum value needs its name at the same place here.
    static const char* const kNames[] = {"play_start", "play_loop", "play_end",   "eat",  "drink_start",
                                         "drink_loop", "drink_idle", "drink_end", "idle", "talk",
                                         "doze",       "hair",       "book"};
    const auto i = static_cast<size_t>(value);
    // A negative value turns into a huge size_t, so this one comparison catches both ends and
    // gives an empty name.
    return i < std::size(kNames) ? kNames[i] : "";
}

int32_t NPCAnimationTestSetup::ModelCount() {
    HOTFIX_FN(NPCAnimationTestSetup, ModelCount, 0);
    return static_cast<int32_t>(npcs.size());
}

// Puts one copy of the prefab under each seat's anchor and remembers its model for Update. The
// location is the name of the animator flag that is switched on for the copy, so it has to match a
// parameter of the prefab's animator. Without a prefab nothing is placed and ModelCount stays 0.
void NPCAnimationTestSetup::ShowTestNPC(const std::string& location, const std::vector<std::string>& seats) {
    HOTFIX_VOID(NPCAnimationTestSetup, ShowTestNPC, 0, location, seats);
    if (!npcPrefab) return;
    for (const std::string& seat : seats) {
        engine::Transform* anchor = transform()->Find("npc_" + seat);
        engine::GameObject* copy = engine::Instantiate(npcPrefab.get(), anchor);
        if (!copy) continue;
        // Position and rotation are cleared relative to the anchor, so the anchor alone decides
        // where a model sits and which way it faces.
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalEulerAngles({0, 0, 0});
        auto* model = copy->AddComponent<CoffeeBuildNPCItem>();
        if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetBool(location, true);
        npcs.emplace_back(model);
    }
}

void NPCAnimationTestSetup::Start() {
    HOTFIX_VOID(NPCAnimationTestSetup, Start, 0);
    ShowTestNPC("barstool", barstools());
    ShowTestNPC("chair", chairs());
    ShowTestNPC("sofa", sofas());
}

void NPCAnimationTestSetup::Update() {
    HOTFIX_VOID(NPCAnimationTestSetup, Update, 0);
    // Both values start as PlayStart, so nothing is played until the target is changed. With no
    // models the change stays pending, because runningAnimation is updated only after the name has
    // been passed on.
    if (targetAnimation == runningAnimation || npcs.empty()) return;
    const std::string name = AnimationName(targetAnimation);
    for (auto& npc : npcs)
        if (CoffeeBuildNPCItem* model = npc.get()) model->PlaySeatAnimation(name);
    runningAnimation = targetAnimation;
}

HOTFIX_EXPOSE(TestAudioManager, fadeInSeconds, fadeOutSeconds);
HOTFIX_EXPOSE(TestPlaySchedule, bpm, numBeatsPerSegment, nextEventTime, flip, running);
HOTFIX_EXPOSE(NotificationTest, Push);
HOTFIX_EXPOSE(NPCAnimationTestSetup, targetAnimation, runningAnimation);

}  // namespace client
