/*
 * Supplies the label colours of a toggle group, kept apart for the active and the inactive state
 * and for text and outline. The getters return copies, so changing a result leaves the component
 * as it was.
 */
#include "ui/input/ToggleGroupEx.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ToggleGroupEx::ToggleGroupEx() { HOTFIX_CTOR(ToggleGroupEx, 0); }

void ToggleGroupEx::RegisterComponent() {
    HOTFIX_STATIC_VOID(ToggleGroupEx, RegisterComponent, 0);
    // The strings are the keys that templates use, so "m_DisactiveColor" has to keep its spelling
    // even if the member is renamed.
    engine::ComponentFactory::Register<ToggleGroupEx>("ToggleGroupEx")
        .Field("m_ActiveColor", &ToggleGroupEx::m_ActiveColor)
        .Field("m_DisactiveColor", &ToggleGroupEx::m_DisactiveColor)
        .Field("m_ActiveOutlineColor", &ToggleGroupEx::m_ActiveOutlineColor)
        .Field("m_DisactiveOutlineColor", &ToggleGroupEx::m_DisactiveOutlineColor);
}

engine::Color ToggleGroupEx::GetActiveColor() {
    HOTFIX_FN(ToggleGroupEx, GetActiveColor, 0);
    return m_ActiveColor;
}

engine::Color ToggleGroupEx::GetDisactiveColor() {
    HOTFIX_FN(ToggleGroupEx, GetDisactiveColor, 0);
    return m_DisactiveColor;
}

engine::Color ToggleGroupEx::GetActiveOutlineColor() {
    HOTFIX_FN(ToggleGroupEx, GetActiveOutlineColor, 0);
    return m_ActiveOutlineColor;
}

engine::Color ToggleGroupEx::GetDisactiveOutlineColor() {
    HOTFIX_FN(ToggleGroupEx, GetDisactiveOutlineColor, 0);
    return m_DisactiveOutlineColor;
}

}  // namespace client
