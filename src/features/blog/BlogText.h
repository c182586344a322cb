#pragma once
// Small text helpers the blog's records share: localized texts, the two colours, the role name.
#include <cstdint>
#include <string>

#include "config/TextManager.h"
#include "core/ModelManager.h"
#include "core/global/Global.h"
#include "features/player/UserDataModel.h"

namespace client::blog {

inline constexpr const char* kBodyColor = "454545FF";
inline constexpr const char* kNameColor = "59A7E4FF";
// The full-width colon between a name and its text.
inline constexpr const char* kColon = "\xEF\xBC\x9A";
// The person id that stands for the player in blog data.
inline constexpr uint32_t kPlayerPeopleId = 1;

inline std::string Text(uint32_t id) {
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(id, true) : std::string();
}

inline std::string Body(const std::string& text) { return Global::SetTextColor(text, kBodyColor); }
inline std::string Name(const std::string& text) { return Global::SetTextColor(text, kNameColor); }

inline std::string RoleName() { return ModelManager::GetRequired<UserDataModel>()->GetRoleName(); }

}  // namespace client::blog
