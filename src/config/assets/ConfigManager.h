#pragma once
// Reads the launch configuration files. Stand-in (docs/stand-ins.md): Init completes on a later
// frame without reading files; the pay settings are what a test puts in. The package entries are
// read for real.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <optional>
#include <vector>

#include "config/assets/GlobalPayValue.h"

#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace client {

class PackageInfo;

class ConfigManager : public SingletonComponent<ConfigManager> {
public:
    ConfigManager();
    // Kept for the next completion only: set it again before every Init.
    void SetConfigFinishCallback(ResultDelegate callback);
    void Init() override;
    void Final() override;
    // Hands the success flag to the stored callback once and forgets it.
    void DoConfigFinishFinish(bool isSuccess);
    // Base addresses of the update servers, in the order to try them.
    std::vector<std::string> GetUpdateCdnAddressList();
    // The application's update address for the package channel; none without an entry.
    std::optional<std::string> GetUpAppAddressByPCN();
    // The cap on asset loads in flight, never below 1 (the global value file's default, 3).
    int32_t ResLoadMaxCount();

    // Stand-in: what the launch configuration files would have said.
    void StandInSetUpdateCdnAddressList(std::vector<std::string> addresses);
    void StandInSetUpAppAddress(std::optional<std::string> address);

    // The pay settings of the global value file, none when they were not read.
    std::shared_ptr<GlobalPayValue> GetGlobalPayValue();
    // The global payment switch (true by default).
    bool IsAllowPay();
    // True when the package channel name is empty or has no package entry; otherwise the entry's
    // switch.
    bool IsAllowPayByPCN();
    // Reads every "uinfo" element under "uinfo_list" of "Configs/package_cfg.xml" into a package
    // entry, keyed by channel name; a second entry for a channel is refused.
    void InitPackageCfg(const std::string& bytes);

    void StandInSetGlobalPayValue(std::shared_ptr<GlobalPayValue> value);
    void StandInSetAllowPay(bool allow);

    // The initial volumes, their maxima and the dialogue text speed of the global value file:
    // the built-in values (no file is read yet).
    float GetDefaultBGMVolume();
    float GetDefaultEffectVolume();
    float GetDefaultDialogVolume();
    float GetDefaultStoryBGMVolume();
    float GetBGMMaxVolume();
    float GetEffectMaxVolume();
    float GetDialogMaxVolume();
    float GetTextSpeedDefault();

private:
    std::map<std::string, std::shared_ptr<PackageInfo>> mDictPackageInfo;
    std::shared_ptr<GlobalPayValue> mGlobalPayValue;
    bool mIsAllowPay = true;
    ResultDelegate mConfigFinish;
    std::vector<std::string> mUpdateCdnAddressList;
    std::optional<std::string> mUpAppAddress;
    int mLoadId = 0;  // a completion of an earlier Init (before a Final) reports nothing
    float mDefaultBGMVolume = 0.3f;
    float mDefaultEffectVolume = 0.5f;
    float mDefaultDialogVolume = 0.8f;
    float mDefaultStoryBGMVolume = 0.3f;
    float mBGMMaxVolume = 1.0f;
    float mEffectMaxVolume = 1.0f;
    float mDialogMaxVolume = 1.0f;
    float mTextSpeedDefault = 0.5f;
};

}  // namespace client
