/*
 * Checks five engine services by stepping frames by hand: immediate-mode buttons and text fields,
 * random ranges, delayed destruction and shaders described by packaged files. GUI input is queued
 * first and takes effect in the GUI pass of the next frame, where the drawing calls themselves
 * return the result. The random and shader tests also reset the engine midway, to restart the
 * number sequence and to start with newly written package files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/base/GUI.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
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
    // The rectangles share x 100 to 210 and y 50 to 110. A button returns true only in the pass in
    // which it takes a click, so the presses are recorded right at the call.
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
    // Past the first button's right edge at 210, so only the second can take it.
    GUI::QueueClick({250, 140});
    GUI::QueueClick({500, 500});  // on nothing
    EXPECT_TRUE(panel->pressed.empty()) << "clicks land in the next pass";
    Frames(1);
    // Both queued clicks are handled in one pass, each by one button, in drawing order.
    EXPECT_EQ(panel->pressed, (std::vector<std::string>{"play", "stop"}));
    Frames(1);
    EXPECT_EQ(panel->pressed.size(), 2u) << "a click presses once";

    panel->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(panel->passes, 3);
    // The list is made anew each frame: with nobody drawing it is empty and does not keep the last
    // pass's buttons.
    EXPECT_TRUE(GUI::buttons().empty());
}

// Two text fields drawn every pass, each keeping what it gives back.
class Fields : public engine::Behaviour {
public:
    std::string first, second;

protected:
    // The owner keeps the text: a field is given the current string and returns the edited one.
    // Dropping the result would lose what was typed.
    void OnGUI() override {
        first = GUI::TextField({10, 10, 100, 20}, first);
        second = GUI::TextField({10, 40, 100, 20}, second);
    }
};

TEST_F(EngineExtrasTest, ATextFieldTakesTheTypedTextWhileItHasTheKeyboard) {
    auto* fields = GameObject::Create("Fields")->AddComponent<Fields>();
    struct Step {
        const char* what;
        std::vector<engine::Vector2> clicks;
        std::string typed;
        std::string first, second;
        bool firstFocused;
    };
    // The steps share one pair of fields, so each starts with the text and focus the one before
    // left, and their order matters. In the fourth, the first backspace removes both bytes of the
    // accented letter and the second removes the 5, which leaves "2.".
    const Step steps[] = {
        {"typing with no field chosen", {}, "x", "", "", false},
        {"a click on the first, then text", {{50, 20}}, "2.5", "2.5", "", true},
        {"more, a backspace, more (UTF-8 kept whole)", {}, "7\b\xC3\xA9", "2.5\xC3\xA9", "", true},
        {"a backspace takes a whole character", {}, "\b\b", "2.", "", true},
        {"return gives the keyboard up; what follows it is dropped", {}, "0\nzz", "2.0", "", false},
        {"a click on the second", {{50, 50}}, "ab", "2.0", "ab", false},
        {"a click on nothing takes the keyboard away", {{500, 500}}, "c", "2.0", "ab", false},
        {"the first again; escape", {{50, 20}}, "9\x1b", "2.09", "ab", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Clicks and text are queued for the same frame. The click chooses the field before the
        // text is handed out, so one frame is enough for both.
        for (engine::Vector2 p : step.clicks) GUI::QueueClick(p);
        if (!step.typed.empty()) engine::Input::QueueText(step.typed);
        Frames(1);
        EXPECT_EQ(fields->first, step.first);
        EXPECT_EQ(fields->second, step.second);
        // Stops the test before the indexing below if a field was not drawn.
        ASSERT_EQ(GUI::textFields().size(), 2u);
        // False covers two cases: the second field has the keyboard, or no field has it.
        EXPECT_EQ(GUI::textFields()[0].focused, step.firstFocused);
        EXPECT_EQ(GUI::textFields()[0].text, step.first);
    }
}

TEST_F(EngineExtrasTest, RandomRangesKeepTheirEndsAndEveryRunStartsFromTheSameSeed) {
    std::vector<float> first;
    for (int i = 0; i < 200; ++i) {
        // The float range may return both of its ends; the integer range below leaves out its
        // upper one.
        const float f = engine::Random::Range(-100.0f, 100.0f);
        EXPECT_GE(f, -100);
        EXPECT_LE(f, 100);
        first.push_back(f);
        // This draw also advances the generator, so the replay after the reset has to repeat it
        // between the floats.
        const int n = engine::Random::Range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
    }
    EXPECT_FLOAT_EQ(engine::Random::Range(5.0f, 1.0f), 5) << "min when max is below";
    // An empty integer range gives its minimum.
    EXPECT_EQ(engine::Random::Range(4, 4), 4);
    // Restarts the sequence from its seed, whatever number of draws came before.
    engine::Engine::Reset(engine::ClockMode::Manual);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(engine::Random::Range(-100.0f, 100.0f), first[i]) << i;
        // The value is not needed; the draw keeps the replay in step with the recording.
        engine::Random::Range(0, 3);
    }
}

TEST_F(EngineExtrasTest, ATimedDestructionWaitsForItsGameTime) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* c = GameObject::Create("C");
    // The references turn false once their object is gone, which a raw pointer cannot show.
    engine::Ref<GameObject> ra(a), rb(b), rc(c);
    engine::Destroy(a, 0.5f);
    engine::Destroy(b, 0);
    engine::Destroy(c, 0.5f);
    engine::DestroyImmediate(c);  // gone before its time: nothing more happens
    Frames(1, 0.1f);
    EXPECT_TRUE(ra);
    EXPECT_FALSE(rb) << "no delay: this frame's end";
    // Four frames of 0.1 s make 0.4 s, still short of the delay; the fifth reaches 0.5 s.
    Frames(3, 0.1f);
    EXPECT_TRUE(ra);
    Frames(1, 0.1f);
    EXPECT_FALSE(ra);
}

TEST_F(EngineExtrasTest, ThePackageDescribesShadersByName) {
    std::filesystem::create_directories(mPackaged + "/Assets");
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete on disk before the engine is reset.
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
    // A second lookup returns the same object instead of loading the file again.
    EXPECT_EQ(engine::Shader::Find("QVN/Test/Glow"), glow);
    // Empties the log so that the count below covers only the two lookups of the broken file.
    ClearConsole();
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Broken"));
    // The failure is remembered: the second lookup fails too, but adds no second error.
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Broken"));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 1) << "reported once";
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Other")) << "the file describes another name";
    EXPECT_FALSE(engine::Shader::Find("QVN/Test/Unlisted"));
}

}  // namespace
