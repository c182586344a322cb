/*
 * Keeps a label colour together with a flag, so that a reader can tell a colour that was stored
 * from the initial value.
 */
#include "ui/input/GrayText.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

GrayText::GrayText() { HOTFIX_CTOR(GrayText, 0); }

void GrayText::SetNormalColor(engine::Color color) {
    HOTFIX_VOID(GrayText, SetNormalColor, 0, color);
    colorNormal = color;
    isSetted = true;
}

void GrayText::RegisterComponent() {
    HOTFIX_STATIC_VOID(GrayText, RegisterComponent, 0);
    engine::ComponentFactory::Register<GrayText>("GrayText")
        .Field("colorNormal", &GrayText::colorNormal)
        .Field("isSetted", &GrayText::isSetted);
}

}  // namespace client
