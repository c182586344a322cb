/*
 * Routes two kinds of analytics records to the SDK agent. Named points go into mListInfo under
 * mLock, and Update moves them to mTempListInfo before sending, so the lock is held only for the
 * move. Click records skip the queue: each builds a BIClass object with the role id and sends its
 * JSON through SendClientPoint.
 */
#include "net/sdk/AnalysisUtility.h"

#include <algorithm>

#include "config/TemplateManager.h"
#include "config/tables/rows/StageTables.h"
#include "core/Log.h"
#include "net/sdk/BIClassClick.h"
#include "net/sdk/BIClassStory.h"
#include "net/sdk/BIClassTutorialClick.h"
#include "net/sdk/KestrelSDKAgent.h"

namespace client {

namespace {

// Without an agent a click record is dropped, unlike a queued point, which waits.
void SendClientPoint(const std::string& json) {
    if (KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance()) agent->SendAnalysisPointClient(json);
}

}  // namespace

void AnalysisUtility::Init() {
    std::lock_guard<std::mutex> guard(mLock);
    mListInfo.clear();
    mTempListInfo.clear();
}

void AnalysisUtility::Final() { Init(); }

bool AnalysisUtility::SendPoint(const std::string& ty) {
    if (ty.empty()) {
        Log::LogError("=== AnalysisManager:SendPoint error, ty is null!");
        return false;
    }
    std::lock_guard<std::mutex> guard(mLock);
    mListInfo.push_back(ty);
    return true;
}

bool AnalysisUtility::SendTutorialStep(int32_t stepIdx) {
    // Step 0 is refused without a log entry, a negative one with an error.
    if (stepIdx == 0) return false;
    if (stepIdx < 0) {
        Log::LogError("=== AnalysisManager:SendTutorialStep error, stepIdx < 0!");
        return false;
    }
    std::lock_guard<std::mutex> guard(mLock);
    mListInfo.push_back("tutorial_step_" + std::to_string(stepIdx));
    return true;
}

void AnalysisUtility::BITutorialClick(uint32_t parent, uint32_t son) {
    SendClientPoint(BIClassTutorialClick(GetRoleUID(), parent, son).GetJson());
}

void AnalysisUtility::BIClick(uint32_t clickId) {
    if (clickId == 0) return;
    SendClientPoint(BIClassClick(GetRoleUID(), clickId).GetJson());
}

void AnalysisUtility::BIStory(uint32_t tollgateId, uint32_t clickType, uint32_t param) {
    SendClientPoint(BIClassStory(GetRoleUID(), tollgateId, clickType, param).GetJson());
}

void AnalysisUtility::BIStory(uint32_t storyType, uint32_t storyId, uint32_t clickType, uint32_t param) {
    if (storyType != STORY_SOURCE_BATTLE) return;
    std::vector<uint32_t> battles;
    TemplateManager* templates = TemplateManager::GetInstance();
    const tvrtemplate::CHAPTER* first = templates->GetCHAPTERById(1);
    const tvrtemplate::CHAPTER* second = templates->GetCHAPTERById(2);
    // Both chapters must be found: with one missing the list stays empty and no story is reported.
    if (first && second) {
        battles = first->battle_list;
        battles.insert(battles.end(), second->battle_list.begin(), second->battle_list.end());
    }
    if (std::find(battles.begin(), battles.end(), storyId) == battles.end()) return;
    // The three-argument overload takes the story id as its tollgateId.
    BIStory(storyId, clickType, param);
}

void AnalysisUtility::Update() {
    KestrelSDKAgent* agent = KestrelSDKAgent::GetInstance();
    if (!agent) return;
    {
        std::lock_guard<std::mutex> guard(mLock);
        if (!mListInfo.empty()) {
            mTempListInfo.insert(mTempListInfo.end(), mListInfo.begin(), mListInfo.end());
            mListInfo.clear();
        }
    }
    // mLock is not recursive, so sending happens after its release; a point raised during a send
    // can take the lock and goes out on the next Update.
    for (const std::string& point : mTempListInfo) agent->SendAnalysisPoint(point);
    mTempListInfo.clear();
}

std::string AnalysisUtility::GetRoleUID() { return sRoleUIDHook(); }

}  // namespace client
