#pragma once
// Shows a set of objects while a finger is held on its UI element; hides them on release or when
// the finger leaves the element.
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"

namespace client {

class PressTrigger : public engine::Behaviour {
public:
    PressTrigger();
    static void RegisterComponent();

    void SetTargetsVisible(bool visible);
    void HandleEnterTrigger();
    void HandleExitTrigger();

    std::vector<engine::Ref<engine::GameObject>> targets;
    std::function<void()> OnTriggerEnter;
    std::function<void()> OnTriggerExit;

protected:
    void Awake() override;
};

}  // namespace client
