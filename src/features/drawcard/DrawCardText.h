#pragma once
// The draw screens' localized texts with their numbered placeholders filled in.
#include <cstdint>
#include <string>
#include <vector>

#include "config/TextManager.h"

namespace client::drawcardtext {

// Text `key` (the player-name escape on) with "{0}", "{1}", ... replaced by the arguments.
inline std::string Localized(uint32_t key, const std::vector<std::string>& args = {}) {
    TextManager* texts = TextManager::GetInstance();
    std::string format = texts ? texts->GetLocalizationString(key, true) : std::string();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size()))
            format.replace(at, mark.size(), args[i]);
    }
    return format;
}

}  // namespace client::drawcardtext
