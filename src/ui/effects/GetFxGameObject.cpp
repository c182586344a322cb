/*
 * Registers a plain holder of animator and effect references, which a template fills by field
 * name.
 */
#include "ui/effects/GetFxGameObject.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

GetFxGameObject::GetFxGameObject() { HOTFIX_CTOR(GetFxGameObject, 0); }

void GetFxGameObject::RegisterComponent() {
    HOTFIX_STATIC_VOID(GetFxGameObject, RegisterComponent, 0);
    // The quoted names are the keys templates use, so renaming a member must leave its string
    // unchanged.
    engine::ComponentFactory::Register<GetFxGameObject>("GetFxGameObject")
        .Field("CardAnimator", &GetFxGameObject::CardAnimator)
        .Field("SkyAnimatorLevel1", &GetFxGameObject::SkyAnimatorLevel1)
        .Field("SkyAnimatorLevel4", &GetFxGameObject::SkyAnimatorLevel4)
        .Field("FX_level_01", &GetFxGameObject::FX_level_01)
        .Field("FX_level_04", &GetFxGameObject::FX_level_04);
}

}  // namespace client
