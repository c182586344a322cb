#include "script/LuaStringHelper.h"

#include <iterator>

#include <utf8.h>

#include "protocol/wire/Utf8.h"

HOTFIX_EXPOSE(LuaStringHelper, StringUnicodeLength, StringToCharArray);

int32_t LuaStringHelper::StringUnicodeLength(const std::string& str) {
    return static_cast<int32_t>(StringToCharArray(str).size());
}

std::vector<char16_t> LuaStringHelper::StringToCharArray(const std::string& str) {
    // Each maximal malformed subpart becomes one replacement character first.
    const std::string text = tvrprotocol::utf8::WellFormed(str);
    std::vector<char16_t> units;
    units.reserve(text.size());
    ::utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return units;
}
