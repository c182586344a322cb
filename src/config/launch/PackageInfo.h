#pragma once
// One entry of the per-channel package configuration "Configs/package_cfg.xml": the channel's
// server mark, upgrade address and switches.
#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace client {

class PackageInfo {
public:
    PackageInfo();
    // Fills the entry from the attributes of a "uinfo" element; false only without a node. A
    // missing attribute gives "", 0 or false, so only an entry never read keeps the defaults.
    bool Init(pugi::xml_node node);

    std::string channelName;  // the key of the entry
    int32_t mServerMark = -1;  // the server list shows servers of this mark
    std::string mUpgradeAppAddress;
    bool mIsAllowPay = true;
    bool mIsShowLogout = true;
};

}  // namespace client
