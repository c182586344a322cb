#pragma once
// The protagonist's attribute items. Stand-in (docs/stand-ins.md): rebuilding an attribute's item
// is recorded; no item is built.
#include "core/IModel.h"
#include "features/player/ProtagonistAttributeType.h"

namespace client {

class ProtagonistModel : public IModel {
public:
    ProtagonistModel();
    // Rebuilds the item of that attribute from the role record.
    void SetProtagonistAttributeItemByType(ProtagonistAttributeType attributeType);
};

}  // namespace client
