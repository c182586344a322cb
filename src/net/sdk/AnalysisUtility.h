#pragma once
// The client's analytics points and click records, handed to the platform SDK. Points may be
// raised on any thread: they are queued under a lock and sent from the main thread once per frame,
// each exactly once and in the order raised. Click records go out at once as compact JSON.
// Not hot-patchable: its methods carry no slot check.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/Hook.h"

namespace client {

class AnalysisUtility {
public:
    // The story type whose clicks are reported.
    static constexpr uint32_t STORY_SOURCE_BATTLE = 1;

    // Both empty the queue.
    static void Init();
    static void Final();
    // Any thread. False for an empty name.
    static bool SendPoint(const std::string& ty);
    // Any thread. Queues "tutorial_step_<n>"; 0 and negative steps are refused.
    static bool SendTutorialStep(int32_t stepIdx);
    static void BITutorialClick(uint32_t parent, uint32_t son);
    // 0 sends nothing.
    static void BIClick(uint32_t clickId);
    // Only battle stories of chapters 1 and 2 are reported.
    static void BIStory(uint32_t storyType, uint32_t storyId, uint32_t clickType, uint32_t param);
    // Main thread, once per frame: sends the points queued so far, outside the lock. Without an
    // agent the points wait in the queue.
    static void Update();

    // The player's role id that click records name (the player's data, features).
    using RoleUIDHook = Hook<std::string()>;
    static inline RoleUIDHook sRoleUIDHook{"AnalysisUtility:GetRoleUID"};

private:
    static void BIStory(uint32_t tollgateId, uint32_t clickType, uint32_t param);
    static std::string GetRoleUID();

    static inline std::mutex mLock;
    static inline std::vector<std::string> mListInfo;
    static inline std::vector<std::string> mTempListInfo;
};

}  // namespace client
