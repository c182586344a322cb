#pragma once
// Text helpers of the shop: localized texts and "{n}" placeholders.
#include <cstdint>
#include <string>
#include <vector>

namespace client::shoptext {

// The localized text of the key ("" for 0 or a missing text).
std::string Text(uint32_t key);
// The format with every "{i}" replaced by args[i].
std::string Format(std::string format, const std::vector<std::string>& args);
inline std::string Format(uint32_t key, const std::vector<std::string>& args) { return Format(Text(key), args); }

}  // namespace client::shoptext
