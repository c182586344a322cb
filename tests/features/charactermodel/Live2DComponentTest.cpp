// The model component: loading (plain and scrambled files, the character type, the projection,
// textures, settings), the controls and their per-frame order, the draw after its camera's pass,
// the heroine's make-up, and the two ways loading can fail.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/Journal.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "features/FeatureHooks.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/SampleModels.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/Texture2D.h"
#include "platform/model2d/ModelClock.h"

namespace {

using client::Live2DCharacterType;
using client::Live2DComponent;
using engine::GameObject;
using V = std::vector<std::string>;

// Tests build components through the Make helpers, step them with Frames, and then read the
// outcome from the model's parameters, vertices and draw count. The controls therefore run as they
// do in a live scene, instead of being called one by one.
class Live2DComponents : public testsupport::CharacterModelTest {
protected:
    void TearDown() override {
        // Some tests move the model clock by hand with advance. The system clock is put back here,
        // which gtest reaches even when an ASSERT ended the test early, so a later test does not
        // start with a hand-moved clock.
        platform::ModelClock::useSystem();
        CharacterModelTest::TearDown();
    }
    // A component made as a template's copy is: its fields are set before it wakes.
    Live2DComponent* Make(const std::string& name, const std::function<void(Live2DComponent*)>& fill,
                          GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        // The object must be inactive before AddComponent. On an active object the component would
        // wake before fill had run, find no m_ModelMoc and take the path without a model.
        go->SetActive(false);
        // The parent is set before the object goes active, so the holder is already in place when
        // the component looks for its render camera.
        if (parent) go->transform()->SetParent(parent->transform(), false);
        auto* c = go->AddComponent<Live2DComponent>();
        fill(c);
        // This is the moment of loading: the component wakes here with its fields filled, so when
        // Make returns the model, settings and controls are there, or the loading errors are
        // logged.
        go->SetActive(true);
        return c;
    }
    Live2DComponent* MakeModel(const std::string& name, const std::string& mocName = "Chara.moc",
                               GameObject* parent = nullptr) {
        // The asset's name matters as well as its bytes, because the character type is taken from
        // it. The default "Chara.moc" makes a man, and with the asset id left unset that logs the
        // missing-row error which ErrorsButMenWithoutRows filters out.
        return Make(
            name, [&](Live2DComponent* c) { c->m_ModelMoc = Bytes(mocName, testsupport::kSmallModel); }, parent);
    }
    // A model whose shared idle motion holds PARAM_A at 4 while the animation control runs.
    Live2DComponent* MakeMoving(const std::string& name) {
        return Make(name, [&](Live2DComponent* c) {
            c->m_ModelMoc = Bytes("Chara.moc", testsupport::kSmallModel);
            // One key at time 0 with no fades gives the full value 4 from the first animated frame
            // on, and the loop keeps the motion from running out, so tests can expect 4 without
            // counting frames.
            c->m_Motions = {Bytes("idle_01.mtn", R"({"duration": 1000, "loop": true, "fade_in": 0, "fade_out": 0,
                                                    "curves": [{"param": "PARAM_A", "keys": [[0, 4]]}]})")};
            // A rod of no length turned by PARAM_A: PARAM_EYE follows 0.1 × PARAM_A.
            c->m_Physics = Bytes("Chara.physics.json", R"({"physics_hair": [{"setup": {"length": 0},
                "src": [{"id": "PARAM_A", "ptype": "angle", "scale": 1, "weight": 1}],
                "targets": [{"id": "PARAM_EYE", "ptype": "angle", "scale": -0.1, "weight": 1}]}]})");
        });
    }
    // The errors but the one of a man made without an asset id, whose LIVE2D row is not found.
    std::vector<std::string> ErrorsButMenWithoutRows() {
        // The match is on the whole text with id 0. A missing row for any other id still counts as
        // an error, and the remaining errors keep their order.
        std::vector<std::string> out;
        for (const std::string& e : Errors())
            if (e != "Cant find Live2d config by assetID:0") out.push_back(e);
        return out;
    }
    // These readers use the model without a null check, so call them only on a component whose
    // model has loaded.
    static float ParamA(const Live2DComponent* c) { return c->GetLive2DModel()->getParamFloat("PARAM_A"); }
    static float Eye(const Live2DComponent* c) { return c->GetLive2DModel()->getParamFloat("PARAM_EYE"); }
    static float Mouth(const Live2DComponent* c) { return c->GetLive2DModel()->getParamFloat("PARAM_MOUTH_OPEN_Y"); }
    static float MouthVertexY(const Live2DComponent* c) {
        const platform::Model2D* m = c->GetLive2DModel();
        // The points are x, y pairs, so index 1 is the y of the first vertex. It changes when the
        // model updates, not when a parameter is set, which lets a test tell the two steps apart.
        return m->getTransformedPoints(m->getDrawableIndex("D_MOUTH"))[1];
    }
};

TEST_F(Live2DComponents, APlainFileLoadsAsItIsAndAnyOtherFirstByteUnscramblesTheWholeFile) {
    const std::string plain = testsupport::kSmallModel;
    const std::string scrambled = testsupport::Scramble(plain);
    // The cases below need one sample on each side of the first-byte check. Were both to start
    // alike, one of the two branches would go untested.
    ASSERT_EQ(static_cast<uint8_t>(plain[0]), Live2DComponent::FIRST_BYTE);
    ASSERT_NE(static_cast<uint8_t>(scrambled[0]), Live2DComponent::FIRST_BYTE);

    // The first byte alone decides. In the third row it is the plain marker, so the odd bytes
    // after it stay. In the fourth it is not, so every byte is XORed, even the second one, an 'm',
    // which would have counted as plain in first place. An empty string has no first byte and must
    // come back empty.
    struct Case {
        std::string in, out;
    } cases[] = {
        {plain, plain},
        {scrambled, plain},
        {std::string("m\x01\x02"), std::string("m\x01\x02")},
        {std::string(1, static_cast<char>(0x01 ^ Live2DComponent::XOR_BYTE)) + "m",
         std::string(1, '\x01') + static_cast<char>('m' ^ Live2DComponent::XOR_BYTE)},
        {"", ""},
    };
    for (Case& c : cases) {
        // DecryptBytes changes its argument, so each case works on a copy and the table stays
        // intact.
        std::string bytes = c.in;
        std::string& same = Live2DComponent::DecryptBytes(bytes);
        EXPECT_EQ(&same, &bytes) << "in place";
        EXPECT_EQ(bytes, c.out);
    }

    for (const std::string* file : {&plain, &scrambled}) {
        // The same asset goes to the component and is compared afterwards. Assets can be shared,
        // so the component has to unscramble a copy; changing the asset would flip its first byte
        // to plain for the next reader.
        auto asset = Bytes("Chara.moc", *file);
        Live2DComponent* c = Make("Chara", [&](Live2DComponent* l) { l->m_ModelMoc = asset; });
        ASSERT_NE(c->GetLive2DModel(), nullptr);
        // The canvas width comes from inside the file's text, so 200 shows that the unscrambled
        // bytes were really parsed, for both the plain and the scrambled file.
        EXPECT_FLOAT_EQ(c->GetLive2DModel()->getCanvasWidth(), 200);
        EXPECT_EQ(asset->bytes(), *file) << "the asset itself stays as it was";
    }
    EXPECT_TRUE(ErrorsButMenWithoutRows().empty());
}

TEST_F(Live2DComponents, TheModelFileNameGivesTheCharacterType) {
    // The comparison is exact: case counts, and so does the extension, so "nvzhu.moc" and "NvZhu"
    // both fall through to Man. A missing name is not the same as an unknown one: it leaves the
    // type as it was.
    struct Case {
        std::optional<std::string> name;
        Live2DCharacterType type;
    } cases[] = {
        {"NvZhu.moc", Live2DCharacterType::Woman},   {"NvZhuTalk.moc", Live2DCharacterType::WomanTalk},
        {"nvzhu.moc", Live2DCharacterType::Man},     {"NvZhu", Live2DCharacterType::Man},
        {"Chara.moc", Live2DCharacterType::Man},     {std::nullopt, Live2DCharacterType::WomanTalk},
    };
    GameObject* go = GameObject::Create("typed");
    // Kept inactive, the component does not run its creation step, so the type still has its
    // default and changes only through the calls made here.
    go->SetActive(false);
    auto* c = go->AddComponent<Live2DComponent>();
    EXPECT_EQ(c->CharacterType, Live2DCharacterType::Other);
    c->CharacterType = Live2DCharacterType::WomanTalk;
    for (const Case& k : cases) {
        // Set anew for each row because the row without a name expects the earlier value to
        // survive. Without this it would see the Man left by the row before it.
        c->CharacterType = Live2DCharacterType::WomanTalk;
        c->SetLive2DCharacterType(k.name);
        EXPECT_EQ(c->CharacterType, k.type) << k.name.value_or("none");
    }

    // On creation, from the model asset's name; the parts control gets it with the template's id.
    Live2DComponent* heroine = Make("heroine", [](Live2DComponent* l) {
        // Here the name travels the whole way: waking reads it from the asset, sets the type and
        // hands it to the parts control, which picks its groups by it.
        l->m_ModelMoc = Bytes("NvZhu.moc", testsupport::kSmallModel);
        l->Live2DAssetID = 0;
    });
    EXPECT_EQ(heroine->CharacterType, Live2DCharacterType::Woman);
    EXPECT_EQ(heroine->partsCtrl()->mLive2DCharacterType, Live2DCharacterType::Woman);
    EXPECT_EQ(heroine->partsCtrl()->mConfig->m_dict.count("PARTS_01_BANGS_001"), 1u) << "the full model's groups";
}

TEST_F(Live2DComponents, TheProjectionIsOrthographicOverTheCanvasWidth) {
    // Two widths are used so that a matrix with the size written in as a constant cannot pass.
    for (float w : {200.0f, 1024.0f}) {
        SCOPED_TRACE(w);
        std::string text = testsupport::kSmallModel;
        // The 12 characters replaced are exactly "width": 200 with its quotes. If the sample's
        // text changes so that it is no longer found, replace throws std::out_of_range. The height
        // stays as it was, so at 1024 the test also shows that the vertical extent comes from the
        // width.
        text.replace(text.find("\"width\": 200"), 12, "\"width\": " + std::to_string(static_cast<int>(w)));
        Live2DComponent* c = Make("Chara", [&](Live2DComponent* l) { l->m_ModelMoc = Bytes("Chara.moc", text); });
        ASSERT_NE(c->GetLive2DModel(), nullptr);
        // left 0, right W, bottom W, top 0, near -50, far 50.
        engine::Matrix4x4 expected;
        // For a width of 200 the scale is 0.01 and the offset -1: x = 0 gives -1 and x = 200 gives
        // 2 - 1 = 1.
        expected(0, 0) = 2 / w;
        expected(0, 3) = -1;
        // The negative scale turns y over: 0 gives 1, and the full width gives -2 + 1 = -1.
        expected(1, 1) = -2 / w;
        expected(1, 3) = 1;
        // The depth range is 50 - (-50) = 100, hence -2 / 100. Near and far lie evenly about 0, so
        // the depth offset is 0.
        expected(2, 2) = -2.0f / 100.0f;
        expected(2, 3) = 0;
        expected(3, 3) = 1;
        const engine::Matrix4x4 m = c->GetOrthoMatrix();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(m(i, j), expected(i, j)) << i << "," << j;
        // The canvas's top left is the view's top left, (W, W) its bottom right: y points down.
        auto map = [&](float x, float y) {
            // The z term is left out since the points lie at z = 0, and no division by w is needed
            // because the last row of an orthographic matrix is 0, 0, 0, 1.
            return std::pair<float, float>{m(0, 0) * x + m(0, 1) * y + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 3)};
        };
        EXPECT_EQ(map(0, 0), (std::pair<float, float>{-1, 1}));
        EXPECT_EQ(map(w, w), (std::pair<float, float>{1, -1}));
    }
}

TEST_F(Live2DComponents, CreationPutsTheObjectOnLayer8BindsTexturesAndMakesTheFiveControlsInOrder) {
    auto t0 = engine::Texture2D::Create(4, 4);
    auto t1 = engine::Texture2D::Create(8, 8);
    Live2DComponent* c = Make("Chara", [&](Live2DComponent* l) {
        l->m_ModelMoc = Bytes("Chara.moc", testsupport::kSmallModel);
        // The null in the middle must keep its place. Drawables name their texture by slot number,
        // so closing the gap would move t1 from slot 2 to slot 1 and put it on the wrong
        // drawables.
        l->m_Textures = {t0, nullptr, t1};
        l->m_Expressions = {Bytes("f01.exp.json", "{}")};
        l->m_Motions = {Bytes("idle_01.mtn", R"({"duration": 100})"), Bytes("tap.mtn", R"({"duration": 100})")};
        l->m_Physics = Bytes("Chara.physics.json", "{}");
        // An id without a row, and different from 0, so that the logged error proves this very id
        // was passed on.
        l->Live2DAssetID = 77;
    });
    EXPECT_EQ(c->gameObject()->layer(), 8);
    const platform::Model2D* m = c->GetLive2DModel();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getTexture(0), t0.get());
    EXPECT_EQ(m->getTexture(1), nullptr);
    EXPECT_EQ(m->getTexture(2), t1.get());

    // An empty physics file still yields a physics control; what is missing is the pendulum inside
    // it. Code that reaches for mPhysicsHair has to allow for null.
    EXPECT_EQ(c->physCtrl()->mPhysicsHair, nullptr) << "a physics file without pendulums";
    EXPECT_EQ(c->aniCtrl()->mDicMotion.size(), 2u);
    EXPECT_EQ(c->aniCtrl()->mDicExpression.size(), 1u);
    EXPECT_EQ(c->partsCtrl()->mLive2DCharacterType, Live2DCharacterType::Man);
    ASSERT_NE(c->aniCtrl(), nullptr);
    ASSERT_NE(c->actCtrl(), nullptr);
    ASSERT_NE(c->partsCtrl(), nullptr);
    ASSERT_NE(c->audioCtrl(), nullptr);
    ASSERT_NE(c->physCtrl(), nullptr);
    EXPECT_FLOAT_EQ(c->audioCtrl()->ScaleVolume(), 3);
    EXPECT_EQ(c->GetModelSettingJson(), nullptr);
    EXPECT_FALSE(m->hasSavedParam()) << "no settings, no snapshot";
    EXPECT_TRUE(c->actCtrl()->EnableTouchCtrlInput);
    // Two separate switches: this call sets the input flag inside the touch control, while the
    // component's own EnableTouchCtrl field decides whether that control is run each frame.
    c->EnableTouchCtrlInput(false);
    EXPECT_FALSE(c->actCtrl()->EnableTouchCtrlInput);
    EXPECT_EQ(Errors(), V{"Cant find Live2d config by assetID:77"}) << "a man's row is read with the template's id";
}

TEST_F(Live2DComponents, EveryFrameTheControlsRunByTheirFlagsAndThenTheModelUpdates) {
    Live2DComponent* c = MakeMoving("Chara");
    GameObject* speaker = GameObject::Create("speaker");
    auto* voice = speaker->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    // The clip holds 2048 samples at 2048 per second, one second in all. Looping keeps sound
    // coming however many frames a test runs, so silence cannot be mistaken for lip sync being
    // off.
    voice->SetLoop(true);
    auto clip = engine::AudioClip::Create("voice", 2048, 1, 2048);
    // A constant level gives the same loudness wherever in the clip the measurement falls.
    clip->SetData(std::vector<float>(2048, 0.5f), 0);
    voice->SetClip(clip);
    voice->Play();
    Frames(1, 0.125f);
    c->audioCtrl()->SetAudioSource(voice);

    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(ParamA(c), 4) << "animated";
    // A touch update aims the face point at the centre when no pointer is held.
    EXPECT_FLOAT_EQ(c->actCtrl()->mLive2DTargetPoint.faceTargetX, 0) << "touch is off by default";
    EXPECT_FLOAT_EQ(Eye(c), 0.4f) << "the physics follows the animated PARAM_A";
    // Lip sync wrote the mouth before the model update of the same frame moved its vertices.
    const float mouth = Mouth(c);
    EXPECT_GT(mouth, 0);
    EXPECT_FLOAT_EQ(MouthVertexY(c), 10 * mouth);

    // Each of the three flags now has the opposite state from the first half, so every control is
    // seen both running and standing still.
    c->EnableTouchCtrl = true;
    c->EnableAniCtrl = false;
    c->EnableAudioCtrl = false;
    // These values are markers that a running control would overwrite: animation would put PARAM_A
    // back to 4 and lip sync would replace the mouth's 4. PARAM_EYE is the reverse case, since the
    // physics is expected to replace the 1.
    c->GetLive2DModel()->setParamFloat("PARAM_MOUTH_OPEN_Y", 4);
    c->GetLive2DModel()->setParamFloat("PARAM_A", -1);
    c->GetLive2DModel()->setParamFloat("PARAM_EYE", 1);
    // The model clock is separate from the frame time given to Frames, so both are moved by the
    // same 125 ms.
    platform::ModelClock::advance(125);  // the physics steps only when its clock moves
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(ParamA(c), -1) << "not animated";
    EXPECT_FLOAT_EQ(c->actCtrl()->mLive2DTargetPoint.faceTargetX, 0.5f) << "touch ran";
    EXPECT_FLOAT_EQ(Eye(c), 0) << "physics runs whatever the flags";
    EXPECT_FLOAT_EQ(Mouth(c), 4) << "lip sync is off";
    // With lip sync off the mouth keeps the 4 written above, and 10 × 4 = 40 shows that the
    // vertices were recomputed from it in this frame.
    EXPECT_FLOAT_EQ(MouthVertexY(c), 40) << "the model still updates";
}

TEST_F(Live2DComponents, FaceTrackingOnlyStopsAnimationAndTouchButNotLipSyncPhysicsOrTheModel) {
    Live2DComponent* c = MakeMoving("Chara");
    c->EnableTouchCtrl = true;
    Frames(1);
    // Both controls must be seen working first. Otherwise their standing still later would prove
    // nothing about the face-tracking flag.
    ASSERT_FLOAT_EQ(ParamA(c), 4);
    ASSERT_FLOAT_EQ(c->actCtrl()->mLive2DTargetPoint.faceTargetX, 0.5f) << "touch ran";

    auto* voice = GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    voice->SetLoop(true);
    auto clip = engine::AudioClip::Create("voice", 2048, 1, 2048);
    clip->SetData(std::vector<float>(2048, 1.0f), 0);
    voice->SetClip(clip);
    voice->Play();
    Frames(1, 0.125f);
    c->audioCtrl()->SetAudioSource(voice);

    // EnableTouchCtrl stays on and animation was running a moment ago, so this flag has to
    // override both.
    c->EnableFaceTrackingCtrlOnly = true;
    // This moves the face target away from the 0.5 that a touch update would give with no pointer
    // held. Should touch still run in the next frames, the value would return to 0.5 and the check
    // for 0 would fail.
    c->actCtrl()->SetDragPosition(0, 0);
    c->GetLive2DModel()->setParamFloat("PARAM_A", -1);
    c->GetLive2DModel()->setParamFloat("PARAM_EYE", 1);
    platform::ModelClock::advance(125);  // the physics steps only when its clock moves
    Frames(3, 0.125f);
    EXPECT_FLOAT_EQ(ParamA(c), -1) << "not animated";
    EXPECT_FLOAT_EQ(c->actCtrl()->mLive2DTargetPoint.faceTargetX, 0) << "touch is not updated";
    EXPECT_FLOAT_EQ(Eye(c), 0) << "physics goes on";
    EXPECT_GT(Mouth(c), 0) << "lip sync goes on";
    EXPECT_FLOAT_EQ(MouthVertexY(c), 10 * Mouth(c)) << "and so does the model update";
}

TEST_F(Live2DComponents, OnlyItsRenderCameraDrawsItAndOnlyInImmediateMode) {
    GameObject* holder = GameObject::Create("holder");
    // The holder's offset of 100 has to turn up in the drawing matrix, which shows that the world
    // position is used and not the local one.
    holder->transform()->SetLocalPosition({100, 0, 0});
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetParent(holder->transform(), false);
    auto* cam = camGo->AddComponent<engine::Camera>();
    camGo->SetActive(false);  // found even when inactive
    // This camera stands outside the holder, so the model must not take it for its own.
    auto* other = GameObject::Create("other")->AddComponent<engine::Camera>();

    // The model is a sibling of the camera under one holder; the search for the render camera goes
    // by way of that shared parent.
    Live2DComponent* c = MakeModel("Chara", "Chara.moc", holder);
    c->transform()->SetLocalPosition({10, 20, 0});
    c->transform()->SetLocalScale({2, 2, 2});
    const platform::Model2D* m = c->GetLive2DModel();

    // Called before any frame has run, so no camera has been looked up yet and even the right one
    // draws nothing.
    c->OnCameraPass(cam);
    EXPECT_EQ(m->getDrawCount(), 0) << "the render camera is found on the first frame";
    Frames(1);
    c->OnCameraPass(other);
    // A pass without a camera must be ignored as well, not matched against anything.
    c->OnCameraPass(nullptr);
    EXPECT_EQ(m->getDrawCount(), 0);
    c->OnCameraPass(cam);
    EXPECT_EQ(m->getDrawCount(), 1);

    // Local-to-world (scale 2, at (110, 20, 0)) on the left of the projection.
    engine::Matrix4x4 toWorld = engine::Matrix4x4::identity();
    toWorld(0, 0) = toWorld(1, 1) = toWorld(2, 2) = 2;
    // The holder's 100 plus the local 10; the y below is the local 20 alone.
    toWorld(0, 3) = 110;
    toWorld(1, 3) = 20;
    // The order of the factors matters: the projection works on canvas points first, then the
    // object's transform places the result. The x offset is 2 × -1 + 110 = 108 and the y offset 2
    // × 1 + 20 = 22, so a canvas 200 wide covers world x 108 to 112 and y 22 down to 18.
    const engine::Matrix4x4 expected = toWorld * c->GetOrthoMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(m->getLastDrawMatrix()(i, j), expected(i, j)) << i << "," << j;
    EXPECT_EQ(m->getMatrix(), m->getLastDrawMatrix());

    c->GetLive2DModel()->setRenderMode(1);
    c->OnCameraPass(cam);
    EXPECT_EQ(m->getDrawCount(), 1) << "not the immediate mode: drawn by someone else";
    // Immediate mode is put back first, so that the next check fails or passes on the disabled
    // state alone.
    c->GetLive2DModel()->setRenderMode(platform::Model2D::RENDER_MODE_IMMEDIATE);
    c->SetEnabled(false);
    c->OnCameraPass(cam);
    EXPECT_EQ(m->getDrawCount(), 1) << "a disabled component draws nothing";

    // Without a parent no camera is ever found.
    Live2DComponent* loose = MakeModel("Loose");
    // Frames do run here, so the search for a camera has had its chance and has come up empty
    // because there is no parent to search under.
    Frames(2);
    loose->OnCameraPass(cam);
    loose->OnCameraPass(other);
    EXPECT_EQ(loose->GetLive2DModel()->getDrawCount(), 0);
}

// As under the render holders: each holder's camera draws its own model once a frame, after
// the frame's updates; the other cameras that render draw nothing of it.
TEST_F(Live2DComponents, EachFrameTheEngineDrawsItAfterItsOwnCamerasPass) {
    struct Holder {
        GameObject* go;
        engine::Camera* cam;
        Live2DComponent* model;
    };
    auto makeHolder = [&](const std::string& name, float depth) {
        GameObject* go = GameObject::Create(name);
        GameObject* camGo = GameObject::Create(name + " camera");
        camGo->transform()->SetParent(go->transform(), false);
        auto* cam = camGo->AddComponent<engine::Camera>();
        // The two holders get different depths, so one model's camera renders before the other's
        // and the counts must hold in either place.
        cam->SetDepth(depth);
        return Holder{go, cam, MakeModel(name + " model", "Chara.moc", go)};
    };
    Holder a = makeHolder("a", 1);
    Holder b = makeHolder("b", -1);
    // This camera renders each frame too, but belongs to no holder. If it drew the models, the
    // counts below would be too high.
    GameObject::Create("scene camera")->AddComponent<engine::Camera>();
    // The lambda reads through the holder's model pointer, so it must not be called for b once
    // that model is destroyed further down.
    auto draws = [](const Holder& h) { return h.model->GetLive2DModel()->getDrawCount(); };

    Frames(1);
    EXPECT_EQ(draws(a), 1) << "the camera found in the frame's update draws at its end";
    EXPECT_EQ(draws(b), 1);
    // Stored so that the move can be checked as a difference: the holder has no scale, so shifting
    // the model by 5 adds exactly 5 to the matrix's x offset.
    const float x = a.model->GetLive2DModel()->getLastDrawMatrix()(0, 3);
    a.model->transform()->SetLocalPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(draws(a), 3);
    EXPECT_EQ(draws(b), 3);
    EXPECT_FLOAT_EQ(a.model->GetLive2DModel()->getLastDrawMatrix()(0, 3), x + 5) << "drawn where it is now";

    // Off and on again: drawn once a frame, not twice.
    a.model->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(draws(a), 3);
    a.model->SetEnabled(true);
    // Both ways of going off and on are mixed, the component's own switch and its holder's. If
    // either return signed the model up a second time, this frame would draw it twice and the
    // count would reach 5 instead of 4.
    a.go->SetActive(false);
    a.go->SetActive(true);
    Frames(1);
    EXPECT_EQ(draws(a), 4);
    // A camera that does not render draws nothing; the model still updates.
    a.cam->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(draws(a), 4);
    // b was never switched off, so it has one draw for every frame so far: 1 + 2 + 1 + 1 + 1 = 6.
    EXPECT_EQ(draws(b), 6);
    // Drawing hangs on the camera's pass and not on the frame loop, so a pass started by hand on a
    // disabled camera counts as well.
    a.cam->Render();
    EXPECT_EQ(draws(a), 5) << "a camera rendered by hand draws it too";

    // A destroyed model is forgotten; the others go on.
    engine::Destroy(b.model->gameObject());
    a.cam->SetEnabled(true);
    Frames(2);
    // The count stood at 5 after the manual pass, and two frames with the camera on again make 7.
    EXPECT_EQ(draws(a), 7);
    EXPECT_TRUE(ErrorsButMenWithoutRows().empty());
}

// Drawn, a model is its drawables: their triangles where its deformed vertices and its drawing
// matrix put them (canvas x 0 to w on -1 to 1 of its object, y down from 1, w units high), each
// with its texture and its part's opacity, later ones over earlier ones; on its render camera's
// target only.
const char* kDrawnModel = R"(model2d
{
  "canvas": {"width": 200, "height": 200},
  "parameters": [{"id": "PARAM_X", "min": 0, "max": 1}],
  "parts": [{"id": "PART_BACK"}, {"id": "PART_FRONT"}, {"id": "PART_GONE", "opacity": 0}],
  "drawables": [
    {"id": "D_BACK", "part": "PART_BACK", "texture": 0,
     "frames": [[0, 0, 200, 0, 200, 200, 0, 200]], "triangles": [0, 1, 2, 2, 3, 0]},
    {"id": "D_FRONT", "part": "PART_FRONT", "texture": 1, "keys": [{"param": "PARAM_X", "values": [0, 1]}],
     "frames": [[0, 0, 100, 0, 100, 100, 0, 100], [100, 0, 200, 0, 200, 100, 100, 100]], "triangles": [0, 1, 2, 2, 3, 0]},
    {"id": "D_GONE", "part": "PART_GONE", "texture": 1,
     "frames": [[0, 100, 100, 100, 100, 200, 0, 200]], "triangles": [0, 1, 2, 2, 3, 0]},
    {"id": "D_UNBOUND", "texture": 5, "frames": [[100, 100, 200, 100, 200, 200, 100, 200]], "triangles": [0, 1, 2, 2, 3, 0]},
    {"id": "D_SHAPE_ONLY", "texture": 1, "frames": [[100, 100, 200, 100, 200, 200, 100, 200]]}
  ]
})";

TEST_F(Live2DComponents, ItsRenderCameraShowsItsDrawablesWithTheirTexturesAndOpacities) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* camGo = GameObject::Create("cam");
    camGo->transform()->SetParent(holder->transform(), false);
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    // This gives 16 pixels to a world unit, with world -2 to 2 filling the target in both
    // directions.
    cam->SetOrthographicSize(2);  // 4 units over the 64 pixels
    auto target = engine::RenderTexture::Create(64, 64);
    cam->SetTargetTexture(target);
    auto sheet = [](engine::Color c) {
        auto t = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
        // All 16 pixels of a sheet share one colour, so a pixel on the target tells which drawable
        // covers it, whatever part of the texture is sampled there.
        t->SetPixels(std::vector<engine::Color>(16, c));
        t->Apply();
        return t;
    };
    Live2DComponent* c = Make(
        "Chara",
        [&](Live2DComponent* m) {
            m->m_ModelMoc = Bytes("Chara.moc", kDrawnModel);
            // Slots 0 and 1 are filled. D_UNBOUND asks for slot 5, which holds nothing.
            m->m_Textures = {sheet({1, 0, 0, 1}), sheet({0, 0, 1, 1})};
        },
        holder);
    // Moved along z, away from the camera at the holder's origin. The x and y stay 0, which keeps
    // the canvas centred in the view.
    c->transform()->SetLocalPosition({0, 0, 5});
    auto pixel = [&](const std::shared_ptr<engine::RenderTexture>& rt, float x, float y) {  // world x, y
        // Each reading runs a frame first, so changes made to the model just before are already in
        // the picture.
        Frames(1);
        const std::vector<engine::Color32>* pixels = engine::ScreenDrawing::TexturePixels(rt);
        if (!pixels) return engine::Color32{};
        // World -2 to 2 maps to pixels 0 to 64, with row 0 at the lowest y: x = -0.5 gives 1.5 / 4
        // × 64 = 24 and y = 0.5 gives 40. Points must lie at or above -2 and below 2, or the index
        // leaves the target.
        const int px = static_cast<int>((x + 2) / 4 * 64), py = static_cast<int>((y + 2) / 4 * 64);
        return (*pixels)[static_cast<size_t>(py) * 64 + static_cast<size_t>(px)];
    };
    const engine::Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // The canvas (200 units) spans world x -1 to 1 and y 1 to -1.
    struct Case {
        const char* what;
        float x, y;
        engine::Color32 drawn;
    } cases[] = {
        {"the front drawable over the back one, upper left", -0.5f, 0.5f, blue},
        {"the back one alone, upper right", 0.5f, 0.5f, red},
        {"a drawable of a part at opacity 0 is not drawn", -0.5f, -0.5f, red},
        {"nor one whose texture slot holds nothing, nor one without triangles", 0.5f, -0.5f, red},
        {"beside the canvas", 1.5f, 0.5f, {}},
    };
    // A world point goes back to the canvas as x = (wx + 1) × 100 and y = (1 - wy) × 100. So
    // (-0.5, 0.5) is canvas (50, 50), inside D_FRONT, and (0.5, -0.5) is (150, 150), where
    // D_UNBOUND and D_SHAPE_ONLY lie but the red back must show through.
    for (const Case& k : cases) EXPECT_EQ(pixel(target, k.x, k.y), k.drawn) << k.what;

    // The mesh follows its parameter (the animation control, which puts back each frame's
    // parameters, stopped); a part's opacity blends it over what lies behind.
    c->EnableAniCtrl = false;
    // At 1 the drawable takes its second frame, the same square moved from x 0 to 100 over to 100
    // to 200, so blue and red change places in the upper half.
    c->GetLive2DModel()->setParamFloat("PARAM_X", 1);
    EXPECT_EQ(pixel(target, -0.5f, 0.5f), red) << "moved away";
    EXPECT_EQ(pixel(target, 0.5f, 0.5f), blue) << "moved here";
    c->GetLive2DModel()->setPartsOpacity("PART_FRONT", 0.5f);
    const engine::Color32 half = pixel(target, 0.5f, 0.5f);
    // Blue at 0.5 over opaque red leaves half of each, 127.5 of 255; the tolerance of 2 allows for
    // rounding along the way. The alpha stays full because the layer behind is opaque.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 128, 2);
    EXPECT_EQ(half.a, 255);

    // Another camera does not show it.
    auto* other = GameObject::Create("other")->AddComponent<engine::Camera>();
    // It has the same view as the model's own camera, so an empty picture comes from the model not
    // being this camera's, and not from the model lying out of sight.
    other->SetOrthographic(true);
    other->SetOrthographicSize(2);
    auto second = engine::RenderTexture::Create(64, 64);
    other->SetTargetTexture(second);
    EXPECT_EQ(pixel(second, 0.5f, 0.5f).a, 0);
    EXPECT_TRUE(ErrorsButMenWithoutRows().empty());
}

TEST_F(Live2DComponents, TheHeroinesModelsGoToTheDressUpFeature) {
    // The type makes a difference for id 2844 alone. Id 118 goes to the full hand-off whatever is
    // asked for, and the other ids reach neither hook.
    struct Case {
        uint32_t assetId;
        client::LoadMakeUpType type;
        V calls;
    } cases[] = {
        {118, client::LoadMakeUpType::Accompany, {"full NvZhu"}},
        {2844, client::LoadMakeUpType::Default, {"talk NvZhu Default"}},
        {2844, client::LoadMakeUpType::Accompany, {"talk NvZhu Accompany"}},
        {117, client::LoadMakeUpType::Default, {}},
        {0, client::LoadMakeUpType::Default, {}},
    };
    // The dress-up's side of the two hand-offs is its own test's; here only what reaches it.
    V calls;
    // The hooks are static and thus shared by all components, and these lambdas refer to the local
    // list calls, so they must not stay installed once the test has ended.
    Live2DComponent::sMakeUpHook.Install([&calls](Live2DComponent* l) { calls.push_back("full " + l->gameObject()->name()); });
    Live2DComponent::sMakeUpTalkHook.Install([&calls](Live2DComponent* l, client::LoadMakeUpType type) {
        calls.push_back("talk " + l->gameObject()->name() +
                        (type == client::LoadMakeUpType::Accompany ? " Accompany" : " Default"));
    });
    Live2DComponent* c = MakeModel("NvZhu", "NvZhu.moc");
    for (const Case& k : cases) {
        calls.clear();
        // The id is changed on a component that already exists, which shows that LoadHeroineLive2D
        // reads it at the time of the call.
        c->Live2DAssetID = k.assetId;
        c->LoadHeroineLive2D(k.type);
        EXPECT_EQ(calls, k.calls) << k.assetId;
    }
    // Installs the floor hooks again before the list that the test's lambdas refer to goes away.
    // No ASSERT stands between the installs and this line, so it is reached even when a check
    // fails.
    client::FeatureHooks::InstallFloorHooks();
}

TEST_F(Live2DComponents, SettingsSetTheInitialValuesAndTheSnapshot) {
    Live2DComponent* c = Make("Chara", [](Live2DComponent* l) {
        l->m_ModelMoc = Bytes("Chara.moc", testsupport::kSmallModel);
        // The byte-order mark is a literal of its own because a raw string does not process
        // escapes. PARAM_A is listed twice on purpose: 4 is applied first, then 20, which is cut
        // to the maximum of 10. PARAM_NONE does not exist in the model and must be passed over
        // without an error.
        l->m_ModelJson = Bytes("Chara.model.json", "\xEF\xBB\xBF" R"({"model": "Chara.moc",
            "init_param": [{"id": "PARAM_A", "val": 4}, {"id": "PARAM_A", "val": 20}, {"id": "PARAM_NONE", "val": 1}],
            "init_parts_visible": [{"id": "PART_2", "val": 0.25}]})");
    });
    platform::Model2D* m = c->GetLive2DModel();
    ASSERT_NE(c->GetModelSettingJson(), nullptr);
    EXPECT_EQ(c->GetModelSettingJson()->mModelFile, "Chara.moc") << "a byte-order mark is dropped";
    EXPECT_FLOAT_EQ(m->getParamFloat("PARAM_A"), 10) << "in list order, held within the range";
    EXPECT_FLOAT_EQ(m->getPartsOpacity("PART_2"), 0.25f);
    EXPECT_FLOAT_EQ(m->getPartsOpacity("PART_1"), 1);
    ASSERT_TRUE(m->hasSavedParam());
    // The value is changed first, so that getting 10 back can come only from the saved snapshot.
    m->setParamFloat("PARAM_A", -5);
    m->loadParam();
    EXPECT_FLOAT_EQ(m->getParamFloat("PARAM_A"), 10) << "the snapshot holds the initial values";
    EXPECT_EQ(c->aniCtrl()->mLive2DModel, m);

    // Settings that are not JSON: empty, nothing applied, the snapshot saved all the same.
    Live2DComponent* broken = Make("Broken", [](Live2DComponent* l) {
        l->m_ModelMoc = Bytes("Chara.moc", testsupport::kSmallModel);
        l->m_ModelJson = Bytes("Chara.model.json", "{ not json");
    });
    // Unreadable settings give an empty object, not null. Null means that no settings file was
    // given or that the model was refused, and only the object's presence leads to a snapshot
    // here.
    ASSERT_NE(broken->GetModelSettingJson(), nullptr);
    EXPECT_TRUE(broken->GetModelSettingJson()->mListInitParam.empty());
    EXPECT_TRUE(broken->GetLive2DModel()->hasSavedParam());
    EXPECT_TRUE(ErrorsButMenWithoutRows().empty());
}

TEST_F(Live2DComponents, WithoutAModelAssetItLogsOnceAndDrivesNoModel) {
    GameObject* holder = GameObject::Create("holder");
    auto* cam = holder->AddComponent<engine::Camera>();
    Live2DComponent* c = Make(
        "Empty",
        [](Live2DComponent* l) {
            // The settings name a parameter, though there is no model to apply it to. They must be
            // kept without trying to set anything.
            l->m_ModelJson = Bytes("Empty.model.json", R"({"model": "Empty.moc", "init_param": [{"id": "PARAM_A", "val": 4}]})");
        },
        holder);
    EXPECT_EQ(Errors(), V{"live2d: Empty moc is null"}) << "the settings without a model add no error";
    EXPECT_EQ(c->gameObject()->layer(), 8);
    EXPECT_EQ(c->GetLive2DModel(), nullptr);
    ASSERT_NE(c->GetModelSettingJson(), nullptr) << "the settings are read";
    EXPECT_EQ(c->GetModelSettingJson()->mListInitParam.size(), 1u);
    EXPECT_TRUE(c->actCtrl()->mDicIDToParamValue.empty()) << "no model, no ranges";
    ASSERT_NE(c->aniCtrl(), nullptr);
    EXPECT_EQ(c->aniCtrl()->mLive2DModel, nullptr);
    ASSERT_NE(c->partsCtrl(), nullptr);
    // With no model asset there is no name to judge by, so the type keeps its default.
    EXPECT_EQ(c->partsCtrl()->mLive2DCharacterType, Live2DCharacterType::Other);
    ASSERT_NE(c->audioCtrl(), nullptr);
    // Lip sync gets a playing source while its model is null, so the frames below take it past the
    // point where it has sound but nowhere to write the mouth.
    auto* voice = holder->AddComponent<engine::AudioSource>();
    voice->SetClip(engine::AudioClip::Create("v", 4096, 1, 2048));
    voice->Play();
    c->audioCtrl()->SetAudioSource(voice);
    Frames(2);
    c->OnCameraPass(cam);
    EXPECT_EQ(c->physCtrl()->mPhysicsHair, nullptr) << "the controls run around no model";
    // The list is compared again after two frames and a camera pass: a missing model is reported
    // on loading and not once more for each frame.
    EXPECT_EQ(Errors(), V{"live2d: Empty moc is null"});
}

TEST_F(Live2DComponents, AModelTheRuntimeRefusesLeavesNoSettingsAndNoControls) {
    GameObject* holder = GameObject::Create("holder");
    auto* cam = holder->AddComponent<engine::Camera>();
    Live2DComponent* c = Make(
        "Broken",
        [](Live2DComponent* l) {
            // The header and the JSON are well formed and the first byte marks a plain file, so
            // the bytes reach the runtime unchanged. It is the canvas width of 0 that makes it
            // refuse them.
            l->m_ModelMoc = Bytes("Broken.moc", "model2d\n{\"canvas\": {\"width\": 0}}");
            l->m_ModelJson = Bytes("Broken.model.json", R"({"model": "Broken.moc"})");
        },
        holder);
    const V errors = Errors();
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 tests for a prefix; the reason that follows it is left open.
    EXPECT_EQ(errors[0].rfind("Model2D.loadModel: not a model, ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "live2d: Broken error, failed to load model");
    EXPECT_EQ(c->gameObject()->layer(), 8);
    EXPECT_EQ(c->GetLive2DModel(), nullptr);
    // Loading stops at the refusal, before the settings and the controls. A missing asset behaves
    // differently: there the settings are read and the controls are made, so null checks on the
    // controls are needed for this case.
    EXPECT_EQ(c->GetModelSettingJson(), nullptr);
    EXPECT_EQ(c->aniCtrl(), nullptr);
    EXPECT_EQ(c->actCtrl(), nullptr);
    EXPECT_EQ(c->partsCtrl(), nullptr);
    EXPECT_EQ(c->audioCtrl(), nullptr);
    EXPECT_EQ(c->physCtrl(), nullptr);
    // No canvas was read: the drawing matrix is still the identity.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) EXPECT_EQ(c->GetOrthoMatrix().m[r][k], r == k ? 1.0f : 0.0f) << r << "," << k;
    // Its per-frame step, drawing and the calls that reach controls do nothing.
    Frames(2);
    c->OnCameraPass(cam);
    // This call normally goes through to the touch control, which is null here, so it has to check
    // before passing the flag on.
    c->EnableTouchCtrlInput(true);
    c->LoadHeroineLive2D(client::LoadMakeUpType::Default);
    // Still the two errors from loading: neither the frames nor the calls above add one.
    EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
