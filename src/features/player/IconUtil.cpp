/*
 * Looks up picture ids by using the quality as an index into one table per use. All getters go
 * through Clamped, so an odd quality yields a valid entry instead of reading past the end.
 */
#include "features/player/IconUtil.h"

#include <algorithm>

#include "core/Hotfix.h"

namespace client {

namespace {

// The table must not be empty, since clamp needs its upper bound to be at least 0. In the
// six-entry s_IconFrames, quality -1 gives entry 0 (3681) and 9 gives entry 5 (2134).
int32_t Clamped(const std::vector<int32_t>& table, int32_t quality) {
    const int32_t last = static_cast<int32_t>(table.size()) - 1;
    return table[static_cast<size_t>(std::clamp(quality, 0, last))];
}

}  // namespace

// Position is the quality, so entries may be appended but not reordered.
const std::vector<int32_t> IconUtil::s_IconFrames = {3681, 3681, 2133, 2131, 2132, 2134};
const std::vector<int32_t> IconUtil::s_CardFrames = {187, 187, 187, 197, 202, 201, 201};
const std::vector<int32_t> IconUtil::s_HugeCardFrames = {193, 193, 193, 191, 194, 178, 178};
const std::vector<int32_t> IconUtil::s_HugeCardAttrs = {3559, 3559, 3560, 3558, 3562, 3561};

int32_t IconUtil::GetIconFrame(int32_t quality) {
    HOTFIX_STATIC_FN(IconUtil, GetIconFrame, 0, quality);
    return Clamped(s_IconFrames, quality);
}

int32_t IconUtil::GetCardIconFrame(int32_t quality) {
    HOTFIX_STATIC_FN(IconUtil, GetCardIconFrame, 0, quality);
    return Clamped(s_CardFrames, quality);
}

int32_t IconUtil::GetHugeCardFrame(int32_t quality) {
    HOTFIX_STATIC_FN(IconUtil, GetHugeCardFrame, 0, quality);
    return Clamped(s_HugeCardFrames, quality);
}

int32_t IconUtil::GetHugeCardAttr(int32_t quality) {
    HOTFIX_STATIC_FN(IconUtil, GetHugeCardAttr, 0, quality);
    return Clamped(s_HugeCardAttrs, quality);
}

}  // namespace client
