/*
 * Polls a toggle instead of listening to it. Start finds the toggle and forces a first display;
 * after that Update compares the toggle's value with the recorded one and switches the two objects
 * only on a difference. The record is written in ChangeState alone, together with the display, so
 * the two stay in step.
 */
#include "ui/input/ToggleGraphicEx.h"

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ToggleGraphicEx::ToggleGraphicEx() { HOTFIX_CTOR(ToggleGraphicEx, 0); }

void ToggleGraphicEx::RegisterComponent() {
    HOTFIX_STATIC_VOID(ToggleGraphicEx, RegisterComponent, 0);
    engine::ComponentFactory::Register<ToggleGraphicEx>("ToggleGraphicEx")
        .Field("m_On", &ToggleGraphicEx::m_On)
        .Field("m_Off", &ToggleGraphicEx::m_Off);
}

void ToggleGraphicEx::ChangeState() {
    HOTFIX_VOID(ToggleGraphicEx, ChangeState, 0);
    if (!mToggle) return;
    mToggleState = mToggle->isOn();
    SetGameObjectActive(m_Off.get(), !mToggleState);
    SetGameObjectActive(m_On.get(), mToggleState);
}

bool ToggleGraphicEx::IsStateChanged() {
    HOTFIX_FN(ToggleGraphicEx, IsStateChanged, 0);
    return mToggle && mToggle->isOn() != mToggleState;
}

void ToggleGraphicEx::SetGameObjectActive(engine::GameObject* go, bool show) {
    HOTFIX_VOID(ToggleGraphicEx, SetGameObjectActive, 0, go, show);
    if (engine::IsAlive(go)) Global::ShowItem(go, show);
}

void ToggleGraphicEx::Start() {
    HOTFIX_VOID(ToggleGraphicEx, Start, 0);
    mToggle = engine::Ref<engine::Toggle>(GetComponent<engine::Toggle>());
    if (!mToggle) {
        Log::LogError("Can not find toggle component");
        return;
    }
    // Unconditional, because mToggleState starts as false: a toggle that is off would count as
    // unchanged, and both objects would stay as they were.
    ChangeState();
}

void ToggleGraphicEx::Update() {
    HOTFIX_VOID(ToggleGraphicEx, Update, 0);
    if (IsStateChanged()) ChangeState();
}

}  // namespace client
