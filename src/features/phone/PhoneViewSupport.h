#pragma once
// Small helpers the phone's list views share: a row's index read back from its name, and the
// label and picture setters that skip a missing element.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "config/TextManager.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client::phoneview {

// The list names each row after its index in decimal; anything else names no row.
inline std::optional<int32_t> RowIndex(engine::GameObject* row) {
    if (!engine::IsAlive(row)) return std::nullopt;
    const std::string& name = row->name();
    int32_t value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (ec != std::errc() || end != name.data() + name.size() || name.empty()) return std::nullopt;
    return value;
}

inline void SetText(engine::GameObject* obj, const std::string& text) {
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

inline void SetText(engine::GameObject* obj, uint32_t languageId) {
    if (engine::IsAlive(obj)) Global::SetItemText(obj, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

inline void SetSprite(engine::GameObject* obj, int32_t assetId) {
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, nullptr);
}

}  // namespace client::phoneview
