/*
 * Runs the frame loop and owns the scene objects, their components and the game clock. One
 * EngineState, reached through Core(), holds the shared state. Step advances the clock, then runs
 * its passes in a fixed order: assets, starts, input and events, Update, scheduled work,
 * LateUpdate, GUI and end of frame. Lifecycle calls go through Guarded and may create, disable or
 * destroy objects, so the passes loop over a copy of the behaviour list and recheck its entries.
 * Destruction has two stages: an object is marked dead and moved to a holding list, and EndOfFrame
 * frees the memory later.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "engine/BuiltinComponents.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneManager.h"
#include "engine/base/Application.h"
#include "engine/base/Asset.h"
#include "engine/base/Debug.h"
#include "engine/base/LogSwitch.h"
#include "engine/base/GUI.h"
#include "engine/base/Generation.h"
#include "engine/base/ScreenPixels.h"
#include "engine/base/Time.h"
#include "engine/device/Handheld.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/ScreenDrawing.h"
#include "engine/rendering/TextureMemory.h"
#include "engine/scene/EngineCore.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UIHooks.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

namespace {

struct EngineState {
    // At process exit the objects' destructors may still release assets whose templates call
    // back into this state while its maps are being torn down: from then on those calls do nothing.
    ~EngineState() {
        dying = true;
        objects.clear();
        inertObjects.clear();
        deadObjects.clear();
        deadComponents.clear();
    }
    bool dying = false;
    // Keyed by the raw pointer, so code that holds only a GameObject* can find the owning entry
    // and move it to another container without changing the object's address.
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> inertObjects;
    std::vector<Transform*> roots;
    std::vector<Transform*> inertRoots;
    std::vector<Behaviour*> behaviours;  // sorted by (execution order, sequence)
    std::vector<Object*> destroyQueue;
    struct TimedDestroy {
        Object* object;
        // Shared with the object, so EndOfFrame can read the alive flag even after the object's
        // memory is gone; object must not be touched before that check.
        std::shared_ptr<Lifetime> life;
        float due;  // game time
    };
    std::vector<TimedDestroy> timedDestroy;
    // These two lists keep destroyed things in memory until EndOfFrame clears them, because a
    // destroyed object may still have a call running or be named in behaviours or destroyQueue.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    long long nextSequence = 1;
    bool quitting = false;
    // Set by Step around its EndOfFrame call only. DestroyAll also calls EndOfFrame, and there the
    // UI layout and camera drawing are skipped.
    bool inFrame = false;

    ClockMode clock = ClockMode::Manual;
    double manualRealTime = 0;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    // In seconds on the RealNow() scale; Step subtracts it to get the length of the frame.
    double lastFrameRealTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0, timeScale = 1;
    float levelLoadTime = 0;
    float fixedDeltaTime = 0.02f;
    int frameCount = 0;
};

EngineState& Core() {
    static EngineState s;
    return s;
}

double RealNow() {
    EngineState& s = Core();
    if (s.clock == ClockMode::Manual) return s.manualRealTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.realStart).count();
}

// One lifecycle call; an exception is reported on the console and the frame goes on.
template <class F>
void Guarded(F&& call) {
    // Callers set their flag (mAwoken, mStarted and so on) before the call, so a call that throws
    // counts as made and is not repeated.
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(&e);
    }
}

// Upper limit of one frame's step. After a 2 second stall game time moves on by about 0.333 s and
// the rest is dropped, because Step still sets lastFrameRealTime to the present.
constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

}  // namespace

// ---------------------------------------------------------------- objects and components

GameObject* EngineCore::NewObject(std::string name, bool inert) {
    EngineState& s = Core();
    // The constructor is private and EngineCore is a friend, so the object is created with new
    // here; std::make_unique could not reach it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->mInert = inert;
    (inert ? s.inertObjects : s.objects).emplace(go, std::move(owned));
    auto transform = std::make_unique<Transform>();
    go->mTransform = transform.get();
    transform->mGameObject = go;
    // The transform must be component 0: MakeRect replaces that slot without searching for it.
    go->mComponents.push_back(std::move(transform));
    (inert ? s.inertRoots : s.roots).push_back(go->mTransform);
    return go;
}

// Replaces the object's plain transform with a RectTransform in the same place in the hierarchy.
// An object that already has one gets it back unchanged, so repeated calls are harmless.
RectTransform* EngineCore::MakeRect(GameObject* go) {
    if (RectTransform* r = go->mTransform->asRect()) return r;
    Transform* old = go->mTransform;
    auto rect = std::make_unique<RectTransform>();
    RectTransform* r = rect.get();
    r->mGameObject = go;
    r->mParent = old->mParent;
    r->mChildren = std::move(old->mChildren);
    old->mChildren.clear();
    for (Transform* child : r->mChildren) child->mParent = r;
    auto& list = old->siblings();
    // Overwrites the old pointer where it stands, which keeps the sibling order; removing and
    // appending would move the object to the end.
    std::replace(list.begin(), list.end(), old, static_cast<Transform*>(r));
    r->mLocalRotation = old->mLocalRotation;
    r->mLocalScale = old->mLocalScale;
    go->mTransform = r;
    r->SetLocalPosition(old->mLocalPosition);
    old->MarkDead();
    // The old transform has to leave slot 0 before the new one is stored there, otherwise the
    // assignment would delete it at once while callers may still hold a pointer to it.
    Core().deadComponents.push_back(std::move(go->mComponents[0]));
    go->mComponents[0] = std::move(rect);
    return r;
}

void EngineCore::Wake(GameObject* root) {
    if (root->IsAlive() && root->activeInHierarchy()) WakeAndEnable(root);
}

// Turns an inert subtree into a live one: ownership of each object moves from inertObjects to
// objects, and the root is appended as the last child of parent, or as the last scene root when
// parent is null. With wake false no lifecycle call is made, and the caller can follow up with
// Wake.
void EngineCore::Adopt(GameObject* root, Transform* parent, bool wake) {
    EngineState& s = Core();
    if (!root->mInert) return;
    root->mTransform->DetachFromParent();
    std::vector<GameObject*> subtree;
    root->VisitDepthFirst([&](GameObject* o) {
        subtree.push_back(o);
        return false;
    });
    for (GameObject* o : subtree) {
        auto it = s.inertObjects.find(o);
        if (it != s.inertObjects.end()) {
            s.objects.emplace(o, std::move(it->second));
            s.inertObjects.erase(it);
        }
        o->mInert = false;
    }
    root->mTransform->mParent = parent;
    (parent ? parent->mChildren : s.roots).push_back(root->mTransform);
    if (wake) Wake(root);
}

// Ends an inert subtree without OnDisable or OnDestroy. The dying check comes first, so that a
// call made during process exit returns before it touches maps that are being cleared.
void EngineCore::DestroyInert(GameObject* root) {
    EngineState& s = Core();
    if (s.dying || !root || !root->mInert || !root->IsAlive()) return;
    root->mTransform->DetachFromParent();
    root->VisitDepthFirst([&](GameObject* o) {
        for (auto& c : o->mComponents) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Scheduler::ForgetOwner(b);
            c->MarkDead();
        }
        o->MarkDead();
        auto it = s.inertObjects.find(o);
        if (it != s.inertObjects.end()) {
            // Ownership is moved rather than dropped because the walk still needs this object's
            // transform to reach its children.
            s.deadObjects.push_back(std::move(it->second));
            s.inertObjects.erase(it);
        }
        return false;
    });
}

void EngineCore::Attach(GameObject* go, std::unique_ptr<Component> component) {
    EngineState& s = Core();
    Component* raw = component.get();
    raw->mGameObject = go;
    go->mComponents.push_back(std::move(component));
    auto* b = dynamic_cast<Behaviour*>(raw);
    if (!b) return;
    b->mSequence = s.nextSequence++;
    // The list stays sorted, so no full sort is needed here. With execution orders 0, 0, 5 a new
    // behaviour of order 0 has the highest sequence among its equals and goes in at index 2.
    s.behaviours.insert(std::upper_bound(s.behaviours.begin(), s.behaviours.end(), b,
                                         [](const Behaviour* x, const Behaviour* y) {
                                             if (x->mExecutionOrder != y->mExecutionOrder)
                                                 return x->mExecutionOrder < y->mExecutionOrder;
                                             return x->mSequence < y->mSequence;
                                         }),
                        b);
    if (!go->activeInHierarchy()) return;  // dormant until the object becomes active
    // Set before the call, so that if Awake switches the object off and on again, WakeAndEnable
    // does not call Awake a second time.
    b->mAwoken = true;
    Guarded([&] { b->Awake(); });
    // Awake may have destroyed or disabled the behaviour, deactivated its object, or already
    // caused OnEnable, so all four conditions are read again.
    if (b->IsAlive() && b->mEnabled && go->activeInHierarchy() && !b->mEnableCalled) {
        b->mEnableCalled = true;
        Guarded([&] { b->OnEnable(); });
    }
}

// Brings a subtree to life, parent before children. Awake runs once in a behaviour's life, while
// OnEnable runs again after each OnDisable.
void EngineCore::WakeAndEnable(GameObject* go) {
    if (!go->IsAlive() || !go->activeInHierarchy()) return;
    // Index loop: a call may add components.
    for (size_t i = 0; i < go->mComponents.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->mComponents[i].get());
        if (!b || !b->IsAlive()) continue;
        if (!b->mAwoken) {
            b->mAwoken = true;
            Guarded([&] { b->Awake(); });
        }
        if (b->IsAlive() && b->mEnabled && go->activeInHierarchy() && !b->mEnableCalled) {
            b->mEnableCalled = true;
            Guarded([&] { b->OnEnable(); });
        }
    }
    // Copied because the calls below may reparent or destroy children, which would change the list
    // during the loop.
    std::vector<Transform*> children = go->mTransform->mChildren;
    for (Transform* child : children)
        if (child->gameObject()->mActiveSelf) WakeAndEnable(child->gameObject());
}

// Pairs OnDisable with an earlier OnEnable: without one nothing is called. The flag is cleared
// first, so disabling again from inside OnDisable has no effect.
void EngineCore::Disable(Behaviour* b) {
    if (!b->mEnableCalled) return;
    b->mEnableCalled = false;
    Guarded([&] { b->OnDisable(); });
}

void EngineCore::DisableTree(GameObject* go) {
    for (size_t i = 0; i < go->mComponents.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->mComponents[i].get())) {
            Disable(b);
            // Done even for behaviours that were not enabled. Switching off only the behaviour,
            // through EnabledChanged, does not stop its routines.
            Scheduler::StopAll(b);  // routines end with the object's activity
        }
    std::vector<Transform*> children = go->mTransform->mChildren;
    for (Transform* child : children) DisableTree(child->gameObject());
}

// Compares the effective state and not the object's own flag: activating an object under an
// inactive parent changes nothing here and makes no calls.
void EngineCore::ActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
    bool now = go->activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now)
        WakeAndEnable(go);
    else
        DisableTree(go);
}

void EngineCore::EnabledChanged(Behaviour* b) {
    GameObject* go = b->gameObject();
    // Nothing is lost by returning: when the object becomes active, WakeAndEnable reads mEnabled
    // itself.
    if (!go || !go->activeInHierarchy() || !b->mAwoken) return;
    if (b->mEnabled && !b->mEnableCalled) {
        b->mEnableCalled = true;
        Guarded([&] { b->OnEnable(); });
    } else if (!b->mEnabled) {
        Disable(b);
    }
}

// Sorts the whole list again, whichever behaviour changed. A pass already under way loops over its
// own copy, so the new order counts from the next snapshot.
void EngineCore::ExecutionOrderChanged(Behaviour*) {
    EngineState& s = Core();
    std::stable_sort(s.behaviours.begin(), s.behaviours.end(), [](const Behaviour* x, const Behaviour* y) {
        if (x->mExecutionOrder != y->mExecutionOrder) return x->mExecutionOrder < y->mExecutionOrder;
        return x->mSequence < y->mSequence;
    });
}

void EngineCore::SetDontDestroyOnLoad(GameObject* go) {
    // Only a root survives on its own; a child goes with its root.
    Transform* root = go->transform()->root();
    root->gameObject()->mDontDestroyOnLoad = true;
}

std::vector<Transform*>& EngineCore::Roots() { return Core().roots; }
std::vector<Transform*>& EngineCore::InertRoots() { return Core().inertRoots; }

void EngineCore::LevelLoaded() { Core().levelLoadTime = Core().time; }

// ---------------------------------------------------------------- destruction

namespace {
// Returns true, after logging, when the object or the component's owner belongs to a template, and
// the caller must then stop. DestroyInert does not ask, so it is the way to end a template's
// objects.
bool RefuseTemplate(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    if (!go || !go->isTemplate()) return false;
    Debug::LogError("Destroying a template's object is not permitted: \"" + go->name() + "\" stays.");
    return true;
}
}  // namespace

void EngineCore::QueueDestroy(Object* object) {
    if (!IsAlive(object) || RefuseTemplate(object)) return;
    if (Asset::DestroyIfAsset(object)) return;  // at once: its holder may let go before the frame ends
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A scene object is queued once. A component may be queued twice; its second entry finds
        // it dead in DestroyNow and does nothing.
        if (go->mDestroyPending) return;
        go->mDestroyPending = true;
    }
    Core().destroyQueue.push_back(object);
}

void EngineCore::QueueDestroyAfter(Object* object, float delaySeconds) {
    if (!IsAlive(object)) return;
    // Zero or a negative delay means the ordinary queue, which EndOfFrame drains.
    if (delaySeconds <= 0) {
        QueueDestroy(object);
        return;
    }
    EngineState& s = Core();
    // Due in scaled game time: at time 10 a delay of 2.5 falls due at 12.5, which takes 5 unscaled
    // seconds at a time scale of 0.5 and does not arrive while the scale is 0.
    s.timedDestroy.push_back({object, object->lifetime(), s.time + delaySeconds});
}

// Runs OnDisable, then drops the scheduled work, then runs OnDestroy. A behaviour that never had
// Awake gets no OnDestroy, and mDestroyCalled keeps it to one call.
void EngineCore::DestroyBehaviour(Behaviour* b) {
    Disable(b);
    Scheduler::ForgetOwner(b);
    if (b->mAwoken && !b->mDestroyCalled) {
        b->mDestroyCalled = true;
        Guarded([&] { b->OnDestroy(); });
    }
}

void EngineCore::DestroyObject(GameObject* go) {
    // Parent first, then children in sibling order.
    for (size_t i = 0; i < go->mComponents.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go->mComponents[i].get())) DestroyBehaviour(b);
    std::vector<Transform*> children = go->mTransform->mChildren;
    for (Transform* child : children) DestroyObject(child->gameObject());
    // Marked dead only after the whole subtree has had its calls, so children can still reach a
    // live parent from their OnDestroy.
    for (auto& c : go->mComponents) c->MarkDead();
    go->MarkDead();
}

// Destroys at once as far as calls and lookups go, but leaves the memory to EndOfFrame. The
// callbacks run while the object is still in its place in the hierarchy; it is detached
// afterwards.
void EngineCore::DestroyNow(Object* object) {
    if (!IsAlive(object) || RefuseTemplate(object)) return;
    EngineState& s = Core();
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObject(go);
        // Read before detaching, because the hook needs the former parent.
        Transform* parent = go->mTransform->parent();
        go->mTransform->DetachFromParent();
        ui_hooks::HierarchyChanged(go->mTransform, parent);
        // Detach the whole subtree from the live set; memory goes at the end of the frame.
        std::vector<GameObject*> subtree;
        go->VisitDepthFirst([&](GameObject* o) {
            subtree.push_back(o);
            return false;
        });
        for (GameObject* o : subtree) {
            auto it = s.objects.find(o);
            if (it != s.objects.end()) {
                s.deadObjects.push_back(std::move(it->second));
                s.objects.erase(it);
            }
        }
        return;
    }
    if (Asset::DestroyIfAsset(object)) return;
    auto* c = dynamic_cast<Component*>(object);
    // Also catches an object that is neither a scene object, an asset nor a component, since the
    // cast then gives null.
    if (!c || dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying a transform is not allowed; destroy its scene object instead.");
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) DestroyBehaviour(b);
    c->MarkDead();
    GameObject* go = c->gameObject();
    auto& list = go->mComponents;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Kept alive in deadComponents because the component may be destroying itself from one
            // of its own calls. Its pointer also stays in behaviours until EndOfFrame, which is
            // why the passes test IsAlive.
            s.deadComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void EngineCore::EndOfFrame() {
    EngineState& s = Core();
    auto drain = [&s] {
        // Destroy calls may queue further destruction: drain until empty.
        while (!s.destroyQueue.empty()) {
            std::vector<Object*> queue;
            // Swapping gives new requests an empty queue to land in; appending to the vector being
            // looped over could invalidate the loop.
            queue.swap(s.destroyQueue);
            for (Object* o : queue) DestroyNow(o);
        }
    };
    // Timed destructions that are due join this frame's.
    std::vector<EngineState::TimedDestroy> due;
    std::erase_if(s.timedDestroy, [&](const EngineState::TimedDestroy& t) {
        // The object was already destroyed some other way, so the entry is dropped without
        // touching its pointer.
        if (!t.life->alive.load(std::memory_order_acquire)) return true;
        if (t.due > s.time) return false;
        due.push_back(t);
        return true;
    });
    // Queued only after the erase has finished, because destroying an asset happens right inside
    // QueueDestroy and could call back into this state.
    for (const EngineState::TimedDestroy& t : due) QueueDestroy(t.object);
    drain();
    if (s.inFrame) {
        // The UI lays out and builds its meshes as the frame would be drawn; then the cameras
        // draw, by depth (a camera a pass turns off or destroys no longer draws).
        CanvasUpdate::Perform();
        for (Camera* camera : Camera::allCameras())
            if (camera->IsAlive() && camera->isActiveAndEnabled()) camera->Render();
    }
    Scheduler::EndOfFramePass();
    // The end-of-frame routines may have asked for more destruction, which is carried out before
    // any memory is released.
    drain();
    // Must come before the two clears below: IsAlive reads the behaviour, and those lists own the
    // dead ones.
    std::erase_if(s.behaviours, [](Behaviour* b) { return !b->IsAlive(); });
    s.deadComponents.clear();
    s.deadObjects.clear();
}

void EngineCore::DestroyRoots() {
    // A copy, because DestroyNow detaches each root and so changes the original list.
    std::vector<Transform*> roots = Core().roots;
    for (Transform* root : roots) DestroyNow(root->gameObject());
}

void EngineCore::DestroyAll() {
    EngineState& s = Core();
    DestroyRoots();
    std::vector<Transform*> inert = s.inertRoots;
    for (Transform* root : inert) DestroyInert(root->gameObject());
    // Requests still waiting are dropped, since their targets in the scene are already dead;
    // EndOfFrame then frees the memory.
    s.destroyQueue.clear();
    s.timedDestroy.clear();
    Scheduler::Clear();
    EndOfFrame();
    s.behaviours.clear();
    s.roots.clear();
    s.inertRoots.clear();
    s.objects.clear();
    s.inertObjects.clear();
}

// ---------------------------------------------------------------- frame passes

std::vector<Behaviour*> EngineCore::Snapshot() { return Core().behaviours; }

void EngineCore::StartPass() {
    // Starts made during this pass may add behaviours that also start this frame.
    for (int round = 0; round < 100; ++round) {
        bool any = false;
        for (Behaviour* b : Snapshot()) {
            if (!b->IsAlive() || b->mStarted || !b->mEnableCalled) continue;
            b->mStarted = true;
            any = true;
            Guarded([&] { b->Start(); });
        }
        if (!any) break;
    }
}

void EngineCore::UpdatePass(bool late) {
    for (Behaviour* b : Snapshot()) {
        // A behaviour added during Update has not started yet, so it waits for the StartPass of
        // the next frame.
        if (!b->IsAlive() || !b->mStarted || !b->mEnableCalled) continue;
        if (late)
            Guarded([&] { b->LateUpdate(); });
        else
            Guarded([&] { b->Update(); });
    }
}

void EngineCore::GUIPass() {
    GUI::BeginPass(Input::inputString());
    for (Behaviour* b : Snapshot()) {
        if (!b->IsAlive() || !b->mStarted || !b->mEnableCalled) continue;
        Guarded([&] { b->OnGUI(); });
    }
}

// A template's behaviours get no calls.
void EngineCore::QuitAll() {
    for (Behaviour* b : Snapshot())
        if (b->IsAlive() && !b->gameObject()->mInert) Guarded([&] { b->OnApplicationQuit(); });
}

// Disabled and not yet started behaviours are told as well; only dead ones and templates are left
// out.
void EngineCore::PauseAll(bool paused) {
    for (Behaviour* b : Snapshot())
        if (b->IsAlive() && !b->gameObject()->mInert) Guarded([&] { b->OnApplicationPause(paused); });
}

// ---------------------------------------------------------------- Engine

void Engine::Reset(ClockMode mode) {
    BuiltinComponents::Register();
    // The scene goes first: what its objects release as they go (a bundle, an asset) is still
    // loaded, so it is released once, not after the reset has unloaded it already.
    EngineCore::DestroyRoots();
    AssetBundle::Reset();
    AssetStore::Reset();
    // Also ends the inert objects, which the first DestroyRoots leaves alone.
    EngineCore::DestroyAll();
    SceneManager::Reset();
    Input::Reset();
    Screen::Reset();
    ScreenPixels::Clear();
    TextureMemory::ResetBudget();
    Handheld::Reset();
    EventSystem::Reset();
    CanvasUpdate::Reset();
    GUI::Reset();
    LogSwitch::SetEnabled(true);
    EngineState& s = Core();
    // Cleared only after the destruction above, so OnDestroy calls made by a Reset that follows
    // Quit still see isQuitting() as true.
    s.quitting = false;
    Generation::Advance();
    // The screen is drawn from the UI's canvases, when its pixels are asked for.
    ScreenDrawing::SetDrawer(&CanvasDrawing::Draw);
    s.nextSequence = 1;
    s.clock = mode;
    s.manualRealTime = 0;
    // Restarted together with lastFrameRealTime, so the first frame on the real clock is measured
    // from this Reset.
    s.realStart = std::chrono::steady_clock::now();
    s.lastFrameRealTime = 0;
    s.deltaTime = s.unscaledDeltaTime = s.time = s.unscaledTime = 0;
    s.levelLoadTime = 0;
    s.fixedDeltaTime = 0.02f;
    s.timeScale = 1;
    s.frameCount = 0;
    Application::SetMainThread();
}

void Engine::Step(float realSeconds) {
    EngineState& s = Core();
    if (s.clock == ClockMode::Manual) s.manualRealTime += std::max(0.0f, realSeconds);
    double now = RealNow();
    // Includes time added between frames: AdvanceRealTime(0.1) followed by Step(0.02) gives a step
    // of 0.12.
    float dt = static_cast<float>(now - s.lastFrameRealTime);
    s.lastFrameRealTime = now;
    dt = std::clamp(dt, 0.0f, kMaximumDeltaTime);
    s.unscaledDeltaTime = dt;
    // The limit applies before the scale: a manual Step(0.5) at time scale 2 gives an unscaled
    // step of about 0.333 and a scaled one of about 0.667.
    s.deltaTime = dt * s.timeScale;
    s.unscaledTime += dt;
    s.time += s.deltaTime;
    ++s.frameCount;

    AssetStore::FramePass();
    // Runs before Update, so a behaviour enabled during the last frame gets Start ahead of its
    // first Update.
    EngineCore::StartPass();
    Input::BeginFrame();
    EventSystem::FramePass();
    EngineCore::UpdatePass(false);
    Scheduler::InvokePass();
    Scheduler::ResumePass();
    EngineCore::UpdatePass(true);
    EngineCore::GUIPass();
    s.inFrame = true;
    EngineCore::EndOfFrame();
    s.inFrame = false;
    ScreenCapture::EndOfFrame();
}

void Engine::AdvanceRealTime(float seconds) {
    EngineState& s = Core();
    if (s.clock == ClockMode::Manual) s.manualRealTime += std::max(0.0f, seconds);
}

void Engine::Quit() {
    EngineState& s = Core();
    if (s.quitting) return;
    EngineCore::QuitAll();
    s.quitting = true;
    // Saved after the quit calls, so preferences written in OnApplicationQuit are included.
    PlayerPrefs::Save();
}

bool Engine::isQuitting() { return Core().quitting; }

void Engine::Pause(bool paused) { EngineCore::PauseAll(paused); }

void Engine::LoadEmptyScene() { SceneManager::LoadEmptyScene(); }

const std::vector<Transform*>& Engine::roots() { return Core().roots; }

int Engine::generation() { return Generation::current(); }

// Inert objects are not counted, as they live in a map of their own.
int Engine::objectCount() { return static_cast<int>(Core().objects.size()); }

// ---------------------------------------------------------------- Time

float Time::deltaTime() { return Core().deltaTime; }
float Time::unscaledDeltaTime() { return Core().unscaledDeltaTime; }
float Time::time() { return Core().time; }
float Time::unscaledTime() { return Core().unscaledTime; }
float Time::timeScale() { return Core().timeScale; }
// A negative scale becomes 0: game time can stand still but not run backwards.
void Time::SetTimeScale(float scale) { Core().timeScale = std::max(0.0f, scale); }
// Reads the clock at the moment of the call, so on the real clock two calls within one frame can
// differ, unlike the other times here.
float Time::realtimeSinceStartup() { return static_cast<float>(RealNow()); }
float Time::timeSinceLevelLoad() { return Core().time - Core().levelLoadTime; }
int Time::frameCount() { return Core().frameCount; }
float Time::maximumDeltaTime() { return kMaximumDeltaTime; }
float Time::fixedDeltaTime() { return Core().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is refused too; the old value then stays in
    // force.
    if (!(seconds >= 0.0001f)) {
        Debug::LogError("Time.fixedDeltaTime: " + std::to_string(seconds) + " is below the smallest step, 0.0001.");
        return;
    }
    Core().fixedDeltaTime = seconds;
}

}  // namespace engine
