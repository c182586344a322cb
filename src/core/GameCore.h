#pragma once
// The process-wide store: main thread id, core version and package settings read from the
// package, the downloaded data's version, device values and the current login's values.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hook.h"
#include "core/Hotfix.h"

namespace client {

class ClientVersion;

enum class LANGUAGE_TYPE : int32_t { NONE = 0, CHINESE = 1, JAPANESE = 2, TRADITIONAL = 3, ENGLISH = 4, KOREAN = 5, AUTOSELECT = 6 };

class CoreVersionInfo {
public:
    CoreVersionInfo();
    std::string mCoreVersion;
    std::optional<std::string> mBuildCore;  // "version_code", when present
    HOTFIX_EXPOSED(CoreVersionInfo);
};

class GameCore {
public:
    static void LoadConfigs();
    static void InitCoreVersion();
    static void InitPackCfg();
    static std::shared_ptr<CoreVersionInfo> GetCoreVersionInfoByBytes(const std::string& bytes);
    static int32_t CompareCoreVersion(const std::string& ver1, const std::string& ver2);
    static std::shared_ptr<CoreVersionInfo> GetLocalCoreVersionInfo();
    static std::shared_ptr<ClientVersion> GetClientVersion();
    static void SetClientVersion(const std::shared_ptr<ClientVersion>& vers);

    static LANGUAGE_TYPE GetLanguageType();
    static bool IsEnableGM();
    static bool IsSkipDownload();
    // The publisher's page that shares link to ("share_title_url"; empty when the package sets none).
    static std::string GetShareTitleUrl();

    static int32_t MainThreadID();
    static void SetMainThreadID(int32_t id);
    static bool IsAllowMobileNetworkDownload();
    static void SetIsAllowMobileNetworkDownload(bool value);
    static bool IsShowLoginBoard();
    static void SetIsShowLoginBoard(bool value);

    static std::string GetDeviceGUID();
    static std::string GetDeviceModel();
    static int32_t GetDeviceRAM();

    // Also hands the name to the login model (through sLoginNameHook) and stores it as
    // "LoginName".
    static void SetUserName(const std::string& name);
    static std::string GetUserName();
    static void SetPassword(const std::string& password);
    static std::string GetPassword();
    static void SetKestrelSDKToken(const std::string& token);
    static std::string GetKestrelSDKToken();
    static void SetUID(const std::string& uid);
    static std::string GetUID();
    static void SetSID(const std::string& sid);
    static std::string GetSID();
    static void ClearUser();

    // The login model (net/login) keeps the name that SetUserName is given.
    using LoginNameHook = Hook<void(const std::string& name)>;
    static inline LoginNameHook sLoginNameHook{"GameCore:SetUserName"};

private:
    static void ParseKeyValues(const std::string& text, bool coreVersionFile, const char* fileName,
                               const char* method, std::vector<std::pair<std::string, std::string>>& out);

    static inline std::atomic<int32_t> mMainThreadID{0};
    static inline std::shared_ptr<ClientVersion> mClientVersion;
    static inline std::shared_ptr<CoreVersionInfo> mCoreVersInfo;
    static inline LANGUAGE_TYPE mLangType = LANGUAGE_TYPE::NONE;
    static inline bool mIsEnableGM = false;
    static inline bool mIsSkipDownload = false;
    static inline std::string mShareTitleUrl;
    static inline bool mIsAllowMobileNetworkDownload = false;
    static inline bool mIsShowLoginBoard = true;
    static inline std::string mDeviceGUID;
    static inline std::string s_DeviceModel;
    static inline int32_t s_DeviceRAM = 0;
    static inline std::string mUserName;
    static inline std::string mPassword;  // memory only
    static inline std::string mKestrelSDKToken;
    static inline std::string mUID;
    static inline std::string mSID;

    HOTFIX_EXPOSED(GameCore);
};

}  // namespace client
