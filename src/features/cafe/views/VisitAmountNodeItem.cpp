/*
 * Shows visit progress: a count per source, a bar of the summed counts against the highest reward
 * tier, a marker per tier and one button that claims or opens the reward list. The constructor
 * subscribes to the cafe module, builds the cells and markers from the config tables, then fills
 * them from the module's current notice. Later notifications go through OnModelDataUpdate, which
 * refreshes just the parts their type concerns. The button's caption and its click both ask the
 * module whether a reward is due, so they follow the same test.
 */
#include "features/cafe/views/VisitAmountNodeItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "features/cafe/views/UICafeVistorUI.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

// ---- one source's cell

VisitAmountNodeItemValueItem::VisitAmountNodeItemValueItem(engine::GameObject* node, uint32_t id_) : GameActor(node), id(id_) {
    valueText = FindChildObject(node, "ValueText");
    HOTFIX_CTOR(VisitAmountNodeItemValueItem, 0, node, id_);
}

uint32_t VisitAmountNodeItemValueItem::GetId() {
    HOTFIX_FN(VisitAmountNodeItemValueItem, GetId, 0);
    return id;
}

// Joins the count with the cap from this source's table row: 3 visits under a cap of 10 read
// "3/10". An id without a row shows a cap of 0.
void VisitAmountNodeItemValueItem::SetData(int32_t currentValue) {
    HOTFIX_VOID(VisitAmountNodeItemValueItem, SetData, 0, currentValue);
    const tvrtemplate::SOCIAL_UPPERBAND* row = TemplateManager::GetInstance()->GetSocialUpperband(id);
    if (valueText) SetItemText(valueText.get(), std::to_string(currentValue) + "/" + std::to_string(row ? row->upperband : 0));
}

HOTFIX_EXPOSE(VisitAmountNodeItemValueItem, valueText);

// ---- one tier's marker

VisitAmountNodeItemRewardItem::VisitAmountNodeItemRewardItem(engine::GameObject* node, uint32_t id_) : GameActor(node), id(id_) {
    valueText = FindChildObject(node, "ValueText");
    check = FindChildObject(node, "Check");
    // A tier's threshold comes from the table and is written once here; later updates touch the
    // check mark alone.
    const tvrtemplate::SOCIAL_PRIZE* row = TemplateManager::GetInstance()->GetSocialPrizeById(id);
    if (valueText) SetItemText(valueText.get(), std::to_string(row ? row->total_num_demand : 0));
    HOTFIX_CTOR(VisitAmountNodeItemRewardItem, 0, node, id_);
}

void VisitAmountNodeItemRewardItem::SetData(bool rewardState) {
    HOTFIX_VOID(VisitAmountNodeItemRewardItem, SetData, 0, rewardState);
    if (check) check->SetActive(rewardState);
}

HOTFIX_EXPOSE(VisitAmountNodeItemRewardItem, valueText, check);

// ---- the node

VisitAmountNodeItem::VisitAmountNodeItem(engine::GameObject* node, UICafeVistorUI* dialog)
    : GameActor(node), coffeeBuildModule(ModelManager::GetRequired<CoffeeBuildModule>()), uICafeVistorUI(dialog),
      mAlive(std::make_shared<VisitAmountNodeItem*>(this)) {
    // The callback holds a weak handle, not this, so a notification arriving after the node is
    // destroyed finds nothing to call. Capturing the shared pointer instead would keep the handle
    // alive inside the subscription.
    std::weak_ptr<VisitAmountNodeItem*> alive = mAlive;
    coffeeBuildModule->AddDelegate(GetGUID(), [alive](const std::any& type, const std::any& param) {
        // The pointer form of any_cast gives null on another type instead of throwing, so a
        // notification whose type is not an int32_t is dropped.
        const auto* t = std::any_cast<int32_t>(&type);
        if (auto p = alive.lock(); p && *p && t) (*p)->OnModelDataUpdate(*t, param);
    });
    // Needs coffeeBuildModule already set, because it ends by reading the module's current notice.
    InitAsset();
    HOTFIX_CTOR(VisitAmountNodeItem, 0, node, dialog);
}

// Clears the pointer inside the handle before the members go, so even a holder that has already
// locked it sees null.
VisitAmountNodeItem::~VisitAmountNodeItem() { *mAlive = nullptr; }

// Scans every tier rather than relying on the table's order: needs of 20, 100 and 50 give 100.
// Both the marker positions and the bar's fill divide by this, which keeps them on one scale.
uint32_t VisitAmountNodeItem::MaxDemand() {
    HOTFIX_STATIC_FN(VisitAmountNodeItem, MaxDemand, 0);
    uint32_t most = 0;
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetSocialPrizeDic())
        if (row) most = std::max(most, row->total_num_demand);
    return most;
}

void VisitAmountNodeItem::InitAsset() {
    HOTFIX_VOID(VisitAmountNodeItem, InitAsset, 0);
    engine::GameObject* node = GetParent();
    itemNode = FindChildObject(node, "ItemNode");
    mainButtonCollect = FindChildObject(node, "MainButtonCollect");
    if (mainButtonCollect) {
        RegisterButtonClick(mainButtonCollect.get(), DelegateUtils::GameObjectDelegate::Method(this, &VisitAmountNodeItem::OnButtonClick),
                            true);
        mainButtonCollectText = FindChildObject(mainButtonCollect.get(), "Text");
    }
    expNode = FindChildObject(node, "ExpNode");
    engine::GameObject* sliderObj = FindChildObject(node, "SliderExp");
    sliderExp = sliderObj ? sliderObj->GetComponent<engine::Slider>() : nullptr;
    valueNode = FindChildObject(node, "ValueNode");
    // The node serves as the template for the markers, so it stays hidden and each copy is
    // switched on separately below.
    if (valueNode) valueNode->SetActive(false);
    TemplateManager* tables = TemplateManager::GetInstance();
    for (const auto& [id, row] : tables->GetSocialUpperbandDic())
        if (engine::GameObject* cell = FindChildObject(node, "Item" + std::to_string(id)))
            visitAmountNodeItemValueItemList.push_back(std::make_shared<VisitAmountNodeItemValueItem>(cell, id));
    const uint32_t maxDemand = MaxDemand();
    auto* barRect = sliderObj ? dynamic_cast<engine::RectTransform*>(sliderObj->transform()) : nullptr;
    // The width is read once, here; the markers are not moved if the bar changes size later.
    const float barWidth = barRect ? barRect->rect().width : 0.0f;
    engine::Transform* holder = valueNode ? valueNode->transform()->parent() : nullptr;
    for (const auto& [id, row] : tables->GetSocialPrizeDic()) {
        if (!row || !valueNode) continue;
        // Copied by the owning dialog so that the copies go with it.
        engine::GameObject* copy = uICafeVistorUI ? uICafeVistorUI->InstantiateGameObject(valueNode.get(), holder)
                                                  : engine::Instantiate(valueNode.get(), holder, false);
        if (!copy) continue;
        copy->SetActive(true);
        copy->SetName(std::to_string(id));
        copy->transform()->SetParent(holder, false);
        copy->transform()->SetLocalScale({1, 1, 1});
        if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
            const auto* source = dynamic_cast<engine::RectTransform*>(valueNode->transform());
            // The copy keeps the template's height; its horizontal place alone is computed.
            const float y = source ? source->anchoredPosition().y : 0.0f;
            // No tiers to divide by: every marker at the bar's start.
            const float share = maxDemand == 0 ? 0.0f : static_cast<float>(row->total_num_demand) / static_cast<float>(maxDemand);
            // With a highest need of 100 and a bar 400 wide, a tier needing 20 has a share of 0.2
            // and sits at x = 80, while the highest tier sits at 400.
            rect->SetAnchoredPosition({barWidth * share, y});
        }
        // Markers are appended in table order, and UpdateBonusFlagItem relies on that order to
        // pair them with the flags.
        visitAmountNodeItemRewardItemList.push_back(std::make_shared<VisitAmountNodeItemRewardItem>(copy, id));
    }
    // Must come last: it fills the cells and markers created above.
    ResetActiveState();
}

void VisitAmountNodeItem::ResetActiveState() {
    HOTFIX_VOID(VisitAmountNodeItem, ResetActiveState, 0);
    auto visit = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleVisit>();
    UpdateServerData(visit ? visit->GetPBVisitInitNOTIFY() : nullptr);
}

void VisitAmountNodeItem::UpdateServerData(std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> notice) {
    HOTFIX_VOID(VisitAmountNodeItem, UpdateServerData, 0, notice);
    // Without a notice the node keeps what it shows.
    if (!notice) return;
    UpdateSlider(notice->interview);
    UpdateBonusFlagItem(notice->interactionBonusFlag);
    UpdateAmountNodeItem(notice->interview);
}

void VisitAmountNodeItem::OnModelDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(VisitAmountNodeItem, OnModelDataUpdate, 0, type, param);
    // A payload of another type leaves the notice null, and each case below then does nothing.
    const auto* p = std::any_cast<std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY>>(&param);
    std::shared_ptr<tvrprotocol::PBVisitInitNOTIFY> notice = p ? *p : nullptr;
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
        case CoffeeBuildRefreshType::OnPBVisitInitDataUpdate:
            UpdateServerData(notice);
            break;
        case CoffeeBuildRefreshType::OnPBVisitInterviewDataUpdate:
            // This notification refreshes the counts and the bar but leaves the check marks alone.
            if (!notice) break;
            UpdateAmountNodeItem(notice->interview);
            UpdateSlider(notice->interview);
            break;
        case CoffeeBuildRefreshType::OnPBVisitinteractionBonusFlagUpdate:
            if (notice) UpdateBonusFlagItem(notice->interactionBonusFlag);
            break;
        default:
            break;
    }
}

void VisitAmountNodeItem::UpdateAmountNodeItem(const std::vector<std::shared_ptr<tvrprotocol::PBInterview>>& interview) {
    HOTFIX_VOID(VisitAmountNodeItem, UpdateAmountNodeItem, 0, interview);
    for (const auto& cell : visitAmountNodeItemValueItemList) {
        if (!cell) continue;
        for (const auto& entry : interview)
            if (entry && entry->id >= 0 && static_cast<uint32_t>(entry->id) == cell->GetId()) {
                cell->SetData(entry->interviewVal);
                break;
            }
    }
    // New counts can make a reward due, so the caption is worked out again.
    UpdateCollectButtonText();
}

void VisitAmountNodeItem::UpdateSlider(const std::vector<std::shared_ptr<tvrprotocol::PBInterview>>& interview) {
    HOTFIX_VOID(VisitAmountNodeItem, UpdateSlider, 0, interview);
    const uint32_t maxDemand = MaxDemand();
    // Summed in 64 bits so that several large 32-bit counts cannot overflow. Entries without a
    // cell of their own count too.
    int64_t sum = 0;
    for (const auto& entry : interview)
        if (entry) sum += entry->interviewVal;
    // No tiers: an empty bar rather than a division by 0.
    const float value = maxDemand == 0 ? 0.0f : std::min(1.0f, static_cast<float>(sum) / static_cast<float>(maxDemand));
    if (sliderExp) sliderExp->SetValue(value);
}

void VisitAmountNodeItem::UpdateBonusFlagItem(const std::vector<bool>& flags) {
    HOTFIX_VOID(VisitAmountNodeItem, UpdateBonusFlagItem, 0, flags);
    // Flag i belongs to marker i by position, not by tier id. The shorter list sets the end, so
    // surplus flags or markers are left untouched.
    for (size_t i = 0; i < flags.size() && i < visitAmountNodeItemRewardItemList.size(); ++i)
        if (visitAmountNodeItemRewardItemList[i]) visitAmountNodeItemRewardItemList[i]->SetData(flags[i]);
    // Taking a tier can end or change what is due, so the caption follows the flags as well.
    UpdateCollectButtonText();
}

void VisitAmountNodeItem::UpdateCollectButtonText() {
    HOTFIX_VOID(VisitAmountNodeItem, UpdateCollectButtonText, 0);
    if (!mainButtonCollectText) return;
    auto visit = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleVisit>();
    // Asks the module's stored state, not the notice being handled.
    const bool due = visit && visit->IsHaveVisitReward();
    SetItemText(mainButtonCollectText.get(), TextManager::GetInstance()->GetLocalizationString(due ? kRewardDueText : kRewardListText, true));
}

int32_t VisitAmountNodeItem::GetRewardId(const std::vector<bool>& flags) {
    HOTFIX_STATIC_FN(VisitAmountNodeItem, GetRewardId, 0, flags);
    for (size_t i = 0; i < flags.size(); ++i)
        if (!flags[i]) return static_cast<int32_t>(i + 1);
    return 0;
}

void VisitAmountNodeItem::OnButtonClick(engine::GameObject* go) {
    HOTFIX_VOID(VisitAmountNodeItem, OnButtonClick, 0, go);
    if (!go || go != mainButtonCollect.get()) return;
    auto visit = coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto notice = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    // A non-null notice implies that visit is set, so the call after it needs no check of its own.
    if (notice && visit->IsHaveVisitReward()) {
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBVisitGetBonusREQ(GetRewardId(notice->interactionBonusFlag));
        return;
    }
    // Reached when no reward is due or no notice has come yet.
    coffeeBuildModule->ShowUICafeVisitRewardUI();
}

void VisitAmountNodeItem::Destory() {
    HOTFIX_VOID(VisitAmountNodeItem, Destory, 0);
    // Uses the same GUID the constructor subscribed with.
    coffeeBuildModule->RemoveDelegate(GetGUID());
}

const std::vector<std::shared_ptr<VisitAmountNodeItemValueItem>>& VisitAmountNodeItem::GetValueItems() {
    HOTFIX_FN(VisitAmountNodeItem, GetValueItems, 0);
    return visitAmountNodeItemValueItemList;
}

const std::vector<std::shared_ptr<VisitAmountNodeItemRewardItem>>& VisitAmountNodeItem::GetRewardItems() {
    HOTFIX_FN(VisitAmountNodeItem, GetRewardItems, 0);
    return visitAmountNodeItemRewardItemList;
}

engine::Slider* VisitAmountNodeItem::GetSliderExp() {
    HOTFIX_FN(VisitAmountNodeItem, GetSliderExp, 0);
    return sliderExp.get();
}

HOTFIX_EXPOSE(VisitAmountNodeItem, BaseProxy_Destory, coffeeBuildModule);

}  // namespace client
