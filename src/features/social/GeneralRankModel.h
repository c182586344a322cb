#pragma once
// The ranking screen's copy of the general rankings, per GENERALRANK row and range, with the
// request throttle and the tab and reward-tier caches.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/IModel.h"
#include "features/social/RankModel.h"

namespace tvrprotocol {
struct PBRankInfoACK;
struct PBFriendRankACK;
struct PBRoleRank;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct GENERALRANK;
struct RANK_TAB;
struct RANKING;
}  // namespace tvrtemplate

namespace client {

class GeneralRankModel : public IModel {
public:
    using RankData = std::map<uint32_t, std::shared_ptr<tvrprotocol::PBRankInfoACK>>;
    using RankCD = std::map<uint32_t, int64_t>;
    using RankItemList = std::vector<tvrtemplate::RANKING*>;
    using RankTabList = std::vector<tvrtemplate::RANK_TAB*>;

    static constexpr int64_t MaxRequestCD = 60;

    GeneralRankModel();

    void Enter(GeneralRankRangeType type);
    void EnterReward(uint32_t GeneralRankID);

    const RankData& RankData_Server();
    const RankCD& RankCD_Server();
    const RankData& RankData_Friends();
    const RankCD& RankCD_Friends();

    const RankTabList& RankTabTemplate();
    // The reward tiers of a ranking group, cached; none without its row.
    std::shared_ptr<RankItemList> GetRankGroupItemList(uint32_t RankGroup_ID);

    std::shared_ptr<tvrprotocol::PBRoleRank> GetMyRankInfo(uint32_t GeneralRankID, GeneralRankRangeType type);
    int32_t GetMySideRankIndex(uint32_t GeneralRankID, GeneralRankRangeType type);
    // 0 in the top list, 1 below it, 2 nothing to show.
    uint32_t GetMyRankStatus(uint32_t GeneralRankID, GeneralRankRangeType type);

    void OnPBRankInfoACK(std::shared_ptr<tvrprotocol::PBRankInfoACK> ack);
    void OnPBFriendRankACK(std::shared_ptr<tvrprotocol::PBFriendRankACK> ack);
    void SendRankDataRequest(uint32_t GeneralRankID, GeneralRankRangeType type);

    HOTFIX_EXPOSED(GeneralRankModel);

private:
    // The first GENERALRANK row, in table order, showing this ranking group; none when none does.
    const tvrtemplate::GENERALRANK* FirstGeneralRankOf(uint32_t rankingGroupId);

    RankData mDictRankData_Server;
    RankCD mDictRankCD_Server;
    RankData mDictRankData_Friends;
    RankCD mDictRankCD_Friends;
    std::map<uint32_t, std::shared_ptr<RankItemList>> mDictRankItemTemplate;
    RankTabList mListRankTab;
};

}  // namespace client
