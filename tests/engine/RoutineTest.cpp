/*
 * Drives coroutines, delayed calls by name and the engine's clocks one frame at a time and checks
 * what ran, in what order and in which frame. Coroutines and behaviour callbacks append strings
 * such as next@1 to one global log, where the number is the frame count at that moment. A test
 * starts work on the fixture's behaviour, steps the engine with Frames, then takes the log, which
 * empties it for the next check. Frame numbers add up across a test, so an extra step early on
 * shifts the expectations after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Routine;
using V = std::vector<std::string>;

// Outlives a single test, so the fixture empties it in SetUp: guards freed while an earlier test
// is torn down may still write here.
V gLog;
void Log(const std::string& s) { gLog.push_back(s); }
std::string F() { return std::to_string(engine::Time::frameCount()); }

// Logs when a routine's frame is freed.
struct Guard {
    std::string tag;
    // A coroutine's locals die with its frame, whether the body ran to its end or was stopped at a
    // co_await, so this entry marks the release.
    ~Guard() { Log(tag + " freed"); }
};

// Waits until asked `n` times; counts the questions.
class Countdown : public engine::CustomYieldInstruction {
public:
    explicit Countdown(int n) : mLeft(n) {}
    // The answer is taken before the decrement: from n = 2 the answers are true, true, false, so
    // three questions are counted. With n = 0 the first answer is already false.
    bool keepWaiting() override {
        ++asked;
        return mLeft-- > 0;
    }
    int asked = 0;

private:
    int mLeft;
};

class Runner : public engine::Behaviour {
public:
    bool logFrames = false;
    void Hide() { Log("Hide@" + F()); }
    void Tick() {
        Log("Tick@" + F());
        if (cancelOnTick) CancelInvoke("Tick");
    }
    bool cancelOnTick = false;

protected:
    void Update() override {
        if (logFrames) Log("U" + F());
    }
    void LateUpdate() override {
        if (logFrames) Log("L" + F());
    }
};

class Derived : public Runner {
public:
    void Own() { Log("Own@" + F()); }
};

class Routines : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gLog.clear();
        engine::ComponentFactory::Register<Runner>("Runner").Method("Hide", &Runner::Hide).Method("Tick", &Runner::Tick);
        engine::ComponentFactory::Register<Derived>("Derived").Base<Runner>().Method("Own", &Derived::Own);
        go = GameObject::Create("runner");
        runner = go->AddComponent<Runner>();
    }
    // Emptying the log here makes the next check also prove that nothing unexpected was written in
    // between.
    V Take() {
        V out = gLog;
        gLog.clear();
        return out;
    }
    GameObject* go = nullptr;
    Runner* runner = nullptr;
};

Routine FramesAndEnds() {
    Log("start@" + F());
    co_await engine::NextFrame();
    Log("next@" + F());
    co_await engine::WaitForEndOfFrame();
    Log("end@" + F());
    co_await engine::NextFrame();
    Log("next2@" + F());
}

// StartCoroutine runs the body up to its first co_await at once, hence start@0. In frame 1 the
// order is Update, the NextFrame resumption, LateUpdate, then the end of the frame. A NextFrame
// awaited at end@1 resumes in frame 2, after U2.
TEST_F(Routines, NextFrameAfterUpdateAndEndOfFrameAfterLateUpdate) {
    runner->logFrames = true;
    runner->StartCoroutine(FramesAndEnds());
    Frames(3);
    EXPECT_EQ(Take(), (V{"start@0", "U1", "next@1", "L1", "end@1", "U2", "next2@2", "L2", "U3", "L3"}));
}

Routine WaitGame(float s) {
    co_await engine::WaitForSeconds(s);
    Log("game@" + F());
}
Routine WaitReal(float s) {
    co_await engine::WaitForSecondsRealtime(s);
    Log("real@" + F());
}

TEST_F(Routines, SecondsOfGameTimeStandStillAtTimeScaleZeroButRealSecondsGoOn) {
    runner->StartCoroutine(WaitGame(0.5f));
    runner->StartCoroutine(WaitReal(0.5f));
    runner->StartCoroutine(WaitGame(0));
    Frames(1, 0.25f);
    EXPECT_EQ(Take(), V{"game@1"}) << "a wait of 0 seconds lasts to the next frame";
    // Real time reaches 0.25 + 0.25 = 0.5 s in frame 2. The game clock stays at 0.25 s through
    // frames 2 to 4, and frame 5 brings it to 0.5 s.
    engine::Time::SetTimeScale(0);
    Frames(3, 0.25f);
    EXPECT_EQ(Take(), V{"real@2"});
    engine::Time::SetTimeScale(1);
    Frames(1, 0.25f);
    EXPECT_EQ(Take(), V{"game@5"}) << "0.25 s of game time before the pause, 0.25 after it";
}

// The coroutine frame keeps a reference, so the caller's Countdown must outlive the wait.
// WaitShared shares ownership instead and may be given a temporary.
Routine WaitCustom(Countdown& c) {
    co_await c;
    Log("custom@" + F());
}
Routine WaitShared(std::shared_ptr<Countdown> c) {
    co_await c;
    Log("shared@" + F());
}
Routine WaitFlag(const bool& flag) {
    co_await engine::WaitUntil([&flag] { return flag; });
    Log("until@" + F());
    co_await engine::WaitWhile([&flag] { return flag; });
    Log("while@" + F());
}

TEST_F(Routines, CustomWaitsAreAskedAtOnceThenOncePerFrame) {
    Countdown done(0);
    runner->StartCoroutine(WaitCustom(done));
    EXPECT_EQ(Take(), V{"custom@0"}) << "not waiting: no pause";
    EXPECT_EQ(done.asked, 1);

    Countdown two(2);
    runner->StartCoroutine(WaitCustom(two));
    runner->StartCoroutine(WaitShared(std::make_shared<Countdown>(1)));
    EXPECT_EQ(two.asked, 1);
    Frames(1);
    EXPECT_EQ(Take(), V{"shared@1"});
    Frames(1);
    EXPECT_EQ(Take(), V{"custom@2"});
    EXPECT_EQ(two.asked, 3);

    bool flag = false;
    runner->StartCoroutine(WaitFlag(flag));
    Frames(2);
    EXPECT_TRUE(Take().empty());
    // Set after frame 4. Frame 5 ends WaitUntil, and WaitWhile is asked in that same step and
    // finds the flag set, so while@ has to wait for frame 6.
    flag = true;
    Frames(1);
    EXPECT_EQ(Take(), V{"until@5"}) << "WaitWhile goes on asking while the flag is set";
    flag = false;
    Frames(1);
    EXPECT_EQ(Take(), V{"while@6"});
}

// The tag is taken by value so that the coroutine frame owns it; it is still needed after the
// first co_await, when the call has returned.
Routine Child(std::string tag) {
    Guard g{tag};
    Log(tag + " runs@" + F());
    co_await engine::NextFrame();
    Log(tag + " ends@" + F());
}
Routine Parent() {
    Log("parent@" + F());
    co_await Child("c1");
    Log("parent after c1@" + F());
    co_await Child("c2");
    Log("parent done@" + F());
}

TEST_F(Routines, ARoutineWaitsForANestedOneAndGoesOnInItsLastFrame) {
    runner->StartCoroutine(Parent());
    EXPECT_EQ(Take(), (V{"parent@0", "c1 runs@0"}));
    // One step carries c1 to its end, frees its frame, resumes the parent and runs c2 up to its
    // co_await, so nesting costs no extra frame.
    Frames(1);
    EXPECT_EQ(Take(), (V{"c1 ends@1", "c1 freed", "parent after c1@1", "c2 runs@1"}));
    Frames(1);
    EXPECT_EQ(Take(), (V{"c2 ends@2", "c2 freed", "parent done@2"}));
}

Routine Forever(std::string tag) {
    Guard g{tag};
    for (;;) {
        Log(tag + "@" + F());
        co_await engine::NextFrame();
    }
}

TEST_F(Routines, EndWithTheObjectsActivityNotWithTheBehavioursEnabledFlag) {
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(go->transform());
    Runner* inner = child->AddComponent<Runner>();
    runner->StartCoroutine(Forever("outer"));
    inner->StartCoroutine(Parent());
    Take();

    runner->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (V{"outer@1", "c1 ends@1", "c1 freed", "parent after c1@1", "c2 runs@1"})) << "disabled: runs on";

    // Deactivating the parent ends both, the nested routine first; activating again revives none.
    go->SetActive(false);
    EXPECT_EQ(Take(), (V{"outer freed", "c2 freed"}));
    go->SetActive(true);
    Frames(2);
    EXPECT_TRUE(Take().empty());

    // Starting on an inactive object starts nothing.
    child->SetActive(false);
    // The body is not entered, so its guard is not made and the log shows neither a run nor a
    // release.
    engine::Coroutine none = inner->StartCoroutine(Forever("never"));
    EXPECT_FALSE(none);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Coroutine couldn't be started because the game object 'child' is inactive!"), 1);
}

TEST_F(Routines, EndWhenTheBehaviourOrItsObjectIsDestroyed) {
    runner->StartCoroutine(Forever("a"));
    // Destroy is deferred: the routine still gets its step in frame 1 before it is freed.
    // DestroyImmediate further down frees it before returning.
    engine::Destroy(runner);
    EXPECT_EQ(Take(), V{"a@0"});
    Frames(1);
    EXPECT_EQ(Take(), (V{"a@1", "a freed"})) << "destruction comes at the end of the frame";

    Runner* other = go->AddComponent<Runner>();
    other->StartCoroutine(Forever("b"));
    engine::DestroyImmediate(go);
    EXPECT_EQ(Take(), (V{"b@1", "b freed"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, StopByHandleByNameAndAll) {
    engine::Coroutine a = runner->StartCoroutine(Forever("a"));
    // Two routines may share a name; stopping by that name ends both, in the order they were
    // started.
    runner->StartCoroutine("named", Forever("b"));
    runner->StartCoroutine("named", Forever("c"));
    runner->StartCoroutine(Forever("d"));
    Take();
    runner->StopCoroutine(a);
    EXPECT_EQ(Take(), V{"a freed"});
    runner->StopCoroutine("named");
    EXPECT_EQ(Take(), (V{"b freed", "c freed"}));
    Frames(1);
    EXPECT_EQ(Take(), V{"d@1"});
    runner->StopAllCoroutines();
    EXPECT_EQ(Take(), V{"d freed"});
}

Routine HidesItsOwnObject(GameObject* self) {
    Guard g{"self"};
    co_await engine::NextFrame();
    // Ends this routine while it is running, so its frame cannot be freed yet: the step goes on to
    // the next co_await, and the release is logged after that.
    self->SetActive(false);
    Log("still in the step");
    co_await engine::NextFrame();
    Log("never");
}
Routine Throws() {
    // Moves the throw into a later resumption by the engine, out of the StartCoroutine call.
    co_await engine::NextFrame();
    throw std::runtime_error("routine broke");
}

TEST_F(Routines, ARoutineMayEndItselfAndAnExceptionEndsItOnTheConsole) {
    runner->StartCoroutine(HidesItsOwnObject(go));
    Frames(1);
    EXPECT_EQ(Take(), (V{"still in the step", "self freed"}));

    go->SetActive(true);
    runner->StartCoroutine(Throws());
    runner->StartCoroutine(Forever("next"));
    Take();
    Frames(1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception, "routine broke"), 1);
    EXPECT_EQ(Take(), V{"next@2"}) << "the other routines go on";
}

TEST_F(Routines, InvokeByNameInGameTimeAndCancel) {
    runner->Invoke("Hide", 0.5f);
    EXPECT_TRUE(runner->IsInvoking("Hide"));
    EXPECT_TRUE(runner->IsInvoking());
    EXPECT_FALSE(runner->IsInvoking("Tick"));
    Frames(1, 0.25f);
    EXPECT_TRUE(Take().empty());
    engine::Time::SetTimeScale(0);
    Frames(2, 0.25f);
    EXPECT_TRUE(Take().empty()) << "game time stands still";
    engine::Time::SetTimeScale(1);
    Frames(1, 0.25f);
    EXPECT_EQ(Take(), V{"Hide@4"});
    EXPECT_FALSE(runner->IsInvoking());

    // Cancelled before it is due.
    runner->Invoke("Hide", 0.25f);
    runner->CancelInvoke("Hide");
    EXPECT_FALSE(runner->IsInvoking("Hide"));
    Frames(2, 0.25f);
    EXPECT_TRUE(Take().empty());

    // Cancelling and scheduling again postpones it.
    runner->Invoke("Hide", 0.5f);
    Frames(1, 0.25f);
    runner->CancelInvoke("Hide");
    // Scheduled in frame 7, so due in frame 9; the cancelled call would have come in frame 8.
    runner->Invoke("Hide", 0.5f);
    Frames(1, 0.25f);
    EXPECT_TRUE(Take().empty());
    Frames(1, 0.25f);
    EXPECT_EQ(Take(), V{"Hide@9"});
}

TEST_F(Routines, InvokeRepeatingAndWhatEndsIt) {
    // Due at 0.25 s and then in steps of 0.5 s: 0.25, 0.75 and 1.25 s fall into frames 1, 3 and 5.
    runner->InvokeRepeating("Tick", 0.25f, 0.5f);
    Frames(4, 0.25f);
    EXPECT_EQ(Take(), (V{"Tick@1", "Tick@3"}));
    // It goes on while the object is inactive; cancelling from inside the call ends it.
    go->SetActive(false);
    runner->cancelOnTick = true;
    Frames(2, 0.25f);
    EXPECT_EQ(Take(), V{"Tick@5"});
    EXPECT_FALSE(runner->IsInvoking());
    go->SetActive(true);

    runner->cancelOnTick = false;
    runner->InvokeRepeating("Tick", 0, 0.25f);
    runner->Invoke("Hide", 1);
    Frames(1, 0.25f);
    // Takes both pending calls with it: the eight frames that follow would be enough for Hide
    // after 1 s and for more Ticks.
    engine::DestroyImmediate(runner);
    Frames(8, 0.25f);
    EXPECT_EQ(Take(), V{"Tick@7"});

    // A method of a registered base, and refusals.
    Derived* d = go->AddComponent<Derived>();
    d->Invoke("Own", 0);
    d->Invoke("Hide", 0);
    d->Invoke("Nope", 0);
    d->InvokeRepeating("Tick", 0, 0);
    Frames(1);
    EXPECT_EQ(Take(), (V{"Own@16", "Hide@16"}));
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "Trying to Invoke method: Derived.Nope couldn't be called."), 1);
    EXPECT_EQ(ConsoleCount(engine::LogType::Error, "repeat rate"), 1);
}

// Two frames of 0.25 s at half speed make 0.5 s of unscaled and 0.25 s of game time. Frame 3 adds
// 0.125 s, giving 0.375 s; frame 4 at scale 0 is counted but adds no game time.
TEST_F(Routines, Clocks) {
    engine::Time::SetTimeScale(0.5f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.125f);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.25f);
    engine::Engine::LoadEmptyScene();
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeSinceLevelLoad(), 0.125f);
    engine::Time::SetTimeScale(0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.375f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0);
    EXPECT_EQ(engine::Time::frameCount(), 4);
    // Real time also passes between frames.
    engine::Engine::AdvanceRealTime(1);
    // Four frames of 0.25 s plus the 1 s just added; unscaledTime moves with the frames and stays
    // at 1.
    EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 2);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 1);
}

}  // namespace
