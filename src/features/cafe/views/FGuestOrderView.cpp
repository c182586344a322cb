/*
 * Puts one guest order on screen and lets the player hand it over. Awake resolves the template's
 * nodes once, Init takes the order out of its parameter, and Refresh redraws what can change:
 * whether the button is usable and what each dish cell shows. While the view is enabled, two
 * models feed it events, and these end either in Refresh or in closing the window. A click on the
 * make button only sends a request; the window closes later, when the guest model reports a
 * completed order.
 */
#include "features/cafe/views/FGuestOrderView.h"

#include <string>
#include <utility>

#include "config/TextManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "config/tables/rows/GuestTables.h"
#include "core/DBItemDataBase.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "engine/ui/Button.h"
#include "features/cafe/model/Cafe_HangUpModel.h"
#include "features/cafe/model/FGuestModel.h"
#include "features/cafe/proxy/FGuestMsgProxy.h"
#include "features/cafe/views/CoffeeBuildOrderFoodItem.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

// The cabinet's store changed (PBFoodStoreNotify), the one idle-business event the view follows.
constexpr int32_t kFGuestOrderStoreChanged = 0;

}  // namespace

FGuestOrderView::FGuestOrderView() { HOTFIX_CTOR(FGuestOrderView, 0); }

// Both model pointers stay null until Awake has run, so each is tested first. Removal goes by the
// same GUID that OnEnable registers under.
FGuestOrderView::~FGuestOrderView() {
    // A view torn down while shown leaves no listener behind.
    if (model) model->RemoveDelegate(GetGUID());
    if (hangUpModel) hangUpModel->RemoveDelegate(GetGUID());
}

// Takes the orientation from the user data model instead of the base dialog, and asks again on
// each call, so nothing here holds an outdated value.
ClientOrientation FGuestOrderView::GetRequireOrientation() {
    HOTFIX_FN(FGuestOrderView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

// Each nested lookup is tried only when its parent was found, so a template with a missing node
// leaves empty references instead of failing here. Later code therefore tests each reference
// before use.
void FGuestOrderView::Awake() {
    HOTFIX_VOID(FGuestOrderView, Awake, 0);
    UIDialog::Awake();
    model = ModelManager::GetRequired<FGuestModel>();
    hangUpModel = ModelManager::GetRequired<Cafe_HangUpModel>();
    engine::GameObject* info = GetItem("OrderInfoNode");
    startNode = engine::Ref<engine::GameObject>(info ? GetItem(info, "start") : nullptr);
    finishNode = engine::Ref<engine::GameObject>(info ? GetItem(info, "Finsh") : nullptr);
    specialNode = engine::Ref<engine::GameObject>(info ? GetItem(info, "Special_Order") : nullptr);
    // The order panel holds three alternative blocks. This view works with the special one only,
    // so the other two are switched off whatever state the template was saved in.
    if (startNode) startNode->SetActive(false);
    if (finishNode) finishNode->SetActive(false);
    if (specialNode) specialNode->SetActive(true);
    if (engine::GameObject* bg = GetItem("BgCollider"))
        RegisterButtonClick(bg, DelegateUtils::GameObjectDelegate::Method(this, &FGuestOrderView::OnCloseClick));
    // Searched beneath the special block and not the whole template, as is the dish list below.
    finishButton = engine::Ref<engine::GameObject>(specialNode ? GetItem(specialNode.get(), "ButtonMake") : nullptr);
    if (finishButton)
        RegisterButtonClick(finishButton.get(), DelegateUtils::GameObjectDelegate::Method(this, &FGuestOrderView::OnFinishClick));
    engine::GameObject* portrait = GetItem("GuestPortrait");
    peopleImage = engine::Ref<engine::GameObject>(portrait ? GetItem(portrait, "Image") : nullptr);
    engine::GameObject* talk = GetItem("Talk");
    talkText = engine::Ref<engine::GameObject>(talk ? GetItem(talk, "Text") : nullptr);
    caipin_list = engine::Ref<engine::GameObject>(specialNode ? GetItem(specialNode.get(), "caipin_list") : nullptr);
    caipinPrefab = engine::Ref<engine::GameObject>(caipin_list ? GetItem(caipin_list.get(), "ItemNode_1") : nullptr);
    // The first cell serves as the pattern for the copies made in UpdateFoodData. It stays hidden
    // so that it does not appear as an extra dish.
    if (caipinPrefab) caipinPrefab->SetActive(false);
    // Logged without leaving early: the view still opens, but without the pattern cell
    // UpdateFoodData makes no dish cells.
    if (!specialNode || !caipinPrefab) Log::LogError("FGuestOrderView: the template lacks Special_Order or its dish cell");
}

// The pointer form of any_cast yields null on another type instead of throwing. The match is
// exact: the parameter must hold a shared_ptr to a non-const FGuestOrderData, not the object
// itself.
void FGuestOrderView::Init(std::any param) {
    HOTFIX_VOID(FGuestOrderView, Init, 0, param);
    UIDialog::Init(param);
    const auto* order = std::any_cast<std::shared_ptr<FGuestOrderData>>(&param);
    // With a wrong or null parameter, the order held so far and its drawing stay untouched.
    if (!order || !*order) return;
    orderData = *order;
    auto guest = orderData->GetGuestData();
    if (guest && guest->People && peopleImage)
        LoadAndSetImage(static_cast<int32_t>(guest->People->feels_good), nullptr, peopleImage.get(), false);
    const tvrtemplate::VORDER* vorder = orderData->GetVorder();
    // No familiar level when the order was made: no row, an empty line.
    if (talkText)
        SetItemText(talkText.get(), vorder ? TextManager::GetInstance()->GetLocalizationString(vorder->txt_normal, true) : std::string());
    // Comes last because Refresh works from orderData, which is set above.
    Refresh();
}

void FGuestOrderView::Refresh() {
    HOTFIX_VOID(FGuestOrderView, Refresh, 0);
    StopAllCoroutines();
    // Events that reach a view with no order change nothing.
    if (!orderData) return;
    // Asked anew on each refresh, since a change in the store can make the order possible or
    // impossible while the view is open.
    const bool canFinish = orderData->IsOrderCanFinish();
    if (auto* button = finishButton ? finishButton->GetComponent<engine::Button>() : nullptr) button->SetInteractable(canFinish);
    UpdateFoodData();
}

// Events arrive as plain integers and are compared with the enum's values; other types are
// ignored. A begun order redraws the order already held, as the event's parameter is not read.
void FGuestOrderView::OnDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(FGuestOrderView, OnDataRefresh, 0, type, param);
    if (type == static_cast<int32_t>(FGuestRefreshType::OnOrderCompleted)) UIManager::GetInstance()->Close(mWindowName);
    else if (type == static_cast<int32_t>(FGuestRefreshType::OnOrderBegan)) Refresh();
}

// The store decides both whether the order can be finished and what the dish cells show, so a full
// Refresh is needed.
void FGuestOrderView::OnHangUpModelUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(FGuestOrderView, OnHangUpModelUpdate, 0, type, param);
    if (type == kFGuestOrderStoreChanged) Refresh();
}

// Undoes the building done in UpdateFoodData: each item is shut down, then its cell object is
// given back. With the list empty, the next UpdateFoodData builds new cells.
void FGuestOrderView::ClearFoodList() {
    HOTFIX_VOID(FGuestOrderView, ClearFoodList, 0);
    for (const auto& item : foodList) {
        if (!item) continue;
        // Fetched before Destory, so that releasing the cell does not depend on what the item
        // still holds afterwards.
        engine::GameObject* go = item->GetParent();
        item->Destory();
        if (go) ClearSingleInstantiateGameObject(go);
    }
    foodList.clear();
}

// Cells are reused while the count matches. With three cells and three dishes only the contents
// are set again; with three cells and two dishes all three are cleared and two are built.
void FGuestOrderView::UpdateFoodData() {
    HOTFIX_VOID(FGuestOrderView, UpdateFoodData, 0);
    if (!orderData) return;
    // Read once, so the size check, the building and the filling all work on the same list.
    const auto list = orderData->GetDBItemDataBaseList();
    // The cells are made once; an order with another number of dishes (the view shown again for
    // another guest) gets its cells made anew.
    if (!foodList.empty() && foodList.size() != list.size()) ClearFoodList();
    if (foodList.empty() && caipinPrefab && caipin_list) {
        engine::Transform* parent = caipin_list->transform();
        for (const auto& record : list) {
            engine::GameObject* go = InstantiateGameObject(caipinPrefab.get(), parent);
            // A copy that could not be made is skipped, which leaves foodList shorter than the
            // list. The sizes then differ on the next refresh, so the cells are built again.
            if (!go) continue;
            // Needed because the pattern cell was switched off in Awake.
            go->SetActive(true);
            go->SetName(std::to_string(record->ID));
            go->transform()->SetParent(parent, false);
            go->transform()->SetLocalScale({1, 1, 1});
            go->transform()->SetLocalPosition({0, 0, 0});
            foodList.push_back(std::make_unique<CoffeeBuildOrderFoodItem>(go));
        }
    }
    // Bounded by both sizes, as there may be fewer cells than dishes: with three records and two
    // cells, only records 0 and 1 are drawn.
    for (size_t i = 0; i < list.size() && i < foodList.size(); ++i) foodList[i]->SetData(list[i]);
}

void FGuestOrderView::OnFinishClick(engine::GameObject* go) {
    HOTFIX_VOID(FGuestOrderView, OnFinishClick, 0, go);
    if (!orderData) return;
    // Checked again at the click, because the store may have changed since the button was last
    // updated. A short store gives a tip and sends nothing.
    if (!orderData->IsOrderCanFinish()) {
        BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(kTextBagShort, true), {});
        return;
    }
    auto guest = orderData->GetGuestData();
    if (!guest) return;
    // Only the guest's id is sent. Nothing changes locally here; the view waits for
    // OnOrderCompleted before it closes.
    MsgProxyManager::GetRequired<FGuestMsgProxy>()->ReqFGuestCompleteOrderREQ(guest->Id);
}

void FGuestOrderView::OnCloseClick(engine::GameObject* go) {
    HOTFIX_VOID(FGuestOrderView, OnCloseClick, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

// Null until Init has received a valid order. The caller shares ownership with the view.
std::shared_ptr<FGuestOrderData> FGuestOrderView::GetOrderData() {
    HOTFIX_FN(FGuestOrderView, GetOrderData, 0);
    return orderData;
}

// The pointers are borrowed: foodList owns the items, so they become invalid once the cells are
// rebuilt or the view is destroyed.
std::vector<CoffeeBuildOrderFoodItem*> FGuestOrderView::GetFoodList() {
    HOTFIX_FN(FGuestOrderView, GetFoodList, 0);
    std::vector<CoffeeBuildOrderFoodItem*> items;
    for (const auto& item : foodList) items.push_back(item.get());
    return items;
}

// Both subscriptions use the view's GUID as their key and are undone in OnDisable, so events
// arrive only while the view is enabled. The models are already set if Awake ran first.
void FGuestOrderView::OnEnable() {
    HOTFIX_VOID(FGuestOrderView, OnEnable, 0);
    UIDialog::OnEnable();
    if (model) model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &FGuestOrderView::OnDataRefresh));
    if (hangUpModel)
        hangUpModel->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &FGuestOrderView::OnHangUpModelUpdate));
}

void FGuestOrderView::OnDisable() {
    HOTFIX_VOID(FGuestOrderView, OnDisable, 0);
    UIDialog::OnDisable();
    if (model) model->RemoveDelegate(GetGUID());
    if (hangUpModel) hangUpModel->RemoveDelegate(GetGUID());
}

// The listed BaseProxy functions call UIDialog's own versions directly, bypassing the overrides in
// this class.
HOTFIX_EXPOSE(FGuestOrderView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable,
              BaseProxy_GetRequireOrientation);

}  // namespace client
