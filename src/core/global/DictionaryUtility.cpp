/*
 * Does the text conversions behind the header's reading and writing templates. The parsers accept
 * a text only as a whole and throw otherwise; Load catches that per line, so one bad value costs
 * one line. Key trimming, upper-casing and column width also live here, shared by both directions
 * so that written keys read back the same.
 */
#include "core/global/DictionaryUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/global/Constant.h"
#include "core/global/Strings.h"

namespace client {

namespace dictionary_detail {

std::string UpperText(const std::string& text) {
    // Upper case by Unicode's rules (not the device's language), as the keys are compared.
    std::string out;
    // The root locale turns "i" into "I" even on a Turkish device. The text may grow, as "ß"
    // becomes "SS".
    icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

int64_t ParseWhole(const std::string& text, int64_t lo, uint64_t hi) {
    std::string_view s = strings::TrimView(text);
    bool negative = !s.empty() && s.front() == '-';
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    uint64_t magnitude = 0;
    // The magnitude is read unsigned, so a second sign, as in "--5", fails as a format error.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size())
        throw std::invalid_argument("Input string was not in a correct format: \"" + text + "\"");
    // Adding 1 before negating keeps the lowest int64_t from overflowing. A lo of -128 allows a
    // magnitude of 128; a lo of 0 wraps round to 0, so "-0" passes and "-1" throws.
    if (ec == std::errc::result_out_of_range || (!negative && magnitude > hi) ||
        (negative && magnitude > static_cast<uint64_t>(-(lo + 1)) + 1))
        throw std::invalid_argument("Value was either too large or too small: \"" + text + "\"");
    if (!negative) return static_cast<int64_t>(magnitude);
    // Subtracts in two steps because the lowest value has no positive counterpart: 128 gives -127
    // - 1.
    return magnitude == 0 ? 0 : -static_cast<int64_t>(magnitude - 1) - 1;
}

double ParseFloat(const std::string& text) {
    std::string t = strings::Trim(text);
    const char* begin = t.c_str();
    // std::from_chars takes no leading plus, so it is stepped over by hand.
    if (!t.empty() && t.front() == '+') ++begin;
    double value = 0;
    auto [end, ec] = std::from_chars(begin, t.c_str() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.c_str() + t.size() || !std::isfinite(value))
        throw std::invalid_argument("Input string was not in a correct format: \"" + text + "\"");
    return value;
}

bool ParseBool(const std::string& text) {
    std::string t = strings::Lower(strings::Trim(text));
    if (t == "true") return true;
    if (t == "false") return false;
    throw std::invalid_argument("String was not recognized as a valid Boolean: \"" + text + "\"");
}

std::string FloatText(double value) {
    char buffer[64];
    // Writes the shortest text that reads back to the same double; a float 0.1 widened to double
    // gives 0.10000000149011612.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace dictionary_detail

DictionaryUtility::DictionaryUtility() { HOTFIX_CTOR(DictionaryUtility, 0); }

int32_t DictionaryUtility::GetMaxLength(int32_t length) {
    HOTFIX_STATIC_FN(DictionaryUtility, GetMaxLength, 0, length);
    // For lengths from 0 up the result exceeds the length, so GetString pads with at least one
    // blank: 7 gives 10, 10 gives 20, 40 gives 80, 41 gives 160.
    if (length <= 10) return length + 10 - length % 10;
    if (length <= 40) return length + 40 - length % 40;
    return std::max(length / 80 * 80 + 80, 160);
}

bool DictionaryUtility::IsSplitCharValid(char splitChar) {
    HOTFIX_STATIC_FN(DictionaryUtility, IsSplitCharValid, 0, splitChar);
    // Load cuts lines at the line feed, and ReadLine drops a trailing carriage return and skips
    // lines starting with "#".
    if (splitChar == '\n' || splitChar == '\r' || splitChar == '#') {
        Log::LogError(std::string("Invalid split character: ") + splitChar);
        return false;
    }
    return true;
}

std::string DictionaryUtility::KeyText(const std::string& text) {
    HOTFIX_STATIC_FN(DictionaryUtility, KeyText, 0, text);
    return dictionary_detail::UpperText(strings::Trim(text, Constant::TrimChars));
}

int32_t DictionaryUtility::TextLength(const std::string& text) {
    HOTFIX_STATIC_FN(DictionaryUtility, TextLength, 0, text);
    // The byte count would misalign the column: "é" is two bytes in UTF-8 but one unit here.
    return icu::UnicodeString::fromUTF8(text).length();
}

void DictionaryUtility::LogLine(const std::string& what, const std::string& line) {
    HOTFIX_STATIC_VOID(DictionaryUtility, LogLine, 0, what, line);
    Log::LogError(what + line);
}

}  // namespace client
