/*
 * Checks the small shared building blocks: singletons, the model registry with its delegates,
 * components that outlive a scene, and the per-frame listener hub. Much of what they keep is
 * global to the process, so the tests clear it before or after use. The helper classes count or
 * record their calls, which shows how often and in what order the managers call them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/DelayedMessage.h"
#include "core/DontDestroyComponent.h"
#include "core/FrameUpdateHub.h"
#include "core/IModel.h"
#include "core/MakeupUtil.h"
#include "core/ModelManager.h"
#include "core/MonoBase.h"
#include "core/MotionAndVoice.h"
#include "core/Singleton.h"
#include "core/SingletonComponent.h"
#include "support/EngineFixture.h"

namespace client {

// The counters are static so that they outlast each instance, which lets a test count
// constructions across DeleteSelf. A test must zero them itself.
class CountingManager : public Singleton<CountingManager> {
public:
    CountingManager() { ++constructed; }
    void Init() override { ++inits; }
    void Final() override { ++finals; }
    static inline int constructed = 0, inits = 0, finals = 0;
};

// Must be in namespace client, as the name of the scene object is expected to carry that prefix.
class CountingComponent : public SingletonComponent<CountingComponent> {
public:
    void Init() override {}
    void Final() override {}
};

class RecordingModel : public IModel {
public:
    void Init() override { order.push_back("Init"); }
    // The base must be called too: its Reset is what drops the registered delegates.
    void Reset() override {
        order.push_back("Reset");
        IModel::Reset();
    }
    std::vector<std::string> order;
};

}  // namespace client

namespace {

using namespace client;

class CoreBasics : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Models live in the manager beyond a test, so a leftover one would bring along its
        // recorded calls and delegates.
        ModelManager::ClearAll();
    }
};

TEST_F(CoreBasics, SingletonIsMadeOnceAndDeleteSelfForgetsIt) {
    CountingManager::DeleteSelf();
    CountingManager::constructed = CountingManager::inits = CountingManager::finals = 0;
    CountingManager* a = CountingManager::GetInstance();
    EXPECT_EQ(a, CountingManager::GetInstance());
    // Holds the first object past DeleteSelf. Without it the second could be allocated at the same
    // address, and comparing a with b would prove nothing.
    auto keep = CountingManager::GetShared();
    CountingManager::DeleteSelf();
    CountingManager* b = CountingManager::GetInstance();
    EXPECT_NE(a, b);
    EXPECT_EQ(CountingManager::constructed, 2);
    // Neither creating nor forgetting the instance calls Init or Final; that is left to the owner.
    EXPECT_EQ(CountingManager::inits + CountingManager::finals, 0);
    CountingManager::DeleteSelf();
}

TEST_F(CoreBasics, SingletonCreationFromManyThreadsMakesOne) {
    CountingManager::DeleteSelf();
    CountingManager::constructed = 0;
    std::vector<std::thread> threads;
    std::vector<CountingManager*> seen(8);
    // Each thread writes only its own slot of a vector sized beforehand, so the slots need no
    // lock. The index is captured by value because the loop goes on changing it.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = CountingManager::GetInstance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(CountingManager::constructed, 1);
    for (auto* p : seen) EXPECT_EQ(p, seen[0]);
    CountingManager::DeleteSelf();
}

TEST_F(CoreBasics, SingletonComponentLivesOnItsOwnNamedObject) {
    CountingComponent* c = CountingComponent::GetInstance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), "client.CountingComponent");
    EXPECT_TRUE(c->gameObject()->dontDestroyOnLoad());
    EXPECT_EQ(CountingComponent::GetInstance(), c);
    engine::DestroyImmediate(c->gameObject());
    CountingComponent* again = CountingComponent::GetInstance();
    ASSERT_NE(again, nullptr);
    // The new pointer is not compared with c, since c is destroyed and its address may be used
    // again.
    EXPECT_NE(engine::Ref<CountingComponent>(again), engine::Ref<CountingComponent>(nullptr));
    engine::Engine::Quit();
    // Once the engine is quitting, GetInstance returns null instead of making a new object, so
    // callers during shutdown must check for it.
    engine::DestroyImmediate(again->gameObject());
    EXPECT_EQ(CountingComponent::GetInstance(), nullptr);
}

TEST_F(CoreBasics, ModelsAreMadeOnceResetThenInit) {
    auto a = ModelManager::GetRequired<RecordingModel>();
    auto b = ModelManager::GetRequired<RecordingModel>();
    EXPECT_EQ(a, b);
    // Reset comes before Init on creation, and the second GetRequired runs neither again.
    EXPECT_EQ(a->order, (std::vector<std::string>{"Reset", "Init"}));
    ModelManager::ClearAll();
    auto c = ModelManager::GetRequired<RecordingModel>();
    EXPECT_NE(a, c);
    EXPECT_EQ(c->order, (std::vector<std::string>{"Reset", "Init"}));
    EXPECT_EQ(a->order.size(), 2u);  // the dropped model was not reset
    // The lookup by name gives the same object as the typed one. An unknown name gives null.
    EXPECT_EQ(ModelManager::GetRequired_Lua("client.RecordingModel"), c);
    EXPECT_EQ(ModelManager::GetRequired_Lua("client.NoSuchModel"), nullptr);
}

TEST_F(CoreBasics, ModelDelegatesByGuid) {
    auto m = ModelManager::GetRequired<RecordingModel>();
    std::vector<std::string> calls;
    m->AddDelegate("v1", [&](int32_t ty, std::any) { calls.push_back("first" + std::to_string(ty)); });
    // The id "v1" is taken, so this second delegate is ignored and the first one stays.
    m->AddDelegate("v1", [&](int32_t, std::any) { calls.push_back("second"); });
    m->AddDelegate("v2", [&](int32_t, std::any) {
        calls.push_back("v2");
        m->RemoveDelegate("v2");
        // Removes a delegate that is still due in this pass. It is called all the same, as the
        // result shows, so removal counts only from the next InvokeDelegates.
        m->RemoveDelegate("v3");
    });
    m->AddDelegate("v3", [&](int32_t, std::any p) { calls.push_back("v3:" + std::any_cast<std::string>(p)); });
    // The payload is built as a std::string because any_cast needs the exact type; a bare literal
    // would be stored as a char pointer and the cast would throw.
    m->InvokeDelegates(4, std::string("p"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first4", "v2", "v3:p"}));
    calls.clear();
    m->InvokeDelegates(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first5"}));
    m->Reset();
    calls.clear();
    m->InvokeDelegates(6);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CoreBasics, DontDestroyComponentKeepsOneObjectPerName) {
    // The kept names outlast a test, so they are cleared at both ends.
    DontDestroyComponent::ForgetAll();
    auto* first = engine::GameObject::Create("Keeper");
    first->AddComponent<DontDestroyComponent>();
    auto* second = engine::GameObject::Create("Keeper");
    engine::Ref<engine::GameObject> secondRef(second);
    second->AddComponent<DontDestroyComponent>();
    // Adding the component destroyed the second object at once, as its name was already kept. The
    // raw pointer is dangling from here on, so only the Ref may be asked.
    EXPECT_FALSE(secondRef);
    engine::Engine::LoadEmptyScene();
    EXPECT_EQ(engine::GameObject::Find("Keeper"), first);
    DontDestroyComponent::ForgetAll();
}

class Cached : public MonoBase {};

TEST_F(CoreBasics, MonoBaseCachesItsTransformAndObject) {
    auto* go = engine::GameObject::Create("m");
    auto* m = go->AddComponent<Cached>();
    EXPECT_EQ(m->cachedTransform(), go->transform());
    EXPECT_EQ(m->cachedSceneObject(), go);
}

TEST_F(CoreBasics, FrameUpdateHubCallsListenersInOrderEveryFrame) {
    std::vector<int> calls;
    auto* hub = Corvid::FrameUpdateHub::Instance();
    EXPECT_EQ(hub, Corvid::FrameUpdateHub::Instance());
    EXPECT_EQ(hub->gameObject()->name(), "FrameUpdateHub(For Makeup)");
    hub->AddListener([&] { calls.push_back(1); });
    int id = hub->AddListener([&] { calls.push_back(2); });
    Frames(1);
    hub->RemoveListener(id);
    Frames(1);
    // The listeners capture the local vector by reference, so none may stay in the shared hub once
    // the test returns.
    hub->ClearListener();
    Frames(1);
    // Frame one calls both listeners, frame two only the first, and frame three none.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(CoreBasics, SmallSharedRecords) {
    DelayedMessage m;
    m.totalSeconds = 20.0f;
    // The limit itself is allowed: exactly 20 seconds does not exceed it, and the smallest step
    // tested above does.
    EXPECT_FALSE(m.ExceedsMaxDelaySeconds());
    m.totalSeconds = 20.0001f;
    EXPECT_TRUE(m.ExceedsMaxDelaySeconds());
    MotionAndVoice mv;
    EXPECT_EQ(mv.mMotion, "");
    EXPECT_EQ(mv.mVoice, "");
    int a = 1, b = 2;
    Corvid::MakeupUtil::Swap(a, b);
    // Swapped values give 2 * 10 + 1 = 21; unswapped ones would give 12.
    EXPECT_EQ(a * 10 + b, 21);
}

}  // namespace
