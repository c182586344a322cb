/*
 * Animates one alpha property of a material that belongs to this component. InitMaterial has to
 * come first: it makes the copy in m_InsMat that SetAnimation works on. SetAnimation turns the
 * enum value into a property name, sets the brightness at once and leaves the alpha to a tween,
 * whose completion calls the action.
 */
#include "ui/effects/TextureEffect.h"

#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/framework/Receiver.h"

namespace client {

namespace {

const char* PropertyOf(TextureEffect::EAlphaChangeFrom from) {
    using E = TextureEffect::EAlphaChangeFrom;
    switch (from) {
        case E::_AlphaLX: return "_AlphaLX";
        case E::_AlphaRX: return "_AlphaRX";
        case E::_AlphaTY: return "_AlphaTY";
        case E::_AlphaBY: return "_AlphaBY";
        case E::None: break;
    }
    return nullptr;
}

// The action runs only if BoundToReceiver accepts it; otherwise the call is silently dropped.
void CallIfBound(const DelegateUtils::VoidDelegate& action) {
    if (ui_detail::BoundToReceiver(action)) Global::SafelyInvoke(action);
}

}  // namespace

TextureEffect::TextureEffect() { HOTFIX_CTOR(TextureEffect, 0); }

void TextureEffect::InitMaterial(const std::shared_ptr<engine::Material>& mat) {
    HOTFIX_VOID(TextureEffect, InitMaterial, 0, mat);
    if (!mat) {
        Log::LogError("InitMaterial param mat is null.");
        return;
    }
    // Working on a copy keeps the animated values out of the material passed in, which others may
    // share.
    m_InsMat = engine::Material::Create(*mat);
    if (auto* image = GetComponent<engine::Image>()) image->SetMaterial(m_InsMat);
}

void TextureEffect::SetAnimation(EAlphaChangeFrom from, float bgBrightness, float targetValue, float duration,
                                 const DelegateUtils::VoidDelegate& action) {
    HOTFIX_VOID(TextureEffect, SetAnimation, 0, from, bgBrightness, targetValue, duration, action);
    const char* property = PropertyOf(from);
    // None has no property, so this returns without calling the action, unlike the case of a
    // missing material below.
    if (!property) return;
    if (!m_InsMat) {
        CallIfBound(action);
        return;
    }
    m_InsMat->SetFloat("_BgBrightness", bgBrightness);
    // The tween's functions share ownership of the material. If InitMaterial replaces m_InsMat
    // midway, a running tween goes on with the old copy.
    std::shared_ptr<engine::Material> mat = m_InsMat;
    const int id = engine::Shader::PropertyToID(property);
    // The tween reads its start through the getter, so it runs from the property's current value:
    // from 0.2 to 1 if it stands at 0.2.
    engine::Tweens::Float([mat, id] { return mat->GetFloat(id); }, [mat, id](float v) { mat->SetFloat(id, v); },
                          targetValue, duration)
        ->SetTarget(this)
        ->OnComplete([action] { CallIfBound(action); });
}

void TextureEffect::RegisterComponent() {
    HOTFIX_STATIC_VOID(TextureEffect, RegisterComponent, 0);
    engine::ComponentFactory::RegisterEnum<EAlphaChangeFrom>({{"None", EAlphaChangeFrom::None},
                                                              {"_AlphaLX", EAlphaChangeFrom::_AlphaLX},
                                                              {"_AlphaRX", EAlphaChangeFrom::_AlphaRX},
                                                              {"_AlphaTY", EAlphaChangeFrom::_AlphaTY},
                                                              {"_AlphaBY", EAlphaChangeFrom::_AlphaBY}});
    engine::ComponentFactory::Register<TextureEffect>("TextureEffect");
}

}  // namespace client
