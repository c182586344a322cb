/*
 * Positions an object once, in Awake, from viewport fractions adjusted to the screen's aspect
 * ratio. AutoReposition can be called again, for instance after the screen size changes, because
 * it starts from rx and ry each time and not from the current position.
 */
#include "ui/tween/ReposRelative.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "engine/base/Application.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ReposRelative::ReposRelative() { HOTFIX_CTOR(ReposRelative, 0); }

void ReposRelative::RegisterComponent() {
    HOTFIX_STATIC_VOID(ReposRelative, RegisterComponent, 0);
    engine::ComponentFactory::Register<ReposRelative>("ReposRelative")
        .Field("width", &ReposRelative::width)
        .Field("height", &ReposRelative::height)
        .Field("rx", &ReposRelative::rx)
        .Field("ry", &ReposRelative::ry);
}

void ReposRelative::Awake() {
    HOTFIX_VOID(ReposRelative, Awake, 0);
    AutoReposition();
}

void ReposRelative::AutoReposition() {
    HOTFIX_VOID(ReposRelative, AutoReposition, 0);
    engine::Camera* camera = engine::Camera::main();
    // These checks keep the divisions below away from a zero width or height; on failure the
    // object stays where it was.
    if (!camera || engine::Screen::width() <= 0 || !(width > 0 && height > 0)) {
        Log::LogError("ReposRelative:AutoReposition failed, no main camera or an empty frame");
        return;
    }
    const float a = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    float x = rx, y = ry;
    // Just one axis is adjusted, chosen by comparing the frame's height-to-width ratio with the
    // screen's. When the two ratios are equal, the subtracted amount is zero.
    if (height / width >= a) y = ry - (height - a * width) / (2 * width);
    else x = rx - (width - height / a) / (2 * height);
    const engine::Vector3 world = camera->ViewportToWorldPoint({x, y, 0});
    transform()->SetPosition({world.x, world.y, 0});
    // A world z of 0 need not mean a local z of 0 under a moved or turned parent, so the local z
    // is cleared separately.
    engine::Vector3 local = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, 0});
}

}  // namespace client
