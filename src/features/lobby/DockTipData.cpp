#include "features/lobby/DockTipData.h"

namespace client {

DockTipData::DockTipData() { HOTFIX_CTOR(DockTipData, 0); }

void DockTipData::OnClickItem() { HOTFIX_VOID(DockTipData, OnClickItem, 0); }

bool DockTipData::IsFinished() {
    HOTFIX_FN(DockTipData, IsFinished, 0);
    return false;
}

std::string DockTipData::StandInLabel() {
    HOTFIX_FN(DockTipData, StandInLabel, 0);
    return "";
}

HOTFIX_EXPOSE(DockTipData, showType);

}  // namespace client
