#include "core/GameCore.h"

#include <map>

#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/base/Application.h"
#include "engine/device/PlayerPrefs.h"

namespace client {

namespace {

bool AllDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsCoreVersionText(const std::string& s) {
    size_t a = s.find('.');
    if (a == std::string::npos) return false;
    size_t b = s.find('.', a + 1);
    if (b == std::string::npos) return false;
    return AllDigits(s.substr(0, a)) && AllDigits(s.substr(a + 1, b - a - 1)) && AllDigits(s.substr(b + 1));
}

// Lines end at LF, CR or CR LF.
std::vector<std::string> ReadLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return lines;
}

std::string FormatDuplicate(const char* method, const std::string& key, const char* fileName) {
    return std::string("=== GameCore:") + method + " warning, Duplicate key:" + key + " in " + fileName;
}

const std::string* Find(const std::vector<std::pair<std::string, std::string>>& kv, const std::string& key) {
    for (const auto& [k, v] : kv)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace

HOTFIX_EXPOSE(CoreVersionInfo, mCoreVersion, mBuildCore);
// The secrets (password, token, session id) stay out of scripts' reach.
HOTFIX_EXPOSE(GameCore, mMainThreadID, mClientVersion, mCoreVersInfo, mLangType, mIsEnableGM, mIsSkipDownload,
              mIsAllowMobileNetworkDownload, mIsShowLoginBoard, mDeviceGUID, s_DeviceModel, s_DeviceRAM, mUserName, mUID,
              CompareCoreVersion, GetLanguageType, GetUID, GetDeviceModel);

CoreVersionInfo::CoreVersionInfo() { HOTFIX_CTOR(CoreVersionInfo, 0); }

// Splits "key = value" lines at their first '='; a repeated key keeps its first value.
void GameCore::ParseKeyValues(const std::string& text, bool coreVersionFile, const char* fileName,
                              const char* method, std::vector<std::pair<std::string, std::string>>& out) {
    HOTFIX_STATIC_VOID(GameCore, ParseKeyValues, 0, text, coreVersionFile, fileName, method, out);
    (void)coreVersionFile;
    for (const std::string& line : ReadLines(text)) {
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;  // only comment and key lines are expected
        std::string key = strings::Trim(line.substr(0, eq), Constant::TrimChars);
        std::string value = strings::Trim(line.substr(eq + 1), Constant::TrimChars);
        if (Find(out, key)) {
            Log::LogError(FormatDuplicate(method, key, fileName));
            continue;
        }
        out.emplace_back(std::move(key), std::move(value));
    }
}

void GameCore::LoadConfigs() {
    HOTFIX_STATIC_VOID(GameCore, LoadConfigs, 0);
    mLangType = LANGUAGE_TYPE::NONE;
    mIsEnableGM = false;
    mCoreVersInfo.reset();
    mDeviceGUID = engine::SystemInfo::deviceUniqueIdentifier();
    s_DeviceModel = engine::SystemInfo::deviceModel();
    s_DeviceRAM = engine::SystemInfo::systemMemorySize();
    ClearUser();
    InitCoreVersion();
    InitPackCfg();
}

void GameCore::InitCoreVersion() {
    HOTFIX_STATIC_VOID(GameCore, InitCoreVersion, 0);
    std::string bytes;
    if (!engine::Resources::LoadBytes("Configs/core_version", bytes)) {
        Log::LogError("=== GameCore:InitCoreVersion error, core_version.txt is not exist!");
        mCoreVersInfo.reset();
        return;
    }
    mCoreVersInfo = GetCoreVersionInfoByBytes(bytes);
}

std::shared_ptr<CoreVersionInfo> GameCore::GetCoreVersionInfoByBytes(const std::string& bytes) {
    HOTFIX_STATIC_FN(GameCore, GetCoreVersionInfoByBytes, 0, bytes);
    std::string text = Global::Bytes2String(bytes);
    const char* splitEmpty = "=== GameCore:GetCoreVersionInfoByBytes error, split empty!";
    if (text.empty()) {
        Log::LogError(splitEmpty);
        return nullptr;
    }
    std::string kept;
    int keptLines = 0;
    for (const std::string& raw : ReadLines(text)) {
        std::string line = strings::Trim(raw);
        if (line.rfind("//", 0) == 0) continue;
        kept += line;
        kept += '\n';
        ++keptLines;
    }
    if (keptLines == 0) {
        Log::LogError(splitEmpty);
        return nullptr;
    }
    std::vector<std::pair<std::string, std::string>> kv;
    ParseKeyValues(kept, true, "Configs/core_version", "GetCoreVersionInfoByBytes", kv);
    const std::string* core = Find(kv, "core_version");
    if (!core) {
        Log::LogError("=== GameCore:GetCoreVersionInfoByBytes error, core_version.txt not contain core_version!");
        return nullptr;
    }
    if (!IsCoreVersionText(*core)) {
        Log::LogError("=== GameCore:GetCoreVersionInfoByBytes error, core_version format wrong!");
        return nullptr;
    }
    const std::string* build = Find(kv, "build_code");
    if (!build) {
        Log::LogError("=== GameCore:GetCoreVersionInfoByBytes error, core_version not contain build_code!");
        return nullptr;
    }
    if (!AllDigits(*build)) {
        Log::LogError("=== GameCore:GetCoreVersionInfoByBytes error, build_code format wrong!");
        return nullptr;
    }
    auto info = std::make_shared<CoreVersionInfo>();
    info->mCoreVersion = *core;
    if (const std::string* code = Find(kv, "version_code")) info->mBuildCore = *code;
    return info;
}

int32_t GameCore::CompareCoreVersion(const std::string& ver1, const std::string& ver2) {
    HOTFIX_STATIC_FN(GameCore, CompareCoreVersion, 0, ver1, ver2);
    if (ver1.empty() || ver2.empty()) {
        Log::LogError("=== GameCore:CompareCoreVersion error, param is null!");
        return 0;
    }
    auto split = [](const std::string& v) {
        std::vector<std::string> parts;
        std::string cur;
        for (char c : v) {
            if (c == '.') {
                if (!cur.empty()) parts.push_back(cur);
                cur.clear();
            } else {
                cur += c;
            }
        }
        if (!cur.empty()) parts.push_back(cur);
        return parts;
    };
    auto a = split(ver1);
    auto b = split(ver2);
    if (a.empty()) {
        Log::LogError("=== GameCore:CompareCoreVersion error, ver1 split empty!");
        return 0;
    }
    if (b.empty()) {
        Log::LogError("=== GameCore:CompareCoreVersion error, ver2 split empty!");
        return 0;
    }
    if (a.size() != b.size()) {
        Log::LogError("=== GameCore:CompareCoreVersion error, length ver1 != ver2!");
        return 0;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        int32_t x = Global::ToInt(a[i]), y = Global::ToInt(b[i]);
        if (x < y) return -1;
        if (x > y) return 1;
    }
    return 0;
}

void GameCore::InitPackCfg() {
    HOTFIX_STATIC_VOID(GameCore, InitPackCfg, 0);
    std::string bytes;
    if (!engine::Resources::LoadBytes("Configs/pack_cfg", bytes)) {
        Log::LogError("=== GameCore:InitPackCfg error, file not found!");
        return;
    }
    std::string text = Global::Bytes2String(bytes);
    if (text.empty()) {
        Log::LogError("=== GameCore:InitPackCfg error, content is null!");
        return;
    }
    std::vector<std::string> lines = SplitCrLf(text);
    if (lines.empty()) {
        Log::LogError("=== GameCore:InitPackCfg error, split empty!");
        return;
    }
    std::string joined;
    for (const std::string& l : lines) joined += l + "\n";
    std::vector<std::pair<std::string, std::string>> kv;
    ParseKeyValues(joined, false, "Configs/pack_cfg", "InitPackCfg", kv);
    if (const std::string* v = Find(kv, "language_type"))
        mLangType = Global::GetLanguageTypeByStr(*v);
    else
        Log::LogError("=== GameCore:InitPackCfg error, constant config not contain language type!");
    if (const std::string* v = Find(kv, "is_enable_gm"))
        mIsEnableGM = Global::GetBooleanByStr(*v);
    else
        Log::LogError("=== GameCore:InitPackCfg error, constant config not contain [is_enable_gm]!");
    if (const std::string* v = Find(kv, "is_skip_download"))
        mIsSkipDownload = Global::GetBooleanByStr(*v);
    else
        Log::LogError("=== GameCore:InitPackCfg error, constant config not contain [is_skip_download]!");
    const std::string* url = Find(kv, "share_title_url");
    mShareTitleUrl = url ? *url : std::string();
}

std::string GameCore::GetShareTitleUrl() {
    HOTFIX_STATIC_FN(GameCore, GetShareTitleUrl, 0);
    return mShareTitleUrl;
}

std::shared_ptr<CoreVersionInfo> GameCore::GetLocalCoreVersionInfo() {
    HOTFIX_STATIC_FN(GameCore, GetLocalCoreVersionInfo, 0);
    return mCoreVersInfo;
}

std::shared_ptr<ClientVersion> GameCore::GetClientVersion() {
    HOTFIX_STATIC_FN(GameCore, GetClientVersion, 0);
    return mClientVersion;
}

void GameCore::SetClientVersion(const std::shared_ptr<ClientVersion>& vers) {
    HOTFIX_STATIC_VOID(GameCore, SetClientVersion, 0, vers);
    if (!vers) {
        Log::LogError("=== GameCore:SetClientVersion error, vers is null!");
        return;
    }
    mClientVersion = vers;
}

LANGUAGE_TYPE GameCore::GetLanguageType() {
    HOTFIX_STATIC_FN(GameCore, GetLanguageType, 0);
    return mLangType;
}
bool GameCore::IsEnableGM() {
    HOTFIX_STATIC_FN(GameCore, IsEnableGM, 0);
    return mIsEnableGM;
}
bool GameCore::IsSkipDownload() {
    HOTFIX_STATIC_FN(GameCore, IsSkipDownload, 0);
    return mIsSkipDownload;
}
int32_t GameCore::MainThreadID() {
    HOTFIX_STATIC_FN(GameCore, get_MainThreadID, 0);
    return mMainThreadID.load();
}
void GameCore::SetMainThreadID(int32_t id) {
    HOTFIX_STATIC_VOID(GameCore, set_MainThreadID, 0, id);
    mMainThreadID.store(id);
}
bool GameCore::IsAllowMobileNetworkDownload() {
    HOTFIX_STATIC_FN(GameCore, get_IsAllowMobileNetworkDownload, 0);
    return mIsAllowMobileNetworkDownload;
}
void GameCore::SetIsAllowMobileNetworkDownload(bool value) {
    HOTFIX_STATIC_VOID(GameCore, set_IsAllowMobileNetworkDownload, 0, value);
    mIsAllowMobileNetworkDownload = value;
}
bool GameCore::IsShowLoginBoard() {
    HOTFIX_STATIC_FN(GameCore, get_IsShowLoginBoard, 0);
    return mIsShowLoginBoard;
}
void GameCore::SetIsShowLoginBoard(bool value) {
    HOTFIX_STATIC_VOID(GameCore, set_IsShowLoginBoard, 0, value);
    mIsShowLoginBoard = value;
}
std::string GameCore::GetDeviceGUID() {
    HOTFIX_STATIC_FN(GameCore, GetDeviceGUID, 0);
    return mDeviceGUID;
}
std::string GameCore::GetDeviceModel() {
    HOTFIX_STATIC_FN(GameCore, GetDeviceModel, 0);
    return s_DeviceModel;
}
int32_t GameCore::GetDeviceRAM() {
    HOTFIX_STATIC_FN(GameCore, GetDeviceRAM, 0);
    return s_DeviceRAM;
}
void GameCore::SetUserName(const std::string& name) {
    HOTFIX_STATIC_VOID(GameCore, SetUserName, 0, name);
    mUserName = name;
    sLoginNameHook(name);
    engine::PlayerPrefs::SetString("LoginName", name);
}
std::string GameCore::GetUserName() {
    HOTFIX_STATIC_FN(GameCore, GetUserName, 0);
    return mUserName;
}
// The secrets' accessors carry no slot: a patch would receive or hand out the secret
// (HotfixCfg::secret_methods).
void GameCore::SetPassword(const std::string& password) {
    mPassword = password;
}
std::string GameCore::GetPassword() {
    return mPassword;
}
void GameCore::SetKestrelSDKToken(const std::string& token) {
    mKestrelSDKToken = token;
}
std::string GameCore::GetKestrelSDKToken() {
    return mKestrelSDKToken;
}
void GameCore::SetUID(const std::string& uid) {
    HOTFIX_STATIC_VOID(GameCore, SetUID, 0, uid);
    mUID = uid;
}
std::string GameCore::GetUID() {
    HOTFIX_STATIC_FN(GameCore, GetUID, 0);
    return mUID;
}
void GameCore::SetSID(const std::string& sid) {
    mSID = sid;
}
std::string GameCore::GetSID() {
    return mSID;
}
void GameCore::ClearUser() {
    HOTFIX_STATIC_VOID(GameCore, ClearUser, 0);
    mUserName.clear();
    mPassword.clear();
    mKestrelSDKToken.clear();
    mUID.clear();
    mSID.clear();
}

}  // namespace client
