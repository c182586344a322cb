/*
 * Trims, splits and joins strings byte by byte. TrimView returns a window into the caller's
 * characters, valid only as long as they are, while Trim copies that window into a string of its
 * own.
 */
#include "core/global/Strings.h"

#include <utility>

#include "engine/base/Ascii.h"

namespace client::strings {

std::string Lower(std::string s) { return engine::ascii::Lower(std::move(s)); }

std::string_view TrimView(std::string_view s, std::string_view chars) {
    size_t b = s.find_first_not_of(chars);
    // Nothing but `chars`, or empty: going on would hand npos to substr as a start, which throws.
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(chars);
    return s.substr(b, e - b + 1);
}

std::string Trim(std::string_view s, std::string_view chars) { return std::string(TrimView(s, chars)); }

std::vector<std::string> Split(std::string_view s, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(separator, start);
        // In "a,,b," the last comma is at 4, so start becomes 5, the length; substr allows that
        // and gives the final "". An empty input gives one empty part.
        parts.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        // Put before each part but the first, so Join undoes Split for the same separator.
        if (i != 0) out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace client::strings
