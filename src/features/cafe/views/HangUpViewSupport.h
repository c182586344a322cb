#pragma once
// The text and picture setters the food cabinet's views share: each does nothing for a missing node.
#include <cstdint>
#include <string>
#include <vector>

#include "config/TextManager.h"
#include "core/global/Global.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIAssetSpecify.h"

namespace client::hangupview {

inline void SetText(engine::GameObject* obj, const std::string& text) {
    if (engine::IsAlive(obj)) Global::SetItemText(obj, text);
}

inline void SetText(engine::GameObject* obj, uint32_t languageId) {
    if (engine::IsAlive(obj)) Global::SetItemText(obj, TextManager::GetInstance()->GetLocalizationString(languageId, true));
}

inline void SetSprite(engine::GameObject* obj, int32_t assetId) {
    if (engine::IsAlive(obj)) UIAssetSpecify::LoadAndSetSprite(obj, assetId, false, nullptr);
}

inline void Show(engine::GameObject* obj, bool shown) {
    if (engine::IsAlive(obj)) obj->SetActive(shown);
}

// A text format with its arguments in order: "{0}" takes the first.
inline std::string Format(std::string format, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size()))
            format.replace(at, mark.size(), args[i]);
    }
    return format;
}

}  // namespace client::hangupview
