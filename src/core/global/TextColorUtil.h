#pragma once
// Rich-text colouring: colour ids of the colour table as colour tags, and the brace-marked words
// of story and contest texts ("Meet {Anna}") wrapped in them in order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Hook.h"

namespace client {

class TextColorUtil {
public:
    TextColorUtil();

    // "<color=" + colorStr + ">" + content + "</color>"
    static std::string RichText(const std::string& colorStr, const std::string& content);
    // The colour row's value (with its "#"); without a row the ids 1 to 3 are red, green and
    // cyan, any other id "".
    static std::string GetColor(uint32_t id);
    // The first brace group (word characters of any script, blanks, "+" and "|") takes the first
    // colour, the next the second, and so on; groups beyond the colours keep their braces.
    static std::string FormatText(const std::string& protoText, const std::vector<uint32_t>& colors);

    // The colour table (config): the row's hex_value, none without a row.
    using ColorRowHook = Hook<std::optional<std::string>(uint32_t id)>;
    static inline ColorRowHook sColorRowHook{"TextColorUtil:GetColor"};
};

}  // namespace client
