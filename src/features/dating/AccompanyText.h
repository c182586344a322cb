/*
 * Turns a text key into display text, which Format then completes by replacing numbered marks in
 * its own copy.
 */
#pragma once
// Texts of the outing's screens: a localized key, and "{0}", "{1}" ... filled in.
#include <cstdint>
#include <string>
#include <vector>

#include "config/TextManager.h"

namespace client::accompanytext {

inline std::string Localized(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

inline std::string Format(std::string text, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Searching resumes after the inserted text, so an argument that itself contains "{0}"
        // cannot make this loop endless.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
            text.replace(at, mark.size(), args[i]);
    }
    return text;
}

}  // namespace client::accompanytext
