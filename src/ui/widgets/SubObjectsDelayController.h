#pragma once
// Makes the direct children of its node appear one after another: when it starts it hides them
// all and shows each again after its own delay, every delay counted from the start. The delays
// come one per child, in child order; a child without a delay counts 0.
#include <vector>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/RoutineResult.h"

namespace client {

class SubObjectsDelayController : public engine::Behaviour {
public:
    SubObjectsDelayController();

    void GetTransformsInChildren();
    void Init();
    void SetActive(bool value);
    // The routine that shows child `index` after its delay.
    engine::Routine ActiveChildObject(int index);
    // Makes the delay list exactly as long as the child list (zeros added, surplus removed).
    void ReckonDelayTimeCount();
    static void RegisterComponent();

    std::vector<float> mDelayTimeList;
    std::vector<engine::Ref<engine::Transform>> mChildrenList;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace client
