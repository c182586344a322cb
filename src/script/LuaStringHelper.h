#pragma once
// Two text helpers that scripts call (LuaStringHelper.StringUnicodeLength(s)); the program
// itself does not use them.
//
// Each walks the whole text in one go, out of reach of the script's time budget, so a text
// longer than a ceiling (SetMaxTextBytes, 1 MiB by default) is refused with a logged error and a
// script error. StringToCharArray also refuses, before it allocates, a result that would pass the
// script's memory ceiling (core/ScriptMemory.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Hotfix.h"

class LuaStringHelper {
public:
    static constexpr size_t kDefaultMaxTextBytes = size_t(1) << 20;

    // The number of UTF-16 code units of a UTF-8 text; a malformed sequence counts as one
    // replacement character.
    static int32_t StringUnicodeLength(const std::string& str);
    static std::vector<char16_t> StringToCharArray(const std::string& str);

    // The longest text the helpers take, in bytes (a setting; 0 restores the default).
    static void SetMaxTextBytes(size_t bytes);
    static size_t MaxTextBytes();

    HOTFIX_EXPOSED(LuaStringHelper);
};
