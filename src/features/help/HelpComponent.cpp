/*
 * Opens a help template when the object this component sits on is clicked: Awake hooks the click,
 * and the click passes the configured help id to the help model.
 */
#include "features/help/HelpComponent.h"

#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/scene/ComponentFactory.h"
#include "features/help/HelpModel.h"
#include "ui/input/EventTriggerClick.h"

namespace client {

HelpComponent::HelpComponent() { HOTFIX_CTOR(HelpComponent, 0); }

void HelpComponent::RegisterComponent() {
    HOTFIX_STATIC_VOID(HelpComponent, RegisterComponent, 0);
    engine::ComponentFactory::Register<HelpComponent>("HelpComponent").Field("m_HelpId", &HelpComponent::m_HelpId);
}

void HelpComponent::Awake() {
    HOTFIX_VOID(HelpComponent, Awake, 0);
    EventTriggerClick::Register(gameObject(), DelegateUtils::GameObjectDelegate::Method(this, &HelpComponent::OnClickButton),
                                true);
}

void HelpComponent::OnClickButton(engine::GameObject* obj) {
    HOTFIX_VOID(HelpComponent, OnClickButton, 0, obj);
    // An id of 0 stands for no help: the click still arrives, but nothing is shown.
    if (m_HelpId != 0) ModelManager::GetRequired<HelpModel>()->ShowTemplate(m_HelpId);
}

}  // namespace client
