/*
 * Walks the graphics below its object and sets or clears one shared material on them, on request
 * or from Awake when grayOnAwake is set.
 */
#include "ui/input/GrayRecursive.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace client {

GrayRecursive::GrayRecursive() { HOTFIX_CTOR(GrayRecursive, 0); }

void GrayRecursive::Awake() {
    HOTFIX_VOID(GrayRecursive, Awake, 0);
    if (!grayMaterial) engine::Debug::LogError("GrayRecursive: grayMaterial is null");
    if (grayOnAwake) SetGray(true);
}

void GrayRecursive::SetGray(bool value) {
    HOTFIX_VOID(GrayRecursive, SetGray, 0, value);
    // The children are looked up afresh on each call, so a graphic added or activated later keeps
    // its material until the next SetGray.
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
        // Tests the graphic's own object only: graphics below a mask are still switched.
        if (graphic->gameObject()->GetComponent<engine::Mask>()) continue;
        graphic->SetMaterial(value ? grayMaterial : nullptr);
    }
}

void GrayRecursive::RegisterComponent() {
    HOTFIX_STATIC_VOID(GrayRecursive, RegisterComponent, 0);
    engine::ComponentFactory::Register<GrayRecursive>("GrayRecursive")
        .Field("grayMaterial", &GrayRecursive::grayMaterial)
        .Field("grayOnAwake", &GrayRecursive::grayOnAwake);
}

}  // namespace client
