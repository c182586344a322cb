/*
 * Checks that a view's vibration pattern reaches the SDK as a recorded call, with repeat index 0
 * when it loops and -1 when it runs once. A play starts either from activation, when isEnablePlay
 * is set, or from PlayByGameObject, and deactivation sends the stop. The player's switch silences
 * both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/sdk/SdkFixture.h"
#include "platform/sdk/KestrelSDK.h"
#include "ui/widgets/VibrateScript.h"

namespace {

using namespace client;
using List = std::vector<std::string>;

class VibrateScriptTest : public testsupport::SdkTest {
protected:
    // A view object with its pattern; the fields are set before it first becomes active.
    engine::GameObject* MakeView(const std::string& name, bool loop, bool playOnEnable) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* script = go->AddComponent<VibrateScript>();
        script->param = {0, 200, 100, 200};
        script->isLoop = loop;
        script->isEnablePlay = playOnEnable;
        return go;
    }
};

TEST_F(VibrateScriptTest, PatternsReachTheSdkWithTheirRepeatAndEveryDeactivationStops) {
    engine::GameObject* looping = MakeView("StageMap", true, false);
    engine::GameObject* once = MakeView("Reward", false, true);
    looping->SetActive(true);
    EXPECT_TRUE(platform::KestrelSDK::Calls().empty()) << "not played on activation";
    VibrateScript::PlayByGameObject(looping);
    once->SetActive(true);
    EXPECT_EQ(SDKCalls("PlayerVibrate"), (List{"PlayerVibrate([0 200 100 200], 0)", "PlayerVibrate([0 200 100 200], -1)"}));

    // Whichever object played, and whether or not anything plays.
    once->SetActive(false);
    // The object is already inactive here, so this second call must not send another stop.
    once->SetActive(false);
    engine::GameObject* plain = engine::GameObject::Create("Plain");
    VibrateScript::PlayByGameObject(plain);
    VibrateScript::PlayByGameObject(nullptr);
    looping->SetActive(false);
    // One stop from the first deactivation of once and one from looping, which was started by
    // hand.
    EXPECT_EQ(SDKCalls("StopVibrate").size(), 2u);
    EXPECT_EQ(SDKCalls("PlayerVibrate").size(), 2u);
}

TEST_F(VibrateScriptTest, WithThePlayersSwitchOffNothingReachesTheSdk) {
    SetVibrateOn(false);
    engine::GameObject* view = MakeView("StageMap", true, true);
    view->SetActive(true);
    VibrateScript::PlayByGameObject(view);
    // The empty call list below covers the stop as well as both ways of playing.
    view->SetActive(false);
    EXPECT_TRUE(platform::KestrelSDK::Calls().empty());
}

}  // namespace
