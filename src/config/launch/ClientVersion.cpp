/*
 * Reads a small text file of "key = value" lines and keeps the value of one key both as text and
 * as a number. The path overload only fetches the bytes; the other one splits them into lines,
 * fills a map and parses the number. Save writes the text back, while CompareTo uses the number.
 */
#include "config/launch/ClientVersion.h"

#include <charconv>
#include <map>
#include <optional>

#include "config/launch/FileUtility.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

namespace {

std::string Trim(std::string_view s) { return strings::Trim(s, Constant::TrimChars); }

// The non-empty lines of a text: split at LF, a CR before it dropped. (A file written on any
// system reads the same; one split at CR LF only would read an LF-only file as one line.)
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    // The bound includes the size itself: after a final LF, at equals the size, substr gives an
    // empty line and the loop ends.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) out.push_back(std::move(line));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

}  // namespace

ClientVersion::ClientVersion() { HOTFIX_CTOR(ClientVersion, 0); }

bool ClientVersion::Load(const std::filesystem::path& fileName) {
    HOTFIX_FN(ClientVersion, Load, 0, fileName);
    std::optional<std::string> bytes = FileUtility::Load(fileName.string());
    // An unreadable file is passed on as an empty one, so both end in the same log line and false.
    return Load(bytes ? *bytes : std::string());
}

bool ClientVersion::Load(const std::string& bytes) {
    HOTFIX_FN(ClientVersion, Load, 1, bytes);
    std::string text = Global::Bytes2String(bytes);
    if (text.empty()) {
        Log::LogError("content should not be empty");
        return false;
    }
    std::vector<std::string> lines = Lines(text);
    if (lines.empty()) {
        Log::LogError("ClientVersion is empty");
        return false;
    }
    std::map<std::string, std::string> values;
    for (const std::string& line : lines) {
        // Only the first '=' splits the line: "a = b=c" gives key "a" and value "b=c".
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;  // not a "key = value" line
        std::string key = Trim(line.substr(0, eq));
        // A repeated key is only logged; the later value wins.
        if (values.count(key)) Log::LogError("Duplicate key: " + key);
        values[key] = Trim(line.substr(eq + 1));
    }
    auto it = values.find("ClientVersion");
    mClientVersion = it == values.end() ? std::string() : it->second;
    const std::string& v = mClientVersion;
    uint32_t revision = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), revision);
    // The whole value must be digits that fit 32 bits. "12a" stops at the 'a' with 12 already
    // stored, hence the reset to 0; "4294967296" is out of range.
    if (v.empty() || ec != std::errc() || ptr != v.data() + v.size()) {
        revision = 0;
        Log::LogError("Can not Parse the client revision: " + v);
    }
    m_Revision = revision;
    return true;
}

bool ClientVersion::Save(const std::string& fileName) {
    HOTFIX_FN(ClientVersion, Save, 0, fileName);
    if (mClientVersion.empty()) {
        Log::LogError("ClientVersion should not be empty");
        return false;
    }
    return FileUtility::SafelyWriteFile(fileName, "ClientVersion = " + mClientVersion);
}

int32_t ClientVersion::CompareTo(const ClientVersion& clientRev) {
    HOTFIX_FN(ClientVersion, CompareTo, 0, clientRev);
    // Compared rather than subtracted, since an unsigned difference would wrap: 1 - 2 gives
    // 4294967295.
    if (m_Revision == clientRev.m_Revision) return 0;
    return m_Revision > clientRev.m_Revision ? 1 : -1;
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
