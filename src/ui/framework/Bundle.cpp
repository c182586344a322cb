/*
 * Implements the non-template half of the bag: lookup, removal and text output. Entries sit in a
 * vector searched front to back, so keys keep their storing order. The header's SetValue erases a
 * key before appending it, which keeps a key unique and moves a re-stored one to the end. ToString
 * prints each value through the function pointer saved with it, which leads back to the text
 * helpers here.
 */
#include "ui/framework/Bundle.h"

#include <array>

#include "core/global/Global.h"
#include "engine/base/Utf8.h"

namespace client {

namespace bundle_detail {

std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    engine::utf8::ForEachCharacter(text, [&](std::string_view bytes, char32_t cp) {
        // A genuine U+FFFD takes three bytes in UTF-8, so a length of one tells a broken byte from
        // it.
        if (cp == engine::utf8::kReplacement && bytes.size() == 1) out.emplace_back("\xEF\xBF\xBD");  // a byte that starts no character
        else out.emplace_back(bytes);
    });
    return out;
}

std::string FloatText(double value) {
    // The shortest exact form of a double fits in 32 characters. A float arrives widened, so 0.1f
    // prints as 0.10000000149011612.
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), end);
}

std::string TypeText(const std::type_info& type) { return Global::GetClassNameOfType(type); }

}  // namespace bundle_detail

Bundle::Bundle() { HOTFIX_CTOR(Bundle, 0); }

Bundle& Bundle::SetValue(const std::string& key, const char* value) {
    HOTFIX_FN(Bundle, SetValue, 1, key, value);
    // A null pointer is stored as an empty string, so the key still counts as present.
    return SetValue<std::string>(key, value ? std::string(value) : std::string());
}

bool Bundle::Contains(const std::string& key) {
    HOTFIX_FN(Bundle, Contains, 0, key);
    return Find(key) != nullptr;
}

const std::type_info* Bundle::GetTypeOf(const std::string& key) {
    HOTFIX_FN(Bundle, GetTypeOf, 0, key);
    const _BundleData* data = Find(key);
    return data ? data->type : nullptr;
}

Bundle& Bundle::RemoveValue(const std::string& key) {
    HOTFIX_FN(Bundle, RemoveValue, 0, key);
    Erase(key);
    return *this;
}

std::string Bundle::ToString() {
    HOTFIX_FN(Bundle, ToString, 0);
    std::string entries;
    for (const auto& [key, data] : mDict) {
        if (!entries.empty()) entries += ",";
        entries += key + ":" + (data.text ? data.text(data.val) : std::string("null"));
    }
    return "[Bundle] : {" + entries + "}";
}

// The pointer leads into mDict's storage and must not be kept across a SetValue or Erase.
const Bundle::_BundleData* Bundle::Find(const std::string& key) {
    HOTFIX_FN(Bundle, Find, 0, key);
    for (const auto& entry : mDict)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

void Bundle::Erase(const std::string& key) {
    HOTFIX_VOID(Bundle, Erase, 0, key);
    std::erase_if(mDict, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace client
