/*
 * Switches the cafe between its normal and its arranging state as the view is shown or hidden.
 * OnSelfVisible makes the switch: it swaps parts of the main bar, joins or leaves the scene view's
 * taps and writes the build mode to the root's blackboard. While it listens, a tap hands the
 * place's record to the replacement view. The back button goes to a registered callback if there
 * is one, and otherwise leads out of the view. The bar, the scene view and the replacement view
 * are reached through the root and may be null.
 */
#include "features/cafe/views/CoffeeBuildArrangeView.h"

#include <string>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "features/cafe/model/CoffeeBuildPlaceData.h"
#include "features/cafe/views/CoffeeBuildNPCManager.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/views/CoffeeBuildMainView.h"
#include "features/cafe/views/CoffeeBuildSceneView.h"
#include "features/cafe/views/UICoffeeBuild.h"
#include "features/cafe/views/CoffeeBuildOrderView.h"
#include "features/cafe/views/CoffeeBuildReplacementView.h"

namespace client {

namespace {

// Null is passed over, so callers can hand in nodes without checking them first.
void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Reads the object's own active flag, so a view under an inactive parent still counts as shown. A
// null view or one without an object does not.
bool Shown(GameActor* view) {
    engine::GameObject* go = view ? view->GetParent() : nullptr;
    return go && go->activeSelf();
}

}  // namespace

CoffeeBuildArrangeView::CoffeeBuildArrangeView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(parentObject, id), uICoffeeBuild(root), mSelf(std::make_shared<CoffeeBuildArrangeView*>(this)) {
    InitAsset();
    HOTFIX_CTOR(CoffeeBuildArrangeView, 0, parentObject, root, id);
}

// The tap lambda tests both the handle and the pointer inside it, so clearing the pointer stops
// the call even if a shared copy of the handle is still held somewhere.
CoffeeBuildArrangeView::~CoffeeBuildArrangeView() { *mSelf = nullptr; }

void CoffeeBuildArrangeView::InitAsset() {
    HOTFIX_VOID(CoffeeBuildArrangeView, InitAsset, 0);
    // Without a parent or a matching child, buttonBack stays empty: no click is registered, and
    // the later Show calls skip it.
    engine::Transform* found = parent ? FindChildTransform(parent->transform(), ButtonBack) : nullptr;
    buttonBack = found ? found->gameObject() : nullptr;
    if (buttonBack)
        RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildArrangeView::OnButtonBackClick),
                            true);
}

void CoffeeBuildArrangeView::SubscribeScene(bool subscribe) {
    HOTFIX_VOID(CoffeeBuildArrangeView, SubscribeScene, 0, subscribe);
    CoffeeBuildSceneView* scene = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildSceneView() : nullptr;
    if (!scene) return;
    // Dropping the old subscription first keeps at most one alive, so showing the view twice in a
    // row does not deliver each tap twice. An id of 0 means not subscribed.
    if (sceneClickId != 0) scene->OnSceneObjectClick.Remove(sceneClickId);
    sceneClickId = 0;
    if (!subscribe) return;
    std::weak_ptr<CoffeeBuildArrangeView*> self = mSelf;
    sceneClickId = scene->OnSceneObjectClick.Add([self](std::any obj) {
        if (auto view = self.lock(); view && *view) (*view)->OnSceneObjectButtonClick(std::move(obj));
    });
}

void CoffeeBuildArrangeView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildArrangeView, OnSelfVisible, 0, isActive);
    GameActor::OnSelfVisible(isActive);
    CoffeeBuildMainView* bar = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildMainView() : nullptr;
    if (bar) {
        Show(bar->GetMainIncomeNode(), !isActive);
        Show(bar->GetToggleGroupMenu(), !isActive);
        Show(bar->GetButtonQuit(), !isActive);
        Show(bar->GetNormalNode(), !isActive);
        Show(bar->GetArrangementNode(), isActive);
    }
    // Hidden on entry, because the button comes up only when a place has been tapped.
    Show(buttonBack.get(), !isActive);
    SubscribeScene(isActive);
    // The mode is written before the order node, the place HUD and the popular node are refreshed
    // below, so any of them that reads it finds the new value.
    if (uICoffeeBuild)
        uICoffeeBuild->GetBlackBoard()->SetValue(CoffeeBuildConfig::BlackBoardKeys::BuildMode,
                                                 isActive ? CoffeeBuildConfig::BuildMode::Build : CoffeeBuildConfig::BuildMode::Normal);
    if (bar && bar->GetCafeOrderNodeItem()) bar->GetCafeOrderNodeItem()->ResetActiveState();
    if (CoffeeBuildSceneView* scene = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildSceneView() : nullptr)
        scene->UpdatePlaceItemHud(nullptr, CameraChangeType::MoveFinish);
    // Entering closes the order view if it is open. Leaving closes the replacement view and makes
    // the NPCs visible; entering does nothing to the NPCs here.
    if (isActive) {
        auto* order = uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildViewByType<CoffeeBuildOrderView>() : nullptr;
        if (Shown(order)) order->SetActive(false);
        Log::log("-------------布置逻辑------------------");
    } else {
        auto* replacement = GetCoffeeBuildReplacementView();
        if (replacement) replacement->SetActive(false);
        CoffeeBuildNPCManager::GetInstance()->SetNPCVisible(true);
        Log::log("-------------退出布置逻辑------------------");
    }
    if (bar && bar->GetPopularNodeItem()) bar->GetPopularNodeItem()->ResetActiveState();
}

void CoffeeBuildArrangeView::Destory() {
    HOTFIX_VOID(CoffeeBuildArrangeView, Destory, 0);
    // Leaves the scene's taps first, so that none can reopen the replacement view while it is
    // being torn down.
    SubscribeScene(false);
    if (auto* replacement = GetCoffeeBuildReplacementView()) replacement->Destory();
    CoffeeBuildBaseView::Destory();
}

CoffeeBuildReplacementView* CoffeeBuildArrangeView::GetCoffeeBuildReplacementView() {
    HOTFIX_FN(CoffeeBuildArrangeView, GetCoffeeBuildReplacementView, 0);
    return uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildViewByType<CoffeeBuildReplacementView>() : nullptr;
}

void CoffeeBuildArrangeView::RegisterButtonBack(DelegateUtils::GameObjectDelegate callback) {
    HOTFIX_VOID(CoffeeBuildArrangeView, RegisterButtonBack, 0, callback);
    // Assignment replaces whatever was registered before, so the button has one owner at a time
    // and unregistering clears it completely.
    OnClickButtonBack = std::move(callback);
}

void CoffeeBuildArrangeView::UnRegisterButtonBack() {
    HOTFIX_VOID(CoffeeBuildArrangeView, UnRegisterButtonBack, 0);
    OnClickButtonBack = nullptr;
}

void CoffeeBuildArrangeView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildArrangeView, OnButtonBackClick, 0, go);
    // A registered callback takes the press entirely: neither the camera nor this view is touched
    // below.
    if (OnClickButtonBack) {
        for (const auto& c : OnClickButtonBack.callables())
            if (c.IsCallable()) c.fn(go);
        return;
    }
    if (!uICoffeeBuild || !uICoffeeBuild->GetCoffeeBuildSceneView()) return;
    // A flight back to the main lens hides this view as it starts (the root dialog's lens handler).
    if (CoffeeBuildCameraManager::GetInstance()->SetCameraBack()) return;
    // Reached when no flight back was requested, for example because a main lens is already shown.
    // No lens change will hide the view then, so it is done here.
    uICoffeeBuild->SetAllMenuToggleOff();
    SetActive(false);
}

void CoffeeBuildArrangeView::OnSceneObjectButtonClick(std::any obj) {
    HOTFIX_VOID(CoffeeBuildArrangeView, OnSceneObjectButtonClick, 0, obj);
    // The pointer form of any_cast gives null for another type instead of throwing; the
    // replacement view then receives a null record.
    auto* record = std::any_cast<std::shared_ptr<CoffeeBuildPlaceData>>(&obj);
    CoffeeBuildReplacementView* replacement = GetCoffeeBuildReplacementView();
    if (replacement) {
        replacement->SetData(record ? *record : nullptr);
        replacement->SetActive(true);
    }
    Show(buttonBack.get(), true);
}

void CoffeeBuildArrangeView::OnReplacementViewBackButtonClick() {
    HOTFIX_VOID(CoffeeBuildArrangeView, OnReplacementViewBackButtonClick, 0);
    if (auto* replacement = GetCoffeeBuildReplacementView()) replacement->SetActive(false);
    // Closes only the replacement view and its button. This view stays shown, so build mode and
    // the tap subscription go on.
    Show(buttonBack.get(), false);
}

UICoffeeBuild* CoffeeBuildArrangeView::GetUICoffeeBuild() {
    HOTFIX_FN(CoffeeBuildArrangeView, GetUICoffeeBuild, 0);
    return uICoffeeBuild;
}

engine::GameObject* CoffeeBuildArrangeView::GetButtonBack() {
    HOTFIX_FN(CoffeeBuildArrangeView, GetButtonBack, 0);
    return buttonBack.get();
}

HOTFIX_EXPOSE(CoffeeBuildArrangeView, BaseProxy_OnSelfVisible, BaseProxy_Destory, buttonBack, OnClickButtonBack, SubscribeScene);

}  // namespace client
