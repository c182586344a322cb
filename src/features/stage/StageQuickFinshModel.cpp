/*
 * Forwards a reset to the base class and adds no state or clearing work of its own.
 */
#include "features/stage/StageQuickFinshModel.h"

#include "core/Hotfix.h"

namespace client {

StageQuickFinshModel::StageQuickFinshModel() { HOTFIX_CTOR(StageQuickFinshModel, 0); }

void StageQuickFinshModel::Reset() {
    HOTFIX_VOID(StageQuickFinshModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(StageQuickFinshModel, BaseProxy_Reset);

}  // namespace client
