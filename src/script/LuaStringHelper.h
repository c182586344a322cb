#pragma once
// Two text helpers that scripts call (LuaStringHelper.StringUnicodeLength(s)); the program
// itself does not use them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hotfix.h"

class LuaStringHelper {
public:
    // The number of UTF-16 code units of a UTF-8 text; a malformed sequence counts as one
    // replacement character.
    static int32_t StringUnicodeLength(const std::string& str);
    static std::vector<char16_t> StringToCharArray(const std::string& str);

    HOTFIX_EXPOSED(LuaStringHelper);
};
