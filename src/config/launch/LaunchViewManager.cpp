/*
 * Builds the launch screen and the message box from templates and passes calls on to them. Init
 * finds the scene's root object and makes both views through MakeView, leaving the screen visible
 * and the box hidden. The other methods forward to whichever view they concern. Final destroys
 * both and empties the references, after which the forwarding calls do nothing until the views are
 * made again.
 */
#include "config/launch/LaunchViewManager.h"

#include "config/assets/ResourceManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"

namespace client {

LaunchViewManager::LaunchViewManager() { HOTFIX_CTOR(LaunchViewManager, 0); }

void LaunchViewManager::Init() {
    HOTFIX_VOID(LaunchViewManager, Init, 0);
    mRootObj = engine::Ref<engine::GameObject>(engine::GameObject::Find(UI_ROOT_NODE_NAME));
    // Without the root neither view is made here, so GetMsgBox gives null and DoFinish of the
    // state manager does not wait for a button.
    if (!mRootObj) {
        Log::LogError("=== LaunchViewManager:Init error, cannot find UI node!");
        return;
    }
    InitMainUI();
    InitMsgBox();
}

// Loads the template, then works on a copy of it. The two error texts tell the failed step apart
// in the log, and null is returned for either; an asset that is not a GameObject counts as a
// failed instantiation.
engine::GameObject* LaunchViewManager::MakeView(const char* res, int sortingOrder, const char* name,
                                                const char* loadError, const char* instantiateError) {
    HOTFIX_FN(LaunchViewManager, MakeView, 0, res, sortingOrder, name, loadError, instantiateError);
    engine::Object* asset = ResourceManager::GetInstance()->LoadAssetImm(res);
    if (!asset) {
        Log::LogError(loadError);
        return nullptr;
    }
    auto* tmpl = dynamic_cast<engine::GameObject*>(asset);
    engine::GameObject* go = tmpl ? engine::Instantiate(tmpl) : nullptr;
    if (!go) {
        Log::LogError(instantiateError);
        return nullptr;
    }
    // The callers pass 300 for the launch screen and 400 for the message box, so the box sorts
    // above the screen. A template without a canvas is still used.
    if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(sortingOrder);
    // InitMainUI and InitMsgBox are public and can run without a root; the view then gets no
    // parent.
    go->transform()->SetParent(mRootObj ? mRootObj->transform() : nullptr, false);
    go->SetName(name);
    return go;
}

void LaunchViewManager::InitMainUI() {
    HOTFIX_VOID(LaunchViewManager, InitMainUI, 0);
    // An existing view is kept, so a repeated call only shows it again.
    if (!mUiLaunch) {
        engine::GameObject* go = MakeView(Global::IsPad() ? PAD_UI_LAUNCH_RES : UI_LAUNCH_RES, 300,
                                          "client.LaunchMainView",
                                          "=== LaunchViewManager:InitMainUI error, cannot load ui launch res!",
                                          "=== LaunchViewManager:InitMainUI error, cannot Instantiate launch res!");
        // If the instance has no LaunchMainView component the reference stays empty, and the
        // progress calls do nothing.
        if (go) mUiLaunch = engine::Ref<LaunchMainView>(go->GetComponent<LaunchMainView>());
    }
    SetUiLaunchState(true);
}

void LaunchViewManager::InitMsgBox() {
    HOTFIX_VOID(LaunchViewManager, InitMsgBox, 0);
    if (!mUiLaunchMsgBox) {
        engine::GameObject* go =
            MakeView(UI_MSG_BOX_RES, 400, "client.LaunchMsgBoxView",
                     "=== LaunchViewManager:InitMsgBox error, cannot load resource for ui launch msg box!",
                     "=== LaunchViewManager:InitMsgBox error, cannot Instantiate ui launch msg box!");
        if (go) {
            mUiLaunchMsgBox = engine::Ref<LaunchMsgBoxView>(go->GetComponent<LaunchMsgBoxView>());
            // Run once for each box made, not when a later InitMsgBox finds it already there.
            if (mUiLaunchMsgBox) mUiLaunchMsgBox->Init();
        }
    }
    // Also hides a box that is open when this is called again.
    SetUiLaunchMsgBoxState(false);
}

LaunchMainView* LaunchViewManager::GetMainView() {
    HOTFIX_FN(LaunchViewManager, GetMainView, 0);
    return mUiLaunch.get();
}

LaunchMsgBoxView* LaunchViewManager::GetMsgBox() {
    HOTFIX_FN(LaunchViewManager, GetMsgBox, 0);
    return mUiLaunchMsgBox.get();
}

// The game objects are destroyed, not just the view components on them. The references are cleared
// last because they are needed to reach those objects.
void LaunchViewManager::Final() {
    HOTFIX_VOID(LaunchViewManager, Final, 0);
    mRootObj = {};
    if (mUiLaunch) engine::Destroy(mUiLaunch->gameObject());
    if (mUiLaunchMsgBox) engine::Destroy(mUiLaunchMsgBox->gameObject());
    mUiLaunch = {};
    mUiLaunchMsgBox = {};
}

void LaunchViewManager::SetUiLaunchState(bool isEnable) {
    HOTFIX_VOID(LaunchViewManager, SetUiLaunchState, 0, isEnable);
    if (mUiLaunch) mUiLaunch->gameObject()->SetActive(isEnable);
}

void LaunchViewManager::SetUiLaunchMsgBoxState(bool isEnable) {
    HOTFIX_VOID(LaunchViewManager, SetUiLaunchMsgBoxState, 0, isEnable);
    if (mUiLaunchMsgBox) mUiLaunchMsgBox->gameObject()->SetActive(isEnable);
}

// Without a box neither callback is kept or called, so a caller that waits for an answer has to
// check GetMsgBox first.
void LaunchViewManager::ShowTwoOption(const std::string& mainText, const std::string& leftText,
                                      const std::string& rightText, DelegateUtils::GameObjectDelegate leftCallback,
                                      DelegateUtils::GameObjectDelegate rightCallback) {
    HOTFIX_VOID(LaunchViewManager, ShowTwoOption, 0, mainText, leftText, rightText, leftCallback, rightCallback);
    if (mUiLaunchMsgBox)
        mUiLaunchMsgBox->ShowTwoOption(mainText, leftText, rightText, std::move(leftCallback), std::move(rightCallback));
}

// The callback is dropped when there is no box, as in ShowTwoOption.
void LaunchViewManager::ShowOkOption(const std::string& mainText, const std::string& okText,
                                     DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(LaunchViewManager, ShowOkOption, 0, mainText, okText, callback);
    if (mUiLaunchMsgBox) mUiLaunchMsgBox->ShowOkOption(mainText, okText, std::move(callback));
}

// Like the other progress calls, this is not remembered: a text set before the launch screen
// exists is lost, and the caller has to set it again.
void LaunchViewManager::SetProgressDesc(const std::string& desc) {
    HOTFIX_VOID(LaunchViewManager, SetProgressDesc, 0, desc);
    if (mUiLaunch) mUiLaunch->SetProgressDesc(desc);
}

void LaunchViewManager::SetProgressRootVisible(bool isVisible) {
    HOTFIX_VOID(LaunchViewManager, SetProgressRootVisible, 0, isVisible);
    if (mUiLaunch) mUiLaunch->SetProgressRootVisible(isVisible);
}

void LaunchViewManager::SetProgressRatio(float percent) {
    HOTFIX_VOID(LaunchViewManager, SetProgressRatio, 0, percent);
    if (mUiLaunch) mUiLaunch->SetProgressRatio(percent);
}

// Both sizes are 64-bit, so totals above 2147483647 fit.
void LaunchViewManager::SetProgressValue(int64_t finishSize, int64_t totalSize) {
    HOTFIX_VOID(LaunchViewManager, SetProgressValue, 0, finishSize, totalSize);
    if (mUiLaunch) mUiLaunch->SetProgressValue(finishSize, totalSize);
}

void LaunchViewManager::SetProgressNull() {
    HOTFIX_VOID(LaunchViewManager, SetProgressNull, 0);
    if (mUiLaunch) mUiLaunch->SetProgressNull();
}

}  // namespace client
