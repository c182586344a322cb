#pragma once
// The filter view's sort-direction mark: off, on going up, or on going down.
#include "core/MonoBase.h"
#include "features/card/CardFilterTypes.h"

namespace client {

class CardSortComp : public MonoBase {
public:
    CardSortComp();
    // Shows only the node of that state; a node the layout does not set is skipped.
    void SetCompState(CardSortCompType type);

    static void RegisterComponent();

    engine::Ref<engine::GameObject> m_Off;
    engine::Ref<engine::GameObject> m_On_Up;
    engine::Ref<engine::GameObject> m_On_Down;
};

}  // namespace client
