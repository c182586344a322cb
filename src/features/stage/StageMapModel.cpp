/*
 * Passes a reset straight on to IModel, as the model has no state to clear.
 */
#include "features/stage/StageMapModel.h"

#include "core/Hotfix.h"

namespace client {

StageMapModel::StageMapModel() { HOTFIX_CTOR(StageMapModel, 0); }

void StageMapModel::Reset() {
    HOTFIX_VOID(StageMapModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(StageMapModel, BaseProxy_Reset);

}  // namespace client
