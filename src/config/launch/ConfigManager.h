#pragma once
// Reads the six start-up configuration files under "Configs/" (the writable copy before the
// packaged one) and answers every question about them: volumes, payment, the update servers, the
// launch screen's texts, package settings per channel, bad words and the name check, share
// settings, web addresses. The launch loads it twice: before and after the copy and download of
// updates; each load ends in the one-shot finish callback, always with true (a missing or broken
// file is logged and leaves its values as they were).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/launch/GlobalPayValue.h"
#include "config/launch/LaunchConfigData.h"
#include "config/launch/ServerListConfig.h"
#include "config/launch/ShareAppChannelInformation.h"
#include "core/Hook.h"
#include "core/MotionAndVoice.h"
#include "core/SingletonComponent.h"
#include "core/global/DelegateUtils.h"

namespace pugi {
class xml_node;
}

namespace client {

class BadWordsFilter;
class PackageInfo;

class ConfigManager : public SingletonComponent<ConfigManager> {
public:
    ConfigManager();

    // ---- life
    // Kept for the next completed load only: set it again before every Init.
    void SetConfigFinishCallback(ResultDelegate callback);
    // ClearAll, then reads the six files, one a frame, and hands true to the finish callback.
    void Init() override;
    // ClearAll, and the finish callback is dropped.
    void Final() override;
    // Stops a load under way and resets what every load reads afresh (the launch texts and
    // characters, the update servers, the package entries, the bad words, the web board
    // addresses and a few switches); volumes, payment values and caps stay.
    void ClearAll();
    // Hands the flag to the stored callback once and forgets it.
    void DoConfigFinishCallback(bool isSuccess);

    // ---- the readers of the load, each given a file's bytes (none when it could not be read). A
    // file that is there but cannot be read, or not as XML, is said so by name.
    void InitGlobalConfig(const std::optional<std::string>& arrBytes);
    // The update servers' addresses; the same bytes then fill the local server list.
    void InitServerConfig(const std::optional<std::string>& arrBytes);
    void InitPackageCfg(const std::optional<std::string>& arrBytes);
    void InitLaunchConfig(const std::optional<std::string>& arrBytes);
    // The motions and voices of one "Character" element.
    std::vector<std::shared_ptr<MotionAndVoice>> InitLive2DMotionVoice(pugi::xml_node xNode);
    void InitBadWord(const std::optional<std::string>& arrBytes);
    void InitShareAppChannelInformation(const std::optional<std::string>& arrBytes);
    // Hands the current channel's share settings to the social-share SDK on its scene object.
    void InitSharePlatformData();

    // ---- queries
    std::shared_ptr<GlobalPayValue> GetGlobalPayValue();
    // Base addresses of the update servers, in the order to try them (the live list).
    std::vector<std::string>& GetUpdateCdnAddressList();
    std::shared_ptr<ServerListConfig> GetServerListConfig();
    // None, logged, for an empty key or one the launch file does not hold.
    std::optional<std::string> GetLaunchDescByKey(const std::string& key);
    std::vector<std::shared_ptr<LaunchConfigData>>& GetLaunchConfigDataList();
    std::string GetLaunchMusicName();
    // At least 2 seconds (a smaller value is raised in place).
    float GetCheckTimeLimit();
    // At least 1 second (a smaller value is raised in place).
    int32_t GetDownloadServerListTimeout();
    std::string GetRemoteServerListBasePath();
    float GetDefaultBGMVolume();
    float GetDefaultEffectVolume();
    float GetDefaultDialogVolume();
    float GetDefaultStoryBGMVolume();
    float GetBGMMaxVolume();
    float GetDialogMaxVolume();
    float GetEffectMaxVolume();
    float GetTextSpeedDefault();
    // The Android address on Android, the iOS one everywhere else.
    std::string GetLoginBoardAddress();
    std::string GetInterBoardAddress();
    int32_t GetBoardVersion();
    int32_t GetHtmlActivityVersion();
    std::string GetQuestWebAddress();
    std::string GetHtmlActivityAddress();
    std::string GetSpriteUrl();
    std::optional<std::string> QuestionsUrl();
    bool IsAllowPay();
    bool IsQuestEnable();
    bool IsH5ActivityEnable();
    bool IsGiftCodeEnable();
    // The size in MB above which a download over a mobile network asks the player first.
    float GetAutoDownloadMBMax();
    int32_t GetConfiglanguageCount();
    // At least 5 (a smaller value is raised in place).
    int32_t GetCDNMaxErrorTips();
    float GetAuthQueueTimeMax();
    std::string GetAuthQueueFakeDesc();
    // The load caps of the asset manager and the bundle loader, never below 1.
    int32_t ResLoadMaxCount();
    void SetResLoadMaxCount(int32_t value);
    int32_t ABLoadMaxCount();
    void SetABLoadMaxCount(int32_t value);

    // The package entry of the current channel ("Configs/package_cfg.xml"): the application's
    // update address (none without an entry), the server mark (-1 without one), the payment and
    // logout switches (true without one).
    std::optional<std::string> GetUpAppAddressByPCN();
    int32_t GetServerMarkByPCN();
    bool IsAllowPayByPCN();
    bool IsShowLogoutByPCN();

    // A bad word in the text, or in the text without its ASCII letters and digits (so that
    // digits put between the letters of a word do not hide it). Without a bad-word list every
    // text counts as bad.
    bool IsHaveBadWord(const std::string& str);
    // 1 to maxNum characters, each an ASCII letter or digit or a CJK ideograph (U+4E00 to
    // U+9FA5), and no bad word.
    bool IsNameValid(const std::string& name, int32_t maxNum);

    // ---- hooks to the layers above (docs/layers.md)
    // The audio manager re-applies its volumes from the defaults just read.
    using RefreshAudioConfigHook = Hook<void()>;
    static inline RefreshAudioConfigHook sRefreshAudioConfigHook{"ConfigManager:RefreshAudioConfig"};
    // Hands the share settings (none: the channel has none) to the social-share SDK's component
    // on `agent`; false when the object carries no such component.
    using SharePlatformDataHook =
        Hook<bool(engine::GameObject* agent, std::shared_ptr<ShareAppChannelInformation> info)>;
    static inline SharePlatformDataHook sSharePlatformDataHook{"ConfigManager:InitSharePlatformData"};

    static constexpr const char* SHARE_AGENT_OBJECT_NAME = "share_kestrelsdk_agent";

private:
    struct Runner;  // the load (ConfigManager.cpp)

    // The file the load hands to a reader, while it does: its name, whether it is there, and why it
    // could not be read (empty: it could). A reader called outside a load names its own file.
    std::string mReadingFile;
    bool mReadingThere = false;
    std::string mReadingError;

    std::vector<std::string> mUpdateCdnAddressList;
    std::vector<std::shared_ptr<LaunchConfigData>> mLaunchConfigDataList;
    std::map<std::string, std::string> mLaunchDescDict;
    std::map<std::string, std::shared_ptr<ShareAppChannelInformation>> mShareAppChannelInformationDic;
    std::string mLaunchMusicName;
    float mCheckTimeLimit = 10.0f;
    int32_t mDownloadServerListTimeout = 4;
    std::string mRemoteServerListBasePath;
    float mBGMDefultVolume = 0.3f;
    float mDialogDefultVolume = 0.8f;
    float mEffectDefultVolume = 0.5f;
    float mStoryBGMDefultVolume = 0.3f;
    float mBGMMaxVolume = 1.0f;
    float mDialogMaxVolume = 1.0f;
    float mEffectMaxVolume = 1.0f;
    float mTextSpeedDefault = 0.5f;
    std::string mIOSLoginBoardAddress;
    std::string mIOSInterBoardAddress;
    std::string mAndroidLoginBoardAddress;
    std::string mAndroidInterBoardAddress;
    std::string mQuestWebAddress;
    std::string mHtmlActivityAddress;
    int32_t mBoardVersion = 1;
    int32_t mHtmlActivityVersion = 0;
    std::map<std::string, std::shared_ptr<PackageInfo>> mDictPackageCfg;
    std::shared_ptr<GlobalPayValue> mPayValue;
    ResultDelegate mConfigFinish;
    std::shared_ptr<BadWordsFilter> mFilter;
    bool mIsAllowPay = true;
    bool mIsQuestEnable = false;
    bool mIsH5ActivityEnable = false;
    float mAutoDownloadMBMax = 3.0f;
    float mAuthQueueTimeMax = 60.0f;
    std::string mAuthQueueFakeDesc;
    bool mIsGiftCodeEnable = true;
    int32_t mConfiglanguageCount = 1;
    int32_t mMaxCDNErrorTips = 10;
    std::optional<std::string> mQuestionsUrl;
    std::string mSpriteUrl;
    int32_t mResLoadMaxCount = 3;
    int32_t mABLoadMaxCount = 1;
    std::shared_ptr<ServerListConfig> mServerListConfig;
};

}  // namespace client
