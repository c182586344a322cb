// The render holders: the pool and its holders' scene objects and cameras, texture sizes, asking
// for a model by asset id (through the asset manager on the sample package), placement, returning
// to the pool, the node component, and the heroine's loading chain.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/assets/ResourceManager.h"
#include "core/DontDestroyComponent.h"
#include "core/GameCore.h"
#include "support/Journal.h"
#include "engine/base/Application.h"
#include "engine/base/Thread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RawImage.h"
#include "features/charactermodel/CharacterModelFixture.h"
#include "features/charactermodel/Live2DComponent.h"
#include "features/charactermodel/Live2DRender.h"
#include "features/dating/AccompanyConfig.h"

namespace {

namespace fs = std::filesystem;
using client::E_LIVE2D;
using client::Live2DRender;
using client::Live2DRenderSpecify;
using client::OnLive2DRenderReady;
using engine::GameObject;
using V = std::vector<std::string>;

// Exercises the pooled holders that show a model through their own camera into a texture, from
// creation and sizing to loading, return and the node that ties a holder to a panel. Loads advance
// only while frames run, because this component ticks the asset manager once per Update; tests
// that load call StartAssets first and then step frames until the holder is finished. The pool and
// the counter behind the holder names are static, so the fixture resets them on both sides of each
// test. Callbacks are observed through Note, which writes into a list owned by the test.
class Live2DRenderDriver : public engine::Behaviour {
protected:
    void Update() override {
        // A frame without a manager is skipped, so the driver does not ask for an instance by
        // itself.
        if (client::ResourceManager::HasInstance()) client::ResourceManager::GetInstance()->UpdateProcess();
    }
};

class RenderHolders : public testsupport::CharacterModelTest {
protected:
    void SetUp() override {
        CharacterModelTest::SetUp();
        // A holder left in the static pool would be handed out by the next Create and upset the
        // names and counts the tests expect.
        Live2DRender::ResetPool();
        client::DontDestroyComponent::ForgetAll();  // holder names start again from 0
    }
    void TearDown() override {
        // The reverse of SetUp: the pool is emptied while the base fixture still stands.
        Live2DRender::ResetPool();
        client::DontDestroyComponent::ForgetAll();
        CharacterModelTest::TearDown();
    }
    // The asset manager on the sample package, whose heroine is asset 118.
    void StartAssets() {
        const char* source = std::getenv("QVN_SOURCE_DIR");
        // Without the variable there is no sample package to read. The ASSERT leaves only this
        // helper, so the calling test carries on and fails further down.
        ASSERT_NE(source, nullptr) << "QVN_SOURCE_DIR is not set";
        // Only the middle path moves to the sample package; the other two stay the test's own
        // folders.
        engine::Application::SetPaths(mPersistent, (fs::path(source) / "data").string(), mTemp);
        client::Live2DComponent::RegisterComponentType();
        client::GameCore::SetMainThreadID(engine::CurrentThreadId());
        GameObject::Create("Game")->AddComponent<Live2DRenderDriver>();
        client::ResourceManager* res = client::ResourceManager::GetInstance();
        // The callback does nothing, because the loop below polls IsInited instead.
        res->SetInitFinishCallback(client::ResultDelegate([](bool) {}));
        res->Init();
        // At most five frames, so a start that never completes ends in the ASSERT rather than in
        // an endless loop.
        for (int i = 0; i < 5 && !res->IsInited(); ++i) Frames(1);
        ASSERT_TRUE(res->IsInited());
    }
    // A UI image of the given size.
    static GameObject* Image(float w, float h) {
        GameObject* go = GameObject::Create("image");
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({w, h});
        return go;
    }
    // A ready callback that notes, per call, whether the holder showed a model then.
    OnLive2DRenderReady Note(V& calls, const std::string& name) {
        // The list is held by reference and must outlive the holder's use of the callback; the
        // name is copied. Whether a model is present is asked at the moment of the call, which
        // lets the tests tell a callback before a change from one after it.
        return OnLive2DRenderReady([&calls, name](Live2DRender* r) {
            calls.push_back(name + (r->Live2DComp() ? " with model" : " without model"));
        });
    }
};

TEST_F(RenderHolders, HoldersStandApartWithTheirOwnCamerasAndThePoolGivesThemBack) {
    std::vector<Live2DRender*> holders;
    for (int i = 0; i < 4; ++i) holders.push_back(Live2DRender::Create());
    // The first and the last are enough to check the numbering: holder 3 stands at x = 3 × 1000.
    for (int i : {0, 3}) {
        Live2DRender* r = holders[static_cast<size_t>(i)];
        const std::string n = std::to_string(i);
        EXPECT_EQ(r->gameObject()->name(), "Live2DRender_" + n);
        const engine::Vector3 p = r->transform()->position();
        EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{i * 1000.0f, -10000, 0}));
        engine::Camera* cam = r->GetCamera();
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->gameObject()->name(), "Camera_" + n);
        // 256 is 1 << 8, a mask with only bit 8 set.
        EXPECT_EQ(cam->cullingMask(), 256);
        EXPECT_TRUE(cam->orthographic());
        EXPECT_FLOAT_EQ(cam->orthographicSize(), 5);
        // From −5 to 5 the view reaches to both sides of the camera, so a model at the camera's
        // own depth is not clipped.
        EXPECT_FLOAT_EQ(cam->nearClipPlane(), -5);
        EXPECT_FLOAT_EQ(cam->farClipPlane(), 5);
        EXPECT_FLOAT_EQ(cam->depth(), -5);
        EXPECT_EQ(cam->clearFlags(), engine::CameraClearFlags::SolidColor);
        EXPECT_EQ(cam->backgroundColor(), (engine::Color{0, 0, 0, 0})) << "transparent black";
        EXPECT_FALSE(cam->allowMSAA());
        EXPECT_FALSE(r->gameObject()->activeSelf()) << "inactive until it has a texture";
        // Giving the holder a texture is also what switches it on.
        r->SetRenderTextureSize(256, 256);
        EXPECT_TRUE(r->gameObject()->activeSelf());
        EXPECT_EQ(r->RenderTex()->name(), "Live2D_RT_" + n);
        EXPECT_EQ(r->targetTexture(), r->RenderTex());
    }
    EXPECT_EQ(Errors(), V{});

    // Four and three make seven. The seventh call finds six holders, which is still accepted.
    for (int i = 4; i < 7; ++i) holders.push_back(Live2DRender::Create());
    EXPECT_TRUE(Errors().empty()) << "seven made, none beyond six yet";
    holders[1]->ReturnToPool();
    // The second return must do nothing, or the pool would later hand one holder to two users.
    holders[1]->ReturnToPool();
    EXPECT_EQ(Live2DRender::CachedCount(), 1) << "returned twice, pooled once";
    // This eighth call finds seven holders and logs, although it makes none: the count below is
    // still 7.
    EXPECT_EQ(Live2DRender::Create(), holders[1]);
    EXPECT_EQ(Errors(), V{"ERROR : Live2DRender is too much. Please check  the code!!!!!!!!"})
        << "also when the pool gives it";
    EXPECT_EQ(Live2DRender::RenderTextureCount(), 7);
}

TEST_F(RenderHolders, TexturesAreAtLeast256AndTheImageSizeIsRoundedHalfToEven) {
    Live2DRender* r = Live2DRender::Create();
    // Only the height is below 256, yet both sides become 256; the width of 300 is not kept.
    r->SetRenderTextureSize(300, 100);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "Live2DRender : set texture size too small."), 1);
    EXPECT_EQ(r->RenderTex()->width(), 256);
    EXPECT_EQ(r->RenderTex()->height(), 256);

    // Halves go to the even neighbour: 300.5 gives 300 and 301.5 gives 302, where rounding halves
    // up would give 301 for the first.
    GameObject* image = Image(300.5f, 301.5f);
    r->SetRenderGameObject(image);
    EXPECT_EQ(r->RenderTex()->width(), 300);
    EXPECT_EQ(r->RenderTex()->height(), 302);
    // The image was made with a RectTransform alone, so the RawImage can only come from the
    // holder.
    auto* raw = image->GetComponent<engine::RawImage>();
    ASSERT_NE(raw, nullptr) << "added";
    EXPECT_EQ(raw->texture(), r->RenderTex());
    EXPECT_EQ(r->targetTexture(), r->RenderTex());

    // Kept for two checks: that the next call makes no new texture, and that the old one is
    // released on return, which needs a reference that outlives the holder's.
    auto same = r->RenderTex();
    // 299.5 rounds to 300 and 302.4 to 302, the size it already has.
    r->SetRenderTextureSize(engine::Vector2{299.5f, 302.4f});
    EXPECT_EQ(r->RenderTex(), same) << "the same size keeps the texture";

    ClearConsole();
    r->SetRenderGameObject(nullptr);
    r->SetRenderTextureDirect(nullptr);
    EXPECT_EQ(Errors(), (V{"== SetRenderGameObject error, obj is null!", "SetRenderTextureDirect rt is null."}));

    // Returned: the image shows nothing, the texture goes, the camera is reset.
    r->SetCameraOrthorSize(2);
    r->SetCameraPosition({1, 2, 3});
    r->SetLive2dParam(E_LIVE2D::HEAD);
    r->ReturnToPool();
    EXPECT_EQ(raw->texture(), nullptr);
    EXPECT_EQ(r->RenderTex(), nullptr);
    EXPECT_EQ(r->targetTexture(), nullptr);
    EXPECT_FALSE(same->IsCreated()) << "destroyed";
    EXPECT_FLOAT_EQ(r->GetCameraOrthorSize(), 5);
    const engine::Vector3 p = r->GetCameraPosition();
    // The holder itself stands at y −10000, so a camera position of zero is measured from the
    // holder.
    EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(r->ParamType(), E_LIVE2D::WHOLE);
    EXPECT_FALSE(r->gameObject()->activeSelf());
}

TEST_F(RenderHolders, AskingForAnAssetIdCallsBackOnceForEveryCompletedLoad) {
    StartAssets();
    V calls;
    Live2DRender* r = Live2DRender::Create();
    r->SetRenderTextureSize(256, 256);  // active: its model wakes as it is placed
    // Nothing has to be loaded for id 0, so the callback runs inside the call and no frame is
    // needed.
    r->SetAssetID(0, Note(calls, "empty"), {});
    EXPECT_EQ(calls, V{"empty without model"}) << "id 0 calls back at once";
    EXPECT_TRUE(r->Finished());

    // Asked twice while loading: only the second callback, once.
    r->SetAssetID(118, Note(calls, "first"), {});
    // The second request replaces both the callback and the parameter of the first; the 7 is read
    // back below.
    r->SetAssetID(118, Note(calls, "second"), std::any(7));
    EXPECT_FALSE(r->Finished());
    // Leaves early once the load is done, and gives up after ten frames.
    for (int i = 0; i < 10 && !r->Finished(); ++i) Frames(1);
    EXPECT_EQ(calls, (V{"empty without model", "second with model"}));
    ASSERT_NE(r->Live2DComp(), nullptr);
    ASSERT_NE(r->Live2DComp()->audioCtrl(), nullptr);
    // The placed object is named after its asset id.
    EXPECT_EQ(r->GetLive2DGo()->name(), "118");
    EXPECT_EQ(r->Live2DComp()->transform()->parent(), r->transform());
    EXPECT_EQ(r->Live2DComp()->Live2DAssetID, 118u);
    EXPECT_EQ(std::any_cast<int>(r->Param()), 7);
    // No LIVE2D row: scale 5 at the origin, lip-sync scale 3.
    const engine::Vector3 s = r->Live2DComp()->transform()->localScale();
    EXPECT_EQ((std::vector<float>{s.x, s.y, s.z}), (std::vector<float>{5, 5, 5}));
    EXPECT_FLOAT_EQ(r->Live2DComp()->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(r->Live2DComp()->audioCtrl()->ScaleVolume(), 3);
    EXPECT_EQ(r->Live2DConfig(), nullptr);

    // Finished: a new callback at once, no new load.
    client::Live2DComponent* model = r->Live2DComp();
    // The same id with its load complete: the new callback runs within the call and the model
    // pointer must not change.
    r->SetAssetID(118, Note(calls, "again"), {});
    EXPECT_EQ(calls.back(), "again with model");
    EXPECT_EQ(r->Live2DComp(), model);

    // A completion that is no longer current: the current callback, the model stays, not finished.
    r->SetAssetID(999999, Note(calls, "unknown"), {});
    EXPECT_EQ(calls.back(), "unknown without model") << "an unknown id completes at once without a model";
    EXPECT_TRUE(r->Finished());
    calls.clear();
    r->SetAssetID(118, Note(calls, "current"), {});
    // Plays a completion for 4242 while 118 is still loading. The waiting callback runs, but the
    // request stays open, so the frames below still bring in the real model.
    r->LoadAssetByIDCallBack(4242, nullptr, {});
    EXPECT_EQ(calls, V{"current without model"});
    EXPECT_FALSE(r->Finished());
    for (int i = 0; i < 10 && !r->Finished(); ++i) Frames(1);
    ASSERT_NE(r->Live2DComp(), nullptr);

    // Id 0 on a holder with a model: the callback still sees it, then it goes.
    calls.clear();
    // The callback runs before the model is removed, so a callback for id 0 must not keep the
    // model pointer it sees.
    r->SetAssetID(0, Note(calls, "cleared"), {});
    EXPECT_EQ(calls, V{"cleared with model"});
    EXPECT_EQ(r->Live2DComp(), nullptr);
    EXPECT_EQ(r->AssetID(), 0u);
}

TEST_F(RenderHolders, ATemplateWithoutAModelComponentPlacesNothing) {
    StartAssets();
    Live2DRender* r = Live2DRender::Create();
    V calls;
    // Makes 999999 the current id, so that the completion played by hand below is accepted as
    // belonging to this request.
    r->SetAssetID(999999, Note(calls, "unknown"), {});
    ASSERT_EQ(calls.size(), 1u);
    ClearConsole();
    // The load of that id completes with a template that is not a model.
    GameObject* tmpl = GameObject::Create("NotAModel");
    r->LoadAssetByIDCallBack(999999, std::make_shared<client::AssetBundleLoadAssetOperation>(tmpl), {});
    EXPECT_EQ(Errors(), V{"wrong LIVE2D asset, null Live2DComponent"});
    EXPECT_EQ(calls.back(), "unknown without model");
    // One call from the request itself and one from the completion played by hand: a failed
    // placement still calls back and still counts as finished.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(r->Finished());
    EXPECT_EQ(r->GetLive2DGo(), nullptr);
    // A rejected copy left under the holder would make this 2.
    EXPECT_EQ(r->transform()->childCount(), 1) << "only the camera";
}

TEST_F(RenderHolders, ANodeKeepsOneHolderAndReturnsItWithItsPanel) {
    GameObject* panel = GameObject::Create("panel");
    EXPECT_EQ(Live2DRenderSpecify::CreateAttachParent(nullptr), nullptr);
    EXPECT_EQ(Errors(), V{"param is null."});
    Live2DRender* r = Live2DRenderSpecify::CreateAttachParent(panel);
    ASSERT_NE(r, nullptr);
    // The second request finds the node already under the panel and returns its holder, so the
    // panel still has one child.
    EXPECT_EQ(Live2DRenderSpecify::CreateAttachParent(panel), r);
    EXPECT_EQ(panel->transform()->childCount(), 1);
    EXPECT_EQ(panel->transform()->GetChild(0)->gameObject()->name(), Live2DRenderSpecify::NODE_NAME);
    r->SetRenderTextureSize(256, 256);

    // Destroy takes effect only as the frame runs, so the pool is checked after one. The holder
    // survives its panel: r is still read below.
    engine::Destroy(panel);
    Frames(1);
    EXPECT_EQ(Live2DRender::CachedCount(), 1) << "pooled with the panel";
    EXPECT_EQ(r->renderSpecify, nullptr);
    EXPECT_EQ(r->RenderTex(), nullptr);

    // A holder returned by hand leaves its node, and the node takes a new one next time.
    GameObject* other = GameObject::Create("other");
    Live2DRender* again = Live2DRenderSpecify::CreateAttachParent(other);
    EXPECT_EQ(again, r) << "from the pool";
    // The node stays under its parent but no longer has a holder, so the next request has to take
    // one from the pool, where r is the only one.
    again->ReturnToPool();
    EXPECT_EQ(again->renderSpecify, nullptr) << "the holder's own link is cleared too";
    Live2DRender* fresh = Live2DRenderSpecify::CreateAttachParent(other);
    EXPECT_EQ(fresh, r);
    // The link leads to the component on the first child, so the old node was used again.
    EXPECT_EQ(fresh->renderSpecify, other->transform()->GetChild(0)->gameObject()->GetComponent<Live2DRenderSpecify>());
}

TEST_F(RenderHolders, TheHeroineIsLoadedOnANodeThroughTheChain) {
    StartAssets();
    testsupport::Journal::Clear();
    V calls;
    GameObject* full = Image(400, 600);
    // The talk flag picks the asset: false asks for 118 here, true for 2844 further down. The
    // image is 400 wide and the texture takes that width before anything has loaded.
    Live2DRender* r = Live2DRender::LoadGirlLive2D(full, false, Note(calls, "caller"), true,
                                                   std::any(client::AccompanyConfig::AccompanyEventType::DataEvent),
                                                   E_LIVE2D::HALF);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->AssetID(), 118u);
    EXPECT_EQ(r->RenderTex()->width(), 400);
    for (int i = 0; i < 10 && !r->Finished(); ++i) Frames(1);
    EXPECT_EQ(calls, V{"caller with model"}) << "the caller's callback runs last";
    // The saved make-up (all default here) is on her: the default lip part shows.
    ASSERT_NE(r->Live2DComp()->GetLive2DModel(), nullptr);
    EXPECT_FLOAT_EQ(r->Live2DComp()->GetLive2DModel()->getPartsOpacity("PARTS_01_MOUTH_001"), 1);
    // A fringe entry exists only in the full model's groups, so this shows that the parts control
    // was set up for the right type.
    EXPECT_EQ(r->Live2DComp()->partsCtrl()->mConfig->m_dict.count("PARTS_01_BANGS_002"), 1u);
    EXPECT_EQ(Live2DRender::LoadGirlLive2D(nullptr, false, nullptr, false, {}, E_LIVE2D::WHOLE), nullptr);

    // The talk model is asked for as 2844: the sample package's talking heroine, told apart by
    // her model's name (her arms take turns).
    calls.clear();
    GameObject* talk = Image(256, 256);
    Live2DRender* t = Live2DRender::LoadGirlLive2D(talk, true, Note(calls, "talk"), true, {}, E_LIVE2D::HALF);
    EXPECT_EQ(t->AssetID(), 2844u);
    for (int i = 0; i < 10 && !t->Finished(); ++i) Frames(1);
    EXPECT_EQ(calls, V{"talk with model"});
    ASSERT_NE(t->Live2DComp()->GetLive2DModel(), nullptr);
    // The counterpart of the fringe check: arms form a group in the talk model only.
    EXPECT_EQ(t->Live2DComp()->partsCtrl()->mConfig->m_dict.count("PARTS_01_ARM_001"), 1u);
    // The first holder was not returned, so the second request must not share it.
    EXPECT_NE(t, r);
}

}  // namespace
