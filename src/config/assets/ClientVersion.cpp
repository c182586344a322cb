/*
 * Parses the client version text into a map and copies the needed entry into the members only once
 * the whole text has passed, so a failed Load leaves the earlier state. CompareTo works on the
 * parsed number and IsValid on the text.
 */
#include "config/assets/ClientVersion.h"

#include <charconv>
#include <map>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Strings.h"

namespace client {

ClientVersion::ClientVersion() { HOTFIX_CTOR(ClientVersion, 0); }

bool ClientVersion::Load(const std::string& bytes) {
    HOTFIX_FN(ClientVersion, Load, 0, bytes);
    std::string text = bytes;
    // A UTF-8 byte order mark would otherwise become part of the first key, and "ClientVersion" on
    // the first line would not be found.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    std::map<std::string, std::string> values;
    size_t at = 0;
    while (at <= text.size()) {
        size_t end = text.find("\r\n", at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() + 1 : end + 2;
        if (strings::TrimView(line, Constant::TrimChars).empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) return false;
        std::string key = strings::Trim(line.substr(0, eq), Constant::TrimChars);
        // A repeated key is only logged; the later value wins.
        if (values.count(key)) Log::LogError("Duplicate key: " + key);
        values[key] = strings::Trim(line.substr(eq + 1), Constant::TrimChars);
    }
    auto it = values.find("ClientVersion");
    if (it == values.end()) return false;
    uint32_t revision = 0;
    const std::string& v = it->second;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), revision);
    // The whole value must be a number that fits 32 bits: "120" gives 120, while "12a", an empty
    // value or 4294967296 gives 0, and Load still succeeds.
    if (ec != std::errc() || ptr != v.data() + v.size()) revision = 0;
    mClientVersion = v;
    m_Revision = revision;
    return true;
}

int32_t ClientVersion::CompareTo(const ClientVersion& other) {
    HOTFIX_FN(ClientVersion, CompareTo, 0, other);
    // Compared instead of subtracted, since an unsigned 1 - 2 would wrap to a large value.
    if (m_Revision == other.m_Revision) return 0;
    return m_Revision > other.m_Revision ? 1 : -1;
}

bool ClientVersion::IsValid() {
    HOTFIX_FN(ClientVersion, IsValid, 0);
    return !mClientVersion.empty();
}

uint32_t ClientVersion::Revision() {
    HOTFIX_FN(ClientVersion, Revision, 0);
    return m_Revision;
}

}  // namespace client
