#pragma once
// Developers' test scenes: an audio panel, scheduled playback on the audio clock, a local
// notification panel and a seating test of cafe customer models. Nothing in the client makes
// them; each works on a scene object of a test scene.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "core/MonoBase.h"
#include "engine/scene/GameObject.h"

namespace engine {
class AudioClip;
class AudioSource;
}

namespace client {

class CoffeeBuildNPCItem;

class TestAudioManager : public MonoBase {
public:
    TestAudioManager();
    // Row i of the panel: its top and the rows' height and width on the current screen.
    static int32_t RowHeight();
    static int32_t ButtonWidth();

    float fadeInSeconds = 1.0f;
    float fadeOutSeconds = 1.5f;

    HOTFIX_EXPOSED(TestAudioManager);

protected:
    void OnGUI() override;
};

class TestPlaySchedule : public MonoBase {
public:
    TestPlaySchedule();

    float bpm = 140.0f;
    int32_t numBeatsPerSegment = 16;
    std::array<std::shared_ptr<engine::AudioClip>, 2> clips;
    double nextEventTime = 0;
    int32_t flip = 0;
    std::array<engine::Ref<engine::AudioSource>, 2> audioSources;
    bool running = false;

    HOTFIX_EXPOSED(TestPlaySchedule);

protected:
    void Start() override;
    void Update() override;
};

class NotificationTest : public MonoBase {
public:
    NotificationTest();
    static void Log(const std::string& txt);
    static std::string LogText();
    static void ClearLogText();
    void Push(const std::string& title, const std::string& body, int32_t delay, bool repeat);

    HOTFIX_EXPOSED(NotificationTest);

protected:
    void OnGUI() override;
    void OnApplicationPause(bool paused) override;
};

enum class NPCAnimationEnum : int32_t {
    PlayStart = 0, PlayLoop = 1, PlayEnd = 2, Eat = 3, DrinkStart = 4, DrinkLoop = 5, DrinkIdle = 6,
    DrinkEnd = 7, Idle = 8, Talk = 9, Doze = 10, Hair = 11, Book = 12
};

class NPCAnimationTestSetup : public MonoBase {
public:
    NPCAnimationTestSetup();
    static std::vector<std::string> barstools();
    static std::vector<std::string> chairs();
    static std::vector<std::string> sofas();
    static std::string AnimationName(NPCAnimationEnum value);
    int32_t ModelCount();

    engine::Ref<engine::GameObject> npcPrefab;
    NPCAnimationEnum targetAnimation = NPCAnimationEnum::PlayStart;
    NPCAnimationEnum runningAnimation = NPCAnimationEnum::PlayStart;

    HOTFIX_EXPOSED(NPCAnimationTestSetup);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowTestNPC(const std::string& location, const std::vector<std::string>& seats);

    std::vector<engine::Ref<CoffeeBuildNPCItem>> npcs;
};

}  // namespace client
