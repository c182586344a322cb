/*
 * On Start the mask works out its rectangle in the "UI" canvas's local space, scales it and writes
 * the four edges to the material of each particle system below "UI". This happens once, so the
 * edges describe the layout as it is at Start. A missing canvas, transform or local point ends the
 * work before a material is touched.
 */
#include "ui/widgets/MyMask.h"

#include "core/Hotfix.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace client {

MyMask::MyMask() { HOTFIX_CTOR(MyMask, 0); }

void MyMask::RegisterComponent() {
    HOTFIX_STATIC_VOID(MyMask, RegisterComponent, 0);
    engine::ComponentFactory::Register<MyMask>("MyMask").Base<engine::Mask>();
}

void MyMask::Start() {
    HOTFIX_VOID(MyMask, Start, 0);
    engine::Mask::Start();
    // A height of zero would make the ratio below a division by zero.
    if (engine::Screen::height() <= 0) return;
    constexpr float kTall = 16.0f / 9.0f;
    const float r = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Screens narrower than 16:9 get a divisor above 1: 1024 x 768 gives r = 1.333 and a = 1.333,
    // while 16:9 and wider give 1.
    const float a = r < kTall ? kTall / r : 1.0f;
    engine::GameObject* ui = engine::GameObject::Find("UI");
    if (!ui) return;
    engine::Canvas* canvas = ui->GetComponent<engine::Canvas>();
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(ui->transform());
    auto* ownRect = dynamic_cast<engine::RectTransform*>(transform());
    if (!canvas || !canvasRect || !ownRect) return;
    const engine::Camera* camera = ui->GetComponent<engine::Camera>();
    const engine::Vector3 world = transform()->position();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, {world.x, world.y}, camera, local))
        return;
    const engine::Rect R = ownRect->rect();
    const float Y = canvasRect->anchoredPosition().y;
    for (engine::ParticleSystem* ps : ui->GetComponentsInChildren<engine::ParticleSystem>()) {
        auto* renderer = ps->GetComponent<engine::ParticleSystemRenderer>();
        auto material = renderer ? renderer->sharedMaterial() : nullptr;
        if (!material) continue;
        // The rectangle's own offset plus the mask's place gives an edge. With R.x = -200, R.width
        // = 400, local.x = 100 and a = 1, the X limits are -1 and 3. Y shifts the vertical limits
        // only.
        material->SetFloat("_MinX", (R.x + local.x) / 100 / a);
        material->SetFloat("_MinY", Y + (R.y + local.y) / 100 / a);
        material->SetFloat("_MaxX", (R.x + local.x + R.width) / 100 / a);
        material->SetFloat("_MaxY", Y + (R.y + local.y + R.height) / 100 / a);
    }
}

}  // namespace client
