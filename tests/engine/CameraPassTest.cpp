// The cameras' passes at the end of a frame and the callbacks that follow each camera's scene pass.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using V = std::vector<std::string>;

// One log shared by the callbacks and FrameMarks, so the order of its entries is the order of
// events across both.
std::vector<std::string> gCalls;

// Marks the end of the frame's updates and the routines that wait for the end of the frame.
class FrameMarks : public engine::Behaviour {
protected:
    void Start() override { StartCoroutine(EndOfFrames()); }
    void LateUpdate() override { gCalls.push_back("LateUpdate"); }

private:
    engine::Routine EndOfFrames() {
        for (;;) {
            // Waiting again after each mark gives one entry per frame for as long as the object
            // runs.
            co_await engine::WaitForEndOfFrame();
            gCalls.push_back("end of frame");
        }
    }
};

class CameraPasses : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
    }
    void TearDown() override {
        // Callbacks outlive the test body, so they are removed here. Some handles may be gone
        // already, which does no harm: removing an unknown one does nothing.
        for (int h : mHandles) Camera::RemoveAfterScenePass(h);
        EngineTest::TearDown();
    }
    static Camera* MakeCamera(const std::string& name, float depth) {
        auto* c = GameObject::Create(name)->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    }
    // A callback that records "tag:camera".
    int Record(const std::string& tag) {
        // The tag is captured by value because the callback runs long after Record has returned.
        int h = Camera::AddAfterScenePass([tag](Camera* c) { gCalls.push_back(tag + ":" + c->gameObject()->name()); });
        mHandles.push_back(h);
        return h;
    }
    // Empties the log as it hands it over, so each expectation covers only what happened since the
    // last one.
    V Take() {
        V out = gCalls;
        gCalls.clear();
        return out;
    }
    std::vector<int> mHandles;
};

TEST_F(CameraPasses, EveryUsableCameraByDepthAfterTheUpdatesAndBeforeTheEndOfFrameRoutines) {
    GameObject::Create("marks")->AddComponent<FrameMarks>();
    // The cameras are created out of depth order, so creation order cannot pass for sorting.
    MakeCamera("front", 5);
    MakeCamera("back", -5);
    MakeCamera("off", 0)->SetEnabled(false);
    Camera* hidden = MakeCamera("hidden", 1);
    hidden->gameObject()->SetActive(false);
    MakeCamera("middle", 0);
    Record("a");
    Record("b");

    Frames(1);
    // Cameras go by rising depth, and for each one the callbacks run in the order they were added.
    EXPECT_EQ(Take(), (V{"LateUpdate", "a:back", "b:back", "a:middle", "b:middle", "a:front", "b:front",
                         "end of frame"}));

    hidden->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (V{"LateUpdate", "a:back", "b:back", "a:middle", "b:middle", "a:hidden", "b:hidden", "a:front",
                         "b:front", "end of frame"}));
}

TEST_F(CameraPasses, CallbacksAddedOrRemovedDuringAPassCountFromTheNextCamera) {
    MakeCamera("one", 0);
    Camera* two = MakeCamera("two", 1);
    MakeCamera("three", 2);
    int late = 0;
    int self = 0;
    bool added = false;
    // Captured by reference: self gets its value only when this call returns, and late further
    // down, both before the first frame runs the callback.
    self = Camera::AddAfterScenePass([&](Camera* c) {
        gCalls.push_back("self:" + c->gameObject()->name());
        Camera::RemoveAfterScenePass(self);  // once only
        Camera::RemoveAfterScenePass(late);  // the one after it is not called either
        if (!added) {
            added = true;
            Record("new");
        }
    });
    mHandles.push_back(self);
    late = Record("late");
    Record("last");
    EXPECT_NE(self, 0);
    EXPECT_NE(late, self);

    // A callback that throws is reported and the others go on; one that turns a later camera off
    // keeps it from drawing this frame.
    mHandles.push_back(Camera::AddAfterScenePass([](Camera*) { throw std::runtime_error("draw failed"); }));
    mHandles.push_back(Camera::AddAfterScenePass([two](Camera* c) {
        // The change counts within the same frame, so whether a camera is usable is looked at when
        // its turn comes, not once for all at the start.
        if (c->gameObject()->name() == "one") two->SetEnabled(false);
    }));
    Frames(1);
    // "new" was added during the pass of "one" and so first runs for "three"; "two" was turned off
    // in between.
    EXPECT_EQ(Take(), (V{"self:one", "last:one", "last:three", "new:three"}));
    // The throwing callback stays registered and throws once for each camera drawn, "one" and
    // "three".
    EXPECT_EQ(ConsoleCount(engine::LogType::Exception, "draw failed"), 2);

    Camera::RemoveAfterScenePass(12345);  // unknown: nothing
    Camera::RemoveAfterScenePass(0);
    two->SetEnabled(true);
    Frames(1);
    // "two" is on again at the start but is turned off during the pass of "one" as before. "new"
    // now runs for "one" too, after "last", which was added earlier.
    EXPECT_EQ(Take(), (V{"last:one", "new:one", "last:three", "new:three"}));
}

TEST_F(CameraPasses, RenderDrawsAtOnceEvenWhenDisabledAndANewRunForgetsTheCallbacks) {
    Camera* still = MakeCamera("still", 0);
    still->SetEnabled(false);
    Record("a");
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "a disabled camera does not draw in the frame";
    still->Render();
    EXPECT_EQ(Take(), V{"a:still"});

    engine::Engine::Reset();
    // Without a camera in the new run an empty log would prove nothing.
    MakeCamera("fresh", 0);
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "callbacks of the earlier run are gone";
}

}  // namespace
