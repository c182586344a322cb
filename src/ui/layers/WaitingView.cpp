/*
 * Runs the overlay through static flags: Show and Hide need no instance, and the view's own Update
 * acts on the flags. Show opens the view and then resets the flags for the new showing. Update
 * closes it on a pending hide first and otherwise counts frame time when AutoHide is set.
 */
#include "ui/layers/WaitingView.h"

#include "core/Hotfix.h"
#include "engine/base/Time.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPaths.h"

namespace client {

float WaitingView::mCurrentTime = 0;
bool WaitingView::mWillHide = false;
bool WaitingView::AutoHide = false;

WaitingView::WaitingView() { HOTFIX_CTOR(WaitingView, 0); }

void WaitingView::Show(bool autoHide) {
    HOTFIX_STATIC_VOID(WaitingView, Show, 0, autoHide);
    UIManager* ui = UIManager::GetInstance();
    // Held already: its count, its time-out and a pending hide all stand. A hide asked for
    // before (the end of the login, say) is not lost to a later caller's Show.
    if (ui->IsInQueue(UIPaths::UI_WAITING)) return;
    ui->Show(UIPaths::UI_WAITING, {});
    mWillHide = false;
    mCurrentTime = 0;
    AutoHide = autoHide;
}

void WaitingView::Hide() {
    HOTFIX_STATIC_VOID(WaitingView, Hide, 0);
    // Only a note for Update; if no view is held, the next Show that opens one clears it again.
    mWillHide = true;
}

void WaitingView::_RealHide() {
    HOTFIX_VOID(WaitingView, _RealHide, 0);
    UIManager::GetInstance()->Close(UIPaths::UI_WAITING);
}

void WaitingView::OnEnable() {
    HOTFIX_VOID(WaitingView, OnEnable, 0);
    UIDialog::OnEnable();
    mCurrentTime = 0;
}

void WaitingView::Update() {
    HOTFIX_VOID(WaitingView, Update, 0);
    UIDialog::Update();
    // A pending hide goes before the time-out and works without AutoHide.
    if (mWillHide) {
        mWillHide = false;
        _RealHide();
        return;
    }
    if (!AutoHide) return;
    // At 0.5 s a frame the sum reaches 11 on the 22nd frame, which closes the view.
    mCurrentTime += engine::Time::deltaTime();
    if (mCurrentTime >= AUTO_HIDE_SECONDS) {
        mCurrentTime = 0;
        _RealHide();
    }
}

void WaitingView::Start() {
    HOTFIX_VOID(WaitingView, Start, 0);
    UIDialog::Start();
}

void WaitingView::OnDisable() {
    HOTFIX_VOID(WaitingView, OnDisable, 0);
    UIDialog::OnDisable();
}

HOTFIX_EXPOSE(WaitingView, mCurrentTime, mWillHide, AutoHide, BaseProxy_OnEnable, BaseProxy_Update, BaseProxy_Start,
              BaseProxy_OnDisable);

}  // namespace client
