#pragma once
// One banner of the dock: the tip it shows and its clock (negative while it waits for its slide).
#include <memory>

#include "engine/scene/Component.h"
#include "features/lobby/DockTipData.h"

namespace client {

class DockItem : public engine::Behaviour {
public:
    DockItem();
    // Clock at minus waitTween; shown for lifeTime seconds once the clock passes 0.
    void Reset(float lifeTime, float waitTween);
    void SimUpdate();
    bool IsFinished();

    std::shared_ptr<DockTipData> tipData;
    float m_duration = 0;
    float m_lifeTime = 1;
};

}  // namespace client
