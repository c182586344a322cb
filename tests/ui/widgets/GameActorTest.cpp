// The widget item base: lookups, identity, visibility, and its members on controls.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "config/assets/AssetFixture.h"
#include "core/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Thread.h"
#include "engine/rendering/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/BundlePackage.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "ui/framework/UIDialog.h"
#include "ui/input/GrayText.h"
#include "ui/widgets/GameActor.h"
#include "ui/widgets/TextLocalize.h"

namespace client {

// Records each visibility change passed to the hook, after the base class has handled it, so a
// test can see that the hook ran even when there is no root object left to inspect.
class VisibilityActor : public GameActor {
public:
    using GameActor::GameActor;
    void OnSelfVisible(bool isActive) override {
        GameActor::OnSelfVisible(isActive);
        seen.push_back(isActive);
    }
    std::vector<bool> seen;
};

}  // namespace client

namespace {

using namespace client;
using engine::GameObject;

// An empty component, used only to tell objects of the same name apart.
class Tag : public engine::Component {};

// Parents without keeping the world position, so the child's local placement is left as it was
// created. The returned object belongs to the scene.
GameObject* GameActorChild(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

using GameActorTest = testsupport::EngineTest;

TEST_F(GameActorTest, LookupsFollowTheirOwnOrders) {
    // Root { A { Item }, B { Item (tagged, inactive) } }
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameActorChild(root, "A");
    GameObject* first = GameActorChild(a, "Item");
    GameObject* b = GameActorChild(root, "B");
    GameObject* second = GameActorChild(b, "Item");
    second->AddComponent<Tag>();
    // Being inactive must not hide an object from the lookup: this one is still found below.
    second->SetActive(false);
    GameActor actor(root);
    // Hierarchy order: the first Item has no Tag, so none.
    EXPECT_EQ(actor.GetComponent<Tag>("Item"), nullptr);
    EXPECT_EQ(actor.GetComponent<Tag>("Missing"), nullptr);
    // Children from the last: B's Item wins over A's.
    EXPECT_EQ(GameActor::FindChildTransform(root->transform(), "Item"), second->transform());
    EXPECT_EQ(GameActor::FindChildTransform(a->transform(), "Item"), first->transform());
    EXPECT_EQ(GameActor::FindChildTransform(root->transform(), "Root"), nullptr);  // the node itself is not tested
    // The first call adds the component, the second returns the same instance instead of a
    // duplicate. The lookup by name that gave null above then succeeds, because the first Item in
    // hierarchy order now has a Tag.
    Tag* added = actor.AddComponentIfNotExist<Tag>(first);
    EXPECT_EQ(actor.AddComponentIfNotExist<Tag>(first), added);
    EXPECT_EQ(actor.GetComponent<Tag>("Item"), added);
}

TEST_F(GameActorTest, IdentityVisibilityAndDestruction) {
    GameObject* root = GameObject::Create("Cell");
    VisibilityActor actor(root);
    VisibilityActor other(GameObject::Create("Other"));
    // The pattern is that of a random UUID: a 4 opens the third group, and 8, 9, a or b the
    // fourth.
    EXPECT_TRUE(std::regex_match(actor.GetGUID(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_NE(actor.GetGUID(), other.GetGUID());
    EXPECT_EQ(actor.GetParent(), root);
    actor.SetActive(false);
    EXPECT_FALSE(root->activeSelf());
    // The actor lets go of its root at once, while the engine keeps the object until the frame
    // ends. Code that runs later in the same frame must therefore not take a null parent to mean
    // that the object is gone.
    actor.Destory();
    EXPECT_EQ(actor.GetParent(), nullptr);
    actor.SetActive(true);  // without a root only the hook runs
    EXPECT_EQ(actor.seen, (std::vector<bool>{false, true}));
    // Ref tests false once its object has been destroyed, which is how the test sees the moment of
    // deletion.
    engine::Ref<GameObject> ref(root);
    EXPECT_TRUE(ref);  // destroyed at the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
}

}  // namespace

// ---- the members on controls: texts, buttons, animation, and the serialized gray switch on the
// package's own gray material (asset 147) through a real asset manager.

namespace {

using namespace client;
using engine::GameObject;

using testsupport::SourceFile;

// Runs an actor on the root object "Cell" against a real asset manager, so that gray requests go
// through actual loading and reference counting.
class GameActorMembersTest : public testsupport::AssetTest {
protected:
    // The order matters: the files and the manifest must be written before the package is built
    // from them, and the package must exist before the manager starts.
    void SetUp() override {
        AssetTest::SetUp();
        // The committed gray material and its shader, as the only assets of the package.
        Write("ui/materials/UIGray.json", SourceFile("data/Assets/ui/materials/UIGray.json"));
        Write("shaders/UIGray.json", SourceFile("data/Assets/shaders/UIGray.json"));
        // The material is registered under the id that the actor asks for, the shader under the
        // path that the tests later read back as the shader's name.
        Write("manifest.json", R"({"assets": [
            {"id": 147, "type": "material", "file": "ui/materials/UIGray.json", "path": "assets/allresources/ui/materials/uigray.mat"}],
          "resources": [{"path": "QVN/UI/Gray", "type": "shader", "file": "shaders/UIGray.json"}]})");
        testsupport::BundlePackage(mPackaged).FromManifest().Write();
        StartManager();
        // Info lines reach the console too.
        Log::Init(engine::CurrentThreadId(), "", "", " \t\r\n", Log::EClientLogType::Log, Log::EClientLogType::Log);
        root = GameObject::Create("Cell");
        actor = std::make_unique<GameActor>(root);
    }
    GameObject* Under(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        return go;
    }
    engine::Image* NewImage(const std::string& name) { return Under(name)->AddComponent<engine::Image>(); }
    // Holds back the load of the material file. A test can so look at the state between request
    // and completion, and let the load go on when it chooses.
    void HoldGray(bool hold) { engine::AssetStore::Hold("ui/materials/UIGray.json", hold); }
    // The manager's own count for the gray material; 0 means that each reference taken by a load
    // has been given back.
    int GrayRefs() { return mRes->GetAssetRefCount(GameActor::GRAY_MATERIAL_ASSET_ID); }

    GameObject* root = nullptr;
    std::unique_ptr<GameActor> actor;
};

TEST_F(GameActorMembersTest, GrayRequestsApplyInOrderOneLoadAtATimeEachImageWithItsOwnCopy) {
    engine::Image* a = NewImage("A");
    engine::Image* b = NewImage("B");
    HoldGray(true);
    // The first request starts loading at once and leaves the queue, so with two requests made the
    // count below is 1, not 2.
    actor->SetGray(a, true);
    actor->SetGray(b, true);
    EXPECT_TRUE(actor->IsSettingGray());
    EXPECT_EQ(actor->GrayQueueCount(), 1u) << "the second waits for the first load";
    HoldGray(false);
    // Enough frames for both loads, as the second begins only when the first is done.
    Frames(4);
    EXPECT_FALSE(actor->IsSettingGray());
    ASSERT_NE(a->material(), a->defaultMaterial());
    ASSERT_NE(b->material(), b->defaultMaterial());
    EXPECT_NE(a->material(), b->material()) << "one copy per image";
    EXPECT_EQ(a->material()->shader()->name(), "QVN/UI/Gray");
    EXPECT_EQ(GrayRefs(), 0) << "each completion gives its reference back";

    // Gray, then restore before the material has arrived: the restore waits, the image ends normal.
    HoldGray(true);
    engine::Image* c = NewImage("C");
    actor->SetGray(c, true);
    // Restoring at once would be undone when the material arrives, so the restore is queued behind
    // the pending gray and the last request wins.
    actor->SetGray(c, false);
    EXPECT_EQ(actor->GrayQueueCount(), 1u);
    HoldGray(false);
    Frames(4);
    EXPECT_EQ(c->material(), c->defaultMaterial());
    EXPECT_EQ(actor->GrayQueueCount(), 0u);
    EXPECT_EQ(GrayRefs(), 0);

    ClearConsole();
    // A null image is refused with a warning before anything is queued; otherwise it would hold a
    // place in the queue.
    actor->SetGray(nullptr, true);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "----------image is null-----------"), 1);
    EXPECT_EQ(actor->GrayQueueCount(), 0u);
}

TEST_F(GameActorMembersTest, DestructionDropsQueuedGraysAndALoadInFlightOnlyGivesItsReferenceBack) {
    engine::Image* a = NewImage("A");
    // This object is not below the actor's root, so it outlives the actor's destruction and its
    // image can still be checked.
    GameObject* outside = GameObject::Create("Outside");
    engine::Image* b = outside->AddComponent<engine::Image>();
    HoldGray(true);
    actor->SetGray(a, true);
    actor->SetGray(b, true);
    // Two requests are open here: A's load is in flight and B's waits in the queue. Destruction
    // empties the queue but does not cancel the load, whose completion later clears the busy flag
    // and returns the reference.
    actor->Destory();
    EXPECT_EQ(actor->GrayQueueCount(), 0u);
    HoldGray(false);
    Frames(4);
    EXPECT_EQ(b->material(), b->defaultMaterial()) << "the queued request was dropped";
    EXPECT_FALSE(actor->IsSettingGray());
    EXPECT_EQ(GrayRefs(), 0);

    // An item deleted while its load is in flight: the completion finds nobody and releases.
    auto other = std::make_unique<GameActor>(outside);
    HoldGray(true);
    other->SetGray(b, true);
    // Deletes the item itself, not only its scene object. The completion that is still to come
    // must not touch the deleted item, yet it has to release the material, or the count would stay
    // at 1.
    other.reset();
    HoldGray(false);
    Frames(4);
    EXPECT_EQ(b->material(), b->defaultMaterial());
    EXPECT_EQ(GrayRefs(), 0);
}

TEST_F(GameActorMembersTest, TextsKeepTheirFirstColourAndStopTheirLocalizer) {
    GameObject* go = Under("Label");
    auto* label = go->AddComponent<engine::Text>();
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    label->SetColor(red);
    actor->SetTextGray(go, true);
    EXPECT_EQ(label->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // The colour is changed while the label is gray, then gray is requested again. The second
    // request must not store blue over the red saved by the first, so the restore brings back red.
    label->SetColor(blue);
    actor->SetTextGray(go, true);
    actor->SetTextGray(go, false);
    EXPECT_EQ(label->color(), red) << "the colour stored the first time";
    GameObject* fresh = Under("Fresh");
    auto* freshLabel = fresh->AddComponent<engine::Text>();
    freshLabel->SetColor(blue);
    // With no stored colour there is nothing to restore, and the call does not add a GrayText just
    // to find that out.
    actor->SetTextGray(fresh, false);
    EXPECT_EQ(freshLabel->color(), blue) << "never grayed: left alone";
    EXPECT_EQ(fresh->GetComponent<GrayText>(), nullptr);

    auto* localize = go->AddComponent<TextLocalize>();
    // Setting a text by hand also switches off the localizer's default value, so that it does not
    // replace the text given here.
    actor->SetItemText(go, "Mine");
    EXPECT_EQ(label->text(), "Mine");
    EXPECT_FALSE(localize->isUseDefaultValue);

    ClearConsole();
    // Cell carries no text component. The four calls each log a different message, and the counts
    // of 1 show that none of them reports twice.
    actor->SetTextGray(root, true);
    actor->SetItemText(root, "x");
    actor->SetItemText(nullptr, "x");
    actor->SetTextColor(root, red);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning, "----------text is null-----------"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Get text component failed on gameobject:Cell"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "SetItemText param obj is NULL!!!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Imag is not find in the paramer!!!"), 1);
}

TEST_F(GameActorMembersTest, EveryButtonStateButNormalDisablesTheButton) {
    GameObject* go = Under("Button");
    auto* button = go->AddComponent<engine::Button>();
    using S = UIDialog::SelectionState;
    for (S state : {S::Pressed, S::Highlighted, S::Disabled}) {
        // Made interactable again on each round, so that a disabled button is the work of the
        // state under test and not left over from the one before.
        button->SetInteractable(true);
        actor->SetButtonState(go, state);
        EXPECT_FALSE(button->interactable()) << static_cast<int>(state);
    }
    actor->SetButtonState(go, S::Normal);
    EXPECT_TRUE(button->interactable());
    ClearConsole();
    // An object without a button and a null object are told apart by their messages.
    actor->SetButtonState(root, S::Normal);
    actor->SetButtonState(nullptr, S::Normal);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Can not Find Button Component in the object!!!"), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Button Object is NULL!!!"), 1);
}

TEST_F(GameActorMembersTest, AnimationsPlayByClipNameAndFailedOnesFinishAtOnce) {
    ClearConsole();
    // Without an animator the call still returns an operation, one that no longer waits. A caller
    // can wait on it without a null check and is not held up.
    std::shared_ptr<AnimatorOperation> none = actor->PlayAnimation("Open");
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, " does not have animator."), 1);
    EXPECT_FALSE(none->keepWaiting());

    auto* animator = root->AddComponent<engine::Animator>();
    // An animator without a controller gives only an info line, which reaches the console because
    // the fixture lowered the log level.
    actor->ParserAnimator(animator);
    EXPECT_EQ(ConsoleCount(engine::LogType::Log, "------mAnimator.runtimeAnimatorController is null--------"), 1);
    auto controller = engine::AnimatorController::Create("Cell");
    controller->AddState("Open", engine::AnimationClip::Create("Open", 0.5f));
    animator->SetRuntimeAnimatorController(controller);
    // The animator is parsed a second time because its controller was set after the first, when no
    // clip could be found. From here on "Open" is known and "Close" still is not.
    actor->ParserAnimator(animator);
    EXPECT_FALSE(actor->PlayAnimation("Close")->keepWaiting());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, " does not have animation Close"), 1);
    EXPECT_FALSE(actor->PlayAnimation("")->keepWaiting());
    // A successful call hands back the animator and the state name in its operation, which is what
    // the caller waits on.
    std::shared_ptr<AnimatorOperation> open = actor->PlayAnimation("Open");
    EXPECT_EQ(open->mAnimator.get(), animator);
    EXPECT_EQ(open->mName, "Open");
}

}  // namespace
