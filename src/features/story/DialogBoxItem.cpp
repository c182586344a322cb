/*
 * Finds the text, name and portrait nodes of one dialogue box and clears or resets them. Awake
 * must run first, since it fills the references and records the line's height that OnDisable
 * restores through ResetTextHeight. A node that is not found leaves its reference empty, and the
 * later methods skip it.
 */
#include "features/story/DialogBoxItem.h"

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/RectTransform.h"
#include "features/story/TextTyperEffect.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client {

DialogBoxItem::DialogBoxItem() { HOTFIX_CTOR(DialogBoxItem, 0); }

void DialogBoxItem::RegisterComponent() {
    HOTFIX_STATIC_VOID(DialogBoxItem, RegisterComponent, 0);
    engine::ComponentFactory::Register<DialogBoxItem>("DialogBoxItem");
}

void DialogBoxItem::Awake() {
    HOTFIX_VOID(DialogBoxItem, Awake, 0);
    m_words = engine::Ref<engine::Text>(GetCompInChild<engine::Text>("bkg_words/m_text_words"));
    m_name = engine::Ref<engine::Text>(GetCompInChild<engine::Text>("bkg_name/m_text_name"));
    engine::Transform* icon = transform() ? transform()->Find("PortraitImage") : nullptr;
    m_Icon = engine::Ref<engine::GameObject>(icon ? icon->gameObject() : nullptr);
    auto* rect = m_words ? dynamic_cast<engine::RectTransform*>(m_words->transform()) : nullptr;
    // Stays 0 when the line has no RectTransform; ResetTextHeight makes the same test, so that 0
    // is not applied as a height.
    mOriginalHeight = rect ? rect->rect().height : 0;
}

void DialogBoxItem::OnDisable() {
    HOTFIX_VOID(DialogBoxItem, OnDisable, 0);
    ResetTextHeight();
}

float DialogBoxItem::OriginalHeight() {
    HOTFIX_FN(DialogBoxItem, get_OriginalHeight, 0);
    return mOriginalHeight;
}

// Does no work beyond the hotfix line; the references come from Awake.
void DialogBoxItem::Init() { HOTFIX_VOID(DialogBoxItem, Init, 0); }

void DialogBoxItem::ClearText() {
    HOTFIX_VOID(DialogBoxItem, ClearText, 0);
    if (m_words) {
        m_words->SetText("");
        // The typewriter is cleared along with the text, if the line has one.
        if (auto* typer = m_words->GetComponent<TextTyperEffect>()) typer->ClearStatusAndContent();
    }
    if (m_name) m_name->SetText("");
    if (m_Icon)
        if (auto* asset = m_Icon->GetComponent<UIAssetSpecify>()) asset->RemoveAsset();
}

void DialogBoxItem::ResetTextHeight() {
    HOTFIX_VOID(DialogBoxItem, ResetTextHeight, 0);
    auto* rect = m_words ? dynamic_cast<engine::RectTransform*>(m_words->transform()) : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, mOriginalHeight);
}

}  // namespace client
