/*
 * Shows one dish and the next step open to it, and sends the unlock or upgrade request when the
 * player asks for it. Awake collects the nodes, builds the child views and subscribes to the cafe
 * model, so it has to run before Init, which takes the dish from the opening parameter and hands
 * it to SetData. SetData is the one place that redraws the dialog. A click only sends a request:
 * the dialog changes when the model reports the acknowledgement and CoffeeBuildModelRefresh calls
 * SetData with the new dish. OnDestroy ends the subscription and takes down the child rows.
 */
#include "features/cafe/views/CoffeeBuildDishUpgradePopupView.h"

#include <string>

#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "features/cafe/model/CafeText.h"
#include "features/cafe/model/CoffeeBuildFoodData.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupCostItem.h"
#include "features/cafe/views/CoffeeBuildDishUpgradePopupInfoItem.h"
#include "features/cafe/views/CoffeeBuildLevelInfoNodeView.h"
#include "features/cafe/views/DishViewNodes.h"
#include "features/player/UserDataModel.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {
using ParamData = CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupViewParamData;

// The message is finished text, while the last argument is passed on as a text id.
void ShowBox(const std::string& message) {
    MsgBoxOkView::Show(message, nullptr, true, CoffeeBuildDishUpgradePopupView::kOkText);
}
}  // namespace

CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupView() { HOTFIX_CTOR(CoffeeBuildDishUpgradePopupView, 0); }

CoffeeBuildDishUpgradePopupView::~CoffeeBuildDishUpgradePopupView() = default;

// Replaces the base dialog's answer with the orientation held by the user model; the base answer
// stays reachable through BaseProxy_GetRequireOrientation.
ClientOrientation CoffeeBuildDishUpgradePopupView::GetRequireOrientation() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupView, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void CoffeeBuildDishUpgradePopupView::Awake() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, Awake, 0);
    UIDialog::Awake();
    // One delegate serves the mask and both buttons; OnButtonClick tells them apart by comparing
    // object pointers.
    const auto click = DelegateUtils::GameObjectDelegate::Method(this, &CoffeeBuildDishUpgradePopupView::OnButtonClick);
    imageMask = GetItem(image_mask);
    if (imageMask) RegisterButtonClick(imageMask.get(), click);
    node1 = GetItem(Node1);
    info = dishnodes::Find(node1.get(), Info);
    if (info) coffeeBuildDishUpgradePopupInfoItem = std::make_unique<CoffeeBuildDishUpgradePopupInfoItem>(info.get());
    levelInfoNode = GetItem(gameObject(), LevelInfoNode);
    if (levelInfoNode) coffeeBuildLevelInfoNodeView = std::make_unique<CoffeeBuildLevelInfoNodeView>(levelInfoNode.get());
    node2 = GetItem(Node2);
    equipmentList.clear();
    // Names count from 1 and slots from 0, so EquipText_1 lands in slot 0 and EquipText_3 in slot
    // 2. The result is stored without a check, so a slot may hold an empty reference and its
    // readers must test it.
    for (int32_t i = 1; i <= equipmentCount; ++i) equipmentList.emplace_back(GetItem(EquipText_ + std::to_string(i)));
    node3 = GetItem(Node3);
    node4 = GetItem(Node4);
    needCoinText = dishnodes::Find(node4.get(), NeedCoinText);
    needProficiencyText = dishnodes::Find(node4.get(), NeedProficiencyText);
    costItemNode = GetItem(CostItemNode);
    costItemTemp = dishnodes::Find(costItemNode.get(), Item);
    // The template itself stays hidden; SetData clones it once for each cost.
    dishnodes::Show(costItemTemp.get(), false);
    buttonUpgrade = GetItem(ButtonUpgrade);
    if (buttonUpgrade) {
        RegisterButtonClick(buttonUpgrade.get(), click);
        buttonUpgradeText = dishnodes::Find(buttonUpgrade.get(), Text);
    }
    buttonBack = GetItem(ButtonBack);
    if (buttonBack) RegisterButtonClick(buttonBack.get(), click);
    model = ModelManager::GetRequired<CoffeeBuildModule>();
    // The subscription is keyed by this dialog's GUID, and OnDestroy must remove it with the same
    // key because the delegate is bound to this object.
    model->AddDelegate(GetGUID(), ModelUtils::TypeDelegate::Method(this, &CoffeeBuildDishUpgradePopupView::CoffeeBuildModelRefresh));
}

void CoffeeBuildDishUpgradePopupView::Init(std::any param) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, Init, 0, param);
    UIDialog::Init(param);
    // Kept for the close branch of OnButtonClick, which needs the callback long after Init has
    // returned.
    mParam = param;
    // The pointer form of any_cast gives null instead of throwing when the type differs. The match
    // is exact: a ParamData passed by value, not by shared_ptr, is ignored and SetData is not
    // called.
    const auto* p = std::any_cast<std::shared_ptr<ParamData>>(&param);
    if (p && *p) SetData((*p)->data);
}

// Redraws everything for the given dish and may be called repeatedly. A null dish clears the
// stored one and leaves the three lower panels hidden.
void CoffeeBuildDishUpgradePopupView::SetData(std::shared_ptr<CoffeeBuildFoodData> dish) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, SetData, 0, dish);
    data = std::move(dish);
    // All three go off first because each state below turns on just one of them, and the previous
    // call may have left another visible.
    for (auto* node : {&node2, &node3, &node4}) dishnodes::Show(node->get(), false);
    if (!data) return;
    if (coffeeBuildDishUpgradePopupInfoItem) coffeeBuildDishUpgradePopupInfoItem->SetSelectedFoodData(data);
    if (coffeeBuildLevelInfoNodeView) coffeeBuildLevelInfoNodeView->SetData(data);

    // Shared by the two states that have a price. It reads data without a check, so it may run
    // only after the null test above.
    const auto rebuildCosts = [this] {
        ClearCostItem();
        for (const auto& item : data->GetUpgradeCostItem()) {
            engine::GameObject* clone = dishnodes::Clone(costItemTemp.get());
            if (!clone) break;
            auto cost = std::make_unique<CoffeeBuildDishUpgradePopupCostItem>(clone);
            cost->SetData(item);
            needItemNodeList.push_back(std::move(cost));
        }
        const uint32_t coinCost = data->GetFoodUpCost();
        const uint32_t coins = ModelManager::GetRequired<UserDataModel>()->GetResourceCount(kCoinResource);
        // Having exactly the price counts as met: 500 coins against a cost of 500 uses kMetFormat,
        // 499 uses kUnmetFormat. The text shows the cost, not the player's coins.
        if (needCoinText)
            SetItemText(needCoinText.get(), cafetext::Format(coins < coinCost ? kUnmetFormat : kMetFormat, {std::to_string(coinCost)}));
    };
    switch (data->GetState()) {
    case CoffeeBuildFoodData::State::Locked: {
        dishnodes::Show(node2.get(), true);
        // Lines are hidden first and then switched on from the top, so a dish with one requirement
        // doesn't keep lines from the dish shown before.
        for (auto& text : equipmentList) dishnodes::Show(text.get(), false);
        size_t shown = 0;
        for (const auto& need : data->GetFoodUnlockFoodGroupAndSatisfyList()) {
            // There are equipmentCount lines, so with 3 slots a fourth requirement is not listed.
            if (shown >= equipmentList.size()) break;
            // A need for "Latte" at level 3 gives "Latte3", then the level suffix and a space.
            const std::string piece = need->GetNeedFoodName() + std::to_string(need->needLv) + dishnodes::Text(kLevelSuffixText) + " ";
            if (engine::GameObject* text = equipmentList[shown].get()) {
                SetItemText(text, cafetext::Format(need->isSatisfy ? kMetFormat : kUnmetFormat, {piece}));
                text->SetActive(true);
            }
            ++shown;
        }
        break;
    }
    case CoffeeBuildFoodData::State::CanUnlock:
        dishnodes::Show(node4.get(), true);
        rebuildCosts();
        // Proficiency plays no part in a first unlock, and the click handler doesn't test it in
        // this state either, so the figure is fixed.
        if (needProficiencyText) SetItemText(needProficiencyText.get(), "0");
        if (buttonUpgradeText) SetItemText(buttonUpgradeText.get(), dishnodes::Text(kDevelopText));
        break;
    case CoffeeBuildFoodData::State::Unlocked:
        // At the highest level there is no next step to price, so the note replaces the cost
        // panel.
        if (data->GetLevel() == data->GetMaxLevel()) {
            dishnodes::Show(node3.get(), true);
            break;
        }
        dishnodes::Show(node4.get(), true);
        rebuildCosts();
        if (needProficiencyText) {
            const uint32_t have = data->GetServerFoodProficiency();
            const uint32_t need = data->GetFoodLevelExp();
            // With 30 of 50 this prints "30/50" in the unmet colour; 50 of 50 already counts as
            // met, matching the strict less-than test in OnButtonClick.
            SetItemText(needProficiencyText.get(), cafetext::Format(have < need ? kUnmetFormat : kMetFormat,
                                                                    {std::to_string(have) + "/" + std::to_string(need)}));
        }
        if (buttonUpgradeText) SetItemText(buttonUpgradeText.get(), dishnodes::Text(kUpgradeText));
        break;
    }
}

// Calls Destory on each row before dropping the pointers. It runs before each rebuild, since rows
// are only ever appended, and again when the dialog goes.
void CoffeeBuildDishUpgradePopupView::ClearCostItem() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, ClearCostItem, 0);
    for (auto& item : needItemNodeList) item->Destory();
    needItemNodeList.clear();
}

void CoffeeBuildDishUpgradePopupView::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, OnButtonClick, 0, go);
    if (!go) return;
    if (go == imageMask.get() || go == buttonBack.get()) {
        // Works on a local copy, which keeps the shared parameter alive while its callbacks run.
        // The init parameter is the fallback when Init stored nothing.
        const std::any param = mParam.has_value() ? mParam : GetInitParam();
        if (const auto* p = std::any_cast<std::shared_ptr<ParamData>>(&param); p && *p)
            for (const auto& c : (*p)->callback.callables())
                if (c.IsCallable()) c.fn();
        // Closing comes last, so the callbacks run while the dialog is still open.
        UIManager::GetInstance()->Close(VIEW_NAME);
        return;
    }
    // Past this point data is non-null, which ShowMissing relies on.
    if (go != buttonUpgrade.get() || !data) return;
    auto proxy = MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>();
    const int32_t group = static_cast<int32_t>(data->GetFGroupId());
    switch (data->GetState()) {
    case CoffeeBuildFoodData::State::Locked:
        ShowBox(dishnodes::Text(kLockedText));
        return;
    case CoffeeBuildFoodData::State::CanUnlock:
        if (data->IsCanUnLockOrUpgrade()) {
            proxy->SendPBFoodUnlockREQ(group);
            return;
        }
        ShowMissing(true);
        return;
    case CoffeeBuildFoodData::State::Unlocked:
        if (data->IsCanUnLockOrUpgrade()) {
            proxy->SendPBFoodUpgradeREQ(group);
            return;
        }
        // Proficiency is explained before items and coins: a player at 30 of 50 who also lacks
        // coins sees only the proficiency message.
        if (data->GetServerFoodProficiency() < data->GetFoodLevelExp()) {
            ShowBox(dishnodes::Text(kProficiencyText));
            return;
        }
        ShowMissing(false);
        return;
    }
}

// Explains a refused step, naming lacking items first and mentioning coins only when no item is
// short. Needs a non-null data.
void CoffeeBuildDishUpgradePopupView::ShowMissing(bool isUnlock) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, ShowMissing, 0, isUnlock);
    auto user = ModelManager::GetRequired<UserDataModel>();
    UserDataModel::PBItemList_t missing;
    if (!user->IsHaveAllPbItems(data->GetUpgradeCostItem(), missing)) {
        std::string names;
        for (const auto& item : missing) {
            if (!item) continue;
            const std::string itemName = ItemDataManager::GetInstance()->GetItemName(item->itemType, item->id);
            // Tests the text built so far rather than an index, because null entries are skipped
            // and must not leave a stray comma. Two items A and B read "A","B" for an unlock and
            // A,B for an upgrade.
            if (!names.empty()) names += ",";
            names += isUnlock ? "\"" + itemName + "\"" : itemName;
        }
        ShowBox(cafetext::Format(dishnodes::Text(kMissingItemsText), {names}));
        return;
    }
    if (user->GetResourceCount(kCoinResource) < data->GetFoodUpCost()) ShowBox(dishnodes::Text(kCoinsText));
}

// Reacts to the unlock and upgrade acknowledgements alone. The server's dish is wrapped in a new
// CoffeeBuildFoodData, so the object passed in at opening is replaced here, not modified.
void CoffeeBuildDishUpgradePopupView::CoffeeBuildModelRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, CoffeeBuildModelRefresh, 0, type, param);
    const auto kind = static_cast<CoffeeBuildRefreshType>(type);
    if (kind != CoffeeBuildRefreshType::OnPBFoodUnlockACKUpdate && kind != CoffeeBuildRefreshType::OnPBFoodUpgradeACKUpdate) return;
    const auto* food = std::any_cast<std::shared_ptr<tvrprotocol::PBCafeFood>>(&param);
    if (food && *food) SetData(std::make_shared<CoffeeBuildFoodData>(*food));
}

void CoffeeBuildDishUpgradePopupView::OnDestroy() {
    HOTFIX_VOID(CoffeeBuildDishUpgradePopupView, OnDestroy, 0);
    UIDialog::OnDestroy();
    ClearCostItem();
    if (coffeeBuildLevelInfoNodeView) coffeeBuildLevelInfoNodeView->Destory();
    coffeeBuildLevelInfoNodeView.reset();
    // The model is set at the end of Awake, so it is still null if Awake never got that far.
    if (model) model->RemoveDelegate(GetGUID());
}

std::shared_ptr<CoffeeBuildFoodData> CoffeeBuildDishUpgradePopupView::GetData() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupView, GetData, 0);
    return data;
}

// Borrowed pointer, owned by the dialog: null before Awake, when the node was not found, and after
// OnDestroy.
CoffeeBuildLevelInfoNodeView* CoffeeBuildDishUpgradePopupView::GetLevelInfoNodeView() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupView, GetLevelInfoNodeView, 0);
    return coffeeBuildLevelInfoNodeView.get();
}

size_t CoffeeBuildDishUpgradePopupView::GetCostItemCount() {
    HOTFIX_FN(CoffeeBuildDishUpgradePopupView, GetCostItemCount, 0);
    return needItemNodeList.size();
}

HOTFIX_EXPOSE(CoffeeBuildDishUpgradePopupView, BaseProxy_Awake, BaseProxy_Init, BaseProxy_GetRequireOrientation, BaseProxy_OnDestroy);

}  // namespace client
