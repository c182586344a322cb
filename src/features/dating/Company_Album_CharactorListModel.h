#pragma once
// The companion album: for each companion, the outing events completed with them, the story
// options chosen in each, and the album rewards claimed. The server owns this progress; the
// model keeps a copy fed by its pushes and answers the album views and the red dots from it.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/IModel.h"

namespace tvrprotocol {
struct PBCcAllDataNOTIFY;
struct PBCcUpdateNOTIFY;
struct PBCcRewardACK;
}  // namespace tvrprotocol

namespace tvrtemplate {
struct CCPEOPLE;
}  // namespace tvrtemplate

namespace client {

enum class Company_Album_RewardREQType : uint32_t { People = 1, Event = 2, Choice = 3 };

enum class Company_Album_RewardReceiveType : int32_t {
    CanNotReceive = 0,
    AlreadyReceive = 1,
    Event = 2,
    Choice = 3,
    CanNotReceiveEvent = 4,
    CanNotReceiveChoice = 5,
};

enum class Company_Album_CharactorListModelType : int32_t { OnPBCcRewardACK = 0 };

class Company_Album_CharactorListModel : public IModel {
public:
    // The client's copy of the server's progress; plain records of our own.
    struct PBCcEventInfo {
        std::vector<uint32_t> choice_list;
        uint32_t event_id = 0;
        uint32_t option_id = 0;
    };
    struct PBCcPlaceRewardInfo {
        bool choice_flag = false;
        bool event_flag = false;
        uint32_t place = 0;
    };
    struct PBCcInfo {
        uint32_t award_step = 0;
        std::vector<std::shared_ptr<PBCcEventInfo>> event_list;
        uint32_t people = 0;
        std::vector<std::shared_ptr<PBCcPlaceRewardInfo>> place_rewards;
    };
    struct PBSelfCcAllDataNOTIFY {
        std::vector<std::shared_ptr<PBCcInfo>> cc_info;
    };

    Company_Album_CharactorListModel();
    void Init() override;
    void Reset() override;

    uint32_t GetCCPeoPleIdByIndex(int32_t index);
    std::shared_ptr<PBCcInfo> GetPBCcInfoByPeopleId(uint32_t peopleId);
    std::shared_ptr<PBCcInfo> GetPBCcInfobByCCPeopleId(uint32_t ccPeopleId);
    // place -1 counts every place.
    int32_t GetCompleteCCEventCountByCCPeopleId(uint32_t ccPeopleId, int32_t place);
    // eventId -1 counts every event of the place.
    int32_t GetCompleteCCOptionCountByCCPeopleId(uint32_t ccPeopleId, uint32_t place, int64_t eventId);
    int32_t GetCompleteCCEventRewardCountByCCPeopleId(uint32_t ccPeopleId, uint32_t place);
    int32_t GetCCEventTotalCount(uint32_t ccPeopleId);
    Company_Album_RewardReceiveType IsCanReceiveOptionReward(uint32_t ccPeopleId, uint32_t place);
    Company_Album_RewardReceiveType GetContentTypeCanReceiveOptionReward(uint32_t ccPeopleId, uint32_t place);
    bool IsCanReceivePlaceCountReward(uint32_t ccPeopleId, int32_t& nowIndex);
    bool isAlreadyCompleteOption(uint32_t eventId, uint32_t index);
    bool IsShowPointByCCPeopleIdAndCCPlaceId(uint32_t ccPeopleId, uint32_t place);
    bool IsShowPointByCCPeopleId(uint32_t ccPeopleId);
    bool IsShowPointByAllCCPeople();

    void OnPBCcAllDataNOTIFY(const std::shared_ptr<tvrprotocol::PBCcAllDataNOTIFY>& msg);
    void OnPBCcUpdateNOTIFY(const std::shared_ptr<tvrprotocol::PBCcUpdateNOTIFY>& msg);
    void OnPBCcRewardACK(const std::shared_ptr<tvrprotocol::PBCcRewardACK>& msg);

    // The outing event the album is replaying; set by the event list before a replay.
    uint32_t m_SelectedOptions2_EventId = 0;
    std::vector<std::shared_ptr<tvrtemplate::CCPEOPLE>> charactorList;
    PBSelfCcAllDataNOTIFY mPBCcAllDataNOTIFY;

    void BaseProxy_Init() { IModel::Init(); }
    void BaseProxy_Reset() { IModel::Reset(); }
    HOTFIX_EXPOSED(Company_Album_CharactorListModel);

private:
    uint32_t GetOptionIdByEventId(uint32_t eventId);
};

}  // namespace client
