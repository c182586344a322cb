/*
 * Owns the three panels of the dialog and carries choices between them. Init builds the panels and
 * starts the equipment panel, whose tab choice arrives in OnEquipTagClick and goes on to the
 * demand and dish panels; a dish choice comes back through OnFoodTagClick to the demand panel. The
 * panels know the dialog by raw pointer, so they are torn down before it goes and before each new
 * Init. While the dialog is enabled, the current cafe camera is switched off.
 */
#include "features/cafe/views/CoffeeBuildEquipRecipeView.h"

#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/views/CoffeeBuildCameraManager.h"
#include "features/cafe/views/CoffeeBuildERDemandItem.h"
#include "features/cafe/views/CoffeeBuildEREquipItem.h"
#include "features/cafe/views/CoffeeBuildERFoodItem.h"
#include "features/player/UserDataModel.h"

namespace client {

namespace {
// Does nothing when there is no camera manager, so the dialog can also be enabled and disabled
// without one.
void EquipRecipeCameraShow(bool show) {
    if (CoffeeBuildCameraManager::HasInstance()) CoffeeBuildCameraManager::GetInstance()->SetCurrentCameraShow(show);
}
}  // namespace

CoffeeBuildEquipRecipeView::CoffeeBuildEquipRecipeView() {
    isInitData = true;
    HOTFIX_CTOR(CoffeeBuildEquipRecipeView, 0);
}

// Defined here and not in the header, because the unique_ptr members need the complete panel
// types, which only this file includes.
CoffeeBuildEquipRecipeView::~CoffeeBuildEquipRecipeView() = default;

ClientOrientation CoffeeBuildEquipRecipeView::GetRequireOrientation() {
    HOTFIX_FN(CoffeeBuildEquipRecipeView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void CoffeeBuildEquipRecipeView::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, Init, 0, param);
    UIDialog::Init(param);
    // Set again on each opening, as the same dialog object may be initialised more than once, and
    // set before InitEquip so that the first tab choice can still take up the opening dish.
    isInitData = true;
    coffeeBuildModule = ModelManager::GetRequired<CoffeeBuildModule>();
    // Shown again with a new parameter: the panels of the last opening go first.
    DestroyPanels();
    buttonBack = GetItem(ButtonBack);
    if (buttonBack) RegisterButtonClick(buttonBack.get(), DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildEquipRecipeView::OnButtonBackClick));
    device = GetItem(gameObject(), Device);
    food = GetItem(gameObject(), Food);
    demand = GetItem(gameObject(), Demand);
    // A panel is built only when its node exists; the other methods therefore test each panel
    // pointer before use.
    if (device)
        coffeeBuildEREquipItem = std::make_unique<CoffeeBuildEREquipItem>(
            device.get(), this, DelegateUtils::IntDelegate::Method(this, &CoffeeBuildEquipRecipeView::OnEquipTagClick));
    if (food)
        coffeeBuildERFoodItem = std::make_unique<CoffeeBuildERFoodItem>(
            food.get(), this, DelegateUtils::IntDelegate::Method(this, &CoffeeBuildEquipRecipeView::OnFoodTagClick));
    if (demand) coffeeBuildERDemandItem = std::make_unique<CoffeeBuildERDemandItem>(demand.get(), this);
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // of another type, and the id then becomes 0. The type must match exactly: a boxed int counts
    // as no id.
    const auto* id = std::any_cast<uint32_t>(&mInitParam);
    // Kept last, so that a tab choice reported from inside InitEquip finds the demand and dish
    // panels already built.
    if (coffeeBuildEREquipItem) coffeeBuildEREquipItem->InitEquip(id ? *id : 0);
}

void CoffeeBuildEquipRecipeView::OnEnable() {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, OnEnable, 0);
    UIDialog::OnEnable();
    EquipRecipeCameraShow(false);
}

// Undoes OnEnable: the two must stay paired, or the camera would remain off after the dialog is
// gone.
void CoffeeBuildEquipRecipeView::OnDisable() {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, OnDisable, 0);
    UIDialog::OnDisable();
    EquipRecipeCameraShow(true);
}

void CoffeeBuildEquipRecipeView::OnButtonBackClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, OnButtonBackClick, 0, go);
    ModelManager::GetRequired<CoffeeBuildModule>()->CloseEquipRecipeUI();
}

// The demand panel learns the equipment first. The dish panel may answer SetSelectEquip with a
// dish choice through OnFoodTagClick, and that must reach a demand panel that already holds the
// new equipment.
void CoffeeBuildEquipRecipeView::OnEquipTagClick(int eGroupId) {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, OnEquipTagClick, 0, eGroupId);
    const auto groupId = static_cast<uint32_t>(eGroupId);
    if (coffeeBuildERDemandItem) coffeeBuildERDemandItem->SetCurrentEquip(groupId);
    uint32_t fGroupId = 0;
    // The opening dish is used once. Opened with id 1203, the first choice passes 1203 to the dish
    // panel, and every later one passes 0 until the next Init.
    if (isInitData) {
        isInitData = false;
        const auto* id = std::any_cast<uint32_t>(&mInitParam);
        fGroupId = id ? *id : 0;
    }
    if (coffeeBuildERFoodItem) coffeeBuildERFoodItem->SetSelectEquip(groupId, true, fGroupId);
}

void CoffeeBuildEquipRecipeView::OnFoodTagClick(int fGroupId) {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, OnFoodTagClick, 0, fGroupId);
    if (coffeeBuildERDemandItem) coffeeBuildERDemandItem->SetCurrentFood(static_cast<uint32_t>(fGroupId));
}

// Works from Init and OnDestroy alike: on a first opening the pointers are null and nothing
// happens. Each panel gets its Destory call while all three objects still exist, and only then are
// they released.
void CoffeeBuildEquipRecipeView::DestroyPanels() {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, DestroyPanels, 0);
    if (coffeeBuildERFoodItem) coffeeBuildERFoodItem->Destory();
    if (coffeeBuildEREquipItem) coffeeBuildEREquipItem->Destory();
    if (coffeeBuildERDemandItem) coffeeBuildERDemandItem->Destory();
    coffeeBuildERFoodItem.reset();
    coffeeBuildEREquipItem.reset();
    coffeeBuildERDemandItem.reset();
}

void CoffeeBuildEquipRecipeView::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildEquipRecipeView, OnDestroy, 0);
    // The panels go before the base class tears down the dialog they point to.
    DestroyPanels();
    UIDialog::OnDestroy();
}

// The dialog keeps ownership. The result is null before Init, after DestroyPanels or when the
// panel's node was not found, and a pointer kept across another Init is stale. The two getters
// below follow the same rule.
CoffeeBuildEREquipItem* CoffeeBuildEquipRecipeView::GetEquipItem() {
    HOTFIX_FN(CoffeeBuildEquipRecipeView, GetEquipItem, 0);
    return coffeeBuildEREquipItem.get();
}

CoffeeBuildERFoodItem* CoffeeBuildEquipRecipeView::GetFoodItem() {
    HOTFIX_FN(CoffeeBuildEquipRecipeView, GetFoodItem, 0);
    return coffeeBuildERFoodItem.get();
}

CoffeeBuildERDemandItem* CoffeeBuildEquipRecipeView::GetDemandItem() {
    HOTFIX_FN(CoffeeBuildEquipRecipeView, GetDemandItem, 0);
    return coffeeBuildERDemandItem.get();
}

// These proxies call the UIDialog versions directly, so a hotfix can reach the base behaviour past
// the overrides.
HOTFIX_EXPOSE(CoffeeBuildEquipRecipeView, BaseProxy_GetRequireOrientation, BaseProxy_Init, BaseProxy_OnDestroy, BaseProxy_OnEnable,
              BaseProxy_OnDisable);

}  // namespace client
