/*
 * Keeps a flag that a nonzero push raises and a claim reply lowers, and joins it with a configured
 * end moment when asked about the button. The end is read at each query, so the answer can turn
 * false without a message arriving.
 */
#include "features/player/RebateModel.h"

#include <vector>

#include "config/TemplateManager.h"
#include "core/Hotfix.h"
#include "core/TimeUtil.h"

namespace client {

namespace {

constexpr uint32_t kRebateEndRow = 141;

}  // namespace

HOTFIX_EXPOSE(RebateModel, isToShow);

RebateModel::RebateModel() { HOTFIX_CTOR(RebateModel, 0); }

void RebateModel::OnPBRebateDataNOTIFY(uint32_t num) {
    HOTFIX_VOID(RebateModel, OnPBRebateDataNOTIFY, 0, num);
    if (num != 0) isToShow = true;
}

void RebateModel::OnGetRebateACK(uint32_t num) {
    HOTFIX_VOID(RebateModel, OnGetRebateACK, 0, num);
    isToShow = false;
    InvokeDelegates(0);
}

bool RebateModel::IsRebateInTime() {
    HOTFIX_FN(RebateModel, IsRebateInTime, 0);
    const DateTime now = TimeUtil::GetUtcNow();
    const std::vector<uint32_t>& end = TemplateManager::GetInstance()->GetGlobalValueUintList(kRebateEndRow);
    return TimeUtil::ConfigToDateTime(&end).ticks >= now.ticks;
}

bool RebateModel::IsToShowRebateBtn() {
    HOTFIX_FN(RebateModel, IsToShowRebateBtn, 0);
    // The flag is tested first, so the table is not read while nothing is announced.
    return isToShow && IsRebateInTime();
}

}  // namespace client
