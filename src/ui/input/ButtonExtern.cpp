/*
 * Records a button's rest look once in Awake and then switches between it and the pressed look as
 * pointer events arrive. Down, up and exit all go through RefreshStatus, which remembers no state,
 * so repeating a call with the same flag gives the same look.
 */
#include "ui/input/ButtonExtern.h"

#include "core/Hotfix.h"
#include "engine/assets/AssetFieldCodec.h"
#include "engine/scene/ComponentFactory.h"

namespace client {

ButtonExtern::ButtonExtern() { HOTFIX_CTOR(ButtonExtern, 0); }

void ButtonExtern::RegisterComponent() {
    HOTFIX_STATIC_VOID(ButtonExtern, RegisterComponent, 0);
    engine::ComponentFactory::Register<ButtonExtern>("ButtonExtern")
        .Field("m_Text", &ButtonExtern::m_Text)
        .Field("m_ImageExtern", &ButtonExtern::m_ImageExtern)
        .Field("m_ImgExPressed", &ButtonExtern::m_ImgExPressed)
        .Field("m_TextPressedColor", &ButtonExtern::m_TextPressedColor);
}

void ButtonExtern::Awake() {
    HOTFIX_VOID(ButtonExtern, Awake, 0);
    // A label set by the template wins; the search runs only without one.
    if (!m_Text) m_Text = engine::Ref<engine::Text>(gameObject()->GetComponentInChildren<engine::Text>(true));
    // Rest sprite and colour are read before the first press, as neither is a template field.
    if (m_ImageExtern) m_ImgExNormal = m_ImageExtern->sprite();
    if (m_Text) m_TextDefaultColor = m_Text->color();
}

void ButtonExtern::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ButtonExtern, OnPointerDown, 0, eventData);
    RefreshStatus(true);
}

void ButtonExtern::OnPointerUp(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ButtonExtern, OnPointerUp, 0, eventData);
    RefreshStatus(false);
}

void ButtonExtern::OnPointerExit(engine::PointerEventData& eventData) {
    HOTFIX_VOID(ButtonExtern, OnPointerExit, 0, eventData);
    RefreshStatus(false);
}

void ButtonExtern::RefreshStatus(bool pressed) {
    HOTFIX_VOID(ButtonExtern, RefreshStatus, 0, pressed);
    if (m_Text) m_Text->SetColor(pressed ? m_TextPressedColor : m_TextDefaultColor);
    // Without a pressed sprite the image stays as it is instead of going blank on a press.
    if (m_ImageExtern && m_ImgExPressed) m_ImageExtern->SetSprite(pressed ? m_ImgExPressed : m_ImgExNormal);
}

}  // namespace client
