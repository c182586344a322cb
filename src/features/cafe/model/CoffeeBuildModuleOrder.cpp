/*
 * Keeps the client's view of cafe orders in step with the server. Message handlers first write new
 * values into the shared snapshot pBEnterOrderSysACK, the record list or the order number, restart
 * the countdown where the message carries a refresh time, and raise a refresh type on the cafe
 * model last, so that a listener reading the getters sees the new state. Orders enter the list
 * through AddOrderDataList alone, which keeps one record per id. The countdown is a single
 * TimerManager timer, removed through mRefreshDone, whose ticks write currentRefreshTime.
 */
#include "features/cafe/model/CoffeeBuildModuleOrder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/TemplateManager.h"
#include "config/tables/rows/CafeLevelTables.h"
#include "core/RecordBounds.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/TimerManager.h"
#include "features/cafe/model/CoffeeBuildModule.h"
#include "features/cafe/model/CoffeeBuildModuleManage.h"
#include "features/cafe/model/CoffeeBuildOrderData.h"
#include "protocol/messages/CafeMessages.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

constexpr const char* kRewardView = "UICafe_OrderReward";

// A listener has to any_cast the payload to the exact type put in by the handler, so changing that
// type in a handler means changing its listeners too. Without a module nothing is raised.
void Raise(CoffeeBuildModule* module, CoffeeBuildRefreshType type, std::any payload) {
    if (module) module->InvokeDelegates(static_cast<int32_t>(type), payload);
}

}  // namespace

CoffeeBuildModuleOrder::CoffeeBuildModuleOrder(CoffeeBuildModule* module) : CoffeeBuildModuleComponent(module) {
    // Both callbacks hold a plain this, so the timer must be gone before the component is; the
    // destructor sees to that.
    mRefreshDone = DelegateUtils::VoidDelegate([this] { currentRefreshTime = 0.0f; });
    mRefreshTick = DelegateUtils::ObjectDelegate::Method(this, &CoffeeBuildModuleOrder::OnRefreshTimeTick);
    HOTFIX_CTOR(CoffeeBuildModuleOrder, 0, module);
}

CoffeeBuildModuleOrder::~CoffeeBuildModuleOrder() {
    // Asking HasInstance first avoids reaching for the timer manager when it is already gone, as
    // can happen at shutdown. The records' timers are stopped under the same condition.
    if (TimerManager::HasInstance()) TimerManager::GetInstance()->RemoveTimer(mRefreshDone);
    for (const auto& record : coffeeBuildOrderDataList)
        if (record && TimerManager::HasInstance()) record->StopRewardStateTimer();
}

void CoffeeBuildModuleOrder::Initialize() {
    HOTFIX_VOID(CoffeeBuildModuleOrder, Initialize, 0);
    CoffeeBuildModuleComponent::Initialize();
}

void CoffeeBuildModuleOrder::AfterInitialize() {
    HOTFIX_VOID(CoffeeBuildModuleOrder, AfterInitialize, 0);
    CoffeeBuildModuleComponent::AfterInitialize();
}

void CoffeeBuildModuleOrder::CollectPreloadAssets(std::vector<LoadAssetDesc>& assetList) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, CollectPreloadAssets, 0, assetList);
    CoffeeBuildModuleComponent::CollectPreloadAssets(assetList);
}

void CoffeeBuildModuleOrder::SetPBCafeData(std::shared_ptr<tvrprotocol::PBCafeData> data) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, SetPBCafeData, 0, data);
    CoffeeBuildModuleComponent::SetPBCafeData(data);
}

void CoffeeBuildModuleOrder::Cleanup() {
    HOTFIX_VOID(CoffeeBuildModuleOrder, Cleanup, 0);
    CoffeeBuildModuleComponent::Cleanup();
    // Stopped before the list lets go: a record is shared, so one still held elsewhere would
    // outlive clear() with its timer running.
    for (const auto& record : coffeeBuildOrderDataList)
        if (record) record->StopRewardStateTimer();
    coffeeBuildOrderDataList.clear();
    TimerManager::GetInstance()->RemoveTimer(mRefreshDone);
}

void CoffeeBuildModuleOrder::OnPBEnterOrderSysACK(std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBEnterOrderSysACK, 0, record);
    if (!record) return;
    // The reply itself becomes the snapshot, not a copy, so later handlers that change the
    // snapshot write into this same object.
    pBEnterOrderSysACK = record;
    AddOrderDataList(record->order);
    // Only the countdown is limited; the snapshot's refresh_time stays as the server sent it.
    UpdateCurrentRefreshTime(
        records::AtMost(record->refresh_time, records::kMaxTimerSeconds, "PBEnterOrderSysACK", "refresh_time"));
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnPBEnterOrderSysACKUpdate, std::any(record));
}

void CoffeeBuildModuleOrder::OnPBOrderInfoNotify(std::shared_ptr<tvrprotocol::PBOrderInfoNotify> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderInfoNotify, 0, record);
    if (!record) return;
    // A new object is built instead of changing the old one, so whoever still holds the previous
    // snapshot keeps its old values. A notice without an order leaves the new snapshot's order
    // empty, even if the previous one had an order.
    auto snapshot = std::make_shared<tvrprotocol::PBEnterOrderSysACK>();
    snapshot->business = record->business;
    if (record->order) {
        snapshot->order = record->order;
        AddOrderDataList(record->order);
    }
    snapshot->buy_times = record->buy_times;
    snapshot->refresh_count = record->refresh_count;
    snapshot->refresh_time = record->refresh_time;
    pBEnterOrderSysACK = snapshot;
    UpdateCurrentRefreshTime(
        records::AtMost(snapshot->refresh_time, records::kMaxTimerSeconds, "PBOrderInfoNotify", "refresh_time"));
    // Listeners get the rebuilt snapshot, a PBEnterOrderSysACK, and not the notice that came in.
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnPBOrderInfoNotifyUpdate, std::any(snapshot));
}

void CoffeeBuildModuleOrder::OnPBOrderRefreshACK(std::shared_ptr<tvrprotocol::PBOrderRefreshACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderRefreshACK, 0, record);
    if (!record) return;
    if (!pBEnterOrderSysACK) Log::LogError("------------pBEnterOrderSysACK == null---------------- (refresh)");
    // Unlike OnPBOrderInfoNotify, this changes the snapshot in place: a reply without an order
    // leaves the previous one there.
    if (record->order) {
        if (pBEnterOrderSysACK) pBEnterOrderSysACK->order = record->order;
        AddOrderDataList(record->order);
    }
    if (pBEnterOrderSysACK) {
        pBEnterOrderSysACK->refresh_count = record->refresh_count;
        pBEnterOrderSysACK->refresh_time = record->refresh_time;
    }
    UpdateCurrentRefreshTime(
        records::AtMost(record->refresh_time, records::kMaxTimerSeconds, "PBOrderRefreshACK", "refresh_time"));
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderRefreshUpdate, std::any(record->refresh_count));
}

void CoffeeBuildModuleOrder::OnModifyPBOrder(int32_t type, std::any value) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnModifyPBOrder, 0, type, value);
    if (type == static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderAdd)) {
        std::shared_ptr<tvrprotocol::PBOrderData> order;
        // The pointer form of any_cast gives null on another payload type instead of throwing, and
        // AddOrderDataList ignores a null order.
        if (auto* added = std::any_cast<std::shared_ptr<tvrprotocol::PBOrderData>>(&value)) order = *added;
        if (pBEnterOrderSysACK) pBEnterOrderSysACK->order = order;
        else Log::LogError("------------pBEnterOrderSysACK == null---------------- (order added)");
        AddOrderDataList(order);
        Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderAdd, std::any(order));
    } else if (type == static_cast<int32_t>(CoffeeBuildRefreshType::OnOrderRemove)) {
        // The payload must be a std::string; a character pointer would not match and the removal
        // would be dropped.
        const auto* id = std::any_cast<std::string>(&value);
        if (!id) return;
        // Ids are unique in the list, so the first match is the only one. An id that no record has
        // changes nothing and raises nothing.
        for (auto it = coffeeBuildOrderDataList.begin(); it != coffeeBuildOrderDataList.end(); ++it) {
            if (*it && (*it)->GetSId() == *id) {
                (*it)->StopRewardStateTimer();
                // The erase invalidates the iterator, so the method must return without going on
                // with the loop. The id is still good for the notification because it points into
                // value, not into the erased record.
                coffeeBuildOrderDataList.erase(it);
                Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderRemove, std::any(*id));
                return;
            }
        }
    }
}

void CoffeeBuildModuleOrder::OnPBOrderNumNOtify(std::shared_ptr<tvrprotocol::PBOrderNumNOtify> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderNumNOtify, 0, record);
    if (!record) return;
    // The first notice is kept and later ones only write their number into it, so a pointer from
    // GetPBOrderNumNOtify goes on showing the current number.
    if (pBOrderNumNOtify) pBOrderNumNOtify->num = record->num;
    else pBOrderNumNOtify = record;
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderNumUpdate, std::any(pBOrderNumNOtify->num));
}

void CoffeeBuildModuleOrder::OnPBOrderStateACK(std::shared_ptr<tvrprotocol::PBOrderStateACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderStateACK, 0, record);
    // With no snapshot there is nowhere to keep the state, so the reply is dropped and no listener
    // is told.
    if (!record || !pBEnterOrderSysACK) return;
    pBEnterOrderSysACK->business = record->state;
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderStateUpdate, std::any(pBEnterOrderSysACK->business));
}

void CoffeeBuildModuleOrder::OnPBOrderRewardACK(std::shared_ptr<tvrprotocol::PBOrderRewardACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderRewardACK, 0, record);
    if (!record) return;
    // The record is built only for the notification: neither the list nor the snapshot changes
    // here, and the order leaves the list only through OnModifyPBOrder.
    auto served = std::make_shared<CoffeeBuildOrderData>(record->order);
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderReward, std::any(served));
}

void CoffeeBuildModuleOrder::OnPBOrderBuyTimesACK(std::shared_ptr<tvrprotocol::PBOrderBuyTimesACK> record) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnPBOrderBuyTimesACK, 0, record);
    if (!record) return;
    if (!pBEnterOrderSysACK) {
        Log::LogError("------------pBEnterOrderSysACK == null----------------");
        return;
    }
    // The server's count replaces the old one and is not added to it; GetMaxBuyCount subtracts it
    // from the level's total.
    pBEnterOrderSysACK->buy_times = record->times;
    Raise(coffeeBuildModule, CoffeeBuildRefreshType::OnOrderBuyTimesUpdate, std::any(pBEnterOrderSysACK->buy_times));
}

void CoffeeBuildModuleOrder::AddOrderDataList(std::shared_ptr<tvrprotocol::PBOrderData> order) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, AddOrderDataList, 0, order);
    if (!order) return;
    const std::string id = order->id.value_or(std::string());
    // A known id updates its record in place, so the record keeps its position and holders of the
    // pointer see the new data. With records A and B, an order A refreshes the first record, while
    // an order C becomes the third.
    for (const auto& record : coffeeBuildOrderDataList) {
        if (record && record->GetSId() == id) {
            record->SetServerData(order);
            return;
        }
    }
    coffeeBuildOrderDataList.push_back(std::make_shared<CoffeeBuildOrderData>(order));
}

void CoffeeBuildModuleOrder::UpdateCurrentRefreshTime(uint32_t seconds) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, UpdateCurrentRefreshTime, 0, seconds);
    TimerManager* timers = TimerManager::GetInstance();
    // The old timer goes first, so that two countdowns never write currentRefreshTime at once.
    timers->RemoveTimer(mRefreshDone);
    // The float countdown reads back as whole seconds: it starts within what it keeps exactly.
    seconds = std::min(seconds, records::kMaxTimerSeconds);
    // Set before the timer starts, so that a listener told right after this call reads the full
    // time without waiting for the first tick.
    currentRefreshTime = static_cast<float>(seconds);
    timers->AddTimer(static_cast<float>(seconds), mRefreshDone, mRefreshTick);
}

void CoffeeBuildModuleOrder::OnRefreshTimeTick(std::any remaining) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, OnRefreshTimeTick, 0, remaining);
    // Only a float payload counts; anything else leaves the last value. A tick that overshoots to
    // -0.2 is stored as 0.
    if (const auto* left = std::any_cast<float>(&remaining)) currentRefreshTime = *left > 0.0f ? *left : 0.0f;
}

void CoffeeBuildModuleOrder::EnterOrderRewardUI(std::any data) {
    HOTFIX_VOID(CoffeeBuildModuleOrder, EnterOrderRewardUI, 0, data);
    UIManager::GetInstance()->Show(kRewardView, std::move(data));
}

void CoffeeBuildModuleOrder::ExitOrderRewardUI() {
    HOTFIX_VOID(CoffeeBuildModuleOrder, ExitOrderRewardUI, 0);
    UIManager::GetInstance()->Close(kRewardView);
}

std::shared_ptr<tvrprotocol::PBEnterOrderSysACK> CoffeeBuildModuleOrder::GetPBEnterOrderSysACK() {
    HOTFIX_FN(CoffeeBuildModuleOrder, GetPBEnterOrderSysACK, 0);
    // This is the live snapshot, null until the first one arrives. Some handlers change it in
    // place and others replace it, so a pointer kept for long can fall behind.
    return pBEnterOrderSysACK;
}

std::shared_ptr<tvrprotocol::PBOrderNumNOtify> CoffeeBuildModuleOrder::GetPBOrderNumNOtify() {
    HOTFIX_FN(CoffeeBuildModuleOrder, GetPBOrderNumNOtify, 0);
    return pBOrderNumNOtify;
}

const std::vector<std::shared_ptr<CoffeeBuildOrderData>>& CoffeeBuildModuleOrder::GetCoffeeBuildOrderDataList() {
    HOTFIX_FN(CoffeeBuildModuleOrder, GetCoffeeBuildOrderDataList, 0);
    // A reference to the live list: a handler that adds or removes an order can invalidate
    // iterators into it, so don't call one while walking the list.
    return coffeeBuildOrderDataList;
}

int32_t CoffeeBuildModuleOrder::GetMaxBuyCount() {
    HOTFIX_FN(CoffeeBuildModuleOrder, GetMaxBuyCount, 0);
    if (!pBEnterOrderSysACK) return 0;
    auto manage = coffeeBuildModule ? coffeeBuildModule->GetModuleComponent<CoffeeBuildModuleManage>() : nullptr;
    // Without the manage component the level counts as 0, and the result then depends on whether
    // the table has a row for level 0.
    const int32_t level = manage ? manage->GetCafeLevel() : 0;
    tvrtemplate::CAFELV* row = TemplateManager::GetInstance()->GetCafeLvByLevel(level > 0 ? static_cast<uint32_t>(level) : 0u);
    // Comparing before subtracting keeps the result from going below zero or wrapping. With a
    // total of 5, 2 bought leaves 3, while 5 or 7 bought gives 0.
    if (!row || row->total_sellorder_count <= pBEnterOrderSysACK->buy_times) return 0;
    return static_cast<int32_t>(row->total_sellorder_count - pBEnterOrderSysACK->buy_times);
}

uint32_t CoffeeBuildModuleOrder::GetCurrentRefreshCount() {
    HOTFIX_FN(CoffeeBuildModuleOrder, GetCurrentRefreshCount, 0);
    return pBEnterOrderSysACK ? pBEnterOrderSysACK->refresh_count : 0u;
}

uint32_t CoffeeBuildModuleOrder::GetCurrentRefreshTime() {
    HOTFIX_FN(CoffeeBuildModuleOrder, GetCurrentRefreshTime, 0);
    // The cast drops the fraction: 12.9 seconds left reads as 12, and the last part of a second
    // already reads as 0.
    return currentRefreshTime > 0.0f ? static_cast<uint32_t>(currentRefreshTime) : 0u;
}

bool CoffeeBuildModuleOrder::IsHaveOrderToFinish() {
    HOTFIX_FN(CoffeeBuildModuleOrder, IsHaveOrderToFinish, 0);
    // Only the oldest record is asked; a later order that could be finished does not make this
    // true.
    if (coffeeBuildOrderDataList.empty() || !coffeeBuildOrderDataList.front()) return false;
    return coffeeBuildOrderDataList.front()->IsOrderCanFinish();
}

// Each proxy names the base class version explicitly, so calling it runs the base step without
// entering this class's override again.
HOTFIX_EXPOSE(CoffeeBuildModuleOrder, BaseProxy_Initialize, BaseProxy_AfterInitialize, BaseProxy_CollectPreloadAssets,
              BaseProxy_SetPBCafeData, BaseProxy_Cleanup);

}  // namespace client
