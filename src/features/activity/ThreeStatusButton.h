#pragma once
// A reward cell's three state nodes (not yet earned, claimable, claimed), one of which shows; its
// icon and count are written into each of them.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace client {

class ThreeStatusButton : public engine::Behaviour {
public:
    enum class ThreeStatusType : int32_t { None = -1, CanNotReceive = 0, CanReceive = 1, AlreadyReceive = 2 };

    ThreeStatusButton();
    // Makes the type known to templates ("ThreeStatusButton", fields CanNotReceive, CanReceive,
    // AlreadyReceive).
    static void RegisterComponent();
    // Binds each field to the descendant of its name, where there is one (the editor's reset).
    void Reset();

    // Each does nothing for a missing object or one without the component. A status of another
    // number (such as a reward out of time) shows none of the three.
    static void SetButtonStatus(engine::GameObject* obj, ThreeStatusType status);
    static void SetIcon(engine::GameObject* obj, uint32_t iconId);
    static void SetCount(engine::GameObject* obj, uint32_t count);

    engine::Ref<engine::GameObject> CanNotReceive;
    engine::Ref<engine::GameObject> CanReceive;
    engine::Ref<engine::GameObject> AlreadyReceive;
};

}  // namespace client
