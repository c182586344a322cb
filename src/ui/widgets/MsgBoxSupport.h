#pragma once
// What the message boxes share: localized labels and the default button texts.
#include <cstdint>
#include <string>

#include "config/TextManager.h"

namespace client::msgbox {

inline std::string Localized(uint32_t id) { return TextManager::GetInstance()->GetLocalizationString(id, true); }

// The caller's label, or the default text of that id when it gave none.
inline std::string OrDefault(const std::string& text, uint32_t defaultId) {
    return text.empty() ? Localized(defaultId) : text;
}

}  // namespace client::msgbox
