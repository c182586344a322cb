// Skeletal animations in the UI, on the package's own skeletal template (asset 10700) through a
// real asset manager: the hidden target, the instance's name, offset and scale, completions
// reported to the caller, and the hair recoloured to the dress-up's current choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/assets/AssetFixture.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "support/BundlePackage.h"
#include "support/TempDir.h"
#include "ui/UIEffectComponents.h"
#include "ui/effects/SpineMaterialControl.h"
#include "ui/effects/SpineMgr.h"

namespace {

using namespace client;
using engine::GameObject;

using testsupport::SourceFile;

// The numbers of one blend call, kept so that a test can check what reached it.
struct Recolour {
    int h, s, b;
};

// Runs the loader against a small package written for the test, with two static hooks replaced:
// one supplies the hair colour, the other records blend requests and leaves the pixels alone.
// Tests set hair before they call Load.
class SkeletalAnimationTest : public testsupport::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The component types are registered before any template is read, and the files, manifest
        // and package are written before StartManager runs.
        UIEffectComponents::RegisterAll();
        for (const char* f : {"spine_heroine_outing", "HeroineHair", "HeroineHairMask", "HeroineHairMaterial"})
            Write(std::string("ui/spine/") + f + ".json", SourceFile(std::string("data/Assets/ui/spine/") + f + ".json"));
        Write("manifest.json", R"({"assets": [
            {"id": 10700, "type": "template", "file": "ui/spine/spine_heroine_outing.json",
             "path": "assets/allresources/spine/spine_heroine_outing.prefab"}],
          "resources": [
            {"path": "Spine/HeroineHair", "type": "texture", "file": "ui/spine/HeroineHair.json"},
            {"path": "Spine/HeroineHairMask", "type": "texture", "file": "ui/spine/HeroineHairMask.json"},
            {"path": "Spine/HeroineHairMaterial", "type": "material", "file": "ui/spine/HeroineHairMaterial.json"}]})");
        testsupport::BundlePackage(mPackaged).FromManifest().Write();
        StartManager();
        // Captures the fixture, not the value, so a test can change hair between loads.
        SpineMgr::sHairColourHook.Install([this] { return hair; });
        SpineMaterialControl::sTexColorBlendHSBHook.Install(
            [this](const engine::Texture2D&, const engine::Texture2D&, engine::Texture2D&, int h, int s, int b) {
                recolours.push_back({h, s, b});
            });
        target = GameObject::Create("SpineRoot");
        target->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        // The hooks are static and their lambdas point at this fixture. Left installed, they would
        // let later code call into a destroyed object.
        SpineMgr::sHairColourHook.Install(nullptr);
        SpineMaterialControl::sTexColorBlendHSBHook.Install(nullptr);
        AssetTest::TearDown();
    }
    GameObject* Instance() {
        return target->transform()->childCount() > 0 ? target->transform()->GetChild(0)->gameObject() : nullptr;
    }
    // Loads the template and steps until the target shows again (or 30 frames).
    GameObject* Load(bool isMakeUp, DelegateUtils::VoidDelegate cb = nullptr) {
        // The target is hidden at once and shown when the instance is ready, so its active flag
        // serves as the end signal. After a failed load the loop stops at 30 frames and the result
        // is null.
        SpineMgr::LoadSpineAnime(target, 10700, isMakeUp, cb);
        for (int i = 0; i < 30 && !target->activeSelf(); ++i) Frames(1);
        return Instance();
    }

    // What the hair hook hands out. A first part of 0 means the default look whatever the text
    // says; otherwise the text should hold three whole numbers split by semicolons.
    std::pair<uint32_t, std::string> hair{0, ""};
    std::vector<Recolour> recolours;
    GameObject* target = nullptr;
};

// A refused request must leave no trace: the target stays visible, gets no child, and no reference
// to the asset is held.
TEST_F(SkeletalAnimationTest, IdZeroOrNoTargetDoesNothing) {
    SpineMgr::LoadSpineAnime(target, 0, true, nullptr);
    SpineMgr::LoadSpineAnime(nullptr, 10700, true, nullptr);
    EXPECT_TRUE(target->activeSelf());
    Frames(5);
    EXPECT_EQ(Instance(), nullptr);
    EXPECT_EQ(mRes->GetAssetRefCount(10700), 0);
}

TEST_F(SkeletalAnimationTest, TheInstanceIsPlacedByItsOffsetAndReportsEveryCompletion) {
    int completions = 0;
    // This request is still pending when Load sends another one without a callback. The
    // completions counted at the end show that this callback is kept all the same.
    SpineMgr::LoadSpineAnime(target, 10700, false, [&completions] { ++completions; });
    EXPECT_FALSE(target->activeSelf()) << "hidden while it loads";
    GameObject* spine = Load(false);
    ASSERT_NE(spine, nullptr);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_EQ(spine->name(), "spine10700");
    // Offset (10, 20), scale 1.35.
    const engine::Vector3 p = spine->transform()->localPosition();
    // The position is the negated offset times the scale: -10 * 1.35 = -13.5 and -20 * 1.35 = -27.
    EXPECT_FLOAT_EQ(p.x, -13.5f);
    EXPECT_FLOAT_EQ(p.y, -27.0f);
    EXPECT_FLOAT_EQ(p.z, 0);
    EXPECT_EQ(spine->transform()->localScale(), (engine::Vector3{1.35f, 1.35f, 1.35f}));
    EXPECT_TRUE(recolours.empty()) << "no dress-up asked for";

    // "idle" lasts 2 s and loops: two passes in 4.2 s.
    Frames(42, 0.1f);
    EXPECT_EQ(completions, 2);
}

// Only the third number is limited, and only from above: 25 becomes 18, while 17 and 18 pass as
// they are. A negative first number goes through unchanged.
TEST_F(SkeletalAnimationTest, TheHairTakesTheDressUpColourWithBrightnessCappedAt18) {
    struct Case {
        const char* value;
        Recolour want;
    };
    const Case cases[] = {{"30;40;25", {30, 40, 18}}, {"30;40;17", {30, 40, 17}}, {"-5;0;18", {-5, 0, 18}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        recolours.clear();
        hair = {7, c.value};
        GameObject* spine = Load(true);
        ASSERT_NE(spine, nullptr);
        ASSERT_EQ(recolours.size(), 1u);
        EXPECT_EQ(recolours[0].h, c.want.h);
        EXPECT_EQ(recolours[0].s, c.want.s);
        EXPECT_EQ(recolours[0].b, c.want.b);
        auto* control = spine->GetComponent<SpineMaterialControl>();
        // The new texture takes its width and filter mode from the source. It has to be set in two
        // places, on the hair material and as the graphic's override texture.
        ASSERT_TRUE(control->newTex);
        EXPECT_EQ(control->newTex->width(), control->SpineHairSrcTex->width());
        EXPECT_EQ(control->newTex->filterMode(), control->SpineHairSrcTex->filterMode());
        EXPECT_EQ(control->SpineHairMaterial->mainTexture(), control->newTex);
        EXPECT_EQ(spine->GetComponent<platform::SkeletonGraphic>()->overrideTexture(), control->newTex);
        // The old instance is destroyed and a frame stepped before the next case, because Instance
        // returns the first child and could otherwise pick up this one.
        engine::Destroy(spine);
        Frames(1);
    }
}

// The first part, 0, wins over the valid colour text beside it: nothing is blended and no override
// texture is set.
TEST_F(SkeletalAnimationTest, TheDefaultLookDrawsTheAuthoredHair) {
    hair = {0, "30;40;25"};
    GameObject* spine = Load(true);
    ASSERT_NE(spine, nullptr);
    EXPECT_TRUE(recolours.empty());
    auto* control = spine->GetComponent<SpineMaterialControl>();
    EXPECT_EQ(control->SpineHairMaterial->mainTexture(), control->SpineHairSrcTex);
    EXPECT_EQ(spine->GetComponent<platform::SkeletonGraphic>()->overrideTexture(), nullptr);
}

// When the asset cannot be found the target stays inactive, so a caller that wants to reuse it has
// to show it again itself.
TEST_F(SkeletalAnimationTest, AnUnknownAssetLeavesTheTargetHiddenAndCallsNobody) {
    int completions = 0;
    SpineMgr::LoadSpineAnime(target, 999, true, [&completions] { ++completions; });
    Frames(10);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(Instance(), nullptr);
    EXPECT_EQ(completions, 0);
}

// The hair control on its own.
class SpineMaterialControlTest : public testsupport::EngineTest {
protected:
    // No template fills the control here, so its material, source and mask are assigned by hand.
    // The hook just counts the blends.
    void SetUp() override {
        EngineTest::SetUp();
        SpineMaterialControl::sTexColorBlendHSBHook.Install(
            [this](const engine::Texture2D&, const engine::Texture2D&, engine::Texture2D&, int, int, int) { ++blends; });
        go = GameObject::Create("Hair");
        control = go->AddComponent<SpineMaterialControl>();
        control->SpineHairMaterial = engine::Material::Create(nullptr);
        control->SpineHairSrcTex = engine::Texture2D::Create(4, 4);
        control->SpineMaskTex = engine::Texture2D::Create(4, 4);
    }
    void TearDown() override {
        SpineMaterialControl::sTexColorBlendHSBHook.Install(nullptr);
        EngineTest::TearDown();
    }
    int blends = 0;
    GameObject* go = nullptr;
    SpineMaterialControl* control = nullptr;
};

// Covers too few and too many parts, letters, a fraction and a missing middle part. All the cases
// share one control, so blends staying at 0 holds across the whole loop.
TEST_F(SpineMaterialControlTest, AValueThatIsNotThreeWholeNumbersGivesTheDefaultLook) {
    for (const char* value : {"30;40", "a;b;c", "30;40;25;1", "", "3.5;1;1", "30;;25"}) {
        SCOPED_TRACE(value);
        ClearConsole();
        int called = 0;
        control->SetHairHSB(value, false, true, nullptr, [&called] { ++called; });
        EXPECT_EQ(blends, 0);
        EXPECT_EQ(control->SpineHairMaterial->mainTexture(), control->SpineHairSrcTex);
        EXPECT_EQ(ConsoleCount(engine::LogType::Error, "SpineMaterialControl:SetHairHSB"), 1);
        EXPECT_EQ(called, 1) << "the caller is still told";
    }
}

TEST_F(SpineMaterialControlTest, AReplacedRecolouringIsReleasedAndDestructionRestoresTheHair) {
    go->SetActive(false);
    control->SetHairHSB("10;10;10", false, false, nullptr, nullptr);
    EXPECT_TRUE(go->activeSelf()) << "the control shows its object";
    // A weak pointer watches the texture without keeping it alive; a shared one would itself
    // prevent the release being tested.
    std::weak_ptr<engine::Texture2D> first = control->newTex;
    control->SetHairHSB("20;20;20", false, false, nullptr, nullptr);
    EXPECT_TRUE(first.expired());
    std::weak_ptr<engine::Texture2D> second = control->newTex;
    ASSERT_FALSE(second.expired());
    // Copied into shared pointers because the control that holds these fields is gone by the time
    // they are compared.
    auto material = control->SpineHairMaterial;
    auto source = control->SpineHairSrcTex;
    engine::Destroy(go);
    Frames(1);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(material->mainTexture(), source);
}

}  // namespace
