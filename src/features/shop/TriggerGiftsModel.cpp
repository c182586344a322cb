/*
 * Keeps the running trigger-gift offers in one list ordered by time left. AddGift looks up the
 * row, and InsertGiftData refuses repeats and sorts; HasGiftData and TryGetGiftData first drop
 * what has expired, and the latter returns the front. All offers lose time at the same pace, so
 * the order holds between inserts and reading needs no new sort. A purchase or a time-out removes
 * the offer and then tells the delegates, whereas AddGift and RemoveGift by themselves tell
 * nobody.
 */
#include "features/shop/TriggerGiftsModel.h"

#include <algorithm>
#include <string>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimeUtil.h"
#include "features/shop/TriggerGiftData.h"
#include "features/shop/TriggerGiftsMsgProxy.h"
#include "features/shop/TriggerGiftsView.h"
#include "net/MsgProxyManager.h"

namespace client {

HOTFIX_EXPOSE(TriggerGiftsModel, BaseProxy_Init, BaseProxy_Reset, giftDataList);

TriggerGiftsModel::TriggerGiftsModel() { HOTFIX_CTOR(TriggerGiftsModel, 0); }

void TriggerGiftsModel::Init() {
    HOTFIX_VOID(TriggerGiftsModel, Init, 0);
    IModel::Init();
}

void TriggerGiftsModel::Reset() {
    HOTFIX_VOID(TriggerGiftsModel, Reset, 0);
    IModel::Reset();
    giftDataList.clear();
}

bool TriggerGiftsModel::HasGiftData() {
    HOTFIX_FN(TriggerGiftsModel, HasGiftData, 0);
    ValidateData();
    return !giftDataList.empty();
}

std::shared_ptr<TriggerGiftData> TriggerGiftsModel::TryGetGiftData() {
    HOTFIX_FN(TriggerGiftsModel, TryGetGiftData, 0);
    ValidateData();
    return giftDataList.empty() ? nullptr : giftDataList.front();
}

void TriggerGiftsModel::ValidateData() {
    HOTFIX_VOID(TriggerGiftsModel, ValidateData, 0);
    // An offer with exactly 0 seconds left already counts as expired. Null entries go too, so the
    // front can be handed out without another check.
    std::erase_if(giftDataList, [](const std::shared_ptr<TriggerGiftData>& d) { return !d || d->GetRemainSeconds() <= 0; });
}

void TriggerGiftsModel::AddGift(uint32_t id, uint32_t beginTime) {
    HOTFIX_VOID(TriggerGiftsModel, AddGift, 0, id, beginTime);
    auto data = std::make_shared<TriggerGiftData>();
    data->template_ = TemplateManager::GetInstance()->GetTriggerGift(id);
    data->beginTime = beginTime;
    if (!data->template_) {
        // Without its row an offer has no name, price or time to show.
        Log::LogError("TriggerGiftsModel.AddGift: no TGIFT row " + std::to_string(id));
        return;
    }
    InsertGiftData(data);
}

void TriggerGiftsModel::InsertGiftData(std::shared_ptr<TriggerGiftData> data) {
    HOTFIX_VOID(TriggerGiftsModel, InsertGiftData, 0, data);
    if (!data || !data->template_) return;
    const uint32_t id = data->template_->id;
    const bool repeated = std::any_of(giftDataList.begin(), giftDataList.end(), [id](const std::shared_ptr<TriggerGiftData>& d) {
        return d->template_ && d->template_->id == id;
    });
    if (repeated) {
        Log::LogError("TriggerGiftsModel.InsertGiftData: repeated. tgift id is " + std::to_string(id));
        return;
    }
    giftDataList.push_back(std::move(data));
    SortDataList();
}

void TriggerGiftsModel::RemoveGift(uint32_t id) {
    HOTFIX_VOID(TriggerGiftsModel, RemoveGift, 0, id);
    auto it = std::find_if(giftDataList.begin(), giftDataList.end(), [id](const std::shared_ptr<TriggerGiftData>& d) {
        return d->template_ && d->template_->id == id;
    });
    // An id that is not in the list is ignored, so OnBuyGift and OnCountDownTimeOut can follow an
    // earlier removal and still notify.
    if (it != giftDataList.end()) giftDataList.erase(it);
}

void TriggerGiftsModel::SortDataList() {
    HOTFIX_VOID(TriggerGiftsModel, SortDataList, 0);
    // Built on first use and then kept. Longer times come first: offers with 300 and 900 seconds
    // left end up as 900, 300, and the stable sort keeps equal ones in the order they were added.
    // Both sides are dereferenced, so the list must hold no null entry when it is sorted.
    if (!mCompare)
        mCompare = [](const std::shared_ptr<TriggerGiftData>& a, const std::shared_ptr<TriggerGiftData>& b) {
            return a->GetRemainSeconds() > b->GetRemainSeconds();
        };
    std::stable_sort(giftDataList.begin(), giftDataList.end(), mCompare);
}

void TriggerGiftsModel::OnBuyGift(uint32_t id) {
    HOTFIX_VOID(TriggerGiftsModel, OnBuyGift, 0, id);
    // Removed before the delegates run, so one that asks the model for an offer no longer gets
    // this one.
    RemoveGift(id);
    InvokeDelegates(UPDATE_BOUGHT, id);
}

void TriggerGiftsModel::OnCountDownTimeOut(uint32_t id) {
    HOTFIX_VOID(TriggerGiftsModel, OnCountDownTimeOut, 0, id);
    // Same order as in OnBuyGift. Use this when listeners must hear of the expiry; RemoveGift
    // alone is the silent way that TriggerGiftsEntry takes.
    RemoveGift(id);
    InvokeDelegates(UPDATE_GONE, id);
}

void TriggerGiftsModel::CheckTrigger(GiftTrigger2 kind) {
    HOTFIX_VOID(TriggerGiftsModel, CheckTrigger, 0, kind);
    MsgProxyManager::GetRequired<TriggerGiftsMsgProxy>()->SendShortOfResource(kind);
}

void TriggerGiftsModel::AddGiftData_Debug(uint32_t templateId) {
    HOTFIX_VOID(TriggerGiftsModel, AddGiftData_Debug, 0, templateId);
    // Starting at the current second gives the offer its row's full time. A missing or repeated
    // row adds nothing, yet the prompt is still tried.
    AddGift(templateId, static_cast<uint32_t>(TimeUtil::GetUtcNowTimestamp()));
    TriggerGiftsView::TryShow();
}

}  // namespace client
