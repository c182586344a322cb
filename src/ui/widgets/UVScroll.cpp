/*
 * Advances a texture offset each frame by speed times frame time and writes it to the material
 * fetched in Awake. Without a material, Update does nothing.
 */
#include "ui/widgets/UVScroll.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/rendering/Renderer.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

UVScroll::UVScroll() { HOTFIX_CTOR(UVScroll, 0); }

void UVScroll::Awake() {
    HOTFIX_VOID(UVScroll, Awake, 0);
    if (auto* renderer = GetComponent<engine::Renderer>()) material = renderer->material();
}

void UVScroll::Update() {
    HOTFIX_VOID(UVScroll, Update, 0);
    if (!material) return;
    const float dt = engine::Time::deltaTime();
    // The remainder drops whole turns so the offset cannot grow without bound: 0.9 plus 0.5 × 0.4
    // s gives 1.1, stored as 0.1.
    uvOffset = {std::fmod(uvOffset.x + scrollSpeed.x * dt, 1.0f), std::fmod(uvOffset.y + scrollSpeed.y * dt, 1.0f)};
    material->SetTextureOffset("_MainTex", uvOffset);
}

void UVScroll::RegisterComponent() {
    HOTFIX_STATIC_VOID(UVScroll, RegisterComponent, 0);
    engine::ComponentFactory::Register<UVScroll>("UVScroll")
        .Field("scrollSpeed", &UVScroll::scrollSpeed)
        .Field("uvOffset", &UVScroll::uvOffset);
}

}  // namespace client
