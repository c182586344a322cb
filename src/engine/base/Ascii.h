#pragma once
// ASCII case folding, the one copy for every layer: names, paths and keys of the game are
// compared and stored in ASCII lower case; every byte outside A-Z (UTF-8 included) stays as it is.
#include <string>
#include <string_view>

namespace engine::ascii {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string Lower(std::string s) {
    for (char& c : s) c = Lower(c);
    return s;
}

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace engine::ascii
