/*
 * Holds the node a binding was built on and offers setters that test their target with IsAlive
 * before using it. The setters work on the node passed in, not on the stored root, so they need no
 * valid root.
 */
#include "ui/bindings/BaseComponent.h"

#include "config/TextManager.h"
#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "engine/base/Debug.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

BaseComponent::BaseComponent(engine::GameObject* root) {
    // Tested first because root->transform() needs a live object.
    if (!engine::IsAlive(root)) {
        LogNullObject();
    } else {
        gameObject = engine::Ref<engine::GameObject>(root);
        transform = engine::Ref<engine::Transform>(root->transform());
    }
    HOTFIX_CTOR(BaseComponent, 0, root);
}

void BaseComponent::LogNullObject() {
    HOTFIX_STATIC_VOID(BaseComponent, LogNullObject, 0);
    engine::Debug::Log("Create_Script_Name gameObject is null");
}

void BaseComponent::SetText(engine::GameObject* obj, uint32_t languageId) {
    HOTFIX_VOID(BaseComponent, SetText, 0, obj, languageId);
    if (!engine::IsAlive(obj)) return;
    // The text is looked up after the check, so an absent node costs no lookup.
    Global::SetItemText(obj, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

void BaseComponent::SetText(engine::GameObject* obj, const std::string& text) {
    // The index 1 tells this overload apart from the id version, which passes 0.
    HOTFIX_VOID(BaseComponent, SetText, 1, obj, text);
    if (!engine::IsAlive(obj)) return;
    Global::SetItemText(obj, text);
}

void BaseComponent::SetSlider(engine::GameObject* obj, float value) {
    HOTFIX_VOID(BaseComponent, SetSlider, 0, obj, value);
    if (!engine::IsAlive(obj)) return;
    // A live node without a Slider is left alone.
    if (engine::Slider* slider = obj->GetComponent<engine::Slider>()) slider->SetValue(value);
}

void BaseComponent::SetSprite(engine::GameObject* obj, uint32_t assistId) {
    HOTFIX_VOID(BaseComponent, SetSprite, 0, obj, assistId);
    if (!engine::IsAlive(obj)) return;
    // The cast keeps ids up to 2147483647 unchanged; 4294967295 would become -1.
    UIAssetSpecify::LoadAndSetSprite(obj, static_cast<int32_t>(assistId), false, {});
}

void BaseComponent::SetSprite(engine::GameObject* obj, int32_t assistId) {
    HOTFIX_VOID(BaseComponent, SetSprite, 1, obj, assistId);
    if (!engine::IsAlive(obj)) return;
    UIAssetSpecify::LoadAndSetSprite(obj, assistId, false, {});
}

void BaseComponent::SetActive(engine::GameObject* obj, bool status) {
    HOTFIX_VOID(BaseComponent, SetActive, 0, obj, status);
    if (!engine::IsAlive(obj)) return;
    obj->SetActive(status);
}

}  // namespace client
