#pragma once
// Who owns a ranking group: the ranking screen or an activity.
#include <cstdint>

#include "core/IModel.h"

namespace client {

enum class RankModelType : uint32_t {
    General = 0,
    Activity = 1,
    None = 99,
};

enum class GeneralRankRangeType : int32_t {
    Server = 0,
    Friends = 1,
};

class RankModel : public IModel {
public:
    RankModel();
    // The group's ranking_type as the row has it; None without a row.
    static RankModelType GetRankModelType(uint32_t RankingGroupID);
};

}  // namespace client
