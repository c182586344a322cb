/*
 * Lets the player choose how many order times to buy, prices the choice and hands it to the
 * opener. InitData writes the starting count; a tap on minus, plus or max reads the count, changes
 * it and writes it back, then refreshes the buttons and the price. Both refreshes read the count
 * text again, so the write has to come before them. Confirming and dismissing both end in Finish,
 * which runs the callback and then has the module close the dialog.
 */
#include "features/cafe/views/UICafeOrderPurchase.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/ItemDataManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildModuleOrder.h"
#include "features/cafe/model/CoffeeBuildConfig.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "protocol/messages/RoleMessages.h"
#include "ui/widgets/GameActor.h"
#include "ui/input/EventTriggerClick.h"

namespace client {

namespace {

std::shared_ptr<CoffeeBuildModuleOrder> Orders() {
    return ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleOrder>();
}

// Without the order component the limit is 0, so the dialog opens with a count of 0 and its count
// buttons disabled.
int32_t MaxBuy() {
    auto orders = Orders();
    return orders ? orders->GetMaxBuyCount() : 0;
}

// A Button component takes precedence; EventTriggerClick is tried only when there is none, and an
// object with neither is left alone.
void SetInteractable(engine::GameObject* go, bool value) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->SetInteractable(value);
    else if (auto* click = go->GetComponent<EventTriggerClick>()) click->SetInteractable(value);
}

}  // namespace

UICafeOrderPurchase::UICafeOrderPurchase() { HOTFIX_CTOR(UICafeOrderPurchase, 0); }

void UICafeOrderPurchase::Awake() {
    HOTFIX_VOID(UICafeOrderPurchase, Awake, 0);
    UIDialog::Awake();
    imageMask = GetItem("image_mask");
    classText = GetItem("ClassText");
    button = GetItem("Button");
    costNode = FindChildObject(button.get(), "CostNode");
    costText = FindChildObject(button.get(), "CostText");
    costIcon = FindChildObject(button.get(), "CostIcon");
    multipleItemPurchase = GetItem("MultipleItemPurchase");
    descriptionBg = FindChildObject(multipleItemPurchase.get(), "DescriptionBg");
    text = FindChildObject(multipleItemPurchase.get(), "Text");
    buttonMinus = GetItem("ButtonMinus");
    buttonPlus = GetItem("ButtonPlus");
    buttonMax = GetItem("ButtonMax");
    // One handler serves all five objects and tells them apart by comparing the clicked object
    // with the stored references.
    auto onClick = DelegateUtils::GameObjectDelegate::Method(this, &UICafeOrderPurchase::OnButtonClick);
    for (const auto* go : {&imageMask, &button, &buttonMinus, &buttonPlus, &buttonMax})
        if (*go) RegisterButtonClick(go->get(), onClick);
}

void UICafeOrderPurchase::Init(std::any param) {
    HOTFIX_VOID(UICafeOrderPurchase, Init, 0, param);
    UIDialog::Init(param);
    InitData();
}

void UICafeOrderPurchase::InitData() {
    HOTFIX_VOID(UICafeOrderPurchase, InitData, 0);
    auto manage = ModelManager::GetRequired<CoffeeBuildModule>()->GetModuleComponent<CoffeeBuildModuleManage>();
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    // The level is clamped at 0 before the cast, since a negative one would wrap to a huge
    // unsigned value. A level without a row shows a count of 0.
    tvrtemplate::CAFELV* row = TemplateManager::GetInstance()->GetCafeLvByLevel(level > 0 ? static_cast<uint32_t>(level) : 0u);
    std::string line = TextManager::GetInstance()->GetLocalizationString(kTextClassLine, true);
    const std::string args[] = {std::to_string(level), std::to_string(row ? row->total_sellorder_count : 0u)};
    for (size_t i = 0; i < 2; ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // Every occurrence is replaced, and the search resumes behind the inserted text, so an
        // argument is not scanned again. At level 5 with 12 orders, "{0}: {1}" becomes "5: 12".
        for (size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + args[i].size()))
            line.replace(at, key.size(), args[i]);
    }
    if (classText) SetItemText(classText.get(), line);
    // Starts at 1, or at 0 when nothing can be bought. This has to precede the button and price
    // updates at the end, which read it back.
    WriteCount(MaxBuy() < 1 ? 0 : 1);
    TemplateManager* tables = TemplateManager::GetInstance();
    const int32_t icon = ItemDataManager::GetInstance()->GetItemIcon(tables->GetGlobalValueUint(kPriceTypeGlobal),
                                                                     tables->GetGlobalValueUint(kPriceIdGlobal));
    if (costIcon) LoadAndSetImage(icon, nullptr, costIcon.get(), false);
    UpdateButtonState();
    UpdateCostText();
}

int32_t UICafeOrderPurchase::ReadCount() {
    HOTFIX_FN(UICafeOrderPurchase, ReadCount, 0);
    auto* label = text ? text->GetComponent<engine::Text>() : nullptr;
    if (!label) return 0;
    const std::string shown = label->text();
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole text must be one positive number: "12" gives 12, while "12x", "-3", an empty text
    // and a value too large for int32_t all give 0.
    return ec == std::errc() && end == shown.data() + shown.size() && value > 0 ? value : 0;
}

void UICafeOrderPurchase::WriteCount(int32_t count) {
    HOTFIX_VOID(UICafeOrderPurchase, WriteCount, 0, count);
    if (text) SetItemText(text.get(), std::to_string(count));
}

void UICafeOrderPurchase::Finish(int32_t count) {
    HOTFIX_VOID(UICafeOrderPurchase, Finish, 0, count);
    // Only a shared pointer to the parameter is recognised; with anything else, or an empty
    // callback, the dialog just closes.
    if (auto* param = std::any_cast<std::shared_ptr<UICafeOrderPurchaseParam>>(&mInitParam); param && *param && (*param)->callBack)
        Global::SafelyInvoke((*param)->callBack, count);
    ModelManager::GetRequired<CoffeeBuildModule>()->CloseUICafeOrderPurchase();
}

void UICafeOrderPurchase::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(UICafeOrderPurchase, OnButtonClick, 0, go);
    if (!go) return;
    const int32_t n = ReadCount();
    const int32_t max = MaxBuy();
    int32_t next = n;
    // A tap on the mask dismisses the dialog, and the opener is told 0.
    if (go == imageMask.get()) {
        Finish(0);
        return;
    }
    if (go == button.get()) {
        // Confirms the count as shown, which may also be 0 when nothing can be bought.
        Finish(n);
        return;
    }
    if (go == buttonMinus.get()) {
        // Minus stops at 1, so 0 is never reached by stepping down.
        if (n < 2) return;
        next = n - 1;
    } else if (go == buttonPlus.get()) {
        if (n == max) return;
        next = n + 1;
    } else if (go == buttonMax.get()) {
        if (n == max) return;
        next = max;
    } else {
        return;
    }
    WriteCount(next);
    UpdateButtonState();
    UpdateCostText();
}

void UICafeOrderPurchase::UpdateButtonState() {
    HOTFIX_VOID(UICafeOrderPurchase, UpdateButtonState, 0);
    const int32_t n = ReadCount();
    // All three are enabled first, so the cases below only have to disable and nothing lingers
    // from the previous count.
    for (const auto* go : {&buttonMinus, &buttonPlus, &buttonMax}) SetInteractable(go->get(), true);
    if (n == 1) {
        SetInteractable(buttonMinus.get(), false);
    } else if (n == 0) {
        for (const auto* go : {&buttonMinus, &buttonPlus, &buttonMax}) SetInteractable(go->get(), false);
    }
    // A separate test, not another else, because it can hold together with the ones above. With a
    // limit of 5, a count of 1 disables minus and a count of 5 disables plus and max; with a limit
    // of 1, a count of 1 disables all three.
    if (n == MaxBuy()) {
        SetInteractable(buttonPlus.get(), false);
        SetInteractable(buttonMax.get(), false);
    }
}

void UICafeOrderPurchase::UpdateCostText() {
    HOTFIX_VOID(UICafeOrderPurchase, UpdateCostText, 0);
    if (costText) SetItemText(costText.get(), std::to_string(GetPriceByBuyCount()));
}

int32_t UICafeOrderPurchase::GetPriceByBuyCount() {
    HOTFIX_FN(UICafeOrderPurchase, GetPriceByBuyCount, 0);
    const int32_t n = ReadCount();
    if (n <= 0) return 0;
    const auto prices = CoffeeBuildConfig::GetGlobalSingleCost(kPriceTypeGlobal, kPriceIdGlobal, kPriceListGlobal);
    // Also protects the prices.back() call below, which is undefined on an empty list.
    if (prices.empty()) return 0;
    auto orders = Orders();
    auto snapshot = orders ? orders->GetPBEnterOrderSysACK() : nullptr;
    // Without an order snapshot the pricing starts from the first step.
    const uint64_t bought = snapshot ? snapshot->buy_times : 0u;
    uint64_t total = 0;
    // Steps are numbered from 0 and go on from the times already bought. With prices 10, 20, 30,
    // two times bought and a count of 2, steps 2 and 3 cost 30 each, the second by reusing the
    // last entry, 60 in total.
    for (uint64_t step = bought; step < bought + static_cast<uint64_t>(n); ++step) {
        const auto& item = step < prices.size() ? prices[step] : prices.back();
        // A null price entry adds nothing.
        total += item ? item->num : 0u;
    }
    // The sum is kept in 64 bits and capped here, so a large total shows as INT32_MAX instead of
    // turning negative.
    return total > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(total);
}

HOTFIX_EXPOSE(UICafeOrderPurchase, BaseProxy_Awake, BaseProxy_Init);

}  // namespace client
