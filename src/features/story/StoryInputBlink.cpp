/*
 * Sums frame time in Update and flips the target's active state when the sum passes m_duration.
 */
#include "features/story/StoryInputBlink.h"

#include "engine/scene/ComponentFactory.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"

namespace client {

StoryInputBlink::StoryInputBlink() { HOTFIX_CTOR(StoryInputBlink, 0); }

void StoryInputBlink::RegisterComponent() {
    HOTFIX_STATIC_VOID(StoryInputBlink, RegisterComponent, 0);
    engine::ComponentFactory::Register<StoryInputBlink>("StoryInputBlink")
        .Field("m_duration", &StoryInputBlink::m_duration)
        .Field("m_target", &StoryInputBlink::m_target);
}

void StoryInputBlink::Awake() {
    HOTFIX_VOID(StoryInputBlink, Awake, 0);
    // A target set by the layout wins; the child "Image" is only the fallback.
    if (m_target) return;
    if (engine::Transform* image = transform()->Find("Image")) m_target = image->gameObject();
}

void StoryInputBlink::OnEnable() {
    HOTFIX_VOID(StoryInputBlink, OnEnable, 0);
    // Each enabling starts a full interval again, but the target stays shown or hidden as it was.
    m_delta = 0;
}

void StoryInputBlink::Update() {
    HOTFIX_VOID(StoryInputBlink, Update, 0);
    m_delta += engine::Time::deltaTime();
    // The comparison is strict: with m_duration 1, a sum of exactly 1 waits one more frame.
    if (m_delta <= m_duration) return;
    // The surplus of this frame is dropped, as the blink has always done.
    m_delta = 0;
    if (engine::GameObject* target = m_target.get()) target->SetActive(!target->activeSelf());
}

HOTFIX_EXPOSE(StoryInputBlink, m_duration, m_delta);

}  // namespace client
