#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/base/GUI.h"
#include "engine/base/Random.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::GUI;

// Draws two overlapping buttons every GUI pass and counts its presses.
class Panel : public engine::Behaviour {
public:
    std::vector<std::string> pressed;
    int passes = 0;

protected:
    void OnGUI() override {
        ++passes;
        if (GUI::Button({10, 10, 200, 100}, "play")) pressed.push_back("play");
        if (GUI::Button({100, 50, 200, 100}, "stop")) pressed.push_back("stop");
    }
};

using EngineExtrasTest = testsupport::EngineTest;

TEST_F(EngineExtrasTest, TheGuiPassRecordsButtonsAndAQueuedClickPressesOneInTheNextPass) {
    auto* panel = GameObject::Create("Panel")->AddComponent<Panel>();
    Frames(1);
    EXPECT_EQ(panel->passes, 1);
    ASSERT_EQ(GUI::buttons().size(), 2u);
    EXPECT_EQ(GUI::buttons()[1].text, "stop");

    GUI::QueueClick({150, 80});  // inside both: the first drawn takes it
    GUI::QueueClick({250, 140});
    GUI::QueueClick({500, 500});  // on nothing
    EXPECT_TRUE(panel->pressed.empty()) << "clicks land in the next pass";
    Frames(1);
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"play", "stop"}));
    Frames(1);
    EXPECT_EQ(panel->pressed.size(), 2u) << "a click presses once";

    panel->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(panel->passes, 3);
    EXPECT_TRUE(GUI::buttons().empty());
}

TEST_F(EngineExtrasTest, RandomRangesKeepTheirEndsAndEveryRunStartsFromTheSameSeed) {
    std::vector<float> first;
    for (int i = 0; i < 200; ++i) {
        const float f = engine::Random::Range(-100.0f, 100.0f);
        EXPECT_GE(f, -100);
        EXPECT_LE(f, 100);
        first.push_back(f);
        const int n = engine::Random::Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    EXPECT_FLOAT_EQ(engine::Random::Range(5.0f, 1.0f), 5) << "min when max is below";
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    engine::Engine::Reset(engine::ClockMode::Manual);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(engine::Random::Range(-100.0f, 100.0f), first[i]) << i;
        engine::Random::Range(0, 3);
    }
}

TEST_F(EngineExtrasTest, ATimedDestructionWaitsForItsGameTime) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    engine::Ref<GameObject> ra(a), rb(b), rc(c);
    engine::Destroy(a, 0.5f);
    engine::Destroy(b, 0);
    engine::Destroy(c, 0.5f);
    engine::DestroyImmediate(c);  // gone before its time: nothing more happens
    Frames(1, 0.1f);
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb) << "no delay: this frame's end";
    Frames(3, 0.1f);
    EXPECT_TRUE(ra);
    Frames(1, 0.1f);
    EXPECT_FALSE(ra);
}

TEST_F(EngineExtrasTest, ThePackageDescribesShadersByName) {
    std::filesystem::create_directories(mPackaged + "/Assets");
    {
        std::ofstream(mPackaged + "/Assets/manifest.json")
            << R"({"resources": [{"path": "QVN/Test/Glow", "type": "shader", "file": "glow.json"},
                                 {"path": "QVN/Test/Broken", "type": "shader", "file": "broken.json"},
                                 {"path": "QVN/Test/Other", "type": "shader", "file": "glow.json"}]})";
        std::ofstream(mPackaged + "/Assets/glow.json")
            << R"({"name": "QVN/Test/Glow", "passes": 2, "properties": [{"name": "_Glow", "type": "Float", "default": 0.5}]})";
        std::ofstream(mPackaged + "/Assets/broken.json") << "{";
    }
    engine::Engine::Reset(engine::ClockMode::Manual);
    std::shared_ptr<engine::Shader> glow = engine::Shader::Find("QVN/Test/Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->passCount(), 2);
    EXPECT_EQ(engine::Shader::Find("QVN/Test/Glow"), glow);
    ClearConsole();
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Broken"));
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Broken"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << "reported once";
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Other")) << "the file describes another name";
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Unlisted"));
}

}  // namespace
