/*
 * Checks touch, mouse, drag, selection and raycast behaviour by feeding in scripted input and
 * comparing what comes out. The first test queues raw events on Input and steps frames by hand;
 * the others mostly move a scripted finger, whose calls run the frames they need. Recorder
 * components append "Name:Event" lines to one shared log, so a comparison shows both who got an
 * event and in what order. That log keeps growing until it is cleared, so tests clear it between
 * gestures to leave only the lines of the step under test. Boxes are given by centre and size in
 * screen pixels, which lets a reader work out by hand which of them a point falls in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UIFixture.h"
#include "engine/base/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/EventTrigger.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using V = std::vector<std::string>;

class Events : public uitest::UITest {};

TEST_F(Events, AFingerChangesPhaseOncePerFrame) {
    // Press and release queued together: Began in one frame, Ended in the next, gone after.
    Input::QueueTouchDown(3, {10, 20});
    // The move cannot join the press, but it can share a frame with the release. The second frame
    // therefore shows one touch that has both moved from x 10 to 15 and ended, with a delta of 5.
    Input::QueueTouchMove(3, {15, 20});
    Input::QueueTouchUp(3);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended) << "the move waited for the frame after the press";
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 20));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::pendingCount(), 0);

    // Held without moving: Stationary. A second finger is listed after the first.
    Input::QueueTouchDown(0, {1, 1});
    // The first frame uses up Began; the second has no event for the finger, which is what makes
    // it Stationary.
    Frames(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::QueueTouchDown(1, {2, 2});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    // With multi-touch off, a second finger is not reported at all.
    Input::QueueTouchUp(0);
    Input::QueueTouchUp(1);
    // One frame shows both fingers as Ended and the next drops them, so the count starts from zero
    // before multi-touch is switched off.
    Frames(2);
    Input::SetMultiTouchEnabled(false);
    Input::QueueTouchDown(5, {1, 1});
    Input::QueueTouchDown(6, {2, 2});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // The ignored finger lifts first, while finger 5 is still down, so its release has no touch to
    // match and must neither warn nor end the other one.
    Input::QueueTouchUp(6);
    Input::QueueTouchUp(5);
    Frames(2);
    EXPECT_EQ(ConsoleCount(engine::LogType::Warning), 0) << "the ignored finger's release is quiet";
    // The switch belongs to Input as a whole and not to an object of this test, so it is put back
    // on once the case is done.
    Input::SetMultiTouchEnabled(true);

    // Mouse buttons go down and up once per frame; typed text and buttons count for one frame.
    Input::QueueMouseButton(0, true);
    Input::QueueMouseButton(0, false);
    Input::QueueText("ab");
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::inputString(), "") << "typing waits behind the pointer events queued before it";
    // The release was held over because a button changes once per frame, and the queue keeps its
    // order, so the text behind it was held too. Both arrive in this frame.
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::inputString(), "ab");
    Frames(1);
    EXPECT_EQ(Input::inputString(), "");
}

// The order of a tap's events, and when within the frame the click comes.
class FrameWatch : public engine::Behaviour {
public:
    // Writes to the same log as the pointer events, so one comparison can place a click before or
    // after the frame's updates.
    void Update() override { uitest::Recorder::Log().push_back("Update"); }
    void LateUpdate() override { uitest::Recorder::Log().push_back("LateUpdate"); }
};

// The watcher's lines close each expected list: a press or release is dispatched first, and Update
// and LateUpdate of that same frame follow. Code in Update can therefore rely on a click having
// already been handled.
TEST_F(Events, ATapClicksInTheFrameOfTheReleaseBeforeUpdate) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* box = Box(canvas, "Box", {640, 360}, {200, 100});
    box->AddComponent<uitest::Recorder>();
    GameObject::Create("Watch")->AddComponent<FrameWatch>();
    // Runs the watcher once before the gesture; its lines from this frame are cleared next so that
    // they don't mix with the press.
    Frames(1);
    Log().clear();

    finger.Press({640, 360});
    EXPECT_EQ(Log(), (V{"Box:Enter", "Box:Down", "Update", "LateUpdate"}));
    Log().clear();
    finger.Release();
    // A finger's release leaves the objects it was over.
    EXPECT_EQ(Log(), (V{"Box:Up", "Box:Click", "Box:Exit", "Update", "LateUpdate"}));
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject(0));
}

// The pressed object is remembered for the release, wherever the finger has gone. A click needs
// the release to land on the object that was pressed, and here it lands on B.
TEST_F(Events, UpGoesToThePressedObjectAfterADragAwayAndNoClickFollows) {
    GameObject* canvas = MakeCanvas("Canvas");
    Box(canvas, "A", {300, 360}, {200, 200})->AddComponent<uitest::Recorder>();
    Box(canvas, "B", {900, 360}, {200, 200})->AddComponent<uitest::Recorder>();
    finger.Press({300, 360});
    finger.MoveTo({900, 360}, 0, 3);
    // Drops the press on A and the enter and exit lines of the way over, leaving the release alone
    // to compare.
    Log().clear();
    finger.Release();
    EXPECT_EQ(Log(), (V{"A:Up", "B:Exit"})) << "up to the pressed object, no click, exit from the one under the finger";
}

// Enter and exit walk up from the object under the pointer, child before parent, and stop at the
// nearest ancestor shared by the old and new objects. Between Left and Right that ancestor is
// Panel, so it logs nothing until the pointer leaves it for empty space.
TEST_F(Events, EnterAndExitFollowThePointerWithoutRepeatingForACommonParent) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = Box(canvas, "Panel", {640, 360}, {800, 400});
    panel->AddComponent<uitest::Recorder>();
    GameObject* left = Box(panel, "Left", {440, 360}, {200, 200});
    left->AddComponent<uitest::Recorder>();
    GameObject* right = Box(panel, "Right", {840, 360}, {200, 200});
    right->AddComponent<uitest::Recorder>();
    finger.MouseMove({440, 360});
    EXPECT_EQ(Log(), (V{"Left:Enter", "Panel:Enter"}));
    Log().clear();
    finger.MouseMove({840, 360});
    EXPECT_EQ(Log(), (V{"Left:Exit", "Right:Enter"})) << "the panel holds both: it is not left";
    Log().clear();
    // Unlike a lifted finger, the mouse still has a position after its release, so no exit follows
    // the click.
    finger.MouseClick({840, 360});
    EXPECT_EQ(Log(), (V{"Right:Down", "Right:Up", "Right:Click"})) << "a mouse release leaves nothing";
    Log().clear();
    finger.MouseMove({20, 20});
    EXPECT_EQ(Log(), (V{"Right:Exit", "Panel:Exit"}));
}

// The raycast finds the label, which has no handler, so each event climbs to the button. The
// button logs a full tap although it was never the topmost hit.
TEST_F(Events, EventsBubbleToTheNearestHandlerUpTheHierarchy) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* button = Box(canvas, "Button", {640, 360}, {300, 100});
    button->AddComponent<uitest::Recorder>();
    Box(button, "Label", {640, 360}, {200, 50});  // an image without handlers, on top
    finger.Tap({640, 360});
    EXPECT_EQ(Log(), (V{"Button:Enter", "Button:Down", "Button:Up", "Button:Click", "Button:Exit"}));
    const engine::PointerEventData* none = engine::EventSystem::current()->GetPointerData(0);
    EXPECT_EQ(none, nullptr) << "a lifted finger's data goes";
}

// A press on a draggable object only makes a drag possible. It begins once the pointer is at least
// the threshold away from the press point, counted from there and not from the previous frame.
TEST_F(Events, DragsBeginPastTheThresholdAndEndWithADrop) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* source = Box(canvas, "Source", {300, 360}, {200, 200});
    auto* drag = source->AddComponent<uitest::DragRecorder>();
    GameObject* target = Box(canvas, "Target", {900, 360}, {200, 200});
    target->AddComponent<uitest::DragRecorder>();
    EXPECT_EQ(engine::EventSystem::current()->pixelDragThreshold(), 10);

    finger.Press({300, 360});
    EXPECT_EQ(Log(), (V{"Source:Enter", "Source:Down", "Source:Potential"}));
    Log().clear();
    finger.MoveTo({309, 360});
    EXPECT_EQ(drag->drags, 0) << "9 pixels: below the threshold";
    // Begin and the first drag come in the same frame, so the counter is already 1. Drag calls are
    // counted in the recorder and do not appear in the log.
    finger.MoveTo({310, 360});
    EXPECT_EQ(Log(), (V{"Source:BeginDrag"})) << "10 pixels from the press";
    EXPECT_EQ(drag->drags, 1);
    // Four steps, each a frame with movement and so one drag call: 1 + 4 = 5.
    finger.MoveTo({900, 360}, 0, 4);
    EXPECT_EQ(drag->drags, 5);
    Log().clear();
    finger.Release();
    // The drop goes to the object under the finger before the source hears that its drag is over,
    // so a target can act while the drag still stands. No click is logged.
    EXPECT_EQ(Log(), (V{"Source:Up", "Target:Drop", "Source:EndDrag", "Target:Exit"}));
}

TEST_F(Events, ClickCountsRiseForQuickPressesOnTheSameObject) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* r = Box(canvas, "Box", {640, 360}, {200, 200})->AddComponent<uitest::Recorder>();
    finger.SetFrameSeconds(0.05f);
    finger.Tap({640, 360});
    EXPECT_EQ(r->lastClickCount, 1);
    finger.Tap({640, 360});
    EXPECT_EQ(r->lastClickCount, 2) << "within 0.3 s of the last press";
    // Ten steps of 0.05 s make 0.5 s, past the 0.3 s window, so the next press counts from 1
    // again.
    finger.Step(10);
    finger.Tap({640, 360});
    EXPECT_EQ(r->lastClickCount, 1);
}

TEST_F(Events, RaycastsFollowCanvasSortingThenHierarchyAndSkipWhatCannotBeHit) {
    GameObject* low = MakeCanvas("Low", 5);
    GameObject* high = MakeCanvas("High", 10);
    // Shares order 5 with Low but is created after it, so the tie can only be settled by place in
    // the hierarchy.
    GameObject* same = MakeCanvas("LaterSameOrder", 5);
    Box(high, "OnHigh", {640, 360}, {100, 100});
    Box(low, "OnLow", {640, 360}, {100, 100});
    Box(same, "OnLaterLow", {640, 360}, {100, 100});
    GameObject* first = Box(low, "LowFirstChild", {640, 360}, {100, 100});
    // Made after OnLow but moved to the front of the sibling list, so it lies under OnLow. This
    // shows that sibling index decides, not the order of creation.
    first->transform()->SetSiblingIndex(0);

    // Names everything hit at one fixed point, topmost first, so each later change to the scene
    // shows as a change in this list.
    auto hits = [] {
        engine::PointerEventData data;
        data.position = {640, 360};
        std::vector<engine::RaycastResult> results;
        engine::EventSystem::current()->RaycastAll(data, results);
        V names;
        for (const auto& r : results) names.push_back(r.gameObject->name());
        return names;
    };
    EXPECT_EQ(hits(), (V{"OnHigh", "OnLaterLow", "OnLow", "LowFirstChild"}))
        << "sorting order first; equal orders by hierarchy; within a canvas the later sibling on top";

    // A nested canvas that overrides the sorting draws with its own order.
    high->GetComponent<engine::Canvas>()->SetSortingOrder(0);
    GameObject* popup = Box(low, "Popup", {640, 360}, {100, 100}, false);
    popup->AddComponent<engine::Canvas>()->SetOverrideSorting(true);
    popup->GetComponent<engine::Canvas>()->SetSortingOrder(50);
    popup->AddComponent<engine::GraphicRaycaster>();
    Box(popup, "InPopup", {640, 360}, {100, 100});
    // By order this reads 50, then 5 three times, then 0. The popup beats its own parent canvas,
    // and High drops from first to last. Popup itself is not listed, only the box in it.
    EXPECT_EQ(hits(), (V{"InPopup", "OnLaterLow", "OnLow", "LowFirstChild", "OnHigh"}));

    // Not a raycast target, behind a canvas group that blocks nothing, outside a mask, inactive.
    GameObject::Find("InPopup")->GetComponent<engine::Image>()->SetRaycastTarget(false);
    GameObject::Find("OnLaterLow")->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // Centred on the origin, the mask reaches only to 50 on each axis, far from the point at 640,
    // 360.
    GameObject* mask = Box(low, "Mask", {0, 0}, {100, 100});
    mask->AddComponent<engine::Mask>();
    // Keeping the world position leaves the box over the tested point, so the mask is the one
    // thing that can take it out of the hits.
    first->transform()->SetParent(mask->transform(), true);
    GameObject::Find("OnHigh")->SetActive(false);
    // Each of the four changes removes one name: InPopup, OnLaterLow, LowFirstChild and OnHigh.
    EXPECT_EQ(hits(), (V{"OnLow"}));
    // A rectangular mask clips its children's hits to its rectangle too.
    GameObject* clip = Box(low, "Clip", {640, 100}, {100, 100}, false);
    clip->AddComponent<engine::RectMask2D>();
    // Spans y 60 to 660 and so covers the point at 360, while its clip spans only 50 to 150.
    Box(clip, "Clipped", {640, 360}, {600, 600});
    EXPECT_EQ(hits(), (V{"OnLow"}));
    // A panel scaled to nothing (a list folded away) covers no point, nor does anything in it.
    GameObject* folded = Box(low, "Folded", {640, 200}, {100, 100});
    // At full size this would span y -100 to 500 and cover the point, so only the parent's zero
    // scale can keep it out.
    Box(folded, "InFolded", {640, 200}, {600, 600});
    folded->transform()->SetLocalScale({0, 0, 0});
    EXPECT_EQ(hits(), (V{"OnLow"}));
}

TEST_F(Events, CanvasesSeenThroughCamerasAreHitInTheirViewportOnTheLayersTheySee) {
    // The orthographic size is half the view's height: 3.6 gives the 7.2 units that the placement
    // checks below build on.
    auto makeCamera = [](const char* name, float depth) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(3.6f);
        cam->SetDepth(depth);
        return cam;
    };
    engine::Camera* front = makeCamera("Front", 1);
    engine::Camera* back = makeCamera("Back", 0);
    GameObject* a = MakeCanvas("A");
    a->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    a->GetComponent<engine::Canvas>()->SetWorldCamera(back);
    a->GetComponent<engine::Canvas>()->SetPlaneDistance(5);
    // Placement is run by hand once the camera and distance are set, so the canvas can be measured
    // and filled without running a frame. The camera at z -10 plus the distance of 5 gives -5, and
    // 7.2 / 720 gives the scale of 0.01.
    a->GetComponent<engine::Canvas>()->UpdateRootPlacement();
    GameObject* b = MakeCanvas("B");
    b->GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    b->GetComponent<engine::Canvas>()->SetWorldCamera(front);
    b->GetComponent<engine::Canvas>()->UpdateRootPlacement();
    // The canvas fills the camera's view at its distance: 7.2 world units for 720 pixels.
    EXPECT_NEAR(a->transform()->position().z, -5, 1e-4);
    EXPECT_NEAR(a->transform()->localScale().x, 0.01f, 1e-6);
    GameObject* onA = Box(a, "OnA", {640, 360}, {200, 200});
    GameObject* onB = Box(b, "OnB", {640, 360}, {200, 200});
    // Takes the box back from world space through the canvas's camera and must arrive at the pixel
    // it was laid at.
    EXPECT_EQ(engine::PointerDriver::ScreenPointOf(onA->rectTransform()), Vector2(640, 360));

    auto top = [] {
        engine::PointerEventData data;
        data.position = {640, 360};
        std::vector<engine::RaycastResult> results;
        engine::EventSystem::current()->RaycastAll(data, results);
        return results.empty() ? std::string("nothing") : results.front().gameObject->name();
    };
    EXPECT_EQ(top(), "OnB") << "the camera of higher depth first";
    // A camera sees a canvas by its root canvas's layer, whatever the layers below it.
    onB->SetLayer(9);
    // Clears bit 9 alone, so the front camera draws every layer but that one.
    front->SetCullingMask(~(1 << 9));
    EXPECT_EQ(top(), "OnB") << "the graphic's own layer does not count";
    b->SetLayer(9);
    EXPECT_EQ(top(), "OnA") << "a canvas on a layer its camera does not draw is not hit";
    // Both layers are reset so that the viewport is the only reason left for B to be missed in the
    // next case.
    b->SetLayer(0);
    onB->SetLayer(0);
    // The view now starts at 60% of the screen's width, to the right of x 640, so the point falls
    // through to the canvas of the back camera.
    front->SetRect({0.6f, 0, 0.4f, 1});
    EXPECT_EQ(top(), "OnA") << "outside the camera's viewport";
    front->SetRect({0, 0, 1, 1});
    front->SetTargetTexture(engine::RenderTexture::Create(256, 256));
    EXPECT_EQ(top(), "OnA") << "a camera that draws into a texture takes no screen points";
    front->SetTargetTexture(nullptr);
    // With each setting undone B is on top again, so the misses above came from those settings and
    // left nothing behind.
    EXPECT_EQ(top(), "OnB");
    finger.Tap({640, 360});
    (void)onA;
}

// Listeners of one type run in the order they were added, even with one of another type added
// between them: both downs come before the click.
TEST_F(Events, EventTriggerEntriesRunByTypeAndStopBubbling) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* outer = Box(canvas, "Outer", {640, 360}, {400, 400});
    outer->AddComponent<uitest::DragRecorder>();
    GameObject* inner = Box(outer, "Inner", {640, 360}, {100, 100});
    auto* trigger = inner->AddComponent<engine::EventTrigger>();
    V seen;
    trigger->AddListener(engine::EventTriggerType::PointerDown, [&](engine::BaseEventData&) { seen.push_back("down"); });
    trigger->AddListener(engine::EventTriggerType::PointerClick, [&](engine::BaseEventData& e) {
        // Listeners get the base event type. Casting by reference makes a wrong type throw instead
        // of yielding a null pointer.
        auto& p = dynamic_cast<engine::PointerEventData&>(e);
        seen.push_back("click at " + std::to_string(static_cast<int>(p.position.x)));
    });
    trigger->AddListener(engine::EventTriggerType::PointerDown, [&](engine::BaseEventData&) { seen.push_back("down 2"); });
    finger.Tap({640, 360});
    EXPECT_EQ(seen, (V{"down", "down 2", "click at 640"}));
    Log().clear();
    // The trigger has no listener for drags, yet it still counts as the handler of the drag, so
    // Outer must not receive it from below.
    finger.Drag({640, 360}, {700, 360}, 3);
    // Other lines are allowed in the log; only a drag begun on Outer fails.
    for (const std::string& line : Log()) EXPECT_EQ(line.find("Outer:BeginDrag"), std::string::npos) << line;
}

// Selection follows the press, and submit carries no position, so it reaches whichever button was
// pressed last and runs the same onClick as a tap.
TEST_F(Events, APressMovesTheSelectionAndSubmitGoesToTheSelectedObject) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* a = Box(canvas, "A", {300, 360}, {200, 200})->AddComponent<engine::Button>();
    auto* b = Box(canvas, "B", {900, 360}, {200, 200})->AddComponent<engine::Button>();
    int clicksA = 0;
    a->onClick.AddListener([&] { ++clicksA; });
    engine::EventSystem* es = engine::EventSystem::current();
    finger.Tap({300, 360});
    EXPECT_EQ(es->currentSelectedGameObject(), a->gameObject());
    finger.Submit();
    EXPECT_EQ(clicksA, 2) << "the tap, then the submit";
    finger.Tap({900, 360});
    EXPECT_EQ(es->currentSelectedGameObject(), b->gameObject());
    // A spans x 200 to 400 and B 800 to 1000, so this point is on neither.
    finger.Tap({50, 50});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "a press on nothing drops the selection";
}

}  // namespace
