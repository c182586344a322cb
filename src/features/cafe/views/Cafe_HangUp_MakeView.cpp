/*
 * Lets the player choose how many portions of one dish to cook and sends that order to the server.
 * Init binds the nodes once, stores the dish and calls RefreshShowUI, which sets up the portion
 * counter before anything that reads it. The counter is the shared state: ingredient cells,
 * cooking time, button greying and the final order all take their number from CounterValue. A
 * change of the counter comes back through NumChangeCallback, which redraws just those parts.
 * While enabled, the view listens to Cafe_HangUpModel and closes itself when the food operation is
 * acknowledged.
 */
#include "features/cafe/views/Cafe_HangUp_MakeView.h"

#include <algorithm>
#include <cstdio>

#include "config/TextManager.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/proxy/Cafe_HangUpMsgProxy.h"
#include "features/cafe/views/Cafe_HangUp_Make_UIRoot.h"
#include "features/cafe/views/CoffeeBuildFoodTagItem.h"
#include "features/cafe/views/HangUpViewSupport.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/dialogs/AddAndSubtract.h"
#include "ui/framework/Bundle.h"
#include "ui/framework/UIManager.h"
#include "ui/input/GrayImage.h"
#include "ui/layers/BubbleTipsModel.h"
#include "ui/widgets/ItemNode.h"

namespace client {

namespace {

// Localization text ids for the three reasons OnMakeButtonCallBack can refuse an order.
constexpr uint32_t kMakeBusyTip = 675;
constexpr uint32_t kMakeNoIngredientTip = 674;
constexpr uint32_t kMakeStoreFullTip = 673;

void MakeViewTip(uint32_t textId) {
    BubbleTipsModel::Show(TextManager::GetInstance()->GetLocalizationString(textId, true), {});
}

}  // namespace

Cafe_HangUp_MakeView::Cafe_HangUp_MakeView() { HOTFIX_CTOR(Cafe_HangUp_MakeView, 0); }

// Defaulted here and not in the header, because the header only forward-declares the UI root and
// tag item types; their unique_ptr members need the complete types to be destroyed.
Cafe_HangUp_MakeView::~Cafe_HangUp_MakeView() = default;

ClientOrientation Cafe_HangUp_MakeView::GetRequireOrientation() {
    HOTFIX_FN(Cafe_HangUp_MakeView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

// The one-time part is guarded by isInitData, so a repeated Init neither rebuilds the nodes nor
// registers the buttons twice, while the dish part runs for each valid parameter.
void Cafe_HangUp_MakeView::Init(std::any param) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, Init, 0, param);
    UIDialog::Init(param);
    if (!isInitData) {
        isInitData = true;
        mCafe_HangUp_Make_UIRoot = std::make_unique<Cafe_HangUp_Make_UIRoot>(gameObject());
        auto* nodes = mCafe_HangUp_Make_UIRoot->GetCafe_HangUp_Make_UI_GameObjects();
        RegisterButtonClick(nodes->BlackBg.get(), DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_MakeView::OnBlackBgCallBack));
        RegisterButtonClick(nodes->button_make.get(),
                            DelegateUtils::GameObjectDelegate::Method(this, &Cafe_HangUp_MakeView::OnMakeButtonCallBack));
        // The list reference is empty when the ScrollView node or its list component is missing,
        // so each use of it is checked.
        if (auto& list = mCafe_HangUp_Make_UIRoot->itemNormalCircleList)
            list->RegisterCellRefresh(RecycledCellList::ListCellCallback::Method(this, &Cafe_HangUp_MakeView::ItemRefreshCallback));
    }
    // The pointer form of any_cast yields null for an empty or differently typed parameter instead
    // of throwing. Requiring pbFood here is what lets the other methods read mCapBoardItem->pbFood
    // after testing only mCapBoardItem.
    if (const auto* item = std::any_cast<Cafe_HangUpModel::CapBoardItemPtr>(&param); item && *item && (*item)->pbFood) {
        mCapBoardItem = *item;
        RefreshShowUI();
    }
}

// Needs the UI root and a stored mCapBoardItem, both of which Init provides before calling. The
// order matters: the counter is set first because the ingredient list, the time and the button
// state all read it.
void Cafe_HangUp_MakeView::RefreshShowUI() {
    HOTFIX_VOID(Cafe_HangUp_MakeView, RefreshShowUI, 0);
    auto* nodes = mCafe_HangUp_Make_UIRoot->GetCafe_HangUp_Make_UI_GameObjects();
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    auto dish = mCapBoardItem->GetCoffeeBuildFoodData();
    const uint32_t group = mCapBoardItem->pbFood->fGroupID;
    if (auto* itemNode = nodes->Item ? nodes->Item->GetComponent<ItemNode>() : nullptr) {
        if (auto record = model->GetCafeCapBoardFoodDBItemDataBaseByCapBoardItem(mCapBoardItem)) {
            record->count = 1;
            itemNode->SetItemData(record);
        }
        // Room left in the store for the dish, never below one portion.
        const int64_t room = static_cast<int64_t>(Cafe_HangUpModel::SingleBagItemMaxNum) - model->GetCapBoardBagSingleItemNum(group);
        // The signed 64-bit subtraction keeps an overfull store negative instead of wrapping. With
        // a limit of 100, 90 held portions give 10, while 100 or 105 held give 0 or -5, and both
        // clamp to 1.
        const int32_t max = static_cast<int32_t>(std::clamp<int64_t>(room, 1, INT32_MAX));
        // Clamped to 1 as well, so the counter keeps a usable range even when nothing more fits.
        // RefreshButtonStatus and the make button compare with the unclamped number, so an order
        // that does not fit is still refused.
        const int32_t existMax = static_cast<int32_t>(std::clamp<int64_t>(model->GetCanBuyMaxNumByFGroupId(group), 1, INT32_MAX));
        auto bundle = std::make_shared<Bundle>();
        bundle->SetValue<Cafe_HangUpModel::CapBoardItemPtr>("tempCapBoardItem", mCapBoardItem);
        AddAndSubtract::Set(nodes->Button.get(), 1.0f, max, 1, existMax,
                            AddAndSubtract::BundleCallback::Method(this, &Cafe_HangUp_MakeView::NumChangeCallback), bundle);
    }
    if (dish) {
        SetText(nodes->NameNode_CountValueText.get(), dish->GetName());
        SetText(nodes->LVNode_CountValueText.get(), std::to_string(dish->GetLevel()));
        SetText(nodes->TypeNode_CountValueText.get(), CoffeeBuildConfig::GetFoodTypeNameByFoodType(dish->GetFoodType()));
        SetText(nodes->SaleNode_CountValueText.get(), std::to_string(dish->GetFoodPrice()));
    }
    SetText(nodes->AmountNode_CountValueText.get(), std::to_string(model->GetSingleItemTotalNum(group)));

    // Old tags go first, otherwise each refresh would add its copies behind the earlier ones.
    ClearFoodTags();
    const std::vector<uint32_t> tags = dish ? dish->GetFoodTag() : std::vector<uint32_t>{};
    if (nodes->Property && nodes->LabelsNode) {
        for (uint32_t tag : tags) {
            // Property serves as the template: each tag gets its own copy below LabelsNode, and
            // the wrapper is kept in the list so that ClearFoodTags can reach it later.
            engine::GameObject* copy = engine::Instantiate(nodes->Property.get(), nodes->LabelsNode->transform(), false);
            auto item = std::make_unique<CoffeeBuildFoodTagItem>(copy);
            item->SetData(tag);
            item->SetActive(true);
            coffeeBuildFoodTagItemList.push_back(std::move(item));
        }
    }
    // This text stands in for the tag row, so it is visible only when the dish has no tags or
    // there is no dish data.
    hangupview::Show(nodes->LableNode_CountValueText.get(), tags.empty());

    if (auto& list = mCafe_HangUp_Make_UIRoot->itemNormalCircleList)
        list->RefreshListByCellCount(dish ? dish->Getcook_cost_ItemCount() : 0u, false, true);
    RefreshTime();
    RefreshButtonStatus();
}

void Cafe_HangUp_MakeView::RefreshTime() {
    HOTFIX_VOID(Cafe_HangUp_MakeView, RefreshTime, 0);
    auto dish = mCapBoardItem ? mCapBoardItem->GetCoffeeBuildFoodData() : nullptr;
    // Widened to 64 bits before multiplying, so a large count times a long cooking time does not
    // wrap. Without a dish the time is 0 and the text reads 00:00:00.
    const uint64_t seconds = static_cast<uint64_t>(CounterValue()) * (dish ? dish->GetFGroupCookTime() : 0u);
    char text[48];
    // Hours are not wrapped into days and may exceed two digits. For example, 3 portions of 1500
    // seconds make 4500 seconds: 4500 / 3600 = 1, 75 % 60 = 15 and 4500 % 60 = 0, shown as
    // 01:15:00.
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
                  static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    SetText(mCafe_HangUp_Make_UIRoot->GetCafe_HangUp_Make_UI_GameObjects()->TextTime.get(), std::string(text));
}

void Cafe_HangUp_MakeView::RefreshButtonStatus() {
    HOTFIX_VOID(Cafe_HangUp_MakeView, RefreshButtonStatus, 0);
    auto& button = mCafe_HangUp_Make_UIRoot->GetCafe_HangUp_Make_UI_GameObjects()->button_make;
    auto* gray = button ? button->GetComponent<GrayImage>() : nullptr;
    if (!gray || !mCapBoardItem) return;
    const uint32_t canStore = ModelManager::GetRequired<Cafe_HangUpModel>()->GetCanBuyMaxNumByFGroupId(mCapBoardItem->pbFood->fGroupID);
    // Grey reflects store room alone: with room for 4, a count of 4 stays normal and 5 turns grey.
    // Missing ingredients are shown by red numbers in the cells and checked on the click.
    gray->SetGray(canStore < CounterValue());
}

void Cafe_HangUp_MakeView::ItemRefreshCallback(engine::GameObject* cell, int32_t index) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, ItemRefreshCallback, 0, cell, index);
    auto dish = mCapBoardItem ? mCapBoardItem->GetCoffeeBuildFoodData() : nullptr;
    // The negative test comes before the cast, since -1 would turn into a huge unsigned index.
    if (!dish || !engine::IsAlive(cell) || index < 0 || static_cast<uint32_t>(index) >= dish->Getcook_cost_ItemCount()) return;
    const uint32_t type = dish->Getcook_cost_ItemType(index);
    const uint32_t id = dish->Getcook_cost_ItemId(index);
    auto record = ItemDataManager::GetInstance()->GetItem(type, id, 0);
    if (!record) return;
    engine::GameObject* dishNode = Global::GetGameObjectNoErrorLog(cell, "DishItemNode");
    engine::GameObject* now = Global::GetGameObjectNoErrorLog(cell, "text_now");
    engine::GameObject* need = Global::GetGameObjectNoErrorLog(cell, "text_need");
    if (!dishNode || !now || !need) return;
    const uint32_t owned = ModelManager::GetRequired<UserDataModel>()->GetPBItemCount(type, id);
    // Cost of the whole batch, not of one portion: 5 portions at 3 each need 15. The 64-bit
    // product cannot wrap as a 32-bit one could.
    const uint64_t needed = static_cast<uint64_t>(CounterValue()) * dish->Getcook_cost_ItemNum(index);
    if (auto* itemNode = dishNode->GetComponent<ItemNode>()) itemNode->SetItemData(record);
    SetText(now, std::to_string(owned));
    SetText(need, std::to_string(needed));
    // Both colours are set explicitly, so a cell that was red returns to black once enough is
    // owned. With 15 needed, 14 is red and 15 is black.
    if (auto* text = now->GetComponent<engine::Text>())
        text->SetColor(owned < needed ? engine::Color{1, 0, 0, 1} : engine::Color::black());
}

// The new count is read back from the counter by the refreshed parts, not taken from the bundle.
// The dish's name, price and tags do not depend on the count and stay untouched.
void Cafe_HangUp_MakeView::NumChangeCallback(std::shared_ptr<Bundle> bundle) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, NumChangeCallback, 0, bundle);
    if (auto& list = mCafe_HangUp_Make_UIRoot->itemNormalCircleList) list->RefreshNowShowList();
    RefreshTime();
    RefreshButtonStatus();
}

void Cafe_HangUp_MakeView::OnMakeButtonCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, OnMakeButtonCallBack, 0, go);
    if (!mCapBoardItem) return;
    auto model = ModelManager::GetRequired<Cafe_HangUpModel>();
    const uint32_t group = mCapBoardItem->pbFood->fGroupID;
    const uint32_t value = CounterValue();
    // The two limits are separate: the first also takes the owned ingredients into account, the
    // second is the store limit used for greying.
    const uint32_t canCook = model->GetCanBuyMaxNumCheckItemByFGroupId(group);
    const uint32_t canStore = model->GetCanBuyMaxNumByFGroupId(group);
    // A running batch is reported before any shortage, as no order can start then whatever the
    // count.
    if (model->IsCooking()) {
        MakeViewTip(kMakeBusyTip);
    } else if (canCook >= value && canStore >= value) {
        MsgProxyManager::GetRequired<Cafe_HangUpMsgProxy>()->SendPBFoodOperateREQ(
            static_cast<uint32_t>(Cafe_HangUpMsgProxy::REQEnum::MAKE), group, value, 0);
    } else {
        // When both limits fail, the ingredient tip wins: a count of 5 with ingredients for 3 and
        // room for 2 reports the ingredients.
        MakeViewTip(canCook < value ? kMakeNoIngredientTip : kMakeStoreFullTip);
    }
}

void Cafe_HangUp_MakeView::OnBlackBgCallBack(engine::GameObject* go) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, OnBlackBgCallBack, 0, go);
    UIManager::GetInstance()->Close(mWindowName);
}

void Cafe_HangUp_MakeView::Cafe_HangUpModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, Cafe_HangUpModelRefresh, 0, type, param);
    // Other model notifications are ignored; only the acknowledgement closes the view and
    // re-enters the model.
    if (type != static_cast<int32_t>(Cafe_HangUpModelType::PBFoodOperateACK)) return;
    UIManager::GetInstance()->Close(mWindowName);
    ModelManager::GetRequired<Cafe_HangUpModel>()->Enter(std::any{});
}

void Cafe_HangUp_MakeView::ClearFoodTags() {
    HOTFIX_VOID(Cafe_HangUp_MakeView, ClearFoodTags, 0);
    // Each item is told to destroy itself while its wrapper still exists; clearing the list then
    // releases the wrappers.
    for (const auto& item : coffeeBuildFoodTagItemList) item->Destory();
    coffeeBuildFoodTagItemList.clear();
}

uint32_t Cafe_HangUp_MakeView::CounterValue() {
    HOTFIX_FN(Cafe_HangUp_MakeView, CounterValue, 0);
    return mCafe_HangUp_Make_UIRoot ? AddAndSubtract::GetValue(mCafe_HangUp_Make_UIRoot->GetCafe_HangUp_Make_UI_GameObjects()->Button.get()) : 0u;
}

void Cafe_HangUp_MakeView::SetText(engine::GameObject* obj, const std::string& text) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, SetText, 0, obj, text);
    hangupview::SetText(obj, text);
}

// The overloads carry different indexes in the hotfix macro, 0 and 1, which keeps them apart under
// one name.
void Cafe_HangUp_MakeView::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, SetText, 1, obj, languageId);
    hangupview::SetText(obj, languageId);
}

void Cafe_HangUp_MakeView::SetSprite(engine::GameObject* obj, uint32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, SetSprite, 0, obj, assetId);
    hangupview::SetSprite(obj, static_cast<int32_t>(assetId));
}

void Cafe_HangUp_MakeView::SetSprite(engine::GameObject* obj, int32_t assetId) {
    HOTFIX_VOID(Cafe_HangUp_MakeView, SetSprite, 1, obj, assetId);
    hangupview::SetSprite(obj, assetId);
}

// The delegate is registered under this view's GUID, and OnDisable removes it by the same GUID, so
// a disabled view gets no model notifications.
void Cafe_HangUp_MakeView::OnEnable() {
    HOTFIX_VOID(Cafe_HangUp_MakeView, OnEnable, 0);
    UIDialog::OnEnable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->AddDelegate(
        GetGUID(), ModelUtils::TypeDelegate::Method(this, &Cafe_HangUp_MakeView::Cafe_HangUpModelRefresh));
}

void Cafe_HangUp_MakeView::OnDisable() {
    HOTFIX_VOID(Cafe_HangUp_MakeView, OnDisable, 0);
    UIDialog::OnDisable();
    ModelManager::GetRequired<Cafe_HangUpModel>()->RemoveDelegate(GetGUID());
}

// The BaseProxy_ methods call UIDialog's own versions by qualified name, which bypasses the
// overrides in this class.
HOTFIX_EXPOSE(Cafe_HangUp_MakeView, BaseProxy_Init, BaseProxy_OnEnable, BaseProxy_OnDisable, isInitData,
              BaseProxy_GetRequireOrientation);

}  // namespace client
