/*
 * Wraps text in colour tags, either a whole string or the brace groups inside one. FormatText
 * finds the groups one after another with a shared ICU pattern, gets a value for each colour id
 * from GetColor and lets RichText build the tag. GetColor asks the colour table's hook first, so a
 * row there takes precedence over the built-in colours.
 */
#include "core/global/TextColorUtil.h"

#include <memory>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "core/Hotfix.h"
#include "core/Log.h"

namespace client {

namespace {

// One pattern for the process: compiling it is the costly part.
const icu::RegexPattern* BracePattern() {
    // Built on the first call and kept, even when it fails: the error is logged once, and
    // FormatText then returns its texts unchanged.
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        // Inside the square brackets "|" and "+" are ordinary characters. At least one character
        // is needed, so "{}" does not match, nor does "{a-b}" with its hyphen.
        std::unique_ptr<icu::RegexPattern> p(
            icu::RegexPattern::compile(icu::UnicodeString::fromUTF8("\\{[\\w+|\\s+]+\\}"), parseError, status));
        if (U_FAILURE(status)) {
            Log::LogError(std::string("=== TextColorUtil:FormatText error, pattern: ") + u_errorName(status));
            return std::unique_ptr<icu::RegexPattern>();
        }
        return p;
    }();
    return pattern.get();
}

}  // namespace

TextColorUtil::TextColorUtil() { HOTFIX_CTOR(TextColorUtil, 0); }

std::string TextColorUtil::RichText(const std::string& colorStr, const std::string& content) {
    HOTFIX_STATIC_FN(TextColorUtil, RichText, 0, colorStr, content);
    return "<color=" + colorStr + ">" + content + "</color>";
}

std::string TextColorUtil::GetColor(uint32_t id) {
    HOTFIX_STATIC_FN(TextColorUtil, GetColor, 0, id);
    if (std::optional<std::string> hex = sColorRowHook(id)) return *hex;
    switch (id) {
        case 1: return "#ff0000ff";
        case 2: return "#008000ff";
        case 3: return "#00ffffff";
        default: return {};
    }
}

std::string TextColorUtil::FormatText(const std::string& protoText, const std::vector<uint32_t>& colors) {
    HOTFIX_STATIC_FN(TextColorUtil, FormatText, 0, protoText, colors);
    const icu::RegexPattern* pattern = BracePattern();
    if (!pattern || colors.empty()) return protoText;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(protoText);
    for (uint32_t color : colors) {
        UErrorCode status = U_ZERO_ERROR;
        // A new matcher for each colour, because the text has changed since the last one. It
        // searches from the start again and still reaches the next group, as the previous one has
        // lost its braces.
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
        // Fewer groups than colours: the remaining colours are not used.
        if (U_FAILURE(status) || !matcher->find()) break;
        int32_t start = matcher->start(status);
        int32_t end = matcher->end(status);
        if (U_FAILURE(status)) break;
        std::string word;
        // For "Meet {Anna}" start is 5 and end is 11, so 6 to 10 cuts out "Anna" without its
        // braces. The positions count UTF-16 units, which is why the text is converted from UTF-8
        // first.
        text.tempSubStringBetween(start + 1, end - 1).toUTF8String(word);
        icu::UnicodeString replacement = icu::UnicodeString::fromUTF8(RichText(GetColor(color), word));
        text.replace(start, end - start, replacement);
    }
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace client
