/*
 * Hands a reset on to the base class; the model has nothing of its own to clear.
 */
#include "features/stage/StageResultModel.h"

#include "core/Hotfix.h"

namespace client {

StageResultModel::StageResultModel() { HOTFIX_CTOR(StageResultModel, 0); }

void StageResultModel::Reset() {
    HOTFIX_VOID(StageResultModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(StageResultModel, BaseProxy_Reset);

}  // namespace client
