/*
 * Shows a summary of the cafe's business: two durations, the income and a row per listed customer.
 * Awake finds the labels and hides the row template; Init stores the parameter, writes the labels
 * and then calls SetData for the rows. The stored parameter links the steps, since SetData reads
 * the customers from it and the collect button takes its callback from it. After a bad parameter
 * it is null, and the button then just closes the dialog.
 */
#include "features/cafe/views/UICoffeeBuildStatus.h"

#include <string>

#include "config/TextManager.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "engine/ui/Text.h"
#include "features/cafe/views/CoffeeStatusGuestNode.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/CafeMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr uint32_t kStatusNoIncomeText = 571;

// Gives null when the root, the path or the Text component is missing. StatusWrite skips null
// labels, so a layout without one of them loses only that value.
engine::Text* StatusTextAt(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void StatusWrite(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

UICoffeeBuildStatus::UICoffeeBuildStatus() { HOTFIX_CTOR(UICoffeeBuildStatus, 0); }

UICoffeeBuildStatus::~UICoffeeBuildStatus() = default;

ClientOrientation UICoffeeBuildStatus::GetRequireOrientation() {
    HOTFIX_FN(UICoffeeBuildStatus, GetRequireOrientation, 0);
    return ModelManager::GetRequired<UserDataModel>()->GetServerOrientation();
}

void UICoffeeBuildStatus::Awake() {
    HOTFIX_VOID(UICoffeeBuildStatus, Awake, 0);
    UIDialog::Awake();
    offlineTime = engine::Ref<engine::Text>(StatusTextAt(gameObject(), "InfoNode/StatisticsNode/OfflineTextNode/ValueText"));
    zeroEarningTime = engine::Ref<engine::Text>(StatusTextAt(gameObject(), "InfoNode/StatisticsNode/NoIncomeTextNode/ValueText"));
    earnedMoney = engine::Ref<engine::Text>(StatusTextAt(gameObject(), "InfoNode/StatisticsNode/GainTextNode/ValueText"));
    guestNode = engine::Ref<engine::GameObject>(GetItem("GuestNode"));
    if (guestNode) guestNode->SetActive(false);
    if (engine::Transform* collect = gameObject()->transform()->Find("ButtonCollect"))
        RegisterButtonClick(collect->gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &UICoffeeBuildStatus::OnButtonCollectCallBack));
}

void UICoffeeBuildStatus::Init(std::any param) {
    HOTFIX_VOID(UICoffeeBuildStatus, Init, 0, param);
    UIDialog::Init(param);
    const auto* data = std::any_cast<std::shared_ptr<UICoffeeBuildStatusParamData>>(&param);
    // The order matters: wrong type, then null pointer, then missing business, each test guarding
    // the dereference in the next. Past this point SetData can read pBCafeBusiness unchecked.
    if (!data || !*data || !(*data)->pBCafeBusiness) {
        uICoffeeBuildStatusParamData = nullptr;
        Log::LogError("-------------uICoffeeBuildStatusParamData == null-------------------");
        return;
    }
    uICoffeeBuildStatusParamData = *data;
    const auto& business = *uICoffeeBuildStatusParamData->pBCafeBusiness;
    StatusWrite(offlineTime, TimeUtil::DurationText(business.valid_time, ""));
    // Zero gets a localized text instead of a duration; any other value is formatted like the
    // offline time.
    StatusWrite(zeroEarningTime, business.invalid_time != 0 ? TimeUtil::DurationText(business.invalid_time, "")
                                                            : TextManager::GetInstance()->GetLocalizationString(kStatusNoIncomeText, true));
    StatusWrite(earnedMoney, std::to_string(business.income));
    SetData();
}

void UICoffeeBuildStatus::SetData() {
    HOTFIX_VOID(UICoffeeBuildStatus, SetData, 0);
    // Each node's Destory runs before the clear, because the map owns the nodes through unique_ptr
    // and clearing it deletes them.
    for (auto& [row, node] : guestNodesDic)
        if (node) node->Destory();
    guestNodesDic.clear();
    if (!guestNode || !uICoffeeBuildStatusParamData) return;
    const auto& customers = uICoffeeBuildStatusParamData->pBCafeBusiness->customer;
    // GuestRowsShown sets the number of rows from the customer count. Its result must not exceed
    // that count, as customers[i] below is not range-checked.
    const size_t shown = CoffeeStatusGuestNode::GuestRowsShown(customers.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::GameObject* row = InstantiateGameObject(guestNode.get(), guestNode->transform()->parent());
        if (!row) continue;
        row->SetActive(true);
        row->SetName(std::to_string(i));
        // Scale and position are set outright, so the row does not depend on the values its
        // template carries.
        row->transform()->SetLocalScale({1, 1, 1});
        row->transform()->SetLocalPosition({0, 0, 0});
        // The map is keyed by the row object itself. Checking before the node is made means a row
        // never gets a second one.
        if (guestNodesDic.count(row)) {
            Log::LogError("UICoffeeBuildStatus.SetData:guestNodesDic.ContainsKey(objIns)");
            continue;
        }
        auto node = std::make_unique<CoffeeStatusGuestNode>(row, std::any());
        node->SetData(customers[i]);
        // Ownership moves into the map here, which keeps the node alive until the next SetData or
        // the end of the dialog.
        guestNodesDic.emplace(row, std::move(node));
    }
}

void UICoffeeBuildStatus::OnButtonCollectCallBack(engine::GameObject* go) {
    HOTFIX_VOID(UICoffeeBuildStatus, OnButtonCollectCallBack, 0, go);
    // The callback runs before Close, while this dialog still holds the parameter that carries it.
    // Without a callback the dialog simply closes.
    if (uICoffeeBuildStatusParamData && uICoffeeBuildStatusParamData->callback) Global::SafelyInvoke(uICoffeeBuildStatusParamData->callback);
    UIManager::GetInstance()->Close(VIEW_NAME);
}

HOTFIX_EXPOSE(UICoffeeBuildStatus, BaseProxy_Awake, BaseProxy_Init, BaseProxy_GetRequireOrientation);

}  // namespace client
