/*
 * Fills one package entry from the attributes of an XML element, copying each value so that the
 * entry does not depend on the document afterwards.
 */
#include "config/assets/PackageInfo.h"

#include <algorithm>
#include <cctype>

#include "core/Hotfix.h"
#include "core/global/Global.h"

namespace client {

namespace {

// "true" in any case; anything else is false.
bool ReadBool(const std::string& text) {
    std::string lower = text;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true";
}

}  // namespace

PackageInfo::PackageInfo() { HOTFIX_CTOR(PackageInfo, 0); }

bool PackageInfo::Init(pugi::xml_node node) {
    HOTFIX_FN(PackageInfo, Init, 0, node);
    if (!node) return false;
    // A missing attribute reads as an empty string, so an element without allow_pay gets false and
    // forbids payment for its channel.
    auto text = [&node](const char* name) { return std::string(node.attribute(name).as_string()); };
    channelName = text("channel_name");
    mServerMark = Global::ToInt(text("server_mark"));
    mIsAllowPay = ReadBool(text("allow_pay"));
    mIsShowLogout = ReadBool(text("show_logout"));
    mUpgradeAppAddress = text("address");
    return true;
}

}  // namespace client
