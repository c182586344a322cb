/*
 * Runs a banner's clock, which advances by the frame time whenever SimUpdate is called.
 */
#include "features/lobby/DockItem.h"

#include "core/Hotfix.h"
#include "engine/base/Time.h"

namespace client {

DockItem::DockItem() { HOTFIX_CTOR(DockItem, 0); }

void DockItem::Reset(float lifeTime, float waitTween) {
    HOTFIX_VOID(DockItem, Reset, 0, lifeTime, waitTween);
    // With waitTween 0.5 and lifeTime 3 the clock starts at -0.5, so IsFinished turns true after
    // 3.5 seconds.
    m_duration = -waitTween;
    m_lifeTime = lifeTime;
}

void DockItem::SimUpdate() {
    HOTFIX_VOID(DockItem, SimUpdate, 0);
    m_duration += engine::Time::deltaTime();
}

bool DockItem::IsFinished() {
    HOTFIX_FN(DockItem, IsFinished, 0);
    return m_duration >= m_lifeTime;
}

}  // namespace client
