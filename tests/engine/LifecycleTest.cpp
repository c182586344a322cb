/*
 * Pins down the order in which the engine calls a behaviour's lifecycle methods, and what happens
 * to objects when they are deactivated, destroyed, searched, reparented or carried over a scene
 * load. Recorder components append "tag.Method" to one global log; a test acts, steps frames and
 * compares what Take returns with the exact expected sequence. Take also empties the log, so a
 * comparison covers just the calls since the previous one. The later tests cover scene, transform
 * and clock rules and do not use the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// Global rather than held by a recorder, because the log must still be readable after the
// recorders that wrote to it are destroyed.
std::vector<std::string> gLifecycleCalls;

// A behaviour that logs its lifecycle calls under its tag. The log entry is written before the
// callback runs, so a call is recorded even if its callback throws or destroys the object.
class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string tag) : mTag(std::move(tag)) {}
    // Lets a test act from inside the engine's update loop; an empty function is skipped.
    std::function<void(Recorder*)> onUpdate;
    std::function<void(Recorder*)> onAwake;

protected:
    void Awake() override {
        gLifecycleCalls.push_back(mTag + ".Awake");
        if (onAwake) onAwake(this);
    }
    void OnEnable() override { gLifecycleCalls.push_back(mTag + ".OnEnable"); }
    void Start() override { gLifecycleCalls.push_back(mTag + ".Start"); }
    void Update() override {
        gLifecycleCalls.push_back(mTag + ".Update");
        // Nothing may touch members after this call, since the callback may have destroyed this
        // very component.
        if (onUpdate) onUpdate(this);
    }
    void LateUpdate() override { gLifecycleCalls.push_back(mTag + ".LateUpdate"); }
    void OnDisable() override { gLifecycleCalls.push_back(mTag + ".OnDisable"); }
    void OnDestroy() override { gLifecycleCalls.push_back(mTag + ".OnDestroy"); }
    void OnApplicationQuit() override { gLifecycleCalls.push_back(mTag + ".Quit"); }

private:
    std::string mTag;
};

class Lifecycle : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Drops whatever an earlier test left in the log, so that a test starts from an empty one.
        gLifecycleCalls.clear();
    }
    std::vector<std::string> Take() {
        auto c = gLifecycleCalls;
        gLifecycleCalls.clear();
        return c;
    }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, ActiveObjectWakesAtOnceAndRunsInFixedOrder) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame and does not come again in the second.
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectStaysDormantUntilActivated) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c");
    child->transform()->SetParent(parent->transform());
    // The parent goes inactive before the component is added, which holds back its Awake. The
    // child's own flag stays on, so only the hierarchy makes it inactive.
    parent->SetActive(false);
    child->AddComponent<Recorder>("c");
    Frames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    // No Start or Update appears, because no frame ran while the child was active.
    EXPECT_EQ(Take(), (V{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledBehaviourWakesButIsNotEnabledOrUpdated) {
    auto* go = engine::GameObject::Create("a");
    // The object is inactive while the recorder is added and disabled; on an active object
    // AddComponent would have called OnEnable at once.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.Awake"}));
    // Start was held back as well, and runs only now that the behaviour is enabled.
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, ExecutionOrderThenCreationOrder) {
    auto* go = engine::GameObject::Create("a");
    go->AddComponent<Recorder>("first");
    auto* late = go->AddComponent<Recorder>("second");
    // Lower values run earlier: -10, then the untouched "first", then 10. The order is set after
    // Awake, yet it holds for Start, Update and LateUpdate, and a phase finishes for all three
    // before the next begins.
    go->AddComponent<Recorder>("third")->SetExecutionOrder(-10);
    late->SetExecutionOrder(10);
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (V{"third.Start", "first.Start", "second.Start", "third.Update", "first.Update",
                         "second.Update", "third.LateUpdate", "first.LateUpdate", "second.LateUpdate"}));
}

TEST_F(Lifecycle, AddedDuringUpdateStartsNextFrame) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    Frames(1);
    r->onUpdate = [](Recorder* self) {
        // Clears itself so that "b" is added once, not again in the following frame.
        self->onUpdate = nullptr;
        self->gameObject()->AddComponent<Recorder>("b");
    };
    Take();
    Frames(1);
    // The new component wakes in the middle of a's Update but gets no Start, Update or LateUpdate
    // in this frame; in the next one its Start precedes a's Update.
    EXPECT_EQ(Take(), (V{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, DeferredDestroyTakesEffectAtEndOfFrame) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    // A Ref tests false once its object is destroyed, so the test can ask about the object
    // afterwards without using the raw pointer.
    engine::Ref<Recorder> ref(r);
    engine::Ref<engine::GameObject> goRef(go);
    Frames(1);
    Take();
    engine::Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    Frames(1);
    // The object still gets a complete frame after Destroy, and only then OnDisable and OnDestroy.
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(engine::Engine::objectCount(), 0);
}

TEST_F(Lifecycle, ImmediateDestroyOfSelfInsideUpdateIsSafe) {
    auto* go = engine::GameObject::Create("a");
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(go->transform());
    child->AddComponent<Recorder>("child");
    auto* r = go->AddComponent<Recorder>("a");
    engine::Ref<Recorder> childRef(child->GetComponent<Recorder>());
    Frames(1);
    // Destroys the object whose Update is still running. No LateUpdate follows for it or its
    // child, and the parent's component is torn down before the child's.
    r->onUpdate = [](Recorder* self) { engine::DestroyImmediate(self->gameObject()); };
    Take();
    Frames(1);
    // The child was updated before its parent's component (creation order), then both went.
    EXPECT_EQ(Take(), (V{"child.Update", "a.Update", "a.OnDisable", "a.OnDestroy", "child.OnDisable",
                         "child.OnDestroy"}));
    EXPECT_FALSE(childRef);
    EXPECT_EQ(engine::Engine::objectCount(), 0);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    go->AddComponent<Recorder>("b");
    engine::Ref<Recorder> ref(r);
    Take();
    engine::DestroyImmediate(r);
    EXPECT_FALSE(ref);
    // The component never reached Start, but it had woken, so it still gets both calls.
    EXPECT_EQ(Take(), (V{"a.OnDisable", "a.OnDestroy"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"b.Start", "b.Update", "b.LateUpdate"}));
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
}

TEST_F(Lifecycle, DormantComponentIsNotDestroyCalled) {
    auto* go = engine::GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>("a");
    engine::DestroyImmediate(go);
    // Awake never ran on the inactive object, so there is no OnDisable or OnDestroy to match it.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, QuitNotifiesEveryLiveBehaviourOnce) {
    engine::GameObject::Create("a")->AddComponent<Recorder>("a");
    auto* off = engine::GameObject::Create("b");
    off->AddComponent<Recorder>("b");
    // An inactive object that has already woken is still told about the quit. The OnDisable logged
    // here is discarded by the Take below.
    off->SetActive(false);
    Take();
    engine::Engine::Quit();
    // The second call must add nothing to the log.
    engine::Engine::Quit();
    EXPECT_EQ(Take(), (V{"a.Quit", "b.Quit"}));
    EXPECT_TRUE(engine::Engine::isQuitting());
}

TEST_F(Lifecycle, ExceptionInUpdateIsReportedAndFrameGoesOn) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    go->AddComponent<Recorder>("b");
    Frames(1);
    r->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
    Take();
    Frames(1);
    // The exception ends only a's Update: "b" is still updated, and "a" itself still gets its
    // LateUpdate.
    EXPECT_EQ(Take(), (V{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception, "boom"), 1);
}

TEST_F(Lifecycle, SceneLoadKeepsOnlySurvivingRoots) {
    auto* keep = engine::GameObject::Create("keep");
    auto* child = engine::GameObject::Create("child");
    child->transform()->SetParent(keep->transform());
    // Marking a child keeps the whole tree it belongs to, so both "keep" and "child" outlive the
    // load while the unmarked root goes.
    engine::DontDestroyOnLoad(child);  // marks its root
    engine::GameObject::Create("drop");
    engine::Engine::LoadEmptyScene();
    EXPECT_NE(engine::GameObject::Find("keep"), nullptr);
    EXPECT_NE(engine::GameObject::Find("child"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("drop"), nullptr);
}

TEST_F(Lifecycle, FindSearchesDepthFirstAndRespectsInactive) {
    auto* a = engine::GameObject::Create("root");
    auto* b = engine::GameObject::Create("x");
    auto* c = engine::GameObject::Create("x");
    b->transform()->SetParent(a->transform());
    c->transform()->SetParent(b->transform());
    auto* late = engine::GameObject::Create("x");
    EXPECT_EQ(engine::GameObject::Find("x"), b);
    b->SetActive(false);
    // With b inactive, c is inactive through its parent although its own flag is on, so the search
    // passes both and reaches the separate root.
    EXPECT_EQ(engine::GameObject::Find("x"), late);
    EXPECT_EQ(engine::GameObject::Find("x", true), b);
    // A transform's path search goes one name per level and finds b and c even though they are
    // inactive here.
    EXPECT_EQ(a->transform()->Find("x/x"), c->transform());
    EXPECT_EQ(a->transform()->Find("nope"), nullptr);
}

TEST_F(Lifecycle, SiblingOrder) {
    auto* p = engine::GameObject::Create("p");
    std::vector<engine::GameObject*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(engine::GameObject::Create(n));
        kids.back()->transform()->SetParent(p->transform());
    }
    kids[2]->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0)->name(), "c");
    EXPECT_EQ(kids[0]->transform()->GetSiblingIndex(), 1);
    // An index past the end is clamped to the last place, 2 of 0 to 2.
    kids[2]->transform()->SetSiblingIndex(99);
    EXPECT_EQ(kids[2]->transform()->GetSiblingIndex(), 2);
}

TEST_F(Lifecycle, WorldPositionStaysAcrossReparenting) {
    auto* p = engine::GameObject::Create("p");
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* c = engine::GameObject::Create("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    // Passing false keeps the local values, so the world position changes: (1, 0, 0) is scaled to
    // (2, 0, 0), turned by 90 degrees to (0, 2, 0) and moved to (10, 2, 0).
    c->transform()->SetParent(p->transform(), false);
    auto world = c->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    // Passing true keeps the world position; with no parent, the local position then equals it.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->localPosition().x, 10, 1e-4);
    EXPECT_NEAR(c->transform()->localPosition().y, 2, 1e-4);
}

TEST_F(Lifecycle, ClocksFollowTheSteppedTime) {
    engine::Time::SetTimeScale(0.5f);
    // Three steps of 0.1 give 0.3 of real time but, at half speed, 0.15 of game time.
    Frames(3, 0.1f);
    EXPECT_EQ(engine::Time::frameCount(), 3);
    EXPECT_NEAR(engine::Time::deltaTime(), 0.05f, 1e-6);
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 0.1f, 1e-6);
    EXPECT_NEAR(engine::Time::time(), 0.15f, 1e-5);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 0.3f, 1e-5);
    // Moves the real clock without running a frame; the next frame takes in the whole gap of 2
    // seconds.
    engine::Engine::AdvanceRealTime(2.0f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.3f, 1e-5);
    Frames(1, 0.0f);  // the long gap is capped
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), engine::Time::maximumDeltaTime(), 1e-6);
}

}  // namespace
