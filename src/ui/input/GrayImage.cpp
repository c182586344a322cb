/*
 * Puts a template's material on one graphic or clears it again, either on request through SetGray
 * or from Awake when GrayOnAwake is set.
 */
#include "ui/input/GrayImage.h"

#include "engine/assets/AssetFieldCodec.h"
#include "engine/base/Debug.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

GrayImage::GrayImage() { HOTFIX_CTOR(GrayImage, 0); }

void GrayImage::Awake() {
    HOTFIX_VOID(GrayImage, Awake, 0);
    // An absent field is only logged; Awake goes on, and SetGray does nothing without a graphic.
    if (!grayMaterial || !image) engine::Debug::LogError("ImageGray: error param is null");
    if (GrayOnAwake) SetGray(true);
}

void GrayImage::SetGray(bool value) {
    HOTFIX_VOID(GrayImage, SetGray, 0, value);
    if (engine::Graphic* graphic = image.get()) graphic->SetMaterial(value ? grayMaterial : nullptr);
}

void GrayImage::RegisterComponent() {
    HOTFIX_STATIC_VOID(GrayImage, RegisterComponent, 0);
    engine::ComponentFactory::Register<GrayImage>("GrayImage")
        .Field("grayMaterial", &GrayImage::grayMaterial)
        .Field("image", &GrayImage::image)
        .Field("GrayOnAwake", &GrayImage::GrayOnAwake);
}

}  // namespace client
