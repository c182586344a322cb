#pragma once
// What a large card shows: its pictures' asset ids, lock, level, stars and name.
#include <cstdint>
#include <string>

namespace client {

struct CardVO {
    int32_t AKbkg = 0;
    int32_t AKPortrait = 0;
    int32_t AKFrame = 0;
    int32_t AKQuality = 0;
    int32_t AKClassIcon = 0;
    int32_t lockState = 0;  // 1 locked, 0 unlocked, anything else leaves the mark as it is
    uint32_t level = 0;
    int32_t star = 0;
    std::string name;
};

}  // namespace client
