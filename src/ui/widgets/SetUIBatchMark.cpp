/*
 * Registers a component that carries a single text value, bound by field name, and has no
 * behaviour of its own.
 */
#include "ui/widgets/SetUIBatchMark.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

SetUIBatchMark::SetUIBatchMark() { HOTFIX_CTOR(SetUIBatchMark, 0); }

void SetUIBatchMark::RegisterComponent() {
    HOTFIX_STATIC_VOID(SetUIBatchMark, RegisterComponent, 0);
    engine::ComponentFactory::Register<SetUIBatchMark>("SetUIBatchMark").Field("markName", &SetUIBatchMark::markName);
}

}  // namespace client
