/*
 * Works out which steps of the two growth funds can be collected. Init builds the steps from
 * configuration, and server messages then supply the purchase time, login days and collected
 * steps. Every refresh goes through RefreshSteps, which compares a fund's progress with the gear
 * of each step. Some receiving methods raise the refresh event themselves, while the others leave
 * it to FundMsgProxy.
 */
#include "features/shop/FundModel.h"

#include <any>

#include "config/TemplateManager.h"
#include "config/tables/rows/GiftTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "features/player/UserDataModel.h"
#include "protocol/messages/ShopMessages.h"

namespace client {

HOTFIX_EXPOSE(FundModel, BaseProxy_Init, _pbFundsDic, FundDataListDict);

FundModel::FundModel() { HOTFIX_CTOR(FundModel, 0); }

void FundModel::Init() {
    HOTFIX_VOID(FundModel, Init, 0);
    IModel::Init();
    FundDataListDict.clear();
    TemplateManager* tables = TemplateManager::GetInstance();
    for (FundType type : {FundType::Level, FundType::Login}) {
        // The entry is created before the row is checked, so a fund without a row still has a
        // list, an empty one.
        auto& list = FundDataListDict[type];
        const tvrtemplate::FUNDS* row = tables ? tables->GetFund(static_cast<uint32_t>(type)) : nullptr;
        if (!row) continue;
        for (size_t i = 0; i < row->gear.size(); ++i)
            list.push_back(std::make_shared<FundRewardData>(type, static_cast<int32_t>(i), row));
    }
    // Without server data both funds count as not purchased, which matches the status that new
    // steps start with.
    _pbFundsDic.clear();
}

bool FundModel::HasPurchased(FundType fundType) {
    HOTFIX_FN(FundModel, HasPurchased, 0, fundType);
    auto it = _pbFundsDic.find(fundType);
    // A nonzero timestamp is the mark of a purchase. A record alone is not enough, since the
    // server can also send data for a fund that was not bought.
    return it != _pbFundsDic.end() && it->second && it->second->timestamp != 0;
}

uint32_t FundModel::GetLoginTimes(FundType fundType) {
    HOTFIX_FN(FundModel, GetLoginTimes, 0, fundType);
    auto it = _pbFundsDic.find(fundType);
    return it != _pbFundsDic.end() && it->second ? it->second->days : 0;
}

// Sets the status of each step from the progress reached; below is the status for steps that are
// still out of reach. For a bought level fund with gears 10, 20 and 30 at level 20, the first two
// become Available and the third LowLevel, as an equal value is enough.
void FundModel::RefreshSteps(FundType fundType, uint32_t reached, FundStatus below) {
    HOTFIX_VOID(FundModel, RefreshSteps, 0, fundType, reached, below);
    const bool bought = HasPurchased(fundType);
    for (auto& step : GetFundDataList(fundType)) {
        // Collected is final here. Without this skip, a refresh would offer a reward again that
        // was already taken.
        if (step->Status == FundStatus::Collected) continue;
        if (!bought)
            step->Status = FundStatus::NotPurchased;
        else if (reached < step->Gear())
            step->Status = below;
        else
            step->Status = FundStatus::Available;
    }
}

void FundModel::RefreshWithRoleLevel() {
    HOTFIX_VOID(FundModel, RefreshWithRoleLevel, 0);
    RefreshSteps(FundType::Level, ModelManager::GetRequired<UserDataModel>()->GetRoleLevel(), FundStatus::LowLevel);
}

void FundModel::RefreshWithLoginDays() {
    HOTFIX_VOID(FundModel, RefreshWithLoginDays, 0);
    RefreshSteps(FundType::Login, GetLoginTimes(FundType::Login), FundStatus::LessLoginTimes);
}

bool FundModel::AnyRewardAvaliable(FundType fundType) {
    HOTFIX_FN(FundModel, AnyRewardAvaliable, 0, fundType);
    for (auto& step : GetFundDataList(fundType))
        if (step->Status == FundStatus::Available) return true;
    return false;
}

std::vector<std::shared_ptr<FundRewardData>>& FundModel::GetFundDataList(FundType fundType) {
    HOTFIX_FN(FundModel, GetFundDataList, 0, fundType);
    // Shared by all calls for an unknown fund and emptied each time, so nothing a caller added to
    // it shows up later. Callers get a reference and can change the real lists too.
    static std::vector<std::shared_ptr<FundRewardData>> none;
    auto it = FundDataListDict.find(fundType);
    if (it != FundDataListDict.end()) return it->second;
    none.clear();
    return none;
}

// Raises no event, so that a list of funds can be applied with a single one; the caller has to
// raise it.
void FundModel::OnRecvFundInfo(std::shared_ptr<tvrprotocol::PBFundData> data) {
    HOTFIX_VOID(FundModel, OnRecvFundInfo, 0, data);
    if (!data) return;
    const auto type = static_cast<FundType>(data->id);
    _pbFundsDic[type] = data;
    auto it = FundDataListDict.find(type);
    if (it != FundDataListDict.end())
        for (uint32_t collected : data->rewards)
            for (auto& step : it->second)
                if (step->Gear() == collected) step->Status = FundStatus::Collected;
    if (type == FundType::Login)
        RefreshWithLoginDays();
    else if (type == FundType::Level)
        RefreshWithRoleLevel();
}

void FundModel::OnRecvFundInfoList(std::shared_ptr<tvrprotocol::PBFundInfoACK> ack) {
    HOTFIX_VOID(FundModel, OnRecvFundInfoList, 0, ack);
    if (!ack) return;
    _pbFundsDic.clear();
    for (const auto& data : ack->list) OnRecvFundInfo(data);
    // Raised once after the whole list, so views never read a half-applied state.
    InvokeDelegates(kRefreshKind, std::any());
}

void FundModel::OnRecvFundReward(std::shared_ptr<tvrprotocol::PBFundRewardACK> ack) {
    HOTFIX_VOID(FundModel, OnRecvFundReward, 0, ack);
    if (!ack) return;
    auto it = FundDataListDict.find(static_cast<FundType>(ack->id));
    if (it == FundDataListDict.end()) return;
    // The reply's rid is the gear value that was sent with the request. The other steps keep their
    // status, and the event is left to FundMsgProxy.
    for (auto& step : it->second)
        if (step->Gear() == ack->rid) step->Status = FundStatus::Collected;
}

void FundModel::OnRoleLevelChanged(uint32_t oldLevel, uint32_t newLevel) {
    HOTFIX_VOID(FundModel, OnRoleLevelChanged, 0, oldLevel, newLevel);
    // The level is read from UserDataModel and not from newLevel, so that model must already hold
    // the new value when it calls this.
    RefreshWithRoleLevel();
    InvokeDelegates(kRefreshKind, std::any());
}

void FundModel::OnShopBuyRecordChanged(uint32_t id, uint32_t num) { HOTFIX_VOID(FundModel, OnShopBuyRecordChanged, 0, id, num); }

}  // namespace client
