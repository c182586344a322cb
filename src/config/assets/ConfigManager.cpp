/*
 * Answers questions about the launch configuration from values held in members, and reports the
 * end of its asynchronous Init through a callback that is used once. The callback has to be set
 * before the completion arrives, and Final or a newer Init makes an older completion void by
 * changing the load id. Package entries come from InitPackageCfg, which parses XML into a map by
 * channel name; IsAllowPayByPCN then looks up the current channel there. The remaining settings
 * are defaults or what the StandInSet methods stored.
 */
#include "config/assets/ConfigManager.h"

#include <pugixml.hpp>

#include "config/assets/PackageInfo.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/standin/StandIn.h"

namespace client {

ConfigManager::ConfigManager() { HOTFIX_CTOR(ConfigManager, 0); }

void ConfigManager::SetConfigFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(ConfigManager, SetConfigFinishCallback, 0, callback);
    mConfigFinish = std::move(callback);
}

void ConfigManager::Init() {
    HOTFIX_VOID(ConfigManager, Init, 0);
    StandIn::Record("ConfigManager.Init");
    // The completion remembers the id of its own Init. If Init runs twice, ids 1 and 2, the
    // completion carrying 1 no longer matches mLoadId and returns without touching the callback
    // meant for the second.
    int id = ++mLoadId;
    engine::Ref<ConfigManager> self(this);
    StandIn::CompleteLater("ConfigManager", [self, id](bool success) {
        if (!self || self->mLoadId != id) return;
        if (!success) Log::LogError("=== ConfigManager:Init error, the configuration files could not be read!");
        self->DoConfigFinishFinish(success);
    });
}

void ConfigManager::Final() {
    HOTFIX_VOID(ConfigManager, Final, 0);
    StandIn::Record("ConfigManager.Final");
    ++mLoadId;
    // Only the callback and the package entries are dropped; the pay settings and addresses stay
    // for the next Init.
    mConfigFinish = nullptr;
    mDictPackageInfo.clear();
}

void ConfigManager::DoConfigFinishFinish(bool isSuccess) {
    HOTFIX_VOID(ConfigManager, DoConfigFinishFinish, 0, isSuccess);
    if (!mConfigFinish) {
        Log::LogError("@ ConfigManager:DoConfigFinishFinish error, mConfigFinish is null!");
        return;
    }
    // Taken out of the member before the call, so that a callback which sets a new one for the
    // next Init does not have it wiped afterwards.
    ResultDelegate callback = std::move(mConfigFinish);
    mConfigFinish = nullptr;
    Global::SafelyInvoke(callback, isSuccess);
}

std::shared_ptr<GlobalPayValue> ConfigManager::GetGlobalPayValue() {
    HOTFIX_FN(ConfigManager, GetGlobalPayValue, 0);
    return mGlobalPayValue;
}

bool ConfigManager::IsAllowPay() {
    HOTFIX_FN(ConfigManager, IsAllowPay, 0);
    return mIsAllowPay;
}

void ConfigManager::StandInSetGlobalPayValue(std::shared_ptr<GlobalPayValue> value) {
    HOTFIX_VOID(ConfigManager, StandInSetGlobalPayValue, 0, value);
    mGlobalPayValue = std::move(value);
}

void ConfigManager::StandInSetAllowPay(bool allow) {
    HOTFIX_VOID(ConfigManager, StandInSetAllowPay, 0, allow);
    mIsAllowPay = allow;
}

std::vector<std::string> ConfigManager::GetUpdateCdnAddressList() {
    HOTFIX_FN(ConfigManager, GetUpdateCdnAddressList, 0);
    return mUpdateCdnAddressList;
}

// Returns what StandInSetUpAppAddress stored; the package entries are not consulted.
std::optional<std::string> ConfigManager::GetUpAppAddressByPCN() {
    HOTFIX_FN(ConfigManager, GetUpAppAddressByPCN, 0);
    return mUpAppAddress;
}

int32_t ConfigManager::ResLoadMaxCount() {
    HOTFIX_FN(ConfigManager, get_ResLoadMaxCount, 0);
    return 3;
}

void ConfigManager::StandInSetUpdateCdnAddressList(std::vector<std::string> addresses) {
    HOTFIX_VOID(ConfigManager, StandInSetUpdateCdnAddressList, 0, addresses);
    mUpdateCdnAddressList = std::move(addresses);
}

void ConfigManager::StandInSetUpAppAddress(std::optional<std::string> address) {
    HOTFIX_VOID(ConfigManager, StandInSetUpAppAddress, 0, address);
    mUpAppAddress = std::move(address);
}

void ConfigManager::InitPackageCfg(const std::string& bytes) {
    HOTFIX_VOID(ConfigManager, InitPackageCfg, 0, bytes);
    // Cleared before parsing, so a text that cannot be parsed leaves no entries, and
    // IsAllowPayByPCN then answers true for every channel.
    mDictPackageInfo.clear();
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(bytes.data(), bytes.size());
    if (!parsed) {
        Log::LogError(std::string("=== ConfigManager:InitPackageCfg error, ") + parsed.description() + "!");
        return;
    }
    // Matches uinfo elements directly under a uinfo_list at any depth. PackageInfo copies the
    // attributes into its own members, so the entries outlive the local document.
    for (const pugi::xpath_node& found : doc.select_nodes("//uinfo_list/uinfo")) {
        auto info = std::make_shared<PackageInfo>();
        if (!info->Init(found.node())) continue;
        // The first entry of a channel is kept; a later one is logged and skipped, and reading
        // goes on with the next element.
        if (mDictPackageInfo.count(info->channelName) != 0) {
            Log::LogError("=== ConfigManager:InitPackageCfg error, channel [" + info->channelName + "] exists already!");
            continue;
        }
        mDictPackageInfo.emplace(info->channelName, std::move(info));
    }
}

bool ConfigManager::IsAllowPayByPCN() {
    HOTFIX_FN(ConfigManager, IsAllowPayByPCN, 0);
    std::string channel = Global::GetPackageChannelName();
    if (channel.empty()) return true;
    auto it = mDictPackageInfo.find(channel);
    // Only an entry can forbid payment: a channel with no entry is allowed, one with an entry
    // follows its allow_pay value. The global switch of IsAllowPay is separate and not combined
    // here.
    return it == mDictPackageInfo.end() || it->second->mIsAllowPay;
}

float ConfigManager::GetDefaultBGMVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultBGMVolume, 0);
    return mDefaultBGMVolume;
}

float ConfigManager::GetDefaultEffectVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultEffectVolume, 0);
    return mDefaultEffectVolume;
}

float ConfigManager::GetDefaultDialogVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultDialogVolume, 0);
    return mDefaultDialogVolume;
}

float ConfigManager::GetDefaultStoryBGMVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultStoryBGMVolume, 0);
    return mDefaultStoryBGMVolume;
}

float ConfigManager::GetBGMMaxVolume() {
    HOTFIX_FN(ConfigManager, GetBGMMaxVolume, 0);
    return mBGMMaxVolume;
}

float ConfigManager::GetEffectMaxVolume() {
    HOTFIX_FN(ConfigManager, GetEffectMaxVolume, 0);
    return mEffectMaxVolume;
}

float ConfigManager::GetDialogMaxVolume() {
    HOTFIX_FN(ConfigManager, GetDialogMaxVolume, 0);
    return mDialogMaxVolume;
}

float ConfigManager::GetTextSpeedDefault() {
    HOTFIX_FN(ConfigManager, GetTextSpeedDefault, 0);
    return mTextSpeedDefault;
}

}  // namespace client
