/*
 * Dialog that changes how many portions of one dish lie on one cabinet position. Init takes the
 * position's item, keeps it in mCapBoardItem and sets up a counter that starts at the present
 * count; the counter's callbacks then refresh the texts or explain a reached limit. Confirming
 * sends just the difference to the server as an up or down request. While enabled, the view
 * listens to Cafe_HangUpModel, so a store notice refreshes the cabinet total and an operation
 * reply closes the dialog. Most ways out also enter the cafe model again.
 */
#include "features/cafe/views/Cafe_HangUp_AmountView.h"

#include <algorithm>

#include "config/TextManager.h"
#include "core/DBItemDataBase.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"
#include "features/cafe/views/Cafe_HangUp_Amount_UIRoot.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/dialogs/AddAndSubtract.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Language ids of the bubble tips: one for a change that was sent, two for a counter that cannot
// go higher, because the store has no more of the dish or because the cabinet has no more room.
constexpr uint32_t kAmountDoneTip = 1108;
constexpr uint32_t kAmountStoreLimitTip = 1123;
constexpr uint32_t kAmountRoomLimitTip = 1124;

void AmountViewTip(uint32_t textId) {
    BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(textId, true), {});
}

}  // namespace

Cafe_HangUp_AmountView::Cafe_HangUp_AmountView() { HOTFIX_CTOR(Cafe_HangUp_AmountView, 0); }

Cafe_HangUp_AmountView::~Cafe_HangUp_AmountView() = default;

ClientOrientation Cafe_HangUp_AmountView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_HangUp_AmountView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void Cafe_HangUp_AmountView::Init(std::any param) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, Init, 0, param);
    UIDialog::Init(param);
    // Init can run again with another item, so the UI root and the button handlers are set up
    // once, while everything below is redone on each call.
    if (!isInitData) {
        isInitData = true;
        mCafe_HangUp_Amount_UIRoot = std::make_unique<Cafe_HangUp_Amount_UIRoot>(gameObject());
        auto* nodes = mCafe_HangUp_Amount_UIRoot->GetCafe_HangUp_Amount_UI_GameObjects();
        RegisterButtonClick(nodes->ButtonNo.get(), DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_AmountView::OnButtonNoCallBack));
        RegisterButtonClick(nodes->ButtonYes.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_AmountView::OnButtonYesCallBack));
        RegisterButtonClick(nodes->BlackBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_AmountView::OnBlackBgCallBack));
    }
    // The pointer form of any_cast gives null for an empty or different param instead of throwing.
    // On such a param, or an item without pbFood, Init stops here and leaves mCapBoardItem as it
    // was.
    const auto* item = std::any_cast<Cafe_HangUpModel::CapBoardItemPtr>(&param);
    if (!item || !*item || !(*item)->pbFood) return;
    // Set only after pbFood was checked, which is why the other methods test mCapBoardItem alone
    // before they read pbFood.
    mCapBoardItem = *item;
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    // The dish picture is optional: without the node, its ItemNode or a record, the dialog still
    // opens with a working counter.
    engine::GameObject* dishNode = Global::GetGameObjectNoErrorLog(gameObject(), "DishItemNode");
    if (auto* itemNode = dishNode ? dishNode->GetComponent<ItemNode>() : nullptr)
        if (auto record = model->GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(mCapBoardItem)) itemNode->SetItemData(record);
    RefreshCabineAmount();
    auto* nodes = mCafe_HangUp_Amount_UIRoot->GetCafe_HangUp_Amount_UI_GameObjects();
    const uint32_t num = mCapBoardItem->pbFood->num;
    // The highest choice is what already lies here plus what can still be added: with 3 placed and
    // 4 more possible the counter stops at 7. The sum is made in 64 bits and capped at INT32_MAX,
    // so the narrowing cast below cannot wrap.
    const int64_t max = static_cast<int64_t>(num) + model->GetMaxAddNum(mCapBoardItem, 0);
    AddAndSubtract::Set(nodes->Num.get(), static_cast<float>(num), static_cast<int32_t>(std::min<int64_t>(max, INT32_MAX)), 0, -1,
                        AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_AmountView::NumChangeCallback),
                        std::make_shared<Bundle>());
    if (AddAndSubtract* counter = AddAndSubtract::GetAddAndSubtract(nodes->Num.get())) {
        auto min = AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_AmountView::MinButtonCallback);
        auto atMax = AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_AmountView::MaxButtonCallback);
        counter->RegisterEvent(min, atMax, min, atMax);
    }
}

// Shows the whole cabinet's portions against its capacity, such as 12/30, and not just this
// position's.
void Cafe_HangUp_AmountView::RefreshCabineAmount() {
    HOTFIX_VOID(Cafe_HangUp_AmountView, RefreshCabineAmount, 0);
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    SetText(mCafe_HangUp_Amount_UIRoot->GetCafe_HangUp_Amount_UI_GameObjects()->CabineAmountNode_CountValueText.get(),
            std::to_string(model->GetAllCapBoardItemCount()) + "/" + std::to_string(model->GetCapBoardPosTotalCount()));
}

// The bundle is not read: both texts come from the item and the model, so they do not depend on
// the number chosen.
void Cafe_HangUp_AmountView::NumChangeCallback(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, NumChangeCallback, 0, bundle);
    if (!mCapBoardItem) return;
    auto* nodes = mCafe_HangUp_Amount_UIRoot->GetCafe_HangUp_Amount_UI_GameObjects();
    if (auto dish = mCapBoardItem->GetCoffeeBuildFoodData()) SetText(nodes->PriceNode_CountValueText.get(), std::to_string(dish->GetFoodPrice()));
    SetText(nodes->AmountNode_CountValueText.get(),
            std::to_string(ModelManager::GetRequired<Cafe_HangUpModel>()->GetCapBoardBagSingleItemNum(mCapBoardItem->pbFood->fGroupID)));
}

void Cafe_HangUp_AmountView::MaxButtonCallback(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, MaxButtonCallback, 0, bundle);
    if (!bundle || !mCapBoardItem) return;
    const int64_t value = bundle->GetValue<int32_t>("value");
    // Equal values mean the press did not move the counter, so a tip appears when the player
    // pushes against the limit and not on merely reaching it.
    if (value != bundle->GetValue<int32_t>("preValue")) return;
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    const uint32_t group = mCapBoardItem->pbFood->fGroupID;
    const int64_t inCabinet = model->GetCafeCapBoardFoodCountByFgroupId(group);
    // The store is tested first, so its tip wins when both limits coincide. With 3 in the cabinet
    // and 2 in store, a stuck value of 5 gives the store tip; with 10 in store but room for 4, a
    // stuck value of 7 gives the room tip.
    if (value == inCabinet + model->GetCapBoardBagSingleItemNum(group)) AmountViewTip(kAmountStoreLimitTip);
    else if (value == inCabinet + model->GetMaxAddNum(mCapBoardItem, 0)) AmountViewTip(kAmountRoomLimitTip);
}

// Does nothing at the lower limit unless a hotfix replaces it.
void Cafe_HangUp_AmountView::MinButtonCallback(std::shared_ptr<Bundle> bundle) { HOTFIX_VOID(Cafe_HangUp_AmountView, MinButtonCallback, 0, bundle); }

// Compares the chosen number with the item's count and requests the difference: from 5 to 3 sends
// DOWN with 2, from 5 to 8 sends UP with 3. Testing the order first keeps the unsigned subtraction
// from wrapping. An unchanged number sends nothing and shows no tip, but the dialog still closes.
void Cafe_HangUp_AmountView::OnButtonYesCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, OnButtonYesCallBack, 0, go);
    if (mCapBoardItem) {
        const uint32_t value = AddAndSubtract::GetValue(mCafe_HangUp_Amount_UIRoot->GetCafe_HangUp_Amount_UI_GameObjects()->Num.get());
        const auto& food = *mCapBoardItem->pbFood;
        auto proxy = MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>();
        if (value < food.num) {
            proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(Cafe_HangUpMsgProxy::REQEnum::DOWN), food.fGroupID, food.num - value, food.position);
            // Shown as soon as the request is handed over, without waiting for the server's reply.
            AmountViewTip(kAmountDoneTip);
        } else if (value > food.num) {
            proxy->SendPBFoodOperateREQ(static_cast<uint32_t>(Cafe_HangUpMsgProxy::REQEnum::UP), food.fGroupID, value - food.num, food.position);
            AmountViewTip(kAmountDoneTip);
        }
    }
    CloseAndBack();
}

void Cafe_HangUp_AmountView::OnButtonNoCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, OnButtonNoCallBack, 0, go);
    CloseAndBack();
}

// Unlike the No button, a tap on the background only closes the window and does not enter the cafe
// model.
void Cafe_HangUp_AmountView::OnBlackBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, OnBlackBgCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Cafe_HangUp_AmountView::Cafe_HangUpModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, Cafe_HangUpModelRefresh, 0, type, param);
    if (type == static_cast<int32_t>(Cafe_HangUpModelType::PBFoodStoreNotify)) RefreshCabineAmount();
    else if (type == static_cast<int32_t>(Cafe_HangUpModelType::PBFoodOperateACK)) CloseAndBack();
}

// Shared exit of both buttons and the operation reply: this window is closed first, then the model
// is entered with an empty param.
void Cafe_HangUp_AmountView::CloseAndBack() {
    HOTFIX_VOID(Cafe_HangUp_AmountView, CloseAndBack, 0);
    UIManager::GetInstance()->Close(mWindowName);
    ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(std::any{});
}

void Cafe_HangUp_AmountView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

// The number in the hotfix macro tells overloads of one name apart: 0 for the text version, 1 for
// this one.
void Cafe_HangUp_AmountView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

// The shared helper takes a signed id, so an id above INT32_MAX would arrive negative.
void Cafe_HangUp_AmountView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, SetSprite, 0, obj, assetId);
    hangupview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Cafe_HangUp_AmountView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_AmountView, SetSprite, 1, obj, assetId);
    hangupview::SetSprite(obj, assetId);
}

void Cafe_HangUp_AmountView::OnEnable() {
    HOTFIX_VOID(Cafe_HangUp_AmountView, OnEnable, 0);
    UIDialog::OnEnable();
    // Registered under the view's GUID, the key OnDisable uses to remove it; the two must stay
    // paired, or the model would keep a callback to a disabled view.
    ModelManager::GetRequired<Cafe_HangUpModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &Cafe_HangUp_AmountView::Cafe_HangUpModelRefresh));
}

void Cafe_HangUp_AmountView::OnDisable() {
    HOTFIX_VOID(Cafe_HangUp_AmountView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(Cafe_HangUp_AmountView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData,
              BaseProxy_GetRequireOrientation);

}  // namespace client
