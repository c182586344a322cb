/*
 * Polls the button in Update and turns the result into label and outline colours. Awake finds the
 * parts, binds the pressed test and records the rest colours; Update compares the polled state
 * with the stored one, and RefreshTextColor and SetDisabledTextColor choose colours from what was
 * stored.
 */
#include "ui/input/ButtonText.h"

#include "core/Hotfix.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ButtonText::ButtonText() { HOTFIX_CTOR(ButtonText, 0); }

void ButtonText::RegisterComponent() {
    HOTFIX_STATIC_VOID(ButtonText, RegisterComponent, 0);
    engine::ComponentFactory::Register<ButtonText>("ButtonText")
        .Field("m_TextPressedColor", &ButtonText::m_TextPressedColor)
        .Field("m_TextPressedOutlineColor", &ButtonText::m_TextPressedOutlineColor)
        .Field("m_TextDisabledColor", &ButtonText::m_TextDisabledColor)
        .Field("m_TextDisabledOutlineColor", &ButtonText::m_TextDisabledOutlineColor);
}

void ButtonText::Awake() {
    HOTFIX_VOID(ButtonText, Awake, 0);
    m_Btn = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    // The button reports its pressed test before its disabled one, and only the first is bound.
    if (m_Btn) m_Func = [btn = m_Btn] { return btn && btn->IsPressed(); };
    m_Text = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
    m_Outline = engine::Ref<CircleOutline>(gameObject()->GetComponentInChildren<CircleOutline>(true));
    // Without a label both rest colours keep their white default, and the two colour methods
    // return at once.
    if (!m_Text) return;
    // Has to be read before any recolouring: the rest colours are not template fields and have no
    // other source here.
    m_TextDefaultColor = m_Text->color();
    if (m_Outline) m_TextDefaultOutlineColor = m_Outline->effectColor();
}

void ButtonText::Update() {
    HOTFIX_VOID(ButtonText, Update, 0);
    if (m_Func && m_Text) {
        bool pressed = m_Func();
        if (pressed == m_LastStat) return;
        // Stored before the call, because RefreshTextColor reads m_LastStat instead of taking the
        // state as an argument.
        m_LastStat = pressed;
        RefreshTextColor();
    }
    if (m_Btn && !m_Btn->interactable()) {
        if (m_Text) m_Text->SetColor(m_TextDisabledColor);
    } else if (m_FuncDisabled && m_Text) {
        bool disabled = m_FuncDisabled();
        if (disabled != m_LastStatDisabled) {
            m_LastStatDisabled = disabled;
            SetDisabledTextColor();
        }
    }
}

void ButtonText::RefreshTextColor() {
    HOTFIX_VOID(ButtonText, RefreshTextColor, 0);
    if (!m_Text) return;
    // A button that takes no input gets the rest label colour even while m_LastStat is true, and
    // this path leaves the outline alone.
    if (m_Btn && !m_Btn->interactable()) {
        m_Text->SetColor(m_TextDefaultColor);
        return;
    }
    m_Text->SetColor(m_LastStat ? m_TextPressedColor : m_TextDefaultColor);
    if (m_Outline) m_Outline->SetEffectColor(m_LastStat ? m_TextPressedOutlineColor : m_TextDefaultOutlineColor);
}

void ButtonText::SetDisabledTextColor() {
    HOTFIX_VOID(ButtonText, SetDisabledTextColor, 0);
    if (!m_Text) return;
    // Having no button counts as interactable, so a lone label can still follow m_FuncDisabled.
    bool interactable = !m_Btn || m_Btn->interactable();
    m_Text->SetColor(interactable && m_LastStatDisabled ? m_TextDisabledColor : m_TextDefaultColor);
}

}  // namespace client
