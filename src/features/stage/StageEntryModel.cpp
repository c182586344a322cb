/*
 * Keeps no state of its own, so a reset does no more than the base reset.
 */
#include "features/stage/StageEntryModel.h"

#include "core/Hotfix.h"

namespace client {

StageEntryModel::StageEntryModel() { HOTFIX_CTOR(StageEntryModel, 0); }

void StageEntryModel::Reset() {
    HOTFIX_VOID(StageEntryModel, Reset, 0);
    IModel::Reset();
}

HOTFIX_EXPOSE(StageEntryModel, BaseProxy_Reset);

}  // namespace client
