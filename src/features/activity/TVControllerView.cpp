/*
 * Runs the TV's remote from opening to close. ShowMe stops the tilt and asks the view manager for
 * the view; Init then records it as the open one, looks for the TV, binds the buttons and
 * schedules the opening animation. The buttons forward to the TV, while HideAndClose plays the
 * same animation backwards and a delayed coroutine then restarts the tilt and closes the view. The
 * shared open reference ties these steps together: ShowMe does nothing while it is set, and
 * HideAndClose does nothing while it is empty.
 */
#include "features/activity/TVControllerView.h"

#include "core/Hotfix.h"
#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "features/activity/ActivityTV3D.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// Holds the view that instant() returns. Init sets it, and the delayed close or OnDestroy clears
// it.
engine::Ref<TVControllerView>& TVControllerOpen() {
    static engine::Ref<TVControllerView> open;
    return open;
}

// The coroutine keeps its own Ref because the view may be destroyed during the wait; the test
// afterwards then skips the animation.
engine::Routine TVControllerDelayPlay(engine::Ref<TVControllerView> self, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (self) self->PlayAnim(false);
}

engine::Routine TVControllerDelayClose(engine::Ref<TVControllerView> self, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!self) co_return;
    TVControllerView::sStartGyroHook();
    // The view is closed through the shared reference, so if that has been cleared meanwhile, only
    // the tilt restart above takes effect.
    if (TVControllerView* open = TVControllerView::instant()) {
        UIManager::GetInstance()->Close(open->GetWindowName());
        // The view manager may keep a closed view instead of destroying it; the next zoom must
        // still open the remote.
        TVControllerOpen() = engine::Ref<TVControllerView>();
    }
}

}  // namespace

TVControllerView::TVControllerView() { HOTFIX_CTOR(TVControllerView, 0); }

TVControllerView* TVControllerView::instant() {
    HOTFIX_STATIC_FN(TVControllerView, instant, 0);
    return TVControllerOpen().get();
}

void TVControllerView::ShowMe() {
    HOTFIX_STATIC_VOID(TVControllerView, ShowMe, 0);
    if (instant()) return;
    sStopGyroHook();
    UIManager::GetInstance()->Show(VIEW_NAME, std::any());
}

void TVControllerView::HideAndClose() {
    HOTFIX_STATIC_VOID(TVControllerView, HideAndClose, 0);
    if (TVControllerView* open = instant()) open->PlayAnim(true);
}

void TVControllerView::Init(std::any param) {
    HOTFIX_VOID(TVControllerView, Init, 0, param);
    UIDialog::Init(param);
    TVControllerOpen() = engine::Ref<TVControllerView>(this);
    // Takes the first live receiver that is an ActivityTV3D. With no TV, previous, next and select
    // do nothing and Exit closes the remote directly.
    for (DragSignalReceiver* receiver : DragSignalReceiver::LiveReceivers())
        if (auto* tv = dynamic_cast<ActivityTV3D*>(receiver)) {
            tv3d = engine::Ref<ActivityTV3D>(tv);
            break;
        }
    buttonRoot = engine::Ref<engine::GameObject>(GetItem("Button"));
    using D = DelegateUtils::GameObjectDelegate;
    // These five items share the exit handler. A name with no item in the layout is skipped.
    for (const char* name : {"BG_Up", "BG_Right", "BG_Down", "BG_Lift", "Button_Home"})
        if (engine::GameObject* go = GetItem(name)) RegisterButtonClick(go, D::Method(this, &TVControllerView::OnClickExit));
    if (engine::GameObject* go = GetItem("Button_Left")) RegisterButtonClick(go, D::Method(this, &TVControllerView::OnClickPrev));
    if (engine::GameObject* go = GetItem("Button_Right")) RegisterButtonClick(go, D::Method(this, &TVControllerView::OnClickNext));
    if (engine::GameObject* go = GetItem("Button_Yes")) RegisterButtonClick(go, D::Method(this, &TVControllerView::OnClickSelect));
    DelayPlayAnim(kAnimDelay);
}

void TVControllerView::OnDestroy() {
    HOTFIX_VOID(TVControllerView, OnDestroy, 0);
    UIDialog::OnDestroy();
    // Cleared only while it still points to this view: another one may have recorded itself since,
    // and it must stay reachable through instant().
    if (TVControllerOpen().get() == this) TVControllerOpen() = engine::Ref<TVControllerView>();
}

void TVControllerView::OnClickExit(engine::GameObject* go) {
    HOTFIX_VOID(TVControllerView, OnClickExit, 0, go);
    Exit();
}

void TVControllerView::OnClickPrev(engine::GameObject* go) {
    HOTFIX_VOID(TVControllerView, OnClickPrev, 0, go);
    Prev();
}

void TVControllerView::OnClickNext(engine::GameObject* go) {
    HOTFIX_VOID(TVControllerView, OnClickNext, 0, go);
    Next();
}

void TVControllerView::OnClickSelect(engine::GameObject* go) {
    HOTFIX_VOID(TVControllerView, OnClickSelect, 0, go);
    Select();
}

void TVControllerView::Exit() {
    HOTFIX_VOID(TVControllerView, Exit, 0);
    // Only the first press gets through, so repeated presses cannot ask for another zoom out or
    // start a second delayed close.
    if (isExiting) return;
    isExiting = true;
    if (ActivityTV3D* tv = tv3d.get()) tv->ZoomOut();
    else HideAndClose();  // no TV to zoom out: the remote still closes
}

void TVControllerView::Prev() {
    HOTFIX_VOID(TVControllerView, Prev, 0);
    if (ActivityTV3D* tv = tv3d.get()) tv->PlayPrev();
}

void TVControllerView::Next() {
    HOTFIX_VOID(TVControllerView, Next, 0);
    if (ActivityTV3D* tv = tv3d.get()) tv->PlayNext();
}

void TVControllerView::Select() {
    HOTFIX_VOID(TVControllerView, Select, 0);
    if (ActivityTV3D* tv = tv3d.get()) tv->SelectCurrent();
}

bool TVControllerView::IsExiting() {
    HOTFIX_FN(TVControllerView, IsExiting, 0);
    return isExiting;
}

// Plays one clip in both directions: forwards from time 0 at speed 1, or inverse from its end at
// speed -1. A clip 0.5 seconds long, for example, would start at 0.5 and run down to 0.
void TVControllerView::PlayAnim(bool inverse) {
    HOTFIX_VOID(TVControllerView, PlayAnim, 0, inverse);
    engine::GameObject* root = buttonRoot.get();
    auto* animation = root ? root->GetComponent<engine::Animation>() : nullptr;
    if (engine::AnimationState* state = animation ? animation->GetState(kClip) : nullptr) {
        // Stopping first lets the call start from the end chosen below even if the clip is still
        // running.
        animation->Stop(kClip);
        state->time = inverse ? state->length() : 0.0f;
        state->speed = inverse ? -1.0f : 1.0f;
        animation->Play(kClip);
    }
    // This does not depend on the clip: with no root, animation or state the view still closes
    // after the delay. The close comes kAnimDelay (1 second) after the start, so a longer clip
    // would be cut short.
    if (inverse) DelayClose(kAnimDelay);
}

void TVControllerView::DelayPlayAnim(float seconds) {
    HOTFIX_VOID(TVControllerView, DelayPlayAnim, 0, seconds);
    StartCoroutine(TVControllerDelayPlay(engine::Ref<TVControllerView>(this), seconds));
}

void TVControllerView::DelayClose(float seconds) {
    HOTFIX_VOID(TVControllerView, DelayClose, 0, seconds);
    StartCoroutine(TVControllerDelayClose(engine::Ref<TVControllerView>(this), seconds));
}

HOTFIX_EXPOSE(TVControllerView, BaseProxy_Init, BaseProxy_OnDestroy);

}  // namespace client
