#include "features/player/ProtagonistModel.h"

#include <string>

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"

namespace client {

ProtagonistModel::ProtagonistModel() { HOTFIX_CTOR(ProtagonistModel, 0); }

void ProtagonistModel::SetProtagonistAttributeItemByType(ProtagonistAttributeType attributeType) {
    HOTFIX_VOID(ProtagonistModel, SetProtagonistAttributeItemByType, 0, attributeType);
    StandIn::Record("ProtagonistModel.SetProtagonistAttributeItemByType(" +
                    std::to_string(static_cast<int32_t>(attributeType)) + ")");
}

}  // namespace client
