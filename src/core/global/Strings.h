#pragma once
// The string helpers every layer shares: ASCII lower case, trimming, splitting and joining.
// Plain functions, not patchable: they sit below the patched methods that use them.
#include <string>
#include <string_view>
#include <vector>

namespace client::strings {

// The characters std::isspace takes as blanks in the "C" locale.
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// ASCII letters lowered; every other byte as it is.
std::string Lower(std::string s);
// Without the leading and trailing characters of `chars`; "" when nothing else is left.
std::string_view TrimView(std::string_view s, std::string_view chars = kWhiteSpace);
std::string Trim(std::string_view s, std::string_view chars = kWhiteSpace);
// Every part between separators, the empty ones included: "a,,b," gives "a", "", "b", "".
std::vector<std::string> Split(std::string_view s, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace client::strings
