// Global: text checks, escapes and the values named by text.
#include "core/GameCore.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "engine/base/Ascii.h"

namespace client {

// True only for a non-empty string made of the letters A to Z alone: "AB" passes, while "AB1",
// "A_B" and anything with a byte outside ASCII fail.
bool Global::IsUpper(const std::string& name) {
    HOTFIX_STATIC_FN(Global, IsUpper, 0, name);
    // Without this return an empty string would skip the loop and count as upper case.
    if (name.empty()) return false;
    for (char c : name)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Works on whole paths as well as bare names, since both slashes are allowed. Blanks, colons and
// bytes outside ASCII are refused; an empty string passes, because the loop finds nothing to
// refuse.
bool Global::IsFileNameValid(const std::string& str) {
    HOTFIX_STATIC_FN(Global, IsFileNameValid, 0, str);
    for (char c : str) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                  c == '.' || c == '/' || c == '\\' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool Global::CompareStringIgnoreCaseSensitive(const std::string& orgStr, const std::string& desStr) {
    HOTFIX_STATIC_FN(Global, CompareStringIgnoreCaseSensitive, 0, orgStr, desStr);
    return engine::ascii::EqualsIgnoreCase(orgStr, desStr);
}

// Escapes in a single pass, so a backslash written by one escape is not escaped again. The
// backslash itself has to be doubled: otherwise a backslash followed by the letter n in the source
// would come back from Unpack as a line feed.
std::string Global::Pack(const std::string& str) {
    HOTFIX_STATIC_FN(Global, Pack, 0, str);
    std::string out;
    out.reserve(str.size());
    for (char c : str) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            default: out += c;
        }
    }
    return out;
}

// Reverses Pack with one flag that remembers a backslash until the next character decides its
// meaning. A backslash at the very end has no such character and is dropped.
std::string Global::Unpack(const std::string& str) {
    HOTFIX_STATIC_FN(Global, Unpack, 0, str);
    std::string out;
    out.reserve(str.size());
    bool escaped = false;
    for (char c : str) {
        if (!escaped) {
            if (c == '\\')
                escaped = true;
            else
                out += c;
            continue;
        }
        escaped = false;
        switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            // Turns a doubled backslash back into one; an unknown escape such as \q gives the
            // plain q.
            default: out += c;
        }
    }
    return out;
}

// The match is exact, so "True" or "1" is logged and gives false, the same result as "false".
bool Global::GetBooleanByStr(const std::string& str) {
    HOTFIX_STATIC_FN(Global, GetBooleanByStr, 0, str);
    if (str == "true") return true;
    if (str == "false") return false;
    Log::LogError("=== Global:GetBooleanByStr error, format of str is wrong!");
    return false;
}

// Names must match exactly, case included; an unknown one gives NONE without a log entry.
LANGUAGE_TYPE Global::GetLanguageTypeByStr(const std::string& str) {
    HOTFIX_STATIC_FN(Global, GetLanguageTypeByStr, 0, str);
    if (str == "Simplified_Chinese") return LANGUAGE_TYPE::CHINESE;
    if (str == "Japanese") return LANGUAGE_TYPE::JAPANESE;
    if (str == "Traditional_Chinese") return LANGUAGE_TYPE::TRADITIONAL;
    if (str == "English") return LANGUAGE_TYPE::ENGLISH;
    return LANGUAGE_TYPE::NONE;
}

}  // namespace client
