/*
 * Looks up localized texts by key and fills their numbered placeholders.
 */
#include "features/shop/ShopText.h"

#include "config/TextManager.h"

namespace client::shoptext {

std::string Text(uint32_t key) {
    if (key == 0) return "";
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(key, true) : std::string();
}

std::string Format(std::string format, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // is not expanded again and the loop ends.
        for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size()))
            format.replace(at, mark.size(), args[i]);
    }
    return format;
}

}  // namespace client::shoptext
