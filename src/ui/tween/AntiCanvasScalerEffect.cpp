/*
 * Scales the object once, in Awake, by the screen's height-to-width ratio; later changes of screen
 * size are not followed.
 */
#include "ui/tween/AntiCanvasScalerEffect.h"

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

AntiCanvasScalerEffect::AntiCanvasScalerEffect() { HOTFIX_CTOR(AntiCanvasScalerEffect, 0); }

void AntiCanvasScalerEffect::RegisterComponent() {
    HOTFIX_STATIC_VOID(AntiCanvasScalerEffect, RegisterComponent, 0);
    engine::ComponentFactory::Register<AntiCanvasScalerEffect>("AntiCanvasScalerEffect")
        .Field("RefrenceScale_3x4", &AntiCanvasScalerEffect::RefrenceScale_3x4);
}

void AntiCanvasScalerEffect::Awake() {
    HOTFIX_VOID(AntiCanvasScalerEffect, Awake, 0);
    const int width = engine::Screen::width();
    // Guards the division below.
    if (width <= 0) return;
    const float a = static_cast<float>(engine::Screen::height()) / static_cast<float>(width);
    constexpr float kTall = 16.0f / 9.0f;
    if (a >= kTall) return;
    // At 3:4 the fraction is -1, giving RefrenceScale_3x4 itself. With 0.9, a 9:14 screen lies
    // halfway and gets 0.95, while a square one goes on down to 0.825.
    const float s = 1 + (kTall - a) * (1 - RefrenceScale_3x4) / (4.0f / 3.0f - kTall);
    transform()->SetLocalScale({s, s, s});
}

}  // namespace client
