/*
 * Loads the package's text resource and picks the server list file name out of its lines.
 */
#include "config/launch/PackageSetting.h"

#include <sstream>

#include "core/Hotfix.h"
#include "engine/base/Application.h"

namespace client {

namespace {

std::string PackageSettingTrim(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    // A text of blanks alone has no first character to keep; without this return the substr below
    // would start at npos and throw.
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(blanks) - b + 1);
}

}  // namespace

PackageSetting::PackageSetting() { HOTFIX_CTOR(PackageSetting, 0); }

std::shared_ptr<PackageSetting> PackageSetting::Load() {
    HOTFIX_STATIC_FN(PackageSetting, Load, 0);
    std::string bytes;
    if (!engine::Resources::LoadBytes("Configs/PackageSetting", bytes)) return nullptr;
    auto setting = std::make_shared<PackageSetting>();
    setting->Parse(bytes);
    return setting;
}

void PackageSetting::Parse(const std::string& text) {
    HOTFIX_VOID(PackageSetting, Parse, 0, text);
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first "=" splits the line, so "key = a=b" gives the value "a=b". If the key is
        // repeated, the last line wins.
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (PackageSettingTrim(line.substr(0, eq)) == "cdnServerListFileName") cdnServerListFileName = PackageSettingTrim(line.substr(eq + 1));
    }
}

}  // namespace client
