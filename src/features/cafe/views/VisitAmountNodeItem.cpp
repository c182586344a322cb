#include "features/cafe/views/VisitAmountNodeItem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/GuestTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/ui/Slider.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleVisit.h"
#include "features/cafe/proxy/CoffeeBuildMsgProxy.h"
#include "net/MsgProxyManager.h"
#include "protocol/messages/CafeOrderMessages.h"

namespace client {

namespace {

// The position of the first reward not yet collected, or the flag count when all are.
size_t NextReward(const tvrprotocol::PBVisitInitNOTIFY& notice) {
    size_t i = 0;
    while (i < notice.interactionBonusFlag.size() && notice.interactionBonusFlag[i]) ++i;
    return i;
}

}  // namespace

VisitAmountNodeItem::VisitAmountNodeItem(engine::GameObject* node, UICafeVistorUI* dialog)
    : GameActor(node), model(ModelManager::GetRequired<CoffeeBuildModule>()),
      mAlive(std::make_shared<VisitAmountNodeItem*>(this)) {
    visitValueText = FindChildObject(node, "VisitValueText");
    engine::GameObject* sliderObj = FindChildObject(node, "Slider");
    slider = sliderObj ? sliderObj->GetComponent<engine::Slider>() : nullptr;
    buttonCollect = FindChildObject(node, "ButtonCollect");
    redPoint = FindChildObject(node, "RedPoint");
    if (buttonCollect)
        RegisterButtonClick(buttonCollect.get(), DelegateUtils::GameObjectDelegate::Method(this, &VisitAmountNodeItem::OnButtonCollectClick),
                            true);
    std::weak_ptr<VisitAmountNodeItem*> alive = mAlive;
    model->AddDelegate(GetGUID(), [alive](const std::any& type, const std::any& param) {
        const auto* t = std::any_cast<int32_t>(&type);
        if (auto p = alive.lock(); p && *p && t) (*p)->OnModelDataUpdate(*t, param);
    });
    SetData();
    HOTFIX_CTOR(VisitAmountNodeItem, 0, node, dialog);
}

VisitAmountNodeItem::~VisitAmountNodeItem() { *mAlive = nullptr; }

void VisitAmountNodeItem::SetData() {
    HOTFIX_VOID(VisitAmountNodeItem, SetData, 0);
    auto visit = model->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto notice = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    int64_t total = 0;
    uint32_t demand = 0;
    bool due = false;
    if (notice) {
        for (const auto& counter : notice->interview)
            if (counter) total += counter->interviewVal;
        const auto& rows = TemplateManager::GetInstance()->GetSocialPrizeDic();
        // The next reward's demand; with all collected, the last one's.
        const size_t next = NextReward(*notice);
        const size_t id = next < notice->interactionBonusFlag.size() ? next + 1 : notice->interactionBonusFlag.size();
        if (tvrtemplate::SOCIAL_PRIZE* row = TemplateManager::GetInstance()->GetSocialPrizeById(static_cast<uint32_t>(id)))
            demand = row->total_num_demand;
        else if (rows.size() > 0)
            demand = (rows.end() - 1)->second->total_num_demand;
        due = visit->IsHaveVisitReward();
    }
    if (visitValueText) SetItemText(visitValueText.get(), std::to_string(total) + "/" + std::to_string(demand));
    if (slider) slider->SetValue(demand == 0 ? 0.0f : std::min(1.0f, static_cast<float>(total) / static_cast<float>(demand)));
    if (redPoint) redPoint->SetActive(due);
}

void VisitAmountNodeItem::OnModelDataUpdate(int32_t type, std::any param) {
    HOTFIX_VOID(VisitAmountNodeItem, OnModelDataUpdate, 0, type, param);
    switch (static_cast<CoffeeBuildRefreshType>(type)) {
        case CoffeeBuildRefreshType::OnPBVisitInitDataUpdate:
        case CoffeeBuildRefreshType::OnPBVisitInterviewDataUpdate:
        case CoffeeBuildRefreshType::OnPBVisitinteractionBonusFlagUpdate: SetData(); break;
        default: break;
    }
}

void VisitAmountNodeItem::OnButtonCollectClick(engine::GameObject* go) {
    HOTFIX_VOID(VisitAmountNodeItem, OnButtonCollectClick, 0, go);
    if (!go || go != buttonCollect.get()) return;
    auto visit = model->GetModuleComponent<CoffeeBuildModuleVisit>();
    auto notice = visit ? visit->GetPBVisitInitNOTIFY() : nullptr;
    if (notice && visit->IsHaveVisitReward()) {
        MsgProxyManager::GetRequired<CoffeeBuildMsgProxy>()->SendPBVisitGetBonusREQ(static_cast<int32_t>(NextReward(*notice) + 1));
        return;
    }
    model->ShowUICafeVisitRewardUI();
}

void VisitAmountNodeItem::Destory() {
    HOTFIX_VOID(VisitAmountNodeItem, Destory, 0);
    model->RemoveDelegate(GetGUID());
}

HOTFIX_EXPOSE(VisitAmountNodeItem, BaseProxy_Destory, model);

}  // namespace client
