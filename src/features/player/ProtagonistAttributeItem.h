#pragma once
// A snapshot of one protagonist attribute: the role record's level and experience joined with the
// attribute's level table and texts, and the values the bar showed before a gain of experience.
#include <cstdint>
#include <memory>
#include <string>

#include "features/player/ProtagonistAttributeType.h"

namespace tvrprotocol {
struct PBRoleInfoNOTIFY;
}

namespace client {

class ProtagonistAttributeItem {
public:
    explicit ProtagonistAttributeItem(ProtagonistAttributeType type);

    ProtagonistAttributeType GetItemType();
    // Read from the held role record on every call, so it follows property notices written into it.
    uint32_t GetLevel();
    uint32_t GetExp();
    uint32_t GetCurrentLevelEXP();
    uint32_t GetFullEXP();
    int32_t GetMaxLevel();
    // 0 for a type outside the five or a missing row (logged).
    int32_t GetExpByLevel(uint32_t level);
    bool IsCurrentLevelMax();
    bool IsCurrentExpMax();
    std::string GetStringName();
    std::string GetStringDescription();
    std::string GetStringCurrentLevel();
    std::string GetStringNextLevel();
    float GetValue();
    // The values before a gain of addedExp that this item already includes.
    int32_t GetOldExp(int32_t addedExp);
    int32_t GetOldLevelExp(int32_t addedExp);
    int32_t GetOldFullExp(int32_t addedExp);

private:
    ProtagonistAttributeType mType;
    uint32_t mLevel = 0;
    int32_t mMaxLevel = 0;
    uint32_t mCurrentLevelEXP = 0;
    uint32_t mEXP = 0;
    uint32_t mFullEXP = 0;
    std::string mStringName;
    std::string mStringDescription;
    std::string mStringCurrentLevel;
    std::string mStringNextLevel;
    float mAdditionValue = 0;
    std::shared_ptr<tvrprotocol::PBRoleInfoNOTIFY> roleInfo;
};

}  // namespace client
