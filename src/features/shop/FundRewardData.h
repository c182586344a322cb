#pragma once
// One reward step of a growth fund: the FUNDS row, the step's place in its lists, the step's
// item and its status.
#include <cstdint>
#include <memory>

#include "core/Hotfix.h"

namespace tvrtemplate {
struct FUNDS;
}

namespace client {

struct DBItemDataBase;

// Also the id of the fund's FUNDS row and of its protocol records.
enum class FundType : int32_t { Unknown = 0, Level = 1, Login = 2 };
enum class FundStatus : int32_t { Unknown = 0, NotPurchased = 1, LowLevel = 2, LessLoginTimes = 3, Available = 4, Collected = 5 };

class FundRewardData {
public:
    FundRewardData(FundType type, int32_t index, const tvrtemplate::FUNDS* row);
    // gear[Index]: the role level or login days the step needs, and its id towards the server.
    uint32_t Gear();
    uint32_t LevelRequired();
    uint32_t LoginTimesRequired();
    // product_count[Index]; 0 past the list.
    uint32_t Count();

    FundType fundType = FundType::Unknown;
    int32_t Index = 0;
    std::shared_ptr<DBItemDataBase> ItemData;
    const tvrtemplate::FUNDS* Template = nullptr;
    FundStatus Status = FundStatus::NotPurchased;

    HOTFIX_EXPOSED(FundRewardData);
};

}  // namespace client
