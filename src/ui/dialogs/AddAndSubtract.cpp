/*
 * Steps a clamped number by clicks or holds and shows it. Awake registers the input handlers; a
 * hold only records its direction and start time, and Update then moves the value each frame
 * through SetNowSpeed, while a click moves it directly. All of these end in SetNowValue, which
 * clamps, reports a changed whole number and then redraws the text and pictures. The value is a
 * float so that steps smaller than one add up between frames; the text, the bundle and GetValue
 * give its whole part. Until Init runs both bounds are 0, so the value cannot leave 0.
 */
#include "ui/dialogs/AddAndSubtract.h"

#include <algorithm>
#include <string>

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Mathf.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Text.h"
#include "ui/input/EventTriggerListener.h"

namespace client {

namespace {

constexpr float kHoldSeconds = 0.5f;

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

AddAndSubtract::AddAndSubtract() { HOTFIX_CTOR(AddAndSubtract, 0); }

void AddAndSubtract::RegisterComponent() {
    HOTFIX_STATIC_VOID(AddAndSubtract, RegisterComponent, 0);
    engine::ComponentFactory::Register<AddAndSubtract>("AddAndSubtract")
        .Field("addObj", &AddAndSubtract::addObj)
        .Field("subtractObj", &AddAndSubtract::subtractObj)
        .Field("maxObj", &AddAndSubtract::maxObj)
        .Field("minObj", &AddAndSubtract::minObj)
        .Field("textObj", &AddAndSubtract::textObj)
        .Field("AddLockSprite", &AddAndSubtract::AddLockSprite)
        .Field("AddUnLockSprite", &AddAndSubtract::AddUnLockSprite)
        .Field("SubLockSprite", &AddAndSubtract::SubLockSprite)
        .Field("SubUnLockSprite", &AddAndSubtract::SubUnLockSprite)
        .Field("MaxLockSprite", &AddAndSubtract::MaxLockSprite)
        .Field("MaxUnLockSprite", &AddAndSubtract::MaxUnLockSprite)
        .Field("MinLockSprite", &AddAndSubtract::MinLockSprite)
        .Field("MinUnLockSprite", &AddAndSubtract::MinUnLockSprite)
        .Field("minSpeed", &AddAndSubtract::minSpeed)
        .Field("maxSpeed", &AddAndSubtract::maxSpeed)
        .Field("AddSpeed", &AddAndSubtract::AddSpeed);
}

void AddAndSubtract::Set(engine::GameObject* node, float nowValue, int32_t max, int32_t min, int32_t existMax,
                         BundleCallback callback, std::shared_ptr<Bundle> bundle) {
    HOTFIX_STATIC_VOID(AddAndSubtract, Set, 0, node, nowValue, max, min, existMax, callback, bundle);
    if (AddAndSubtract* comp = GetAddAndSubtract(node))
        comp->Init(nowValue, max, min, existMax, std::move(callback), std::move(bundle));
}

AddAndSubtract* AddAndSubtract::GetAddAndSubtract(engine::GameObject* node) {
    HOTFIX_STATIC_FN(AddAndSubtract, GetAddAndSubtract, 0, node);
    return engine::IsAlive(node) ? node->GetComponent<AddAndSubtract>() : nullptr;
}

// Cuts the fraction off, so 4.8 gives 4. A missing counter and a value of zero or less both give
// 0; converting a negative float such as -3 to an unsigned integer would be undefined.
uint32_t AddAndSubtract::GetValue(engine::GameObject* node) {
    HOTFIX_STATIC_FN(AddAndSubtract, GetValue, 0, node);
    AddAndSubtract* comp = GetAddAndSubtract(node);
    if (!comp || comp->nowValue <= 0.0f) return 0;
    return static_cast<uint32_t>(comp->nowValue);
}

void AddAndSubtract::Init(float nowValueIn, int32_t maxIn, int32_t minIn, int32_t exiatMaxIn,
                          BundleCallback callback, std::shared_ptr<Bundle> bundleIn) {
    HOTFIX_VOID(AddAndSubtract, Init, 0, nowValueIn, maxIn, minIn, exiatMaxIn, callback, bundleIn);
    // Bounds, callback, bundle and images must all be in place before SetNowValue, which uses each
    // of them. It compares with the value held before, so a first Init with 5 (inside the bounds)
    // already runs the change callback, while one with 0 does not.
    max = maxIn;
    min = minIn;
    exiatMax = exiatMaxIn;
    changeCallback = std::move(callback);
    bundle = std::move(bundleIn);
    if (!addImage) addImage = ImageOf(addObj);
    if (!subImage) subImage = ImageOf(subtractObj);
    if (!maxImage) maxImage = ImageOf(maxObj);
    if (!minImage) minImage = ImageOf(minObj);
    SetNowValue(nowValueIn);
}

void AddAndSubtract::RegisterEvent(BundleCallback minCallback, BundleCallback maxCallback,
                                   BundleCallback subCallback, BundleCallback addCallback) {
    HOTFIX_VOID(AddAndSubtract, RegisterEvent, 0, minCallback, maxCallback, subCallback, addCallback);
    // All four are replaced together, and an empty delegate removes that button's callback. They
    // share one type, so arguments in the wrong order still compile.
    minButtonCallback = std::move(minCallback);
    maxButtonCallback = std::move(maxCallback);
    subButtonCallback = std::move(subCallback);
    addButtonCallback = std::move(addCallback);
}

// The value the max button chooses. A negative exiatMax means no second limit: with max 10, an
// exiatMax of 6 gives 6 and -1 gives 10.
int32_t AddAndSubtract::GetMaxValue() {
    HOTFIX_FN(AddAndSubtract, GetMaxValue, 0);
    return exiatMax >= 0 ? std::min(max, exiatMax) : max;
}

float AddAndSubtract::NowValue() {
    HOTFIX_FN(AddAndSubtract, get_NowValue, 0);
    return nowValue;
}

void AddAndSubtract::SetNowValue(float v) {
    HOTFIX_VOID(AddAndSubtract, set_NowValue, 0, v);
    v = engine::Mathf::Clamp(v, static_cast<float>(min), static_cast<float>(max));
    float old = nowValue;
    nowValue = v;
    // Compares whole parts, so a hold going from 3.2 to 3.9 reports nothing and 3.9 to 4.1 reports
    // 4. nowValue is already stored, so a callback that reads the counter sees the new value.
    // Without a bundle this callback is not run, unlike those of the buttons.
    if (static_cast<int32_t>(old) != static_cast<int32_t>(v) && changeCallback && bundle) {
        bundle->SetValue<int32_t>("value", static_cast<int32_t>(v));
        Global::SafelyInvoke(changeCallback, bundle);
    }
    // Read back from nowValue, since the callback may have set another value meanwhile.
    const int32_t shown = static_cast<int32_t>(nowValue);
    if (textObj)
        if (auto* text = textObj->GetComponent<engine::Text>()) text->SetText(std::to_string(shown));
    // Buttons are drawn unlocked first, and a bound that is reached then draws its locked picture
    // over that; with min equal to max, minus and plus both end up locked.
    SetPicture(addImage.get(), AddUnLockSprite);
    SetPicture(subImage.get(), SubUnLockSprite);
    if (maxObj && MaxUnLockSprite) SetPicture(maxImage.get(), MaxUnLockSprite);
    if (minObj && MinUnLockSprite) SetPicture(minImage.get(), MinUnLockSprite);
    if (shown == min) {
        SetPicture(subImage.get(), SubLockSprite);
        if (minObj && minImage) SetPicture(minImage.get(), MinLockSprite);
    }
    if (shown == max) SetPicture(addImage.get(), AddLockSprite);
    // The max button locks at GetMaxValue, the plus button at max: with max 10 and exiatMax 6, a
    // value of 6 locks the max button while plus still works up to 10.
    if (maxObj && MaxUnLockSprite && GetMaxValue() <= shown) SetPicture(maxImage.get(), MaxLockSprite);
}

int32_t AddAndSubtract::NowSpeed() {
    HOTFIX_FN(AddAndSubtract, get_NowSpeed, 0);
    return nowSpeed;
}

// Besides storing the speed this moves the value, by one frame's share of that speed, while a hold
// is running. minSpeed is added to v before the clamp: with the default speeds Update passes 2 in
// the first second, which gives 4, then come 6, 8 and 10, where maxSpeed holds it.
void AddAndSubtract::SetNowSpeed(int32_t v) {
    HOTFIX_VOID(AddAndSubtract, set_NowSpeed, 0, v);
    // std::clamp needs a lower bound no higher than the upper one; the inner max keeps that true
    // when a template sets maxSpeed below minSpeed.
    int32_t speed = std::clamp(v + minSpeed, minSpeed, std::max(minSpeed, maxSpeed));
    float step = static_cast<float>(speed) * engine::Time::deltaTime();
    if (doingStatus == DoingStatus::Subtract) SetNowValue(NowValue() - step);
    else if (doingStatus == DoingStatus::Add) SetNowValue(NowValue() + step);
    nowSpeed = speed;
}

AddAndSubtract::DoingStatus AddAndSubtract::GetDoingStatus() {
    HOTFIX_FN(AddAndSubtract, GetDoingStatus, 0);
    return doingStatus;
}

void AddAndSubtract::Awake() {
    HOTFIX_VOID(AddAndSubtract, Awake, 0);
    // Wires only the buttons set by now; a node assigned later gets no handler, as nothing else
    // calls RegisterInput.
    RegisterInput();
}

void AddAndSubtract::RegisterInput() {
    HOTFIX_VOID(AddAndSubtract, RegisterInput, 0);
    using Callback = DelegateUtils::GameObjectDelegate;
    // A hold of kHoldSeconds; it ends on exit and on pointer up too, since a lift that the drag
    // filter drops as a click would otherwise leave the hold running to the bound.
    auto stepper = [this](engine::GameObject* go, Callback begin, Callback end, Callback click) {
        Global::RegisterLongPress(go, kHoldSeconds, begin, end);
        if (EventTriggerListener* listener = EventTriggerListener::GetEventTrigger(go)) {
            // The end callback can run twice for one hold, or after a plain tap; it only sets
            // None, so a repeat changes nothing.
            listener->onUp = EventTriggerListener::PointerDelegate::Bind(
                this, [end](engine::GameObject* g, engine::PointerEventData*) { Global::SafelyInvoke(end, g); });
        }
        Global::RegisterButtonClick(go, std::move(click), true);
    };
    if (addObj) {
        stepper(addObj.get(), Callback::Method(this, &AddAndSubtract::onLongPressAddBeginCallback),
                Callback::Method(this, &AddAndSubtract::onLongPressAddEndCallback),
                Callback::Method(this, &AddAndSubtract::OnButtonAddCallBack));
    }
    if (subtractObj) {
        stepper(subtractObj.get(), Callback::Method(this, &AddAndSubtract::onLongPressSubtractBeginCallback),
                Callback::Method(this, &AddAndSubtract::onLongPressSubtractEndCallback),
                Callback::Method(this, &AddAndSubtract::OnButtonSubtractCallBack));
    }
    if (maxObj) Global::RegisterButtonClick(maxObj.get(), Callback::Method(this, &AddAndSubtract::OnButtonMaxCallBack), true);
    if (minObj) Global::RegisterButtonClick(minObj.get(), Callback::Method(this, &AddAndSubtract::OnButtonMinCallBack), true);
}

void AddAndSubtract::Update() {
    HOTFIX_VOID(AddAndSubtract, Update, 0);
    if (doingStatus != DoingStatus::Add && doingStatus != DoingStatus::Subtract) return;
    // The cast drops the fraction, so the speed rises in steps, once per full second since
    // startTime.
    SetNowSpeed(minSpeed + AddSpeed * static_cast<int32_t>(engine::Time::time() - startTime));
}

void AddAndSubtract::onLongPressAddBeginCallback(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, onLongPressAddBeginCallback, 0, go);
    doingStatus = DoingStatus::Add;
    startTime = engine::Time::time();
}

void AddAndSubtract::onLongPressSubtractBeginCallback(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, onLongPressSubtractBeginCallback, 0, go);
    doingStatus = DoingStatus::Subtract;
    startTime = engine::Time::time();
}

void AddAndSubtract::onLongPressAddEndCallback(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, onLongPressAddEndCallback, 0, go);
    doingStatus = DoingStatus::None;
}

void AddAndSubtract::onLongPressSubtractEndCallback(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, onLongPressSubtractEndCallback, 0, go);
    doingStatus = DoingStatus::None;
}

void AddAndSubtract::OnButtonAddCallBack(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, OnButtonAddCallBack, 0, go);
    // Stops a running hold first, so that Update does not keep moving the value after the click.
    doingStatus = DoingStatus::None;
    // A fraction left by a hold stays: 4.7 becomes 5.7 and shows 5.
    SetNowValue(NowValue() + 1.0f);
    if (addButtonCallback) {
        // SetNowValue writes "value" only when the whole number changed and a change callback
        // exists; writing it here gives this callback the current number at a bound too, where the
        // click changes nothing.
        WriteValue();
        Global::SafelyInvoke(addButtonCallback, bundle);
    }
}

void AddAndSubtract::OnButtonSubtractCallBack(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, OnButtonSubtractCallBack, 0, go);
    doingStatus = DoingStatus::None;
    SetNowValue(NowValue() - 1.0f);
    if (subButtonCallback) {
        WriteValue();
        Global::SafelyInvoke(subButtonCallback, bundle);
    }
}

void AddAndSubtract::OnButtonMaxCallBack(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, OnButtonMaxCallBack, 0, go);
    // Has to come before SetNowValue, which replaces the old number.
    if (bundle) bundle->SetValue<int32_t>("preValue", static_cast<int32_t>(nowValue));
    SetNowValue(static_cast<float>(GetMaxValue()));
    if (maxButtonCallback) {
        WriteValue();
        Global::SafelyInvoke(maxButtonCallback, bundle);
    }
}

void AddAndSubtract::OnButtonMinCallBack(engine::GameObject* go) {
    HOTFIX_VOID(AddAndSubtract, OnButtonMinCallBack, 0, go);
    if (bundle) bundle->SetValue<int32_t>("preValue", static_cast<int32_t>(nowValue));
    SetNowValue(0.0f);  // the range raises it to min
    if (minButtonCallback) {
        WriteValue();
        Global::SafelyInvoke(minButtonCallback, bundle);
    }
}

void AddAndSubtract::WriteValue() {
    HOTFIX_VOID(AddAndSubtract, WriteValue, 0);
    // Without a bundle the callbacks still run; only the writes are skipped.
    if (bundle) bundle->SetValue<int32_t>("value", static_cast<int32_t>(nowValue));
}

void AddAndSubtract::SetPicture(engine::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    HOTFIX_VOID(AddAndSubtract, SetPicture, 0, image, sprite);
    if (image) image->SetSprite(sprite);
}

}  // namespace client
