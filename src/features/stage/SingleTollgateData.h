#pragma once
// One stage: its BATTLE row (and the DROP row it names) with the server's record of it. A stage
// is complete exactly when it holds a record. The checks before entering or quick-finishing it
// live here; those that look at another stage ask the stage model's one chapter tree.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hook.h"

namespace tvrprotocol {
struct PBTollgateRecordData;
}
namespace tvrtemplate {
struct BATTLE;
struct DROP;
struct PEOPLE;
}  // namespace tvrtemplate

namespace client {

class SingleTollgateData {
public:
    // The first stamina shortage raises the trigger gift of the shop above.
    using ShortOfStaminaHook = Hook<void()>;
    static inline ShortOfStaminaHook sShortOfStaminaHook{"SingleTollgateData:CheckSTAMINA"};

    explicit SingleTollgateData(uint32_t tollgateId);

    tvrtemplate::BATTLE* GetTemplate();
    tvrtemplate::DROP* GetDROP();
    void SetTollgate(std::shared_ptr<tvrprotocol::PBTollgateRecordData> record);
    std::shared_ptr<tvrprotocol::PBTollgateRecordData> GetTollgate();
    uint32_t GetStageId();
    std::string GetName();
    std::string GetStoryName();
    bool IsStory();
    bool IsAlreadySuccessComplete();
    uint32_t GetStarCount();
    uint32_t GetCompleteTimes();
    // 2147483647 for a stage without a play limit.
    uint32_t GetOverplusTimes();
    bool IsCanResetTimes();
    tvrtemplate::PEOPLE* GetPEOPLE();
    uint32_t GetIcon();

    bool CheckTime(bool isShowTips);
    bool CheckLock(bool isShowTips);
    bool CheckPlayerLevel(bool isShowTips);
    bool CheckPlayerHorseLevel(bool isShowTips);
    bool CheckTimes(uint32_t times, bool isShowTips);
    bool CheckSTAMINA(uint32_t times, bool isShowTips);
    bool CheckSaodangquan(uint32_t times, bool isShowTips);
    bool CheckConsumeResource(uint32_t times, bool isShowTips);
    bool CheckEnterTollgateCondition(uint32_t times, bool isShowTips);
    bool CheckInnerLinkEnterTollgateCondition(uint32_t times, bool isShowTips);
    bool CheckQuickCompleteCondition(uint32_t times, bool isShowTips);
    bool CheckQuickCompleteByTollgateLeastFinishTimes(bool isShowTips);
    bool CheckQuickCompleteByTollgateTempalteAttr(bool isShowTips);
    bool CheckQuickCompleteByTollgateLeastAchieveStar(bool isShowTips);
    // The most runs (5 down to 2) a multiple quick finish can offer; 0 when none.
    uint32_t GteMaxQuickCompleteTimes();

    // The OK box of a failed check: its bare name, OK label 49.
    static void ShowCheckNameTips(const std::string& checkName);

private:
    tvrtemplate::BATTLE* tollgateTemplateData = nullptr;
    tvrtemplate::DROP* dropTempalte = nullptr;
    std::shared_ptr<tvrprotocol::PBTollgateRecordData> tollgateServerData;
};

}  // namespace client
