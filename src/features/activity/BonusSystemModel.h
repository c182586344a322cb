#pragma once
// The activities' exchange counts and what the points shop shows of them: the open groups, the
// entries in display order, the red dots; and the last activity ranking the ranking proxy hands in.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBActivity;
struct PBActivityInfoNOTIFY;
struct PBBonusRecordNOTIFY;
struct PBBonusMainACK;
struct PBRankInfoACK;
struct PBRankRewardACK;
struct PBRoleRank;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct BONUS;
struct BONUS_MAIN;
}  // namespace tvrtemplate

namespace client {

enum class BonusSystemModelType : int32_t {
    PBActivityInfoNOTIFY = 0,
    PBBonusRecordNOTIFY = 1,
    PBBonusMainACK = 2,
    PBRankInfoACK = 3,
    PBRankRewardACK = 4,
};

class BonusSystemModel : public IModel {
public:
    using ActivityList = std::vector<std::shared_ptr<tvrprotocol::PBActivity>>;
    using RoleRankList = std::vector<std::shared_ptr<tvrprotocol::PBRoleRank>>;

    BonusSystemModel();
    void Reset() override;

    uint32_t GetAlreadyExchangeTimes(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusId);
    // The activity's groups whose timer runs (or that have none), in tab order.
    std::vector<tvrtemplate::BONUS_MAIN*> GetBonusMainListCountByActivityId(uint32_t activityId);
    // The shown entries: the available ones, then the exhausted ones, each by bonus_order.
    std::vector<tvrtemplate::BONUS*> GetSortBonusList(uint32_t activityId, uint32_t bonusMainId);
    bool IsShowRedPoint(uint32_t activityId, uint32_t bonusMainId, uint32_t bonusId);
    bool IsShowRedPoint(uint32_t activityId, uint32_t bonusMainId);
    bool IsShowRedPoint(uint32_t activityId);
    // A Bundle with "activityId" and "bonusMainId"; false for anything else.
    bool IsShowRedPoint(std::any param);

    uint32_t GetRankGroupId();
    int32_t GetPBRoleRankCount();
    std::shared_ptr<tvrprotocol::PBRoleRank> GetPBRoleRankByIndex(int32_t index);
    int32_t GetSelfIndexInRankList();
    uint32_t GetSelfRankInRankList();
    bool IsCanReceiveRankReward(int32_t index, uint32_t activityId);
    bool IsAlreadyReceiveRankReward(int32_t index, uint32_t activityId);

    const std::vector<uint32_t>* GetBonusIdListByActivityId(uint32_t activityId);
    uint32_t GetExchangeItemCountByBonusMainId(uint32_t bonusMainId);
    void SetBonusStatus(uint32_t bonusMainId, bool& isBonus, bool& isToken);
    bool isCanReceiveReward(uint32_t activityId);
    bool isCanReceiveRankReward(uint32_t bonusId);

    void PBActivityInfoNOTIFYFunc(std::shared_ptr<tvrprotocol::PBActivityInfoNOTIFY> notify);
    void PBBonusRecordNOTIFYFunc(std::shared_ptr<tvrprotocol::PBBonusRecordNOTIFY> notify);
    void PBBonusMainACKFunc(std::shared_ptr<tvrprotocol::PBBonusMainACK> ack);
    void PBRankInfoACKFunc(std::shared_ptr<tvrprotocol::PBRankInfoACK> ack);
    void PBRankRewardACKFunc(std::shared_ptr<tvrprotocol::PBRankRewardACK> ack);

    // Whether a ranking group is an activity's (its RANKING_GROUP row's ranking_type is 1).
    static bool IsActivityRanking(uint32_t rankingGroupId);

    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(BonusSystemModel);

private:
    // Whether all the conditions but the flag hold for the tier.
    bool IsRankRewardTierOpen(int32_t index, uint32_t activityId);

    std::shared_ptr<ActivityList> mPBActivityList;
    RoleRankList mPBRoleRankList;
    uint32_t rankGroupId = 0;
    bool isAlreadyReceiveRankReward = false;
};

}  // namespace client
