#pragma once
// The prediction of the cafe's offline income. Stand-in (docs/stand-ins.md): the answers are what
// a test puts in.
#include <cstdint>

namespace client {

class CafeMoneyPrediction {
public:
    // Whether the cafe's gold is at or above what its store holds.
    static bool IsMaxGold();
    // The seconds until the offline gold store is full, and whether that is above 0 (seconds 0
    // when not).
    static bool predictOfflineFullTime(int32_t& seconds);

    static void StandInSet(bool isMaxGold, int32_t offlineFullSeconds);

private:
    static inline bool sIsMaxGold = false;
    static inline int32_t sOfflineFullSeconds = 0;
};

}  // namespace client
