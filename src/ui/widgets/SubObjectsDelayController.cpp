/*
 * Staggers the appearance of child objects with one coroutine per child. Awake collects the
 * children, then Start calls Init, which hides them and starts the routines. ActiveChildObject
 * looks up the child and its delay, and ShowLater does the waiting and showing.
 */
#include "ui/widgets/SubObjectsDelayController.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

namespace {

// The parameters are taken by value, so the coroutine holds its own copies and does not depend on
// the controller's lists during the wait.
engine::Routine ShowLater(engine::Ref<engine::Transform> child, int index, float delay) {
    engine::Debug::Log("Active child object -- " + std::to_string(index));
    co_await engine::WaitForSeconds(delay);
    // Tested after the wait; the reference is also empty when the index had no child.
    if (child) child->gameObject()->SetActive(true);
}

}  // namespace

SubObjectsDelayController::SubObjectsDelayController() { HOTFIX_CTOR(SubObjectsDelayController, 0); }

void SubObjectsDelayController::GetTransformsInChildren() {
    HOTFIX_VOID(SubObjectsDelayController, GetTransformsInChildren, 0);
    // Clearing first keeps a repeated call from listing the children twice.
    mChildrenList.clear();
    for (engine::Transform* child : transform()->children()) mChildrenList.emplace_back(child);
}

void SubObjectsDelayController::Init() {
    HOTFIX_VOID(SubObjectsDelayController, Init, 0);
    // Hiding comes before any routine starts, so it cannot undo a showing.
    SetActive(false);
    for (size_t i = 0; i < mChildrenList.size(); ++i)
        StartCoroutine("ActiveChildObject", ActiveChildObject(static_cast<int>(i)));
}

// Switches the collected children, not the controller's own object.
void SubObjectsDelayController::SetActive(bool value) {
    HOTFIX_VOID(SubObjectsDelayController, SetActive, 0, value);
    for (const auto& child : mChildrenList)
        if (child) child->gameObject()->SetActive(value);
}

// Not a coroutine itself: the lookup happens at the call, and only the returned routine waits.
engine::Routine SubObjectsDelayController::ActiveChildObject(int index) {
    HOTFIX_FN(SubObjectsDelayController, ActiveChildObject, 0, index);
    engine::Ref<engine::Transform> child;
    if (index >= 0 && static_cast<size_t>(index) < mChildrenList.size()) child = mChildrenList[static_cast<size_t>(index)];
    // A child beyond the end of a short delay list has no delay of its own: it counts 0.
    const float delay = index >= 0 && static_cast<size_t>(index) < mDelayTimeList.size()
                            ? mDelayTimeList[static_cast<size_t>(index)]
                            : 0.0f;
    return ShowLater(child, index, delay);
}

// Needs the children collected first, since an empty child list empties the delays too. With three
// children, the delays 1 and 2 become 1, 2 and 0.
void SubObjectsDelayController::ReckonDelayTimeCount() {
    HOTFIX_VOID(SubObjectsDelayController, ReckonDelayTimeCount, 0);
    mDelayTimeList.resize(mChildrenList.size(), 0.0f);
}

void SubObjectsDelayController::Awake() {
    HOTFIX_VOID(SubObjectsDelayController, Awake, 0);
    GetTransformsInChildren();
}

void SubObjectsDelayController::Start() {
    HOTFIX_VOID(SubObjectsDelayController, Start, 0);
    Init();
}

void SubObjectsDelayController::RegisterComponent() {
    HOTFIX_STATIC_VOID(SubObjectsDelayController, RegisterComponent, 0);
    engine::ComponentFactory::Register<SubObjectsDelayController>("SubObjectsDelayController")
        .Field("mDelayTimeList", &SubObjectsDelayController::mDelayTimeList);
}

}  // namespace client
