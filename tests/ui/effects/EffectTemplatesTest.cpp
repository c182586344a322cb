/*
 * Loads UI effect objects from JSON text and checks that the components on an instantiated copy
 * hold the values given there. Templates name component types and shaders as strings, so the
 * fixture registers both before each test. One test then loads a template, instantiates it and
 * looks its components up on the copy's children; the other feeds in bad field values and expects
 * a null template and one console error for each.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/UIEffectComponents.h"
#include "ui/effects/UIBlurRawImage.h"
#include "ui/effects/UIBlurRawImageRadial.h"
#include "ui/widgets/SubObjectsDelayController.h"
#include "ui/widgets/UIQuadForRawImage.h"
#include "ui/widgets/VibrateScript.h"

namespace {

using namespace client;
using engine::GameObject;

class EffectTemplatesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIEffectComponents::RegisterAll();
        engine::Shader::Register("Test/UIBlur", {{"_Parameter", engine::ShaderPropertyType::Vector, {}}}, 5);
        engine::Shader::Register("QVN/UI/UIBlurRadial", {});
    }
    // The first direct child with this name decides the result, even if a later child of the same
    // name has a T; deeper descendants are not searched.
    template <class T>
    static T* At(GameObject* root, const std::string& name) {
        for (engine::Transform* t : root->transform()->children())
            if (t->gameObject()->name() == name) return t->gameObject()->GetComponent<T>();
        return nullptr;
    }
};

// Shaders and the blur type are written by name and vectors as number arrays. MovX is left out of
// the radial blur's fields on purpose: the test below expects it to keep its start value.
const char* kEffects = R"({"name": "fx_story", "rect": {},
  "children": [
    {"name": "Background", "rect": {"sizeDelta": [512, 256]},
     "components": [{"type": "RawImage"},
                    {"type": "UIBlurRawImage", "fields": {"mBlurShader": "Test/UIBlur", "mDownSample": 2, "mBlurSize": 4,
                                                          "mBlurIterations": 3, "mBlurType": "SgxGauss"}},
                    {"type": "UIBlurRawImageRadial", "fields": {"SCShader": "QVN/UI/UIBlurRadial", "Intensity": 0.5}}]},
    {"name": "Card", "rect": {"sizeDelta": [200, 100]},
     "components": [{"type": "RawImage"},
                    {"type": "UIQuadForRawImage", "fields": {"offsets4": [[1, 2, 0], [3, 4, 0], [5, 6, 0], [7, 8, 0]],
                                                             "modifyUV": false}}]},
    {"name": "Rewards", "components": [{"type": "SubObjectsDelayController", "fields": {"mDelayTimeList": [0.5, 0.2]}},
                                       {"type": "VibrateScript", "fields": {"param": [0, 300, 100], "isLoop": true}}]}]})";

TEST_F(EffectTemplatesTest, TemplatesCarryTheEffectsWithTheirFields) {
    GameObject* tmpl = engine::Template::LoadText(kEffects, "fx/story.json");
    // The last console line goes into the failure message; the empty check keeps back() from being
    // called on an empty log.
    ASSERT_NE(tmpl, nullptr) << (Console().empty() ? "" : Console().back().text);
    GameObject* fx = engine::Instantiate(tmpl);

    auto* blur = At<UIBlurRawImage>(fx, "Background");
    ASSERT_NE(blur, nullptr);
    // A fatal check, because the next line dereferences the shader.
    ASSERT_NE(blur->mBlurShader, nullptr);
    EXPECT_EQ(blur->mBlurShader->name(), "Test/UIBlur");
    EXPECT_TRUE(blur->mBlurMaterial) << "made from the shader when the copy woke";
    EXPECT_EQ(blur->mDownSample, 2);
    EXPECT_FLOAT_EQ(blur->mBlurSize, 4);
    EXPECT_EQ(blur->mBlurIterations, 3);
    EXPECT_EQ(blur->mBlurType, UIBlur::BlurType::SgxGauss);
    EXPECT_TRUE(blur->rawImage);
    auto* radial = At<UIBlurRawImageRadial>(fx, "Background");
    ASSERT_NE(radial, nullptr);
    EXPECT_FLOAT_EQ(radial->Intensity, 0.5f);
    EXPECT_FLOAT_EQ(radial->MovX, 0.5f) << "a field the template leaves out keeps its start value";

    auto* quad = At<UIQuadForRawImage>(fx, "Card");
    ASSERT_NE(quad, nullptr);
    // Index 3 is the last of the four corners, so a match shows the list was read to its end and
    // in order.
    EXPECT_EQ(quad->offsets4[3], (engine::Vector3{7, 8, 0}));
    EXPECT_FALSE(quad->modifyUV);

    auto* delays = At<SubObjectsDelayController>(fx, "Rewards");
    ASSERT_NE(delays, nullptr);
    EXPECT_EQ(delays->mDelayTimeList, (std::vector<float>{0.5f, 0.2f}));
    auto* vibrate = At<VibrateScript>(fx, "Rewards");
    ASSERT_NE(vibrate, nullptr);
    EXPECT_EQ(vibrate->param, (std::vector<int64_t>{0, 300, 100}));
    EXPECT_TRUE(vibrate->isLoop);
    // A failed ASSERT above returns from the test at once and skips this unload.
    engine::Template::Unload(tmpl);
}

TEST_F(EffectTemplatesTest, AWrongCornerCountOrAnUnknownShaderFailsTheLoad) {
    struct Case {
        const char* json;
        // Serves both as the trace label and as the text looked for in the console.
        const char* why;
    };
    for (const Case& c :
         {Case{R"({"name": "a", "components": [{"type": "UIQuadForRawImage", "fields": {"offsets4": [[1, 2, 0]]}}]})",
               "expects a list of 4"},
          Case{R"({"name": "b", "components": [{"type": "UIBlurRawImage", "fields": {"mBlurShader": "No/Such"}}]})",
               "names no known shader (\"No/Such\")"}}) {
        SCOPED_TRACE(c.why);
        // Starts the log afresh, so the count below covers this case's load alone.
        ClearConsole();
        EXPECT_EQ(engine::Template::LoadText(c.json, "fx/bad.json"), nullptr);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, c.why), 1);
    }
}

}  // namespace
