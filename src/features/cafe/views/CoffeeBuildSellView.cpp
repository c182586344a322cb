/*
 * Hosts the menu page and routes the back button. A click goes to the registered handler if there
 * is one. The page's own handler, when nothing else claims the click, unregisters itself and calls
 * OnButtonBackClick again; this second pass finds no handler, switches the root's menu toggles off
 * and hides the view.
 */
#include "features/cafe/views/CoffeeBuildSellView.h"

#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildSellMenuInventoryView.h"
#include "features/cafe/views/CoffeeBuildSellMenuView.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/cafe/views/UICoffeeBuild.h"

namespace client {

CoffeeBuildSellView::CoffeeBuildSellView(engine::GameObject* node, UICoffeeBuild* root, int32_t id)
    : CoffeeBuildBaseView(node, id), uICoffeeBuild(root), mAlive(std::make_shared<CoffeeBuildSellView*>(this)) {
    // The page's constructor already calls GetUICoffeeBuild on this object, so uICoffeeBuild has
    // to be set in the initializer list, before this line.
    if (engine::GameObject* menu = dishnodes::Find(node, UICafe_Menu))
        coffeeBuildSellMenuView = std::make_unique<CoffeeBuildSellMenuView>(menu, this);
    buttonBack = dishnodes::Find(node, ButtonBack);
    if (buttonBack) RegisterButtonClick(buttonBack.get(), dishnodes::Guard(mAlive, &CoffeeBuildSellView::OnButtonBackClick), true);
    HOTFIX_CTOR(CoffeeBuildSellView, 0, node, root, id);
}

CoffeeBuildSellView::~CoffeeBuildSellView() { *mAlive = nullptr; }

// Looked up on each call and not cached; a null root also gives null.
CoffeeBuildSellMenuInventoryView* CoffeeBuildSellView::GetCoffeeBuildSellMenuInventoryView() {
    HOTFIX_FN(CoffeeBuildSellView, GetCoffeeBuildSellMenuInventoryView, 0);
    return uICoffeeBuild ? uICoffeeBuild->GetCoffeeBuildViewByType<CoffeeBuildSellMenuInventoryView>() : nullptr;
}

UICoffeeBuild* CoffeeBuildSellView::GetUICoffeeBuild() {
    HOTFIX_FN(CoffeeBuildSellView, GetUICoffeeBuild, 0);
    return uICoffeeBuild;
}

engine::GameObject* CoffeeBuildSellView::GetButtonBack() {
    HOTFIX_FN(CoffeeBuildSellView, GetButtonBack, 0);
    return buttonBack.get();
}

CoffeeBuildSellMenuView* CoffeeBuildSellView::GetCoffeeBuildSellMenuView() {
    HOTFIX_FN(CoffeeBuildSellView, GetCoffeeBuildSellMenuView, 0);
    return coffeeBuildSellMenuView.get();
}

void CoffeeBuildSellView::RegisterButtonBack(DelegateUtils::GameObjectDelegate handler) {
    HOTFIX_VOID(CoffeeBuildSellView, RegisterButtonBack, 0, handler);
    OnClickButtonBack = std::move(handler);
}

void CoffeeBuildSellView::UnRegisterButtonBack() {
    HOTFIX_VOID(CoffeeBuildSellView, UnRegisterButtonBack, 0);
    OnClickButtonBack = nullptr;
}

void CoffeeBuildSellView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildSellView, OnButtonBackClick, 0, go);
    if (OnClickButtonBack) {
        // The page's handler calls UnRegisterButtonBack from inside this loop, so a copy is walked
        // to keep the callables alive.
        const DelegateUtils::GameObjectDelegate handler = OnClickButtonBack;
        for (const auto& c : handler.callables())
            if (c.IsCallable()) c.fn(go);
        return;
    }
    if (uICoffeeBuild) uICoffeeBuild->SetAllMenuToggleOff();
    SetActive(false);
}

void CoffeeBuildSellView::OnSelfVisible(bool isActive) {
    HOTFIX_VOID(CoffeeBuildSellView, OnSelfVisible, 0, isActive);
    CoffeeBuildBaseView::OnSelfVisible(isActive);
    // The page follows this view, as its own OnSelfVisible is where it registers and removes the
    // back handler here.
    if (coffeeBuildSellMenuView) coffeeBuildSellMenuView->SetActive(isActive);
    // Asked for only if it exists, so the view can be shown or hidden without a camera manager.
    if (CoffeeBuildCameraManager::HasInstance()) CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(!isActive);
}

void CoffeeBuildSellView::Destory() {
    // The root view destroys the node.
    HOTFIX_VOID(CoffeeBuildSellView, Destory, 0);
    if (coffeeBuildSellMenuView) coffeeBuildSellMenuView->Destory();
    // Later calls find a null page, which OnSelfVisible tests for.
    coffeeBuildSellMenuView.reset();
}

HOTFIX_EXPOSE(CoffeeBuildSellView, BaseProxy_OnSelfVisible, BaseProxy_Destory);

}  // namespace client
