// Gray looks, interpolators, the camera and notch adapters and the parent-linked destruction.
#include <gtest/gtest.h>

#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "ui/input/GrayImage.h"
#include "ui/input/GrayRecursive.h"
#include "ui/input/InputFixture.h"
#include "ui/input/LerpValues.h"
#include "ui/input/LinkParent4AutoDestroy.h"
#include "ui/tween/CameraAdapter.h"
#include "ui/tween/DeviceUtil.h"
#include "ui/tween/ImageBottom.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;

class SmallComponentsTest : public InputTest {
protected:
    // A null parent leaves the new object at the top of the hierarchy.
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Makes a separate material instance, so the comparisons in the test check identity and not
    // equal looks.
    std::shared_ptr<engine::Material> Gray() { return engine::Material::Create(engine::Shader::Find("UI/Default")); }
};

// Graying walks the subtree and swaps materials on active graphics. Undoing it assigns the default
// material instead of what was there before, so "Glow" loses its custom material for good.
TEST_F(SmallComponentsTest, AGrayedSubtreeComesBackToTheDefaultMaterialButMasksAndHiddenGraphicsAreLeftAlone) {
    GameObject* root = Child(nullptr, "Card");
    auto* plainImage = Child(root, "Icon")->AddComponent<engine::Image>();
    auto* custom = Child(root, "Glow")->AddComponent<engine::Image>();
    auto glow = engine::Material::Create(nullptr);
    custom->SetMaterial(glow);
    auto* label = Child(root, "Label")->AddComponent<engine::Text>();
    GameObject* maskObject = Child(root, "Mask");
    auto* masked = maskObject->AddComponent<engine::Image>();
    // The Mask on the same object is what exempts this image; without it the image would be grayed
    // like "Icon".
    maskObject->AddComponent<engine::Mask>();
    GameObject* hiddenObject = Child(root, "Hidden");
    auto* hidden = hiddenObject->AddComponent<engine::Image>();
    hidden->SetMaterial(glow);
    // Hidden before graying starts, so its custom material must survive both calls.
    hiddenObject->SetActive(false);

    auto* gray = root->AddComponent<GrayRecursive>();
    gray->grayMaterial = Gray();
    gray->SetGray(true);
    EXPECT_EQ(plainImage->material(), gray->grayMaterial);
    EXPECT_EQ(custom->material(), gray->grayMaterial);
    EXPECT_EQ(label->material(), gray->grayMaterial);
    EXPECT_NE(masked->material(), gray->grayMaterial);
    EXPECT_EQ(hidden->material(), glow);
    gray->SetGray(false);
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(plainImage), static_cast<engine::Graphic*>(custom),
                               static_cast<engine::Graphic*>(label)})
        EXPECT_EQ(g->material(), g->defaultMaterial()) << g->name();
    EXPECT_EQ(hidden->material(), glow) << "inactive graphics are not touched";

    // Awake reports a missing material once and still grays on wake when asked.
    ClearConsole();
    GameObject* lone = Child(nullptr, "Lone");
    // Inactive while being set up, so that Awake runs at the later SetActive(true) and sees the
    // image and the flag. The gray material is left unset on purpose to reach the error.
    lone->SetActive(false);
    auto* grayImage = lone->AddComponent<GrayImage>();
    grayImage->image = lone->AddComponent<engine::Image>();
    grayImage->GrayOnAwake = true;
    lone->SetActive(true);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ImageGray: error param is null"), 1);
    EXPECT_EQ(lone->GetComponent<engine::Image>()->material(), lone->GetComponent<engine::Image>()->defaultMaterial());
}

// One camera goes through all rows, so the third also proves that a strip set by the second is
// widened back to the full viewport once side fill is off.
TEST_F(SmallComponentsTest, TheCameraKeepsAPortraitStripOnlyOnScreensWiderThanNineBySixteen) {
    struct Row {
        int width, height;
        bool sideFill;
        // The expected viewport as fractions of the screen. For 1080 x 1800 the strip is 1800 x 9
        // / 16 = 1012.5 wide; the spare 0.0625 is split between both sides, giving x = 0.03125 and
        // w = 0.9375.
        float x, w;
    };
    const Row rows[] = {
        {1080, 1920, true, 0, 1},               // exactly 16:9 in single precision: full viewport
        {1080, 1800, true, 0.03125f, 0.9375f},  // a = (1080 - 1012.5) / 1080 = 0.0625
        {1080, 1800, false, 0, 1},
        {1080, 2400, true, 0, 1},
    };
    GameObject* go = Child(nullptr, "MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<CameraAdapter>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.height);
        engine::Screen::SetResolution(row.width, row.height);
        CameraAdapter::sideFillMode = row.sideFill;
        // The adapter picks up the new resolution and mode during a frame, so both are set before
        // it.
        Frames(1);
        EXPECT_FLOAT_EQ(camera->rect().x, row.x);
        EXPECT_FLOAT_EQ(camera->rect().width, row.w);
        EXPECT_FLOAT_EQ(camera->rect().y, 0);
        EXPECT_FLOAT_EQ(camera->rect().height, 1);
    }
    // The mode is static and would otherwise carry over into later tests.
    CameraAdapter::sideFillMode = false;
}

// The offset is the notch height plus one: from y = 100 the element ends at 99 without a notch and
// at 69 with a notch of 30. The x coordinate stays as it was.
TEST_F(SmallComponentsTest, TheElementMovesDownByTheNotchPlusOne) {
    for (int notch : {0, 30}) {
        DeviceUtil::SetNotchHeight(notch);
        GameObject* go = Child(nullptr, "Bottom");
        // Keeps the component from waking before the start position is in place, since its shift
        // is relative to that position.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>()->SetAnchoredPosition({5, 100});
        go->AddComponent<ImageBottom>();
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(go->GetComponent<engine::RectTransform>()->anchoredPosition(),
                  engine::Vector2(5, 100 - static_cast<float>(notch) - 1));
    }
    DeviceUtil::SetNotchHeight(0);
}

// Update advances the proportion by frame time x mStep x mStepRate and returns whether it moved
// the value.
TEST_F(SmallComponentsTest, InterpolatorsFollowTheProportionUntilFinished) {
    LerpVector2 lerp;
    lerp.mOriginalValue = {0, 10};
    lerp.mTargetValue = {10, 30};
    lerp.mStep = 2;  // half a second
    EXPECT_FALSE(lerp.Update()) << "not playing";
    lerp.mIsPlaying = true;
    Frames(1, 0.125f);
    EXPECT_TRUE(lerp.Update());
    // 0.125 s x 2 gives a proportion of 0.25, hence (0 + 2.5, 10 + 5).
    EXPECT_EQ(lerp.mCurrentValue, engine::Vector2(2.5f, 15));
    Frames(1, 0.25f);
    // Doubling the rate adds 0.25 x 2 x 2 = 1 to the 0.25 already reached; the sum of 1.25 must
    // stop at 1.
    lerp.mStepRate = 2;
    EXPECT_TRUE(lerp.Update());
    EXPECT_EQ(lerp.mCurrentValue, engine::Vector2(10, 30)) << "clamped at the target";
    // A value the interpolator would never produce, so any further write would show.
    lerp.mCurrentValue = {-1, -1};
    EXPECT_FALSE(lerp.Update());
    EXPECT_EQ(lerp.mCurrentValue, engine::Vector2(-1, -1)) << "a finished interpolator leaves its value alone";

    LerpFloat f;
    f.mTargetValue = 4;
    f.mIsPlaying = true;
    // Starting at the full proportion counts as finished even while the playing flag is set.
    f.mProportion = 1;
    f.mCurrentValue = 7;
    EXPECT_FALSE(f.Update());
    EXPECT_EQ(f.mCurrentValue, 7);
    LerpVector3 v;
    v.mTargetValue = {2, 4, 6};
    v.mIsPlaying = true;
    Frames(1, 0.25f);
    EXPECT_TRUE(v.Update());
    // With the default step and rate, 0.25 s is a proportion of 0.25 of the way from zero.
    EXPECT_EQ(v.mCurrentValue, engine::Vector3(0.5f, 1, 1.5f));
}

TEST_F(SmallComponentsTest, AnObjectGoesAtTheEndOfTheFrameItsRememberedParentIsGone) {
    GameObject* top = Child(nullptr, "Top");
    top->AddComponent<LinkParent4AutoDestroy>();
    GameObject* parent = Child(nullptr, "Parent");
    GameObject* linked = Child(parent, "Linked");
    linked->AddComponent<LinkParent4AutoDestroy>();
    // These references turn false once their object is destroyed, so they can be tested where a
    // raw pointer would dangle.
    engine::Ref<GameObject> topRef(top), linkedRef(linked);
    Frames(2);
    EXPECT_FALSE(topRef) << "no parent was remembered";
    ASSERT_TRUE(linkedRef);
    // Moved away from its parent, it still watches the one it had.
    linked->transform()->SetParent(nullptr);
    Frames(1);
    ASSERT_TRUE(linkedRef);
    // The linked object is no longer a child, so the hierarchy does not take it along; its own
    // component has to notice the loss.
    engine::Destroy(parent);
    Frames(2);
    EXPECT_FALSE(linkedRef);
}

}  // namespace
}  // namespace uitest
