/*
 * Turns the input's touches into click and per-touch callbacks. Each update walks the current
 * touches, brings the record of each up to date, and passes it through ProcessTouch, which judges
 * drag and click before it notifies subscribers. The static fields tell subscribers which
 * component and touch are being handled, so they are meaningful during the callbacks and are
 * cleared afterwards. A record lives from the first sight of a touch until its release has been
 * reported.
 */
#include "ui/widgets/UICameraEvent.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Application.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

float UICameraEvent::RealTime::time() { return engine::Time::realtimeSinceStartup(); }

UICameraEvent::UICameraEvent() {
    // Filled up front, so GetMouse finds a record for each button in its range.
    for (auto& mouse : mMouse) mouse = std::make_shared<MouseOrTouch>();
    HOTFIX_CTOR(UICameraEvent, 0);
}

void UICameraEvent::RegisterComponent() {
    HOTFIX_STATIC_VOID(UICameraEvent, RegisterComponent, 0);
    // Makes a repeated registration harmless.
    if (engine::ComponentFactory::Find("UICameraEvent")) return;
    engine::ComponentFactory::Register<UICameraEvent>("UICameraEvent")
        .Field("allowMultiTouch", &UICameraEvent::allowMultiTouch)
        .Field("mouseDragThreshold", &UICameraEvent::mouseDragThreshold)
        .Field("touchDragThreshold", &UICameraEvent::touchDragThreshold);
}

void UICameraEvent::Awake() {
    HOTFIX_VOID(UICameraEvent, Awake, 0);
    engine::Vector3 mouse = engine::Input::mousePosition();
    mMouse[0]->pos = engine::Vector2{mouse.x, mouse.y};
    for (size_t i = 1; i < mMouse.size(); ++i) {
        mMouse[i]->pos = mMouse[0]->pos;
        mMouse[i]->lastPos = mMouse[0]->pos;
    }
    // The drag limit is the length of 0.5% of width and height: 1280 x 720 gives (6.4, 3.6), so
    // about 7.3 pixels.
    engine::Vector2 step{static_cast<float>(engine::Screen::width()) * 0.005f,
                         static_cast<float>(engine::Screen::height()) * 0.005f};
    mDeltaMagnitudeThreshold = step.magnitude();
}

void UICameraEvent::Start() {
    HOTFIX_VOID(UICameraEvent, Start, 0);
    current = this;
}

void UICameraEvent::Update() {
    HOTFIX_VOID(UICameraEvent, Update, 0);
    current = this;
    ProcessTouches();
    // Cleared so that code running outside this step does not take this component for the one at
    // work.
    current = nullptr;
}

void UICameraEvent::OnDestroy() {
    HOTFIX_VOID(UICameraEvent, OnDestroy, 0);
    if (current == this) current = nullptr;
    currentTouch = nullptr;
}

MouseOrTouch* UICameraEvent::GetTouch(int id) {
    HOTFIX_FN(UICameraEvent, GetTouch, 0, id);
    // Maps -1 to button 0 and -3 to button 2; -4 becomes 3, which GetMouse answers with null.
    if (id < 0) return GetMouse(-id - 1);
    auto& record = mTouches[id];
    if (!record) record = std::make_shared<MouseOrTouch>();
    return record.get();
}

MouseOrTouch* UICameraEvent::GetMouse(int button) {
    HOTFIX_FN(UICameraEvent, GetMouse, 0, button);
    if (button < 0 || button >= static_cast<int>(mMouse.size())) return nullptr;
    return mMouse[static_cast<size_t>(button)].get();
}

void UICameraEvent::RemoveTouch(int id) {
    HOTFIX_VOID(UICameraEvent, RemoveTouch, 0, id);
    mTouches.erase(id);
}

void UICameraEvent::ProcessTouches() {
    HOTFIX_VOID(UICameraEvent, ProcessTouches, 0);
    currentScheme = ControlScheme::Touch;
    // A copy: a subscriber may queue input while it runs.
    const std::vector<engine::Touch> touches = engine::Input::touches();
    for (const engine::Touch& touch : touches) {
        // Without multi-touch the one touch handled uses id 1, whatever finger it comes from.
        currentTouchID = allowMultiTouch ? touch.fingerId : 1;
        // Kept alive while the callbacks run, even if a subscriber drops the record.
        std::shared_ptr<MouseOrTouch> record;
        // Called for its side effect: it creates the record, so that the lookup below finds one.
        GetTouch(currentTouchID);
        record = mTouches[currentTouchID];
        currentTouch = record.get();
        bool began = touch.phase == engine::TouchPhase::Began;
        // The flag stored on the Began frame is read before it is overwritten, so the next frame
        // counts as pressed too and also has zero movement.
        bool pressed = began || record->touchBegan;
        bool unpressed = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
        record->touchBegan = began;
        // Must come before pos is overwritten: moving from x 100 to 112 gives a delta of 12.
        record->delta = pressed ? engine::Vector2{0, 0} : touch.position - record->pos;
        record->totalDelta = pressed ? engine::Vector2{0, 0} : record->totalDelta + record->delta;
        record->pos = touch.position;
        if (touch.tapCount > 1) record->clickTime = RealTime::time();
        ProcessTouch(pressed, unpressed);
        // Only after ProcessTouch, so that the callbacks still find the record on the release
        // frame.
        if (unpressed) RemoveTouch(currentTouchID);
        currentTouch = nullptr;
        if (!allowMultiTouch) break;
    }
}

void UICameraEvent::ProcessTouch(bool pressed, bool unpressed) {
    HOTFIX_VOID(UICameraEvent, ProcessTouch, 0, pressed, unpressed);
    MouseOrTouch* touch = currentTouch;
    if (!touch) return;
    float threshold = currentScheme == ControlScheme::Touch ? touchDragThreshold : mouseDragThreshold;
    if (pressed) {
        touch->pressStarted = true;
        touch->clickTime = RealTime::time();
    }
    // Judged by one frame's movement, not the total. With a limit of 11, ten frames of 5 pixels
    // move 50 pixels and the release still counts as a click.
    if (touch->pressStarted && touch->delta.magnitude() > mDeltaMagnitudeThreshold) touch->isDraging = true;
    if (unpressed) {
        // Has to be asked before the drag flag is reset below.
        if (!touch->isDraging) ProcessClickEvent();
        touch->isDraging = false;
        touch->pressStarted = false;
        // This test uses the whole distance since the press, so the 50 pixels above would miss the
        // default touch threshold of 40.
        if (touch->totalDelta.magnitude() < threshold) touch->clickTime = RealTime::time();
    }
    // Comes last, so on the release frame the subscriber sees the drag and press flags already
    // reset.
    ProcessCurrentTouchEvent();
}

void UICameraEvent::ProcessClickEvent() {
    HOTFIX_VOID(UICameraEvent, ProcessClickEvent, 0);
    if (clickCallback && currentTouch) Global::SafelyInvoke(clickCallback, currentTouch->pos);
}

void UICameraEvent::ProcessCurrentTouchEvent() {
    HOTFIX_VOID(UICameraEvent, ProcessCurrentTouchEvent, 0);
    if (callbackProcessMouseTouch && currentTouch) Global::SafelyInvoke(callbackProcessMouseTouch, currentTouch);
}

void UICameraEvent::ProcessFakeTouches() {
    HOTFIX_VOID(UICameraEvent, ProcessFakeTouches, 0);
    bool pressed = engine::Input::GetMouseButtonDown(0);
    bool unpressed = engine::Input::GetMouseButtonUp(0);
    // Goes on for the press, the hold and the release; an idle mouse reports nothing.
    if (!pressed && !unpressed && !engine::Input::GetMouseButton(0)) return;
    currentTouchID = 1;
    // A permanent record, unlike those of touches, so its position outlasts the release.
    std::shared_ptr<MouseOrTouch> record = mMouse[0];
    currentTouch = record.get();
    engine::Vector3 mouse = engine::Input::mousePosition();
    engine::Vector2 position{mouse.x, mouse.y};
    record->touchBegan = pressed;
    record->delta = pressed ? engine::Vector2{0, 0} : position - record->pos;
    record->totalDelta = pressed ? engine::Vector2{0, 0} : record->totalDelta + record->delta;
    record->pos = position;
    ProcessTouch(pressed, unpressed);
    if (unpressed) RemoveTouch(1);
    currentTouch = nullptr;
}

engine::Camera* UICameraEvent::cachedCamera() {
    HOTFIX_FN(UICameraEvent, get_cachedCamera, 0);
    // Looked up again whenever the stored reference is empty.
    if (!mCam) mCam = engine::Ref<engine::Camera>(engine::Camera::main());
    return mCam.get();
}

float UICameraEvent::deltaMagnitudeThreshold() {
    HOTFIX_FN(UICameraEvent, deltaMagnitudeThreshold, 0);
    return mDeltaMagnitudeThreshold;
}

size_t UICameraEvent::touchCount() {
    HOTFIX_FN(UICameraEvent, touchCount, 0);
    // Counts records, so one that GetTouch made for an id without a finger is included.
    return mTouches.size();
}

HOTFIX_EXPOSE(UICameraEvent, allowMultiTouch, mouseDragThreshold, touchDragThreshold, GetTouch, RemoveTouch);

}  // namespace client
