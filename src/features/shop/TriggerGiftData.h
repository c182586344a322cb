#pragma once
// One trigger-gift offer: its TGIFT row and the UTC second it started.
#include <cstdint>

namespace tvrtemplate {
struct TGIFT;
}

namespace client {

class TriggerGiftData {
public:
    TriggerGiftData();
    // The row's time plus the start, less the current UTC second; no row counts as a time of 0.
    int32_t GetRemainSeconds();

    const tvrtemplate::TGIFT* template_ = nullptr;
    uint32_t beginTime = 0;
};

}  // namespace client
