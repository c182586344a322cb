#include "features/cafe/model/CafeMoneyPrediction.h"

#include "core/Hotfix.h"

namespace client {

bool CafeMoneyPrediction::IsMaxGold() {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, IsMaxGold, 0);
    return sIsMaxGold;
}

bool CafeMoneyPrediction::predictOfflineFullTime(int32_t& seconds) {
    HOTFIX_STATIC_FN(CafeMoneyPrediction, predictOfflineFullTime, 0, HOTFIX_OUT(seconds));
    seconds = sOfflineFullSeconds > 0 ? sOfflineFullSeconds : 0;
    return seconds > 0;
}

void CafeMoneyPrediction::StandInSet(bool isMaxGold, int32_t offlineFullSeconds) {
    HOTFIX_STATIC_VOID(CafeMoneyPrediction, StandInSet, 0, isMaxGold, offlineFullSeconds);
    sIsMaxGold = isMaxGold;
    sOfflineFullSeconds = offlineFullSeconds;
}

}  // namespace client
