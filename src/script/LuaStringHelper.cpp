#include "script/LuaStringHelper.h"

#include <atomic>

#include "core/Log.h"
#include "core/ScriptMemory.h"
#include "protocol/wire/Utf8.h"

HOTFIX_EXPOSE(LuaStringHelper, StringUnicodeLength, StringToCharArray);

namespace {

std::atomic<size_t> gMaxTextBytes{LuaStringHelper::kDefaultMaxTextBytes};

void CheckLength(const std::string& str, const char* helper) {
    const size_t limit = gMaxTextBytes.load(std::memory_order_relaxed);
    if (str.size() <= limit) return;
    const std::string text = std::string("LuaStringHelper.") + helper + " takes texts of at most " +
                             std::to_string(limit) + " bytes; got one of " + std::to_string(str.size()) + ": refused";
    client::Log::LogError(text);
    throw hotfix::UsageError(text);
}

// Calls `unit` with each UTF-16 code unit of the text, each maximal malformed subpart as one
// replacement character; the number of units.
template <class F>
size_t EachUnit(const std::string& str, F&& unit) {
    const auto* p = reinterpret_cast<const uint8_t*>(str.data());
    const size_t n = str.size();
    size_t count = 0;
    for (size_t i = 0; i < n;) {
        char32_t c = 0;
        i += tvrprotocol::utf8::DecodeOne(p + i, n - i, c);
        if (c >= 0x10000) {
            c -= 0x10000;
            unit(static_cast<char16_t>(0xD800 + (c >> 10)));
            unit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
            count += 2;
        } else {
            unit(static_cast<char16_t>(c));
            ++count;
        }
    }
    return count;
}

}  // namespace

int32_t LuaStringHelper::StringUnicodeLength(const std::string& str) {
    CheckLength(str, "StringUnicodeLength");
    return static_cast<int32_t>(EachUnit(str, [](char16_t) {}));
}

std::vector<char16_t> LuaStringHelper::StringToCharArray(const std::string& str) {
    CheckLength(str, "StringToCharArray");
    const size_t units = EachUnit(str, [](char16_t) {});
    // The array, then each unit as a value for the script and as an element of its table.
    hotfix::ReserveScriptMemory(units * (sizeof(char16_t) + sizeof(hotfix::Value) + 16),
                                "LuaStringHelper.StringToCharArray of a text of " + std::to_string(units) + " characters");
    std::vector<char16_t> out;
    out.reserve(units);
    EachUnit(str, [&](char16_t u) { out.push_back(u); });
    return out;
}

void LuaStringHelper::SetMaxTextBytes(size_t bytes) {
    gMaxTextBytes.store(bytes > 0 ? bytes : kDefaultMaxTextBytes, std::memory_order_relaxed);
}

size_t LuaStringHelper::MaxTextBytes() { return gMaxTextBytes.load(std::memory_order_relaxed); }
