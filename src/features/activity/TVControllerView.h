#pragma once
// The activity TV's on-screen remote "UITvBanner": previous, next, select and exit (the home
// button and the four arrow backgrounds). It opens when the TV zooms in, plays its buttons in a
// second later, and on exit zooms the TV out, plays them out and closes a second after that,
// restarting the lobby's tilt.
#include <any>

#include "core/Hook.h"
#include "engine/base/Object.h"
#include "ui/framework/UIDialog.h"

namespace client {

class ActivityTV3D;

class TVControllerView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UITvBanner";
    static constexpr const char* kClip = "TVCtrl";
    static constexpr float kAnimDelay = 1.0f;

    // The lobby's tilt, stopped while the remote shows and started again when it closes.
    using GyroHook = Hook<void()>;
    static inline GyroHook sStopGyroHook{"TVControllerView:StopGyro"};
    static inline GyroHook sStartGyroHook{"TVControllerView:StartGyro"};

    TVControllerView();
    static TVControllerView* instant();
    static void ShowMe();
    static void HideAndClose();

    void Init(std::any param) override;
    void Exit();
    void Prev();
    void Next();
    void Select();
    void PlayAnim(bool inverse);
    void DelayPlayAnim(float seconds);
    void DelayClose(float seconds);
    bool IsExiting();
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(TVControllerView);

protected:
    void OnDestroy() override;

private:
    void OnClickExit(engine::GameObject* go);
    void OnClickPrev(engine::GameObject* go);
    void OnClickNext(engine::GameObject* go);
    void OnClickSelect(engine::GameObject* go);

    engine::Ref<ActivityTV3D> tv3d;
    engine::Ref<engine::GameObject> buttonRoot;
    bool isExiting = false;
};

}  // namespace client
