#pragma once
// The client's copy of the player's phone conversations (calls, 52, and text threads, 55): one
// server record per owned conversation, taken whole from the server's pushes and never edited
// here. Answers the phone views' queries, raises FaceTimeModelType events and runs the paid reset.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/IModel.h"

namespace tvrprotocol {
class Message;
struct PBFMRecordData;
}  // namespace tvrprotocol

namespace client {

enum class FaceTimeModelType : int32_t {
    PBFMRecordsNOTIFY = 0,
    PBFMAddNOTIFY = 1,
    PBFMModifyNOTIFY = 2,
    PBFMChoiceACK = 3,
    PBFMCompletedACK = 4,  // a Bundle with "value" and "peopleId"
    PBFMResetACK = 5,
};

class FaceTimeModel : public IModel {
public:
    using RecordPtr = std::shared_ptr<tvrprotocol::PBFMRecordData>;
    using RecordList = std::vector<RecordPtr>;

    static constexpr uint32_t kResetItemGlobal = 119;
    static constexpr uint32_t kResetCostText = 436;
    static constexpr uint32_t kResetUnfinishedText = 438;
    static constexpr uint32_t kResetLackText = 439;
    static constexpr const char* kLoveAddView = "uifacetime_optionloveadd";

    FaceTimeModel();

    // Pushes and replies, from FaceTimeMsgProxy.
    void OnPBFMRecordsNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj);
    void OnPBFMAddNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj);
    void OnPBFMModifyNOTIFY(const std::shared_ptr<tvrprotocol::Message>& obj);
    void OnPBFMChoiceACK(const std::shared_ptr<tvrprotocol::Message>& obj);
    void OnPBFMCompletedACK(const std::shared_ptr<tvrprotocol::Message>& obj);
    void OnPBFMResetACK(const std::shared_ptr<tvrprotocol::Message>& obj);

    void SetPBFMRecordDataList(const RecordList& list);
    // Appended to both lists, without looking for a record of the same conversation.
    void AddPBFMRecordDataList(const RecordPtr& record);
    // Replaces the first record of the same conversation; an unknown one is dropped.
    void ModifyPBFMRecordDataList(const RecordPtr& record);
    void Reset() override;
    void BaseProxy_Reset() { IModel::Reset(); }

    bool IsHaveNewStory();
    RecordPtr GetFirstNewStory();
    bool IsNew(uint32_t type, uint32_t id);
    void RemoveNewPBFMRecordDataListNodeByStoryId(uint32_t type, uint32_t storyId);
    // Hands every unstarted new conversation to FaceTime_UI_Root::Show, unless a tutorial runs;
    // the new list is emptied in every case.
    void ShowFaceTimeStory();

    RecordList GetPBFMRecordDataListByType(uint32_t category);
    RecordList GetPBFMRecordDataListByType(uint32_t category, uint32_t people);
    bool IsOpen(uint32_t category, uint32_t telephoneId);
    bool IsOpen(uint32_t peopleId);
    bool IsComplete(uint32_t category, uint32_t telephoneId);
    bool IsComplete(uint32_t category, uint32_t telephoneId, uint32_t contentId);
    uint32_t GetCompleteTimes(uint32_t category, uint32_t telephoneId);
    uint32_t GetNowContentId(uint32_t category, uint32_t telephoneId);
    uint32_t GetPeopleIdById(uint32_t category, uint32_t contentId);
    bool IsCompleteNode(uint32_t category, uint32_t telephoneId, uint32_t contentId);

    int32_t GetStoryPpeopleCount(uint32_t category);
    uint32_t GetPidByPeopleCountIndex(uint32_t category, int32_t index);
    int32_t GetOpenMenPlayer();
    uint32_t GetOpenMenPlayerIdByIndex(int32_t index);
    std::vector<uint32_t> GetOpenMenPlayerBundleIdList(uint32_t category);
    int32_t GetMenPlayerTemplateCount();
    int32_t GetStoryTemplateCount(uint32_t category);
    int32_t GetStoryCount(uint32_t category, uint32_t pid);
    uint32_t GetStoryIdByindex(uint32_t category, int32_t index, uint32_t pid);
    int32_t GetCompleteStoryCount(uint32_t category, uint32_t pid);
    uint32_t GetCompleteStoryIdByindex(uint32_t category, int32_t index, uint32_t pid);
    int32_t GetNewStoryCount(uint32_t category, uint32_t pid);
    uint32_t GetNewStoryIdByIndex(uint32_t category, uint32_t pid, int32_t index);
    // The conversation in progress last, else the oldest unstarted one, else the latest one.
    uint32_t GetFirstStoryIdByPid(uint32_t category, uint32_t pid);

    bool IsCompleteOption(uint32_t category, uint32_t telephoneId, uint32_t contentId);
    uint32_t GetCompleteOptionSelectContentId(uint32_t category, uint32_t telephoneId, uint32_t contentId);
    bool IsAlreadySelectAllOption(uint32_t category, uint32_t telephoneId, uint32_t contentId);
    bool IsCanGetLoveValue(uint32_t category, uint32_t telephoneId, uint32_t contentId, uint32_t index);
    uint32_t GetLoveValueById(uint32_t category, uint32_t contentId);

    bool IsEnough_ResetItem();
    // Confirms the reset with the player (twice for an unfinished conversation) and sends it.
    void SendReset(uint32_t type, uint32_t storyId);

    RecordList mPBFMRecordDataList;
    RecordList mNewPBFMRecordDataList;

    HOTFIX_EXPOSED(FaceTimeModel);

private:
    RecordPtr FindRecord(uint32_t category, uint32_t id);
    // The records of a category with the person, or of every person for pid 0 when allPeople.
    RecordList RecordsOf(uint32_t category, uint32_t pid, bool allPeople);
    // The distinct persons in order of first appearance; every category for 0 when allCategories.
    std::vector<uint32_t> PeopleOf(uint32_t category, bool allCategories);
    // The number of reset items held, or -1 when global 119 is not three numbers or none is held.
    int64_t HeldResetItems();
    void ConfirmReset(uint32_t type, uint32_t storyId, int64_t held);
};

}  // namespace client
