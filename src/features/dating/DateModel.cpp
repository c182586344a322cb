#include "features/dating/DateModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

DateModel::DateModel() { HOTFIX_CTOR(DateModel, 0); }

void DateModel::UpdateAllStatus() {
    HOTFIX_VOID(DateModel, UpdateAllStatus, 0);
    StandIn::Record("DateModel.UpdateAllStatus");
}

}  // namespace client
