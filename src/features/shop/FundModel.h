#pragma once
// The growth funds: the level fund (FUNDS 1, steps by role level) and the login fund (FUNDS 2,
// steps by login days the server counts), each bought as a cash product. Keeps the server's fund
// data and every step's status; views hear kind 0 after each change. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"
#include "features/shop/FundRewardData.h"

namespace tvrprotocol {
struct PBFundData;
struct PBFundInfoACK;
struct PBFundRewardACK;
}  // namespace tvrprotocol

namespace client {

class FundModel : public IModel {
public:
    static constexpr uint32_t SHOP_CASH_ID_FUND_LEVEL = 10;
    static constexpr uint32_t SHOP_CASH_ID_FUND_LOGIN = 9;
    static constexpr int32_t kRefreshKind = 0;

    FundModel();
    void Init() override;
    bool HasPurchased(FundType fundType);
    uint32_t GetLoginTimes(FundType fundType);
    void RefreshWithRoleLevel();
    void RefreshWithLoginDays();
    bool AnyRewardAvaliable(FundType fundType);
    // The steps of a fund in gear order; empty for an unknown fund.
    std::vector<std::shared_ptr<FundRewardData>>& GetFundDataList(FundType fundType);
    void OnRecvFundInfoList(std::shared_ptr<tvrprotocol::PBFundInfoACK> ack);
    void OnRecvFundInfo(std::shared_ptr<tvrprotocol::PBFundData> data);
    void OnRecvFundReward(std::shared_ptr<tvrprotocol::PBFundRewardACK> ack);
    // From the player data model when the level push arrives.
    void OnRoleLevelChanged(uint32_t oldLevel, uint32_t newLevel);
    // The shop's buy record of a fund's cash product (id 9 or 10) changed to num; the bought
    // state comes with the next fund data instead.
    void OnShopBuyRecordChanged(uint32_t id, uint32_t num);

    std::map<FundType, std::shared_ptr<tvrprotocol::PBFundData>> _pbFundsDic;
    std::map<FundType, std::vector<std::shared_ptr<FundRewardData>>> FundDataListDict;

    void BaseProxy_Init() { IModel::Init(); }
    HOTFIX_EXPOSED(FundModel);

private:
    void RefreshSteps(FundType fundType, uint32_t reached, FundStatus below);
};

}  // namespace client
