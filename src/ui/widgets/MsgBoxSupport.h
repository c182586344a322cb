#pragma once
// What the message boxes share: writing a label found by name and the default button texts.
#include <cstdint>
#include <string>

#include "config/TextManager.h"
#include "engine/Text.h"
#include "ui/framework/UIDialog.h"

namespace client::msgbox {

// The named label's text; a missing object is reported by the dialog's lookup.
inline void SetItemText(UIDialog* dialog, const std::string& name, const std::string& text) {
    engine::GameObject* go = dialog->GetItem(name);
    if (!engine::IsAlive(go)) return;
    if (auto* label = go->GetComponent<engine::Text>()) label->SetText(text);
}

inline std::string Localized(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// The caller's label, or the default text of that id when it gave none.
inline std::string OrDefault(const std::string& text, uint32_t defaultId) {
    return text.empty() ? Localized(defaultId) : text;
}

}  // namespace client::msgbox
