// Colour texts, digit wheels, the reward box background, facing a target and the curtain wind.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/input/InputFixture.h"
#include "ui/tween/ColorUtil.h"
#include "ui/tween/CurtainMovement.h"
#include "ui/tween/DigitalWheel.h"
#include "ui/tween/FaceToObject.h"
#include "ui/tween/RewardBoxBgStatus.h"
#include "ui/tween/SetUp.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::Vector3;

class UtilitiesTest : public InputTest {};

TEST_F(UtilitiesTest, HexadecimalColoursReadAsRRGGBBAAAndShortTextsBecomeOpaque) {
    struct Row {
        const char* text;
        engine::Color32 color;
    };
    // Eight digits are read in pairs, so 80 at the end gives alpha 0x80, which is 128. The last
    // row has only two digits: its value is 0x000000ff, which leaves red, green and blue at 0 and
    // alpha at 255, hence opaque black.
    const Row rows[] = {
        {"ff000080", {255, 0, 0, 128}},
        {"00FF00ff", {0, 255, 0, 255}},
        {"12345678", {0x12, 0x34, 0x56, 0x78}},
        {"ff", {0, 0, 0, 255}},  // a number: the low byte is alpha
    };
    for (const Row& row : rows) {
        const engine::Color32 c = ColorUtil::HexToColor(row.text);
        EXPECT_EQ(c.r, row.color.r) << row.text;
        EXPECT_EQ(c.g, row.color.g) << row.text;
        EXPECT_EQ(c.b, row.color.b) << row.text;
        EXPECT_EQ(c.a, row.color.a) << row.text;
    }
    // Three ways to fail: no text, letters outside the hexadecimal digits, and ten digits, which
    // do not fit four bytes. Each logs one error, so the count of 3 below also shows that the four
    // good rows logged none.
    for (const char* bad : {"", "zz0000ff", "ff0000ff00"}) {
        const engine::Color32 c = ColorUtil::HexToColor(bad);
        EXPECT_TRUE(c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255) << "opaque white for '" << bad << "'";
    }
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "ColorUtil:HexToColor failed"), 3);

    struct Format {
        const char* in;
        const char* out;
    };
    // Six digits get an opaque alpha appended and an empty text becomes opaque white. The
    // formatter does not validate: the ten digits that HexToColor refuses come back unchanged.
    for (const Format f : {Format{"00ff00", "00ff00ff"}, Format{"ff000080", "ff000080"}, Format{"", "ffffffff"},
                           Format{"ff0000ff00", "ff0000ff00"}})
        EXPECT_EQ(ColorUtil::HexColorFormat(f.in), f.out);
    EXPECT_EQ(ColorUtil::RichText("ff0000ff", "Hi"), "<color=#ff0000ff>Hi</color>");
}

TEST_F(UtilitiesTest, ThreeWheelsShowAPaddedNumberAndRefuseWhatDoesNotFit) {
    GameObject* go = GameObject::Create("Wheels");
    auto* wheels = go->AddComponent<DigitalWheel>();
    EXPECT_FALSE(wheels->CanDisplay(0)) << "no wheels";
    // Each wheel is a 100 unit window onto a column 1000 units high with ten rows. A row is
    // therefore as high as the window, and the scroll index of a wheel is the digit it shows.
    for (int i = 0; i < 3; ++i) {
        GameObject* view = GameObject::Create("Wheel");
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        GameObject* content = GameObject::Create("Digits");
        auto* rect = content->AddComponent<engine::RectTransform>();
        content->transform()->SetParent(view->transform(), false);
        rect->SetSizeDelta({100, 1000});
        auto* scroll = view->AddComponent<ScrollRectCorrect>();
        scroll->SetContent(rect);
        scroll->SetHorizontal(false);
        scroll->mRowCount = 10;
        scroll->mColumnCount = 1;
        wheels->mDigitalArray.emplace_back(scroll);
    }
    EXPECT_EQ(wheels->DigitalLength(), 3);
    // 7 is shown as 007. The first wheel in the array is the most significant, so the order in
    // which wheels are appended matters.
    wheels->SetValue(7);
    EXPECT_EQ(wheels->mDigitalArray[0]->GetCurrentScrollIndex(false), 0);
    EXPECT_EQ(wheels->mDigitalArray[1]->GetCurrentScrollIndex(false), 0);
    EXPECT_EQ(wheels->mDigitalArray[2]->GetCurrentScrollIndex(false), 7);
    EXPECT_EQ(wheels->Value(), 7);
    // The zero in the middle must survive reading back: 9, 0, 5 is 905 and not 95.
    wheels->SetValue(905);
    EXPECT_EQ(wheels->Value(), 905);
    struct Row {
        int value;
        bool fits;
    };
    // Three wheels cover 0 to 999. 1000 would need a fourth wheel, and there is none for a sign.
    for (const Row row : {Row{1000, false}, Row{-1, false}, Row{999, true}, Row{0, true}})
        EXPECT_EQ(wheels->CanDisplay(row.value), row.fits) << row.value;
    wheels->SetValue(1000);
    wheels->SetValue(-1);
    EXPECT_EQ(wheels->Value(), 905) << "refused values change nothing";
}

TEST_F(UtilitiesTest, TheRewardBoxShowsItsThreeStatesAndNothingElse) {
    GameObject* go = GameObject::Create("Box");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* box = go->AddComponent<RewardBoxBgStatus>();
    // The sprites have no texture; their names alone tell which one the image shows.
    auto sprite = [](const char* name) {
        auto s = engine::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f});
        s->SetName(name);
        return s;
    };
    box->SetStatus(1);
    EXPECT_EQ(image->sprite(), nullptr) << "sprites missing";
    box->cannotReceiveSprite = sprite("cannot");
    box->canReceiveSprite = sprite("can");
    box->alreadyReceiveSprite = sprite("already");
    struct Row {
        int status;
        const char* shown;
    };
    // Only 0 and 1 have a sprite of their own. Any other number tried here, negative or too large,
    // falls through to the already-received sprite.
    for (const Row row : {Row{0, "cannot"}, Row{1, "can"}, Row{2, "already"}, Row{3, "already"}, Row{-1, "already"}}) {
        box->SetStatus(row.status);
        ASSERT_NE(image->sprite(), nullptr);
        EXPECT_EQ(image->sprite()->name(), row.shown) << row.status;
    }
}

TEST_F(UtilitiesTest, TheObjectFacesAwayFromItsTargetAndLevelTurnsOnlyAboutTheVertical) {
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0, 5, 10});
    GameObject* go = GameObject::Create("Face");
    auto* face = go->AddComponent<FaceToObject>();
    face->m_TargetTransform = target->transform();
    Frames(1);
    // From the origin the target lies at (0, 5, 10), a distance of sqrt(25 + 100), about 11.18.
    // Facing away turns the signs round: forward is about (0, -0.447, -0.894).
    Vector3 forward = go->transform()->forward();
    const float len = std::sqrt(125.0f);
    EXPECT_NEAR(forward.y, -5 / len, 1e-4);
    EXPECT_NEAR(forward.z, -10 / len, 1e-4);
    // With the height ignored the direction is (0, 0, -10), so forward becomes (0, 0, -1) and the
    // object stays upright.
    face->m_JustRotOnY = true;
    Frames(1);
    forward = go->transform()->forward();
    EXPECT_NEAR(forward.y, 0, 1e-5);
    EXPECT_NEAR(forward.z, -1, 1e-5);
    EXPECT_NEAR(go->transform()->up().y, 1, 1e-5) << "no lean";
}

TEST_F(UtilitiesTest, TheCurtainWindPulsesWithSmoothNoiseAndTheDirectionIsNormalised) {
    using T = engine::ShaderPropertyType;
    auto shader = engine::Shader::Register(
        "Test/Curtain", {{"_WindForce", T::Float, {}}, {"_WindDir", T::Vector, {}}, {"_WindPulseFrequency", T::Float, {}}});
    GameObject* go = GameObject::Create("Curtain");
    // The object stays inactive until the renderer, its material and the base direction are set,
    // so that the component finds them all when activation starts it.
    go->SetActive(false);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create(shader));
    auto* curtain = go->AddComponent<CurtainMovement>();
    curtain->windDirBase = {-3, 4, 0};
    go->SetActive(true);
    ASSERT_NE(curtain->material, nullptr);
    const float offset = curtain->material->GetFloat("_TimeOffset");
    EXPECT_GE(offset, 0);
    EXPECT_LT(offset, 1);
    Frames(3, 0.5f);
    const float force = curtain->material->GetFloat("_WindForce");
    EXPECT_GE(force, 0.5f);
    EXPECT_LE(force, 1.5f);
    // The field and the shader property hold the same number: what the component computes is what
    // the material receives.
    EXPECT_FLOAT_EQ(force, curtain->windForce);
    const engine::Vector4 dir = curtain->material->GetVector("_WindDir");
    // The base direction (-3, 4, 0) has length 5, which gives (-0.6, 0.8, 0).
    EXPECT_NEAR(dir.x, -0.6f, 1e-5);
    EXPECT_NEAR(dir.y, 0.8f, 1e-5);
    EXPECT_EQ(dir.w, 0);
    EXPECT_EQ(curtain->material->GetFloat("_WindPulseFrequency"), 1);

    // The noise: within [0, 1], smooth, and the same for the same point.
    float last = engine::Mathf::PerlinNoise(0, 0);
    // The 200 steps take x from 0.01 to 2.00, across the whole number 1, where neighbouring noise
    // cells meet and a poor blend would show as a jump.
    for (int i = 1; i <= 200; ++i) {
        const float x = static_cast<float>(i) * 0.01f;
        const float n = engine::Mathf::PerlinNoise(x, 0.3f);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 1);
        EXPECT_EQ(n, engine::Mathf::PerlinNoise(x, 0.3f));
        // The first step is left out because the starting value was taken at y = 0 and the loop
        // samples at y = 0.3; that difference says nothing about smoothness along x.
        if (i > 1) {
            EXPECT_LT(std::fabs(n - last), 0.05f) << x;
        }
        last = n;
    }

    // Without a mesh renderer nothing happens.
    GameObject* bare = GameObject::Create("Bare");
    EXPECT_EQ(bare->AddComponent<CurtainMovement>()->material, nullptr);
    // One frame runs with the null material, so the component's update has to cope with it.
    Frames(1);

    // The qualification is needed: inside a test body the plain name SetUp finds the fixture's
    // inherited method, not this type.
    const client::SetUp tuning;
    EXPECT_EQ(tuning.sensitivity, 3);
    EXPECT_EQ(tuning.returnSpeed, 1);
}

}  // namespace
}  // namespace uitest
