// Binding pictures by asset id: which completion shows, and the references the asset manager
// holds after each step.
#include <gtest/gtest.h>

#include <vector>

#include "config/assets/AssetFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/framework/UIAssetSpecify.h"

namespace {

using client::LoadAssetByIDCallBack;
using client::UIAssetSpecify;

// The store is held by path while pictures are bound by id, so these ids must stay paired with the
// paths in the comments or a test would hold the wrong load.
constexpr int32_t A = 200;  // ui/icon.png
constexpr int32_t B = 201;  // ui/frame.png

class UIAssetSpecifyTest : public testsupport::AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        StartManager();
        node = engine::GameObject::Create("Icon");
        image = node->AddComponent<engine::Image>();
    }
    // A callback bound to the node, recording the ids it is called with.
    LoadAssetByIDCallBack Record() {
        // The binding to the node matters: a callback made from a free function is not called at
        // all, as the test of the unrecorded id shows. A load that cannot be made is recorded here
        // as -1.
        return LoadAssetByIDCallBack::Bind(node, [this](int32_t id, auto, std::any) { calls.push_back(id); });
    }
    int Refs(int32_t id) { return mRes->GetAssetRefCount(id); }

    engine::GameObject* node = nullptr;
    engine::Image* image = nullptr;
    std::vector<int32_t> calls;
};

// Asks for A and then B on the same node and lets them land in either order. Both orders must end
// alike: B bound with one reference, A with none, and a single callback.
TEST_F(UIAssetSpecifyTest, ASupersededLoadIsDroppedAndReleasedWhicheverLandsFirst) {
    for (bool bFirst : {false, true}) {
        SCOPED_TRACE(bFirst ? "B lands first" : "A lands first");
        calls.clear();
        // Holding both files keeps the two loads pending, so the test chooses which one lands
        // first.
        engine::AssetStore::Hold("ui/icon.png", true);
        engine::AssetStore::Hold("ui/frame.png", true);
        UIAssetSpecify* spec = UIAssetSpecify::LoadAndSetSprite(node, A, false, Record());
        UIAssetSpecify::LoadAndSetSprite(node, B, false, Record());
        EXPECT_EQ(spec->LoadList(), (std::vector<int32_t>{A, B}));
        // The references are taken with the request, while both files are still held, and not when
        // the load lands.
        EXPECT_EQ(Refs(A), 1);
        EXPECT_EQ(Refs(B), 1);
        engine::AssetStore::Hold(bFirst ? "ui/frame.png" : "ui/icon.png", false);
        Frames(3);
        // With A first there is a state in between to check: A's landing calls nobody and both ids
        // stay in the list until B lands. With B first, A simply lands late.
        if (!bFirst) {
            EXPECT_TRUE(calls.empty()) << "A's completion is dropped";
            EXPECT_EQ(spec->LoadList(), (std::vector<int32_t>{A, B}));
            engine::AssetStore::Hold("ui/frame.png", false);
            Frames(3);
        } else {
            engine::AssetStore::Hold("ui/icon.png", false);
            Frames(3);
        }
        EXPECT_EQ(calls, (std::vector<int32_t>{B}));
        EXPECT_EQ(spec->LoadList(), (std::vector<int32_t>{B}));
        EXPECT_EQ(Refs(A), 0);
        EXPECT_EQ(Refs(B), 1);
        // The fixture's pictures stand as plain files, not sprites: no picture, yet bound.
        EXPECT_EQ(spec->AssetID(), B);
        // Clearing gives back B's reference and also prepares the next pass, whose expected list
        // of A and B presumes that nothing is bound yet.
        UIAssetSpecify::ClearAsset(node);
        EXPECT_EQ(Refs(B), 0);
        EXPECT_EQ(spec->AssetID(), -1);
        EXPECT_EQ(image->sprite(), nullptr);
    }
}

TEST_F(UIAssetSpecifyTest, RebindingTheBoundIdCallsBackAtOnceWithoutAReference) {
    UIAssetSpecify::LoadAndSetSprite(node, A, false, Record());
    Frames(3);
    ASSERT_EQ(calls, (std::vector<int32_t>{A}));
    // No frame is stepped after this call, so the second entry in the list can only come from a
    // callback made inside it. The count stays at 1 because the id is already bound.
    UIAssetSpecify::LoadAndSetSprite(node, A, false, Record());
    EXPECT_EQ(calls, (std::vector<int32_t>{A, A}));
    EXPECT_EQ(Refs(A), 1);
}

// Both calls return null, but only the plain one logs. The variant with alpha runs first, so its
// expected count of 0 proves that it stays silent before the other call raises the count to 1.
TEST_F(UIAssetSpecifyTest, NullNodes) {
    EXPECT_EQ(UIAssetSpecify::LoadAndSetSpriteWithAlpha(nullptr, A, false, {}), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "*UIAssetSpecify:LoadAndSetSprite error, component UIAssetSpecify is null!"), 0);
    EXPECT_EQ(UIAssetSpecify::LoadAndSetSprite(nullptr, A, false, {}), nullptr);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "*UIAssetSpecify:LoadAndSetSprite error, component UIAssetSpecify is null!"), 1);
}

TEST_F(UIAssetSpecifyTest, ABAHoldsTwoReferencesOnAAndTheSecondCompletionCallsBackAgain) {
    engine::AssetStore::Hold("ui/icon.png", true);
    engine::AssetStore::Hold("ui/frame.png", true);
    UIAssetSpecify* spec = UIAssetSpecify::LoadAndSetSprite(node, A, false, Record());
    UIAssetSpecify::LoadAndSetSprite(node, B, false, Record());
    UIAssetSpecify::LoadAndSetSprite(node, A, false, Record());
    EXPECT_EQ(spec->LoadList(), (std::vector<int32_t>{A, B, A}));
    EXPECT_EQ(Refs(A), 2);
    // Letting A through completes both requests for it. The earlier one is not dropped as in the
    // A, B case, because its id is again the wanted one, so two callbacks come. A's references
    // fall from 2 to 1, and B's is released while its file is still held.
    engine::AssetStore::Hold("ui/icon.png", false);
    Frames(3);
    EXPECT_EQ(calls, (std::vector<int32_t>{A, A}));
    EXPECT_EQ(spec->LoadList(), (std::vector<int32_t>{A}));
    EXPECT_EQ(Refs(A), 1);
    EXPECT_EQ(Refs(B), 0);
    engine::AssetStore::Hold("ui/frame.png", false);
}

// One node has its picture loaded and the other is still waiting for a held file; destruction must
// release the reference in both states.
TEST_F(UIAssetSpecifyTest, DestroyingBoundOrPendingNodesReleasesTheirReferences) {
    UIAssetSpecify::LoadAndSetSprite(node, A, false, Record());
    Frames(3);
    engine::AssetStore::Hold("ui/frame.png", true);
    engine::GameObject* pending = engine::GameObject::Create("Pending");
    pending->AddComponent<engine::Image>();
    UIAssetSpecify::LoadAndSetSprite(pending, B, false, {});
    ASSERT_EQ(Refs(A), 1);
    ASSERT_EQ(Refs(B), 1);
    engine::Destroy(node);
    engine::Destroy(pending);
    // Destroy takes effect with the frame, so the counts are read only after it.
    Frames(1);
    EXPECT_EQ(Refs(A), 0);
    EXPECT_EQ(Refs(B), 0);
    engine::AssetStore::Hold("ui/frame.png", false);
}

TEST_F(UIAssetSpecifyTest, AnUnrecordedIdOrANodeWithoutPictureClearsAndCallsBackWithMinusOne) {
    // Id 999 is refused inside the call: the callback gets -1 with no frame stepped, and nothing
    // enters the load list.
    UIAssetSpecify* spec = UIAssetSpecify::LoadAndSetSprite(node, 999, false, Record());
    EXPECT_EQ(calls, (std::vector<int32_t>{-1}));
    EXPECT_TRUE(spec->LoadList().empty());
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // Here the id is good but the node has no image to show it, so the callback gets -1 again and
    // no reference to A is taken.
    UIAssetSpecify::LoadAndSetSprite(bare, A, false, LoadAssetByIDCallBack::Bind(bare, [this](int32_t id, auto, std::any) {
                                         calls.push_back(id);
                                     }));
    EXPECT_EQ(calls, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(Refs(A), 0);
    // A free function is never called back.
    UIAssetSpecify::LoadAndSetSprite(node, 0, false, LoadAssetByIDCallBack([this](int32_t id, auto, std::any) {
                                         calls.push_back(id);
                                     }));
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(UIAssetSpecifyTest, ANodeInAnInactiveBranchComesBackAsItWasAndStillReleasesWhenDestroyed) {
    // The fixture's "Game" is the temporary parent.
    engine::GameObject* panel = engine::GameObject::Create("Panel");
    panel->SetActive(false);
    engine::GameObject* before = engine::GameObject::Create("Before");
    engine::GameObject* icon = engine::GameObject::Create("Hidden");
    engine::GameObject* after = engine::GameObject::Create("After");
    // The icon goes between two siblings, so that being put back at the end of the panel would
    // show as index 2 instead of 1.
    for (engine::GameObject* go : {before, icon, after}) go->transform()->SetParent(panel->transform());
    icon->AddComponent<engine::Image>();
    engine::Transform* t = icon->transform();
    t->SetPosition({12, -7, 3});
    t->SetLocalScale({2, 0.5f, 1});
    t->SetEulerAngles({0, 0, 30});
    // The second pass binds B over A on the same icon, which is why one reference to B is expected
    // afterwards. It also covers an icon whose own flag is off, which must not come back switched
    // on.
    for (bool ownFlag : {true, false}) {
        SCOPED_TRACE(ownFlag ? "own flag on" : "own flag off");
        icon->SetActive(ownFlag);
        UIAssetSpecify::LoadAndSetSprite(icon, ownFlag ? A : B, false, {});
        EXPECT_EQ(t->parent(), panel->transform());
        EXPECT_EQ(t->GetSiblingIndex(), 1);
        EXPECT_EQ(icon->activeSelf(), ownFlag);
        EXPECT_FALSE(icon->activeInHierarchy());
        // Compared with small tolerances, since moving between parents may recompute these values
        // with rounding.
        const engine::Vector3 p = t->position(), s = t->localScale(), e = t->eulerAngles();
        EXPECT_NEAR(p.x, 12, 1e-4);
        EXPECT_NEAR(p.y, -7, 1e-4);
        EXPECT_NEAR(p.z, 3, 1e-4);
        EXPECT_NEAR(s.x, 2, 1e-5);
        EXPECT_NEAR(s.y, 0.5f, 1e-5);
        EXPECT_NEAR(e.z, 30, 1e-3);
    }
    Frames(3);
    EXPECT_EQ(Refs(B), 1);
    // The brief activation gave the component its destruction step, although its branch never showed.
    engine::Destroy(panel);
    Frames(1);
    EXPECT_EQ(Refs(A), 0);
    EXPECT_EQ(Refs(B), 0);
}

TEST_F(UIAssetSpecifyTest, TheFadeRisesOverOneSecondAndStopsWithItsNodeNotItsComponent) {
    engine::Color c = image->color();
    // An unusual red value shows that the fade writes the alpha and leaves the colour alone.
    c.r = 0.25f;
    image->SetColor(c);
    UIAssetSpecify* spec = UIAssetSpecify::LoadAndSetSpriteWithAlpha(node, A, false, {});
    ASSERT_NE(spec, nullptr);
    // 0.3 of the one second has passed, so the alpha must lie strictly between 0 and 1.
    Frames(3, 0.1f);
    const float early = image->color().a;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    EXPECT_FLOAT_EQ(image->color().r, 0.25f);
    // The component going does not stop the fade.
    engine::Destroy(spec);
    // Nine more frames make 1.2 seconds in all, past the end of the fade, so the alpha must have
    // reached 1 without the component.
    Frames(9, 0.1f);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(image->color().r, 0.25f);

    // A raw image fades when there is no image; the fade ends quietly when its node goes.
    engine::GameObject* raw = engine::GameObject::Create("Raw");
    auto* rawImage = raw->AddComponent<engine::RawImage>();
    UIAssetSpecify::LoadAndSetSpriteWithAlpha(raw, B, false, {});
    Frames(2, 0.1f);
    EXPECT_LT(rawImage->color().a, 1.0f);
    engine::Destroy(raw);
    // Cleared after the node is marked for destruction, so the count below covers just the frames
    // in which the fade finds its node gone.
    ClearConsole();
    Frames(12, 0.1f);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error), 0);
    EXPECT_EQ(Refs(B), 0);
}

}  // namespace
