/*
 * Reads one channel's settings from the attributes of an XML element into plain fields.
 */
#include "config/launch/PackageInfo.h"

#include "core/Hotfix.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace client {

namespace {

// "true" in any case; anything else is false.
bool PackageInfoReadBool(const std::string& text) {
    // Blanks are not trimmed here: "TRUE" gives true, while "1" and " true" give false.
    return strings::Lower(text) == "true";
}

}  // namespace

PackageInfo::PackageInfo() { HOTFIX_CTOR(PackageInfo, 0); }

bool PackageInfo::Init(pugi::xml_node node) {
    HOTFIX_FN(PackageInfo, Init, 0, node);
    if (!node) return false;
    // pugixml returns an empty attribute for a missing name, and its as_string gives "", so no
    // lookup needs its own check.
    auto text = [&node](const char* name) { return std::string(node.attribute(name).as_string()); };
    channelName = text("channel_name");
    mServerMark = Global::ToInt(text("server_mark"));
    mIsAllowPay = PackageInfoReadBool(text("allow_pay"));
    mIsShowLogout = PackageInfoReadBool(text("show_logout"));
    mUpgradeAppAddress = text("address");
    return true;
}

}  // namespace client
