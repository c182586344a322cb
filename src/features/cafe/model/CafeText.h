#pragma once
// Filling the numbered placeholders ({0}, {1}, ...) of a localized text.
#include <cstdio>
#include <string>
#include <vector>

namespace client::cafetext {

// A single-precision number in the general format: at most seven significant digits, no
// trailing zeros ("8", "5.5", "0.05").
inline std::string Single(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

inline std::string Format(std::string format, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + args[i].size()))
            format.replace(at, key.size(), args[i]);
    }
    return format;
}

}  // namespace client::cafetext

#include <cstdint>

#include "config/TextManager.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"

namespace client::cafetext {

// The localized name of an item; a type or id without a row is logged and gives "".
inline std::string ItemName(uint32_t type, uint32_t id) {
    const uint32_t nameKey = ItemDataManager::GetInstance()->GetItem(type, id, 0)->NameKey;
    if (nameKey == 0) {
        Log::LogError("@@@ DBItemDataBase GetItemName err! Invalid type or id ");
        return std::string();
    }
    TextManager* texts = TextManager::GetInstance();
    return texts ? texts->GetLocalizationString(nameKey, true) : std::string();
}

// An unlock price as "<name>x<count>" entries joined by ",", inside text 315; "" when each price
// list is the single value 0.
inline std::string CostText(const std::vector<uint32_t>& costType, const std::vector<uint32_t>& costId,
                            const std::vector<uint32_t>& costNum) {
    constexpr uint32_t kCostText = 315;
    auto free = [](const std::vector<uint32_t>& list) { return list.size() == 1 && list[0] == 0; };
    if (free(costId) || free(costType) || free(costNum)) return std::string();
    std::string list;
    for (size_t i = 0; i < costId.size(); ++i) {
        if (i > 0) list += ",";
        // A shorter type or count list reads as 0 rather than past its end.
        const uint32_t type = i < costType.size() ? costType[i] : 0;
        const uint32_t num = i < costNum.size() ? costNum[i] : 0;
        list += ItemName(type, costId[i]) + "x" + std::to_string(num);
    }
    TextManager* texts = TextManager::GetInstance();
    return Format(texts ? texts->GetLocalizationString(kCostText, true) : std::string(), {list});
}

}  // namespace client::cafetext
