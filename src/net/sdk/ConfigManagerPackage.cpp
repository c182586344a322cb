// ConfigManager: the package entries of "Configs/package_cfg.xml".
#include <pugixml.hpp>

#include "config/assets/ConfigManager.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "net/sdk/PackageInfo.h"

namespace client {

void ConfigManager::InitPackageCfg(const std::string& bytes) {
    HOTFIX_VOID(ConfigManager, InitPackageCfg, 0, bytes);
    // Cleared before parsing, so a file that cannot be read leaves no entries, and IsAllowPayByPCN
    // then allows payment on every channel.
    mDictPackageInfo.clear();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        Log::LogError(std::string("=== ConfigManager:InitPackageCfg error, ") + parsed.description() + "!");
        return;
    }
    for (const pugi::xpath_node& found : doc.select_nodes("//uinfo_list/uinfo")) {
        auto info = std::make_shared<PackageInfo>();
        // An entry whose Init fails is skipped without stopping the rest.
        if (!info->Init(found.node())) continue;
        // The first entry of a channel wins.
        if (mDictPackageInfo.count(info->channelName) != 0) {
            Log::LogError("=== ConfigManager:InitPackageCfg error, channel [" + info->channelName + "] exists already!");
            continue;
        }
        mDictPackageInfo.emplace(info->channelName, std::move(info));
    }
}

// Payment is refused only for a listed channel whose mIsAllowPay is false; an unlisted channel, or
// an empty name as when there is no agent, is allowed.
bool ConfigManager::IsAllowPayByPCN() {
    HOTFIX_FN(ConfigManager, IsAllowPayByPCN, 0);
    std::string channel = Global::GetPackageChannelName();
    if (channel.empty()) return true;
    auto it = mDictPackageInfo.find(channel);
    return it == mDictPackageInfo.end() || it->second->mIsAllowPay;
}

}  // namespace client
