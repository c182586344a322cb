// The client orientation, canvas scalers, safe areas, the squat-screen shrink, background cover
// fit, notch-safe panels, the particle mask rectangle and the start movie.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Application.h"
#include "engine/device/Handheld.h"
#include "engine/input/Input.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/rendering/Shader.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/input/InputFixture.h"
#include "ui/tween/AntiCanvasScalerEffect.h"
#include "ui/tween/AutoSetCanvasScaler.h"
#include "ui/tween/BkgAotoFit.h"
#include "ui/tween/CameraAdapter.h"
#include "ui/tween/DeviceUtil.h"
#include "ui/tween/ScreenManager.h"
#include "ui/tween/SetCanvasBounds.h"
#include "ui/widgets/MyMask.h"
#include "ui/widgets/Navigator.h"
#include "ui/widgets/PlayStartMovie.h"

namespace uitest {
namespace {

using namespace client;
using engine::GameObject;
using engine::ScreenOrientation;
using engine::Vector2;

// Checks how the client adapts to screens of different shapes by setting a resolution, orientation
// or notch height, building a small canvas, and reading back the scales, offsets, sizes or
// material values that result. The screen manager, the notch height, the side-fill switch and the
// list of notch-safe panels are shared by the whole process, so setup and teardown or the tests
// themselves put them back. Turning the client goes through the screen manager, which turns the
// screen and then has the canvas scalers and panels refit. The last two tests leave screen shapes
// aside and cover the start movie and scene changes.
class ScreenAdaptationTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // GetInstance makes a new manager on demand, so each test starts without the orientation
        // or scalers of the one before.
        ScreenManager::DeleteSelf();
        DeviceUtil::SetNotchHeight(0);
    }
    void TearDown() override {
        DeviceUtil::SetNotchHeight(0);
        ScreenManager::DeleteSelf();
        InputTest::TearDown();
    }
    static ScreenManager* Screen() { return ScreenManager::GetInstance(); }
    static GameObject* Rect(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        // Added before anything asks for the transform: the tests cast transform() to
        // RectTransform, which holds only for objects that were given one.
        go->AddComponent<engine::RectTransform>();
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // A root canvas that scales a 1080 × 1920 design to the screen by its width.
    static GameObject* ScaledCanvas() {
        GameObject* go = Rect(nullptr, "Canvas");
        go->AddComponent<engine::Canvas>();
        auto* scaler = go->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        // Gives the canvas its size at once, so components added next can read it before a frame
        // has run.
        engine::Canvas::ForceUpdateCanvases();
        return go;
    }
};

TEST_F(ScreenAdaptationTest, TheMatchValueFollowsTheScreenShapeAndTheOrientation) {
    struct Row {
        int w, h;
        ClientOrientation orientation;
        float match;
    };
    // A match of 0 scales by width and 1 by height, whichever keeps the whole design visible. On
    // 1536 × 2048, scaling by height gives 2048 / 1920 = 1.07 and a canvas 1440 wide, enough for
    // 1080; scaling by width would leave only 1440 of the 1920 height.
    const Row rows[] = {
        {1080, 1920, ClientOrientation::Portrait, 0},   // exactly 9:16 is not squatter
        {1536, 2048, ClientOrientation::Portrait, 1},
        {1080, 2340, ClientOrientation::Portrait, 0},
        {2340, 1080, ClientOrientation::Landscape, 1},  // wider than 16:9
        {2048, 1536, ClientOrientation::Landscape, 0},
        {1920, 1080, ClientOrientation::Landscape, 0},
        {1080, 1920, static_cast<ClientOrientation>(0), 0},
    };
    GameObject* canvas = ScaledCanvas();
    auto* autoScaler = canvas->AddComponent<AutoSetCanvasScaler>();
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.w) + "x" + std::to_string(row.h));
        // The turn comes before the resolution because it can swap the screen's sides; in the
        // other order it could undo the row's size.
        Screen()->ChangeOrientation(row.orientation);
        engine::Screen::SetResolution(row.w, row.h);
        EXPECT_EQ(Screen()->GetScreenMatchValue(), row.match);
        // The size changed after the turn, so the scaler is refreshed by hand to take it in.
        autoScaler->RefreshCanvasScaler();
        EXPECT_EQ(scaler->matchWidthOrHeight(), row.match);
        // Anything but Portrait takes the landscape design, including the value 0 of the last row,
        // even on an upright screen.
        EXPECT_EQ(scaler->referenceResolution(), row.orientation == ClientOrientation::Portrait ? Vector2(1080, 1920)
                                                                                                 : Vector2(1920, 1080));
    }
}

TEST_F(ScreenAdaptationTest, TurningTheClientTurnsTheScreenToTheSideTheDeviceIsHeldAndRescalesOnlyOnAChange) {
    engine::Screen::SetResolution(1080, 2340);
    GameObject* canvas = ScaledCanvas();
    canvas->AddComponent<AutoSetCanvasScaler>();
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1080, 1920)) << "set when created";

    Screen()->ChangeOrientation(ClientOrientation::Landscape);  // lying level: landscape-right at first
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(engine::Screen::width(), 2340);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1920, 1080));
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1);

    // The same screen orientation again: the scalers are not told.
    scaler->SetMatchWidthOrHeight(0.5f);
    // The 0.5 set just before is a marker: the manager gives only 0 or 1 in these tests, so it
    // survives only if no rescale happens.
    Screen()->ChangeScreen(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.5f);

    struct Row {
        float x;
        ScreenOrientation side;
    };
    // The rows depend on their order, as the last side is remembered. 0.1 is too small a tilt to
    // leave the left side, 0.21 is enough to go right, and exactly −0.2 still counts as level, so
    // the right side stays.
    const Row tilts[] = {{-0.5f, ScreenOrientation::LandscapeLeft},
                         {0.1f, ScreenOrientation::LandscapeLeft},  // about level keeps the last choice
                         {0.21f, ScreenOrientation::LandscapeRight},
                         {-0.2f, ScreenOrientation::LandscapeRight}};
    for (const Row& row : tilts) {
        engine::Input::SetAcceleration({row.x, 0, -1});
        EXPECT_EQ(Screen()->GetScreenOrientationLandscapeState(), row.side) << row.x;
    }

    // The client is already in landscape, so only the side changes. The marker 0.5 is still in the
    // scaler, and its return to 1 shows that the side alone is enough to rescale.
    engine::Input::SetAcceleration({-0.9f, 0, -1});
    Screen()->ChangeOrientation(ClientOrientation::Landscape);
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1) << "a turn to the other side rescales";

    Screen()->ChangeOrientation(ClientOrientation::Portrait);
    EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(scaler->referenceResolution(), Vector2(1080, 1920));

    // A destroyed scaler is skipped by later turns.
    engine::Destroy(canvas);
    Frames(1);
    Screen()->ChangeOrientation(ClientOrientation::Landscape);
    EXPECT_EQ(engine::Screen::width(), 2340);
}

TEST_F(ScreenAdaptationTest, DeviceValuesFollowTheNotchAndTheScreen) {
    struct Row {
        int w, h, notch;
        engine::Rect safe;
        float match, editorNotch;
    };
    // With a notch of 80 the safe area loses 93 pixels at both ends (93 + 2154 + 93 = 2340), so
    // the inset is not the notch height itself. The editor notch follows the screen size instead:
    // 1125 × 2436 gives 90 with no notch set, while 1080 × 2340 gives 0 even with 80.
    const Row rows[] = {
        {1080, 2340, 80, {0, 93, 1080, 2154}, 0, 0},
        {1080, 2340, 0, {0, 0, 1080, 2340}, 0, 0},
        {1080, 1920, 0, {0, 0, 1080, 1920}, 0, 0},
        {1536, 2048, 0, {0, 0, 1536, 2048}, 1, 0},
        {1125, 2436, 0, {0, 0, 1125, 2436}, 0, 90},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.h);
        engine::Screen::SetResolution(row.w, row.h);
        DeviceUtil::SetNotchHeight(row.notch);
        EXPECT_EQ(DeviceUtil::GetNotchHeight(), row.notch);
        EXPECT_EQ(DeviceUtil::RequireModifyAnchor(), row.notch != 0);
        EXPECT_EQ(DeviceUtil::GetSafeArea(), row.safe);
        EXPECT_EQ(DeviceUtil::MatchWidthOrHeight(), row.match);
        EXPECT_EQ(DeviceUtil::GetEditorNotchHeight(), row.editorNotch);
    }
}

TEST_F(ScreenAdaptationTest, SquatScreensShrinkTheObjectLinearlyBetweenNineBySixteenAndThreeByFour) {
    struct Row {
        int w, h;
        float scale;
    };
    // The scale depends on height over width, falling from 1 at 16:9 to 0.9 at 4:3. 1200 × 1800 is
    // 1.5, giving 0.9 + 0.1 × 0.167 / 0.444 = 0.9375. The line is not cut off at 4:3: a square
    // screen gives 0.825.
    const Row rows[] = {
        {1536, 2048, 0.9f},   // 3:4
        {1080, 1920, 2.0f},   // 9:16: left alone (the scale it had)
        {1080, 2340, 2.0f},   // taller: left alone
        {1200, 1800, 0.9f + 0.1f * (1.5f - 4.0f / 3) / (16.0f / 9 - 4.0f / 3)},
        {2000, 2000, 1 + (16.0f / 9 - 1) * 0.1f / (4.0f / 3 - 16.0f / 9)},  // beyond 3:4
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.w);
        engine::Screen::SetResolution(row.w, row.h);
        GameObject* go = GameObject::Create("Panel");
        // A starting scale of 2 tells an object left alone from one set to 1, and shows that the
        // shrink replaces the old scale instead of multiplying it. It is set first because the
        // effect acts as soon as it is added.
        go->transform()->SetLocalScale({2, 2, 2});
        go->AddComponent<AntiCanvasScalerEffect>();
        EXPECT_NEAR(go->transform()->localScale().x, row.scale, 1e-5);
        EXPECT_NEAR(go->transform()->localScale().z, row.scale, 1e-5);
    }
}

TEST_F(ScreenAdaptationTest, ABackgroundCoversTheCanvasKeepingItsAspect) {
    struct Row {
        int screenW, screenH;
        bool sideFill;
        Vector2 design, size;
    };
    // One unit is added to each side after fitting. For 1125 × 2436 on a 1080 × 1920 canvas, the
    // full width 1080 gives a height of 2338.56, so the result is 1081 × 2339.56; for 2000 × 1000,
    // the full height 1920 gives 3840, so 3841 × 1921.
    const Row rows[] = {
        // Relatively taller than the screen: full width.
        {1080, 1920, false, {1125, 2436}, {1081, 2436.0f * 1080 / 1125 + 1}},
        // Relatively wider: full height.
        {1080, 1920, false, {2000, 1000}, {3841, 1921}},
        // A squat screen with side fill: the canvas counts as 16:9 of its height.
        {1536, 2048, true, {1000, 1000}, {1921, 1921}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.design.x);
        engine::Screen::SetResolution(row.screenW, row.screenH);
        CameraAdapter::sideFillMode = row.sideFill;
        GameObject* canvas = ScaledCanvas();
        // Scaled by width, the 1536 × 2048 screen would make the canvas only 1440 high, and the
        // expected sizes all assume 1920.
        canvas->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(1);  // keep the design height
        engine::Canvas::ForceUpdateCanvases();
        ASSERT_NEAR(static_cast<engine::RectTransform*>(canvas->transform())->rect().height, 1920, 0.01);
        GameObject* bkg = Rect(canvas, "Bkg");
        auto* fit = bkg->AddComponent<BkgAotoFit>();
        fit->SetDesignSize(row.design);
        Frames(1);
        engine::Rect r = static_cast<engine::RectTransform*>(bkg->transform())->rect();
        EXPECT_NEAR(r.width, row.size.x, 0.01);
        EXPECT_NEAR(r.height, row.size.y, 0.01);
        // The background goes with its canvas, so the next row starts with neither.
        engine::Destroy(canvas);
        Frames(1);
    }
    // The switch is static and would otherwise stay on for later tests.
    CameraAdapter::sideFillMode = false;
}

TEST_F(ScreenAdaptationTest, TheDesignSizeTakesNoNegativeSideAndStopsFollowingTheScreen) {
    engine::Screen::SetResolution(1080, 1920);
    GameObject* bkg = Rect(ScaledCanvas(), "Bkg");
    // Inactive so that m_ScreenSize is set before the fitter wakes and reads it.
    bkg->SetActive(false);
    auto* fit = bkg->AddComponent<BkgAotoFit>();
    fit->m_ScreenSize = true;
    bkg->SetActive(true);
    EXPECT_EQ(fit->DesignSize(), Vector2(1080, 1920)) << "the screen's size while it follows the screen";
    // A negative side becomes 1, not 0, so the size can still be fitted. Setting a size by hand
    // also clears m_ScreenSize, or the screen's size would go on replacing it.
    fit->SetDesignSize({-5, 100});
    EXPECT_EQ(fit->DesignSize(), Vector2(1, 100));
    EXPECT_EQ(fit->GetTextureDesignSize(), Vector2(1, 100));
    EXPECT_FALSE(fit->m_ScreenSize);
    fit->SetDesignSize({0, 100});  // no picture: nothing is fitted, the error is logged
    // One error for the whole test: the earlier call with −5 was raised to 1 × 100 and logged
    // nothing, while a side of 0 is what fails.
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "BkgAotoFit:AutoMatch failed"), 1);
}

TEST_F(ScreenAdaptationTest, ANotchSafePanelInsetsTopAndBottomInPortraitAndTheSidesInLandscape) {
    engine::Screen::SetResolution(1080, 2340);
    GameObject* canvas = ScaledCanvas();
    GameObject* panelObject = Rect(canvas, "Panel");
    auto* panel = static_cast<engine::RectTransform*>(panelObject->transform());
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    // Offsets of 7 show that the panel really writes its zeros when there is no notch, and does
    // not just keep what it finds.
    panel->SetOffsetMin({7, 7});
    panel->SetOffsetMax({-7, -7});
    GameObject* bkg = Rect(panelObject, "Bkg");
    bkg->SetActive(false);  // an inactive background is refitted too
    auto* fit = bkg->AddComponent<BkgAotoFit>();
    panelObject->AddComponent<SetCanvasBounds>();
    ASSERT_EQ(SetCanvasBounds::GetList().size(), 1u);
    EXPECT_EQ(panel->offsetMin(), Vector2(0, 0)) << "no notch: all four offsets 0";
    EXPECT_EQ(panel->offsetMax(), Vector2(0, 0));

    // Setting the notch refits the listed panels at once, with no frame between. The upper offset
    // is negative because offsetMax is measured from the upper right anchor, so inward is down and
    // left.
    DeviceUtil::SetNotchHeight(80);
    EXPECT_EQ(panel->offsetMin(), Vector2(0, 80));
    EXPECT_EQ(panel->offsetMax(), Vector2(0, -80));
    EXPECT_TRUE(fit->m_Inited) << "the fitter below was refreshed";

    Screen()->ChangeOrientation(ClientOrientation::Landscape);
    // The same 80 moves from y to x, and the y offsets go back to 0; a panel that only added
    // insets would keep both.
    EXPECT_EQ(panel->offsetMin(), Vector2(80, 0));
    EXPECT_EQ(panel->offsetMax(), Vector2(-80, 0));
    Screen()->ChangeOrientation(ClientOrientation::Portrait);
    EXPECT_EQ(panel->offsetMin(), Vector2(0, 80));

    engine::Destroy(panelObject);
    Frames(1);
    // A destroyed panel has to leave the static list, or the next notch change would reach it.
    EXPECT_TRUE(SetCanvasBounds::GetList().empty());
    DeviceUtil::SetNotchHeight(30);  // no panel left to fit
}

TEST_F(ScreenAdaptationTest, TheMaskHandsItsRectangleToTheParticleMaterialsUnderTheUICanvas) {
    struct Row {
        int w, h;
        float a;
    };
    // 4:3 squat by 16/9 ÷ 4/3; 2:1 and taller need no correction.
    const Row rows[] = {{2048, 1536, (16.0f / 9) / (4.0f / 3)}, {2000, 1000, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.w);
        engine::Screen::SetResolution(row.w, row.h);
        GameObject* ui = Rect(nullptr, "UI");
        ui->AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        GameObject* fx = GameObject::Create("Fx");
        fx->transform()->SetParent(ui->transform(), false);
        fx->AddComponent<engine::ParticleSystem>();
        auto material = engine::Material::Create(engine::Shader::Find("UI/Default"));
        // Shared, so the mask writes into the very material the test holds; a copy made for the
        // renderer would leave this one unchanged.
        fx->AddComponent<engine::ParticleSystemRenderer>()->SetSharedMaterial(material);
        GameObject* mask = Rect(ui, "Mask");
        auto* maskRect = static_cast<engine::RectTransform*>(mask->transform());
        maskRect->SetSizeDelta({200, 100});
        // Added after the particle renderer is in place under the same canvas, so the mask can
        // find it.
        mask->AddComponent<MyMask>();
        Frames(1);
        // The mask sits at the canvas centre; its rectangle is (−100, −50, 200, 100) around it.
        engine::Vector2 local;
        const engine::Vector3 world = mask->transform()->position();
        ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            static_cast<engine::RectTransform*>(ui->transform()), {world.x, world.y}, nullptr, local));
        // Canvas units are divided by 100 and then by the correction. With the mask at the centre,
        // the left edge −100 becomes −0.75 on 2048 × 1536 and −1 on 2000 × 1000.
        EXPECT_NEAR(material->GetFloat("_MinX"), (-100 + local.x) / 100 / row.a, 1e-4);
        EXPECT_NEAR(material->GetFloat("_MaxX"), (100 + local.x) / 100 / row.a, 1e-4);
        // The y bounds start from the canvas's anchored y (the screen centre for an overlay).
        const float Y = static_cast<engine::RectTransform*>(ui->transform())->anchoredPosition().y;
        EXPECT_EQ(Y, row.h / 2.0f);
        // Only the offset is divided, not Y: 768 − 0.5 / 1.333 = 767.625 on 2048 × 1536. The
        // tolerance is wider than for x because floats near 768 lie about 0.00006 apart.
        EXPECT_NEAR(material->GetFloat("_MinY"), Y + (-50 + local.y) / 100 / row.a, 1e-3);
        EXPECT_NEAR(material->GetFloat("_MaxY"), Y + (50 + local.y) / 100 / row.a, 1e-3);
        engine::Destroy(ui);
        Frames(1);
    }
}

TEST_F(ScreenAdaptationTest, TheStartMoviePlaysFullScreenOnlyWhenThePackageHasIt) {
    GameObject::Create("Game")->AddComponent<PlayStartMovie>();
    Frames(1);
    EXPECT_TRUE(engine::Handheld::moviePlays().empty()) << "no file: skipped silently";
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);

    const std::filesystem::path file = std::filesystem::path(engine::Application::streamingAssetsPath()) / "Configs/torvessa.mp4";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // component looks for it. Its content is no real movie; only its presence matters here.
    std::ofstream(file) << "movie";
    // A second component is needed because the first has already made its check and found nothing.
    GameObject::Create("Game")->AddComponent<PlayStartMovie>();
    Frames(1);
    ASSERT_EQ(engine::Handheld::moviePlays().size(), 1u);
    const engine::MoviePlay& play = engine::Handheld::moviePlays()[0];
    // The path handed over is relative to the streaming assets folder, though the file was written
    // under the full path.
    EXPECT_EQ(play.path, "Configs/torvessa.mp4");
    EXPECT_EQ(play.background, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(play.controlMode, engine::FullScreenMovieControlMode::CancelOnInput);
    EXPECT_EQ(play.scalingMode, engine::FullScreenMovieScalingMode::AspectFill);
}

TEST_F(ScreenAdaptationTest, TheNavigatorLoadsTheSceneOfABuildNumberInPlaceOfTheOpenOnes) {
    const std::filesystem::path file = std::filesystem::path(engine::AssetStore::Folder()) / "scenes/level1.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"roots": [{"name": "Level1Root"}]})";
    // The build number is the place in this list: both entries start with 0, yet 1 opens level1.
    // The file of entry 0 is not written, so opening the wrong entry would not produce Level1Root.
    engine::SceneManager::SetBuildScenes(
        {{0, "assets/scenes/start.unity", engine::AssetKind::Scene, "scenes/none.json"},
         {0, "assets/scenes/level1.unity", engine::AssetKind::Scene, "scenes/level1.json"}});
    GameObject* old = GameObject::Create("Old");
    // The reference turns empty when the object is destroyed, which the plain pointer could not
    // show.
    engine::Ref<GameObject> oldRef(old);
    auto* navigator = GameObject::Create("Nav")->AddComponent<Navigator>();
    navigator->NavigateTo(1);
    Frames(2);
    EXPECT_NE(GameObject::Find("Level1Root"), nullptr);
    EXPECT_FALSE(oldRef) << "the open scene was replaced";

    // The first navigator belonged to the scene that was replaced, so its pointer must not be used
    // again.
    navigator = GameObject::Create("Nav")->AddComponent<Navigator>();
    navigator->NavigateTo(5);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "build index 5"), 1);
    // The error comes at once, but a scene change would need frames to show; this one gives a
    // wrong load the chance to appear.
    Frames(1);
    EXPECT_NE(GameObject::Find("Level1Root"), nullptr) << "an unknown number changes nothing";
}

}  // namespace
}  // namespace uitest
