/*
 * Starting goes from OnEnable or an outside caller through PlayByGameObject to Play, which calls
 * the vibrate hook; OnDisable calls the stop hook whether or not Play ever ran.
 */
#include "ui/widgets/VibrateScript.h"

#include "engine/scene/ComponentFactory.h"

namespace client {

VibrateScript::VibrateScript() { HOTFIX_CTOR(VibrateScript, 0); }

void VibrateScript::PlayByGameObject(engine::GameObject* go) {
    HOTFIX_STATIC_VOID(VibrateScript, PlayByGameObject, 0, go);
    // A dead object is dropped here, before GetComponent is called on it.
    if (!engine::IsAlive(go)) return;
    if (auto* script = go->GetComponent<VibrateScript>()) script->Play();
}

void VibrateScript::Play() {
    HOTFIX_VOID(VibrateScript, Play, 0);
    // The pattern goes out as it stands, with no check for an empty one.
    sVibrateHook(param, isLoop ? 0 : -1);
}

void VibrateScript::OnEnable() {
    HOTFIX_VOID(VibrateScript, OnEnable, 0);
    if (isEnablePlay) PlayByGameObject(gameObject());
}

void VibrateScript::OnDisable() {
    HOTFIX_VOID(VibrateScript, OnDisable, 0);
    sStopVibrateHook();
}

void VibrateScript::RegisterComponent() {
    HOTFIX_STATIC_VOID(VibrateScript, RegisterComponent, 0);
    engine::ComponentFactory::Register<VibrateScript>("VibrateScript")
        .Field("param", &VibrateScript::param)
        .Field("isLoop", &VibrateScript::isLoop)
        .Field("isEnablePlay", &VibrateScript::isEnablePlay);
}

}  // namespace client
