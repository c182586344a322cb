/*
 * Switches between three marker nodes so that the one for the current sort state is visible. The
 * nodes are registered as fields for the layout to set, not looked up by name.
 */
#include "features/card/CardSortComp.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

CardSortComp::CardSortComp() { HOTFIX_CTOR(CardSortComp, 0); }

void CardSortComp::RegisterComponent() {
    HOTFIX_STATIC_VOID(CardSortComp, RegisterComponent, 0);
    engine::ComponentFactory::Register<CardSortComp>("CardSortComp")
        .Field("m_Off", &CardSortComp::m_Off)
        .Field("m_On_Up", &CardSortComp::m_On_Up)
        .Field("m_On_Down", &CardSortComp::m_On_Down);
}

// Sets each node on its own, so no earlier state has to be remembered and repeated calls do no
// harm.
void CardSortComp::SetCompState(CardSortCompType type) {
    HOTFIX_VOID(CardSortComp, SetCompState, 0, type);
    if (m_Off) Global::ShowItem(m_Off.get(), type == CardSortCompType::Off);
    if (m_On_Up) Global::ShowItem(m_On_Up.get(), type == CardSortCompType::OnUp);
    if (m_On_Down) Global::ShowItem(m_On_Down.get(), type == CardSortCompType::OnDown);
}

}  // namespace client
