#pragma once
// What the reward choice dialog shows and whom it tells: texts by localized id, the rewards, and
// the callback that gets (the caller's key, boxed, and the choice: true for the right button).
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/global/Delegate.h"

namespace tvrprotocol {
struct PBItemDis;
}

namespace client {

struct CommonRewardParam {
    uint32_t ExternParam = 0;
    uint32_t TitleTextID = 0;
    uint32_t SubTitleTextID = 0;
    std::vector<std::shared_ptr<tvrprotocol::PBItemDis>> Rewards;
    uint32_t TextLeft = 0;
    uint32_t TextRight = 0;
    Delegate<void(std::any, bool)> OnSelectedCallback;
};

}  // namespace client
