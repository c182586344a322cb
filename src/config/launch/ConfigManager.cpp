/*
 * Loads the launch configuration files one after another in a coroutine and answers queries from
 * the fields they fill. Init clears the old state and starts the routine, which fetches each file,
 * notes its name and read state in the mReading fields and calls the matching reader. A reader
 * that gets no bytes or bad XML logs it and returns, and the load goes on with the next file.
 * After the last file the finish callback is called once and dropped. Queries made earlier see
 * defaults or values of a previous load.
 */
#include "config/launch/ConfigManager.h"

#include <charconv>
#include <filesystem>

#include <pugixml.hpp>

#include "config/assets/SafeWWW.h"
#include "config/launch/BadWordsFilter.h"
#include "config/launch/FileUtility.h"
#include "config/launch/PackageInfo.h"
#include "config/launch/XmlHelper.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/global/Constant.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"
#include "engine/base/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/base/Utf8.h"

namespace client {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string Configs(std::string_view file) { return std::string(Constant::ConfigsDirName) + "/" + std::string(file); }

// A number of the whole (blank-trimmed) text, or none.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    // from_chars accepts neither leading blanks nor a '+', so both are removed first. " +5 " gives
    // 5, while "5x" and the empty text give none. Read as an integer, "1.5" gives none too,
    // because parsing stops at the dot.
    std::string_view s = strings::TrimView(text, kBlanks);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Any letter case is accepted, but only these two words: "TRUE" is true, while "1" and "yes" give
// none and so leave the caller's field alone.
std::optional<bool> ParseBool(const std::string& text) {
    std::string s = strings::Lower(strings::Trim(text, kBlanks));
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

// The value of "/INITIAL/<name>" "val", or none when the element or the attribute is missing.
std::optional<std::string> GlobalValue(XmlHelper& xml, const char* name) {
    // An attribute that is present but empty is not none. It returns an empty string, which clears
    // a string field but is refused for a number or a bool.
    pugi::xml_attribute val = xml.GetXmlAttribute(std::string("/INITIAL/") + name, "val");
    if (!val) return std::nullopt;
    return std::string(val.value());
}

// A value the field cannot take leaves it as it was (logged).
template <class T>
void ReadGlobal(XmlHelper& xml, const char* name, T& field) {
    std::optional<std::string> text = GlobalValue(xml, name);
    // A missing element is normal and not logged; the field keeps its default or the value of an
    // earlier load.
    if (!text) return;
    std::optional<T> value;
    // The field's type picks the parser at compile time. A string is taken as it stands, without
    // trimming.
    if constexpr (std::is_same_v<T, std::string>)
        value = *text;
    else if constexpr (std::is_same_v<T, bool>)
        value = ParseBool(*text);
    else
        value = ParseNumber<T>(*text);
    if (!value) {
        Log::LogError(std::string("@ ConfigManager:InitGlobalConfig error, [") + name + "] cannot read val: [" + *text + "]!");
        return;
    }
    field = *value;
}

void ReadFloatAttribute(pugi::xml_node node, const char* name, float& field) {
    pugi::xml_attribute attr = node.attribute(name);
    // A missing attribute leaves the field at the default of its struct without a log line; only
    // text that is no number is reported.
    if (!attr) return;
    if (std::optional<float> value = ParseNumber<float>(attr.value())) {
        field = *value;
        return;
    }
    Log::LogError(std::string("@ ConfigManager:InitLaunchShowData error, [") + name + "] is not a number: [" +
                  attr.value() + "]!");
}

// Takes a whole code point, so a character beyond ASCII compares as itself and is not cut down to
// a byte that might match.
bool IsAsciiLetterOrDigit(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// A reader's line for a file that gave no bytes: one that is there but could not be read is said
// so; a missing one gets the reader's own line, when it has one.
void SayNotRead(const char* method, const std::string& file, bool there, const std::string& error,
                const char* missingLine) {
    // Whether the file is there decides first. With a null missingLine a missing file adds nothing
    // to the line the caller has already logged.
    if (there)
        Log::LogError(std::string("@ ConfigManager:") + method + " error, [" + file + "] is there but cannot be read: " +
                      error + "!");
    else if (missingLine)
        Log::LogError(missingLine);
}

// A reader's line for a file that is there but is no XML (the XML reader has said why).
void SayNotXml(const char* method, const std::string& file) {
    Log::LogError(std::string("@ ConfigManager:") + method + " error, [" + file + "] is there but cannot be read as XML!");
}

}  // namespace

// Being nested, the routine can reach the manager's private members. The manager comes in as a
// parameter, which is kept in the coroutine's frame while it is suspended.
struct ConfigManager::Runner {
    // One file a frame, as a read through the engine's web request takes at least one; the readers
    // are the manager's own, so a patch of one of them takes effect in the next load.
    static engine::Routine InitConfigAsync(ConfigManager* self) {
        using Reader = void (ConfigManager::*)(const std::optional<std::string>&);
        // The table is a local of the coroutine, so its strings outlive every wait below and the
        // loop may hold references into it. Its order is the load order: the global values come
        // first and the share data last.
        const std::pair<std::string, Reader> steps[] = {
            {Configs(Constant::GlobalValueFile), &ConfigManager::InitGlobalConfig},
            {Configs(Global::GetServerListFile()), &ConfigManager::InitServerConfig},
            {Configs(Constant::PackageCfgFile), &ConfigManager::InitPackageCfg},
            {Configs(Constant::LaunchCfgFile), &ConfigManager::InitLaunchConfig},
            {Configs(Constant::BadWordTextFile), &ConfigManager::InitBadWord},
            {Configs(Constant::ShareAppFile), &ConfigManager::InitShareAppChannelInformation},
        };
        for (const auto& [file, reader] : steps) {
            const std::string path = FileUtility::GetAssetsPath(file);
            SafeWWW www(path);
            co_await engine::NextFrame();
            co_await www;
            // Copied out before Dispose, as the reader runs after the request has been released.
            std::optional<std::string> bytes = www.bytes();
            std::error_code ec;
            // Set just before the reader and cleared right after it, with no wait in between, so
            // stopping the routine at a wait cannot leave a stale name behind. Readers take an
            // empty name to mean that they were called outside a load.
            self->mReadingFile = file;
            // The error_code overload does not throw; if the check itself fails, the file counts
            // as not there.
            self->mReadingThere = std::filesystem::exists(path, ec);
            self->mReadingError = www.error();
            www.Dispose();
            (self->*reader)(bytes);
            self->mReadingFile.clear();
            // Run as soon as the volumes have been read, without waiting for the other files. It
            // also runs when the global file could not be read, since only the step is compared
            // and not its result.
            if (reader == &ConfigManager::InitGlobalConfig) ConfigManager::sRefreshAudioConfigHook();
        }
        // Always true here: a file that failed shows in the log and in the defaults left in the
        // fields, not in this result.
        self->DoConfigFinishCallback(true);
    }
};

// Both objects are created here and ClearAll leaves them in place, so InitGlobalConfig can write
// through mPayValue without a null check.
ConfigManager::ConfigManager()
    : mPayValue(std::make_shared<GlobalPayValue>()), mServerListConfig(std::make_shared<ServerListConfig>()) {
    HOTFIX_CTOR(ConfigManager, 0);
}

// ---------------------------------------------------------------- life

void ConfigManager::SetConfigFinishCallback(ResultDelegate callback) {
    HOTFIX_VOID(ConfigManager, SetConfigFinishCallback, 0, callback);
    // There is one slot, so a new callback replaces the one before. Each finished load uses it up,
    // and a second Init needs it set again. It may be set before Init, because ClearAll does not
    // touch it.
    mConfigFinish = std::move(callback);
}

void ConfigManager::Init() {
    HOTFIX_VOID(ConfigManager, Init, 0);
    // Has to come before the start, because ClearAll stops all coroutines of this component and
    // would end the new one too. An Init during a load therefore abandons that load and begins
    // again with the first file.
    ClearAll();
    StartCoroutine("InitConfigAsync", Runner::InitConfigAsync(this));
}

void ConfigManager::Final() {
    HOTFIX_VOID(ConfigManager, Final, 0);
    // Stops a running load first; its callback is then dropped without being called.
    ClearAll();
    mConfigFinish = nullptr;
}

// Stops a running load and puts the fields listed here back to their defaults. Others, such as the
// volumes, the pay values and the launch time limits, keep what the last load gave them until a
// reader replaces it.
void ConfigManager::ClearAll() {
    HOTFIX_VOID(ConfigManager, ClearAll, 0);
    StopAllCoroutines();
    // InitServerConfig only appends to this list, so without the clear a second load would hold
    // each address twice.
    mUpdateCdnAddressList.clear();
    mLaunchConfigDataList.clear();
    // InitLaunchConfig keeps the first text of a key, so texts left over here would win over those
    // of the new file.
    mLaunchDescDict.clear();
    mLaunchMusicName.clear();
    mIOSLoginBoardAddress.clear();
    mIOSInterBoardAddress.clear();
    mAndroidLoginBoardAddress.clear();
    mAndroidInterBoardAddress.clear();
    mQuestWebAddress.clear();
    mBoardVersion = 1;
    mHtmlActivityVersion = 0;
    mDictPackageCfg.clear();
    // From here until the word file has been read again, IsHaveBadWord answers true for every text
    // that is not empty.
    mFilter.reset();
    mIsAllowPay = true;
    mIsQuestEnable = false;
    mAutoDownloadMBMax = 3.0f;
    mAuthQueueTimeMax = 120.0f;
    mAuthQueueFakeDesc.clear();
    mIsGiftCodeEnable = true;
    mConfiglanguageCount = 1;
}

void ConfigManager::DoConfigFinishCallback(bool isSuccess) {
    HOTFIX_VOID(ConfigManager, DoConfigFinishCallback, 0, isSuccess);
    if (!mConfigFinish) {
        Log::LogError("@ ConfigManager:DoConfigFinishFinish error, mConfigFinish is null!");
        return;
    }
    // Moved out and the slot nulled before the call, so the callback can set a new one or start
    // another load without having it wiped afterwards.
    ResultDelegate callback = std::move(mConfigFinish);
    mConfigFinish = nullptr;
    Global::SafelyInvoke(callback, isSuccess);
}

// ---------------------------------------------------------------- readers

void ConfigManager::InitGlobalConfig(const std::optional<std::string>& arrBytes) {
    HOTFIX_VOID(ConfigManager, InitGlobalConfig, 0, arrBytes);
    // Outside a load mReadingFile is empty, and the usual file name stands in for it in the log
    // lines.
    const std::string file = mReadingFile.empty() ? Configs(Constant::GlobalValueFile) : mReadingFile;
    const std::string missing =
        "@ ConfigManager:InitGlobalConfig error, cannot find file: [" + std::string(Constant::GlobalValueFile) + "]!";
    if (!arrBytes) {
        Log::LogError("@ ConfigManager:InitGlobalConfig error, arrBytes is null!");
        // The file counts as there only during a load. When the reader is called on its own,
        // mReadingThere may still describe the last file loaded.
        SayNotRead("InitGlobalConfig", file, !mReadingFile.empty() && mReadingThere, mReadingError, missing.c_str());
        return;
    }
    XmlHelper xml;
    if (!xml.LoadString(Global::Bytes2String(*arrBytes))) {
        SayNotXml("InitGlobalConfig", file);
        return;
    }
    // Each call stands alone: an element that is missing or unreadable leaves its own field
    // unchanged and the following ones are still read.
    ReadGlobal(xml, "VOLUME_DIALOGUE", mDialogDefultVolume);
    ReadGlobal(xml, "VOLUME_BGM", mBGMDefultVolume);
    ReadGlobal(xml, "VOLUME_EFFECT", mEffectDefultVolume);
    ReadGlobal(xml, "VOLUME_STORY_BGM", mStoryBGMDefultVolume);
    ReadGlobal(xml, "VOLUME_MAX_BGM", mBGMMaxVolume);
    ReadGlobal(xml, "VOLUME_MAX_DIALOG", mDialogMaxVolume);
    ReadGlobal(xml, "VOLUME_MAX_EFFECT", mEffectMaxVolume);
    ReadGlobal(xml, "TEXT_SPEED", mTextSpeedDefault);
    ReadGlobal(xml, "PAY_EXCHANGE_RATE", mPayValue->mExchangeRate);
    ReadGlobal(xml, "PAY_COMPANY", mPayValue->mCompany);
    ReadGlobal(xml, "PAY_CURRENCY", mPayValue->mCurrencyName);
    // The two load limits go through a local because their setters raise anything below 1 to 1.
    // The local starts from the current value, so a missing element writes the same number back; a
    // val of "0" ends up as 1.
    int32_t count = ResLoadMaxCount();
    ReadGlobal(xml, "AB_RESMGR_MAXCOUNT", count);
    SetResLoadMaxCount(count);
    count = ABLoadMaxCount();
    ReadGlobal(xml, "AB_LOADER_MAXCOUNT", count);
    SetABLoadMaxCount(count);
    ReadGlobal(xml, "IOS_LOGIN_BOARD_ADDRESS", mIOSLoginBoardAddress);
    ReadGlobal(xml, "IOS_INTER_BOARD_ADDRESS", mIOSInterBoardAddress);
    ReadGlobal(xml, "ANDROID_LOGIN_BOARD_ADDRESS", mAndroidLoginBoardAddress);
    ReadGlobal(xml, "ANDROID_INTER_BOARD_ADDRESS", mAndroidInterBoardAddress);
    ReadGlobal(xml, "BOARD_WEB_VERSION", mBoardVersion);
    ReadGlobal(xml, "HTML_ACTIVITY_VERSION", mHtmlActivityVersion);
    ReadGlobal(xml, "QUEST_WEB", mQuestWebAddress);
    ReadGlobal(xml, "HTML_ACTIVITY", mHtmlActivityAddress);
    ReadGlobal(xml, "ALLOW_PAY", mIsAllowPay);
    ReadGlobal(xml, "QUEST_ENABLE", mIsQuestEnable);
    ReadGlobal(xml, "HTML_ACTIVITY_ENABLE", mIsH5ActivityEnable);
    ReadGlobal(xml, "AUTH_QUEUE_TIME_MAX", mAuthQueueTimeMax);
    ReadGlobal(xml, "AUTH_QUEUE_FAKE_DESC", mAuthQueueFakeDesc);
    ReadGlobal(xml, "GIFT_CODE_ENABLE", mIsGiftCodeEnable);
    ReadGlobal(xml, "CONFIGLANGUAGE_COUNT", mConfiglanguageCount);
    ReadGlobal(xml, "CDN_MAX_ERROR_TIPS", mMaxCDNErrorTips);
    // A missing element leaves the address untouched, while an empty val stores an empty string.
    // QuestionsUrl returns an optional, so a caller can tell an empty address from none.
    if (std::optional<std::string> questions = GlobalValue(xml, "QUESTIONS")) mQuestionsUrl = *questions;
    ReadGlobal(xml, "SPRITE", mSpriteUrl);
}

// Collects the download addresses and then hands the same bytes to the server list. The branches
// are nested instead of returning early because the last step has to run on every path.
void ConfigManager::InitServerConfig(const std::optional<std::string>& arrBytes) {
    HOTFIX_VOID(ConfigManager, InitServerConfig, 0, arrBytes);
    const std::string file = mReadingFile.empty() ? Configs(Global::GetServerListFile()) : mReadingFile;
    if (!arrBytes) {
        Log::LogError("@ ConfigManager:InitServerConfig error, arrBytes is null!");
        SayNotRead("InitServerConfig", file, !mReadingFile.empty() && mReadingThere, mReadingError,
                   "@ ConfigManager:InitServerConfig error, cannot find serverlist file!");
    } else {
        XmlHelper xml;
        if (!xml.LoadString(Global::Bytes2String(*arrBytes))) {
            SayNotXml("InitServerConfig", file);
        } else {
            for (pugi::xml_node cdn : xml.GetXmlNodeList("/ServerList/UpdateAddress/CDN")) {
                // A node without any attribute and one that merely lacks "addr" are logged
                // differently, and both are skipped. An "addr" that is present but empty is still
                // added.
                if (!cdn.first_attribute()) {
                    Log::LogError("@ ConfigManager:InitServerConfig error, [Normal] cdn node attribute is empty!");
                    continue;
                }
                pugi::xml_attribute addr = cdn.attribute("addr");
                if (!addr) {
                    Log::LogError("@ ConfigManager:InitServerConfig error, [Normal] cdn node not contain address attribute!");
                    continue;
                }
                mUpdateCdnAddressList.emplace_back(addr.value());
            }
        }
    }
    // Called even when nothing could be read or parsed. Without bytes the server list gets an
    // empty string.
    if (mServerListConfig) mServerListConfig->InitLocalServerData(arrBytes.value_or(std::string()));
}

void ConfigManager::InitPackageCfg(const std::optional<std::string>& arrBytes) {
    HOTFIX_VOID(ConfigManager, InitPackageCfg, 0, arrBytes);
    // Cleared before any check, so after a failed read no channel is listed and the lookups by
    // channel give their fallback answers.
    mDictPackageCfg.clear();
    if (!arrBytes) {
        Log::LogError("@ ConfigManager:InitPackageCfg error, arrBytes is null!");
        SayNotRead("InitPackageCfg", mReadingFile, !mReadingFile.empty() && mReadingThere, mReadingError, nullptr);
        return;
    }
    XmlHelper xml;
    if (!xml.LoadString(Global::Bytes2String(*arrBytes))) {
        Log::LogError("@ ConfigManager:InitPackageCfg error, cannot load xml string!");
        return;
    }
    // Counts every node, also the refused ones, so the logged index is the node's position in the
    // file, starting at 0.
    int index = 0;
    for (pugi::xml_node node : xml.GetXmlNodeList("/uinfo_list/uinfo")) {
        auto info = std::make_shared<PackageInfo>();
        if (!info->Init(node)) {
            Log::LogError("@ ConfigManager:InitPackageCfg error, parse node error index: " + std::to_string(index));
        } else if (mDictPackageCfg.count(info->channelName) != 0) {
            Log::LogError("@ ConfigManager:InitPackageCfg error, has contain the channelName: " + info->channelName);
        } else {
            mDictPackageCfg.emplace(info->channelName, std::move(info));
        }
        ++index;
    }
}

void ConfigManager::InitLaunchConfig(const std::optional<std::string>& arrBytes) {
    HOTFIX_VOID(ConfigManager, InitLaunchConfig, 0, arrBytes);
    // Only the character list is emptied here. The launch texts rely on the ClearAll that Init
    // runs before a load.
    mLaunchConfigDataList.clear();
    if (!arrBytes) {
        Log::LogError("@ ConfigManager:InitLaunchShowData error, arrBytes is null!");
        SayNotRead("InitLaunchShowData", mReadingFile, !mReadingFile.empty() && mReadingThere, mReadingError, nullptr);
        return;
    }
    XmlHelper xml;
    if (!xml.LoadString(Global::Bytes2String(*arrBytes))) {
        Log::LogError("@ ConfigManager:InitLaunchShowData error, cannot load xml string!");
        return;
    }
    // Only element children carry launch texts; comments and text between them are passed over.
    if (pugi::xml_node desc = xml.GetXmlNode("/LaunchShow/Desc")) {
        for (pugi::xml_node child : desc.children()) {
            if (child.type() != pugi::node_element) continue;
            pugi::xml_attribute text = child.attribute("text");
            if (!text) continue;
            mLaunchDescDict.emplace(child.name(), text.value());  // the first text of a key stays
        }
    }
    // A missing node or attribute keeps the earlier value. Text that is no number gives 0, which
    // GetCheckTimeLimit then raises to 2.
    if (pugi::xml_node node = xml.GetXmlNode("/LaunchShow/CheckTimeLimit"); node && node.attribute("value"))
        mCheckTimeLimit = ParseNumber<float>(node.attribute("value").value()).value_or(0.0f);
    // Read as a whole number: "2.5" gives 0, and GetDownloadServerListTimeout turns that into 1.
    if (pugi::xml_node node = xml.GetXmlNode("/LaunchShow/DownloadServerListTimeout"); node && node.attribute("value"))
        mDownloadServerListTimeout = ParseNumber<int32_t>(node.attribute("value").value()).value_or(0);
    if (pugi::xml_node node = xml.GetXmlNode("/LaunchShow/RemoteServerListBasePath"); node && node.attribute("value"))
        mRemoteServerListBasePath = node.attribute("value").value();
    if (pugi::xml_node node = xml.GetXmlNode("/LaunchShow/BGMusic"); node && node.attribute("name"))
        mLaunchMusicName = node.attribute("name").value();
    for (pugi::xml_node character : xml.GetXmlNodeList("/LaunchShow/Live2D/Character")) {
        // A character without attributes is passed over without a log line.
        if (!character.first_attribute()) continue;
        auto data = std::make_shared<LaunchConfigData>();
        // A missing attribute reads as an empty string in pugixml, so the text fields need no test
        // of their own. The float fields below keep their defaults instead.
        data->mName = character.attribute("name").value();
        data->mResPath = character.attribute("res_path").value();
        ReadFloatAttribute(character, "ui_main_scale", data->mUIMainScale);
        ReadFloatAttribute(character, "ui_offset_x", data->mUIOffsetX);
        ReadFloatAttribute(character, "ui_offset_y", data->mUIOffsetY);
        ReadFloatAttribute(character, "mouse_open_extent", data->mMouseOpenExtent);
        data->mCVCN = character.attribute("cv_cn").value();
        data->mCVJP = character.attribute("cv_jp").value();
        data->mPainter = character.attribute("painter").value();
        data->mGroupID = character.attribute("group_id").value();
        data->mMotionAndVoice = InitLive2DMotionVoice(character);
        mLaunchConfigDataList.push_back(std::move(data));
    }
}

std::vector<std::shared_ptr<MotionAndVoice>> ConfigManager::InitLive2DMotionVoice(pugi::xml_node xNode) {
    HOTFIX_FN(ConfigManager, InitLive2DMotionVoice, 0, xNode);
    std::vector<std::shared_ptr<MotionAndVoice>> list;
    if (!xNode) return list;
    // The path is relative, so only entries in Param elements directly under this character are
    // found and not those of other characters.
    for (const pugi::xpath_node& found : xNode.select_nodes("Param/MotionAndVoice")) {
        pugi::xml_node node = found.node();
        if (!node.first_attribute()) {
            Log::LogError("@ ConfigManager:InitLaunchShowDataMotionAndVoice error, node attribute is empty!");
            continue;
        }
        auto item = std::make_shared<MotionAndVoice>();
        // Either attribute may be missing; the entry is still added, with an empty string in its
        // place.
        item->mMotion = node.attribute("motion").value();
        item->mVoice = node.attribute("voice").value();
        list.push_back(std::move(item));
    }
    return list;
}

void ConfigManager::InitBadWord(const std::optional<std::string>& arrBytes) {
    HOTFIX_VOID(ConfigManager, InitBadWord, 0, arrBytes);
    // Returns without creating a filter. After ClearAll there is then none, and IsHaveBadWord
    // treats every text that is not empty as bad. A file of blank lines is different: it gives a
    // filter with no words, which finds nothing.
    if (!arrBytes || arrBytes->empty()) {
        Log::LogError("=== ConfigManager:InitBadWord error, arrBytes is null!");
        if (!arrBytes)
            SayNotRead("InitBadWord", mReadingFile, !mReadingFile.empty() && mReadingThere, mReadingError, nullptr);
        return;
    }
    // One word a line. The file's lines end in CR LF; a file saved with LF alone reads the same
    // rather than as one long word that matches nothing.
    std::vector<std::string> words;
    for (std::string& line : strings::Split(Global::Bytes2String(*arrBytes), '\n')) {
        // Only the CR is dropped. Blanks around a word stay part of it and must occur in the text
        // as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) words.push_back(std::move(line));
    }
    mFilter = std::make_shared<BadWordsFilter>();
    mFilter->Init(words);
}

void ConfigManager::InitShareAppChannelInformation(const std::optional<std::string>& arrBytes) {
    HOTFIX_VOID(ConfigManager, InitShareAppChannelInformation, 0, arrBytes);
    // Cleared before the checks, so a failed read leaves no channel of an earlier load.
    mShareAppChannelInformationDic.clear();
    const std::string file = mReadingFile.empty() ? Configs(Constant::ShareAppFile) : mReadingFile;
    if (!arrBytes) {
        Log::LogError("@ ConfigManager:InitShareAppChannelInformation error, arrBytes is null!");
        SayNotRead("InitShareAppChannelInformation", file, !mReadingFile.empty() && mReadingThere, mReadingError,
                   "@ ConfigManager:InitShareAppChannelInformation error, cannot find ShareAppChannelInformation file!");
        return;
    }
    XmlHelper xml;
    if (!xml.LoadString(Global::Bytes2String(*arrBytes))) {
        SayNotXml("InitShareAppChannelInformation", file);
        return;
    }
    for (pugi::xml_node node : xml.GetXmlNodeList("/ShareAppChannelInformationList/bundle/ShareAppChannelInformation")) {
        if (!node.first_attribute()) {
            Log::LogError("@ ConfigManager:InitShareAppChannelInformation error, node attribute is empty!");
            continue;
        }
        auto info = std::make_shared<ShareAppChannelInformation>();
        info->channelName = node.attribute("channel_name").value();
        info->weChatAppId = node.attribute("weChatAppId").value();
        info->weChatAppSecret = node.attribute("weChatAppSecret").value();
        info->sinaWeiboAppId = node.attribute("sinaWeiboAppId").value();
        info->sinaWeiboAppSecret = node.attribute("sinaWeiboAppSecret").value();
        // info is passed as a copy of the pointer, so its name can still be logged when the
        // insertion is refused. The first entry of a channel stays.
        if (!mShareAppChannelInformationDic.emplace(info->channelName, info).second)
            Log::LogError("@ ConfigManager:InitShareAppChannelInformation error, has contain the channelName: " +
                          info->channelName);
    }
    // Needs the finished dictionary. It is reached only when the file was parsed, so a failed read
    // does not touch the share agent.
    InitSharePlatformData();
}

void ConfigManager::InitSharePlatformData() {
    HOTFIX_VOID(ConfigManager, InitSharePlatformData, 0);
    // Stays null when the package's channel is not in the file, and the hook is called with that
    // null.
    std::shared_ptr<ShareAppChannelInformation> info;
    auto it = mShareAppChannelInformationDic.find(Global::GetPackageChannelName());
    if (it != mShareAppChannelInformationDic.end()) info = it->second;
    engine::GameObject* agent = engine::GameObject::Find(SHARE_AGENT_OBJECT_NAME);
    // A scene without the agent object is not logged; the data simply goes nowhere.
    if (!agent) return;
    if (!sSharePlatformDataHook(agent, info))
        Log::LogError("@ ConfigManager:InitSharePlatformData error, [share_kestrelsdk_agent] has no share component!");
}

// ---------------------------------------------------------------- queries

std::shared_ptr<GlobalPayValue> ConfigManager::GetGlobalPayValue() {
    HOTFIX_FN(ConfigManager, GetGlobalPayValue, 0);
    // Callers share the object that InitGlobalConfig writes to, so a pointer kept across a reload
    // shows the new values.
    return mPayValue;
}

std::vector<std::string>& ConfigManager::GetUpdateCdnAddressList() {
    HOTFIX_FN(ConfigManager, GetUpdateCdnAddressList, 0);
    // This is the manager's own list and not a copy: a caller's changes stay in it, and ClearAll
    // empties it under anyone who kept the reference.
    return mUpdateCdnAddressList;
}

std::shared_ptr<ServerListConfig> ConfigManager::GetServerListConfig() {
    HOTFIX_FN(ConfigManager, GetServerListConfig, 0);
    // A missing list is logged but still returned as null, so the caller has to test the pointer.
    if (!mServerListConfig) Log::LogError("current server list config is null");
    return mServerListConfig;
}

std::optional<std::string> ConfigManager::GetLaunchDescByKey(const std::string& key) {
    HOTFIX_FN(ConfigManager, GetLaunchDescByKey, 0, key);
    // An empty key and an unknown one both give none, with different log lines. A text that is
    // present but empty is returned as an empty string.
    if (key.empty()) {
        Log::LogError("* ConfigManager:GetLaunchDescByKey error, key is null!");
        return std::nullopt;
    }
    auto it = mLaunchDescDict.find(key);
    if (it == mLaunchDescDict.end()) {
        Log::LogError("* ConfigManager:GetLaunchDescByKey error, mLaunchDescDict not contain key: " + key + "!");
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::shared_ptr<LaunchConfigData>>& ConfigManager::GetLaunchConfigDataList() {
    HOTFIX_FN(ConfigManager, GetLaunchConfigDataList, 0);
    // A reference to the live list, which the next ClearAll or InitLaunchConfig empties.
    return mLaunchConfigDataList;
}

std::string ConfigManager::GetLaunchMusicName() {
    HOTFIX_FN(ConfigManager, GetLaunchMusicName, 0);
    return mLaunchMusicName;
}

float ConfigManager::GetCheckTimeLimit() {
    HOTFIX_FN(ConfigManager, GetCheckTimeLimit, 0);
    // The lower limit is applied on reading and stored, so it also covers a value no file has set.
    // 0.5 becomes 2, and 3 stays 3.
    if (mCheckTimeLimit < 2.0f) mCheckTimeLimit = 2.0f;
    return mCheckTimeLimit;
}

int32_t ConfigManager::GetDownloadServerListTimeout() {
    HOTFIX_FN(ConfigManager, GetDownloadServerListTimeout, 0);
    // Zero and negative values become 1, so the caller never gets a timeout of 0.
    if (mDownloadServerListTimeout <= 0) mDownloadServerListTimeout = 1;
    return mDownloadServerListTimeout;
}

std::string ConfigManager::GetRemoteServerListBasePath() {
    HOTFIX_FN(ConfigManager, GetRemoteServerListBasePath, 0);
    return mRemoteServerListBasePath;
}

float ConfigManager::GetDefaultBGMVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultBGMVolume, 0);
    return mBGMDefultVolume;
}

float ConfigManager::GetDefaultEffectVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultEffectVolume, 0);
    return mEffectDefultVolume;
}

float ConfigManager::GetDefaultDialogVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultDialogVolume, 0);
    return mDialogDefultVolume;
}

float ConfigManager::GetDefaultStoryBGMVolume() {
    HOTFIX_FN(ConfigManager, GetDefaultStoryBGMVolume, 0);
    return mStoryBGMDefultVolume;
}

float ConfigManager::GetBGMMaxVolume() {
    HOTFIX_FN(ConfigManager, GetBGMMaxVolume, 0);
    return mBGMMaxVolume;
}

float ConfigManager::GetDialogMaxVolume() {
    HOTFIX_FN(ConfigManager, GetDialogMaxVolume, 0);
    return mDialogMaxVolume;
}

float ConfigManager::GetEffectMaxVolume() {
    HOTFIX_FN(ConfigManager, GetEffectMaxVolume, 0);
    return mEffectMaxVolume;
}

float ConfigManager::GetTextSpeedDefault() {
    HOTFIX_FN(ConfigManager, GetTextSpeedDefault, 0);
    return mTextSpeedDefault;
}

std::string ConfigManager::GetLoginBoardAddress() {
    HOTFIX_FN(ConfigManager, GetLoginBoardAddress, 0);
    // Every platform other than Android gets the iOS address, desktop ones included.
    return engine::Application::platform() == engine::RuntimePlatform::Android ? mAndroidLoginBoardAddress
                                                                              : mIOSLoginBoardAddress;
}

std::string ConfigManager::GetInterBoardAddress() {
    HOTFIX_FN(ConfigManager, GetInterBoardAddress, 0);
    // The same split as for the login board: anything but Android uses the iOS address.
    return engine::Application::platform() == engine::RuntimePlatform::Android ? mAndroidInterBoardAddress
                                                                              : mIOSInterBoardAddress;
}

int32_t ConfigManager::GetBoardVersion() {
    HOTFIX_FN(ConfigManager, GetBoardVersion, 0);
    return mBoardVersion;
}

int32_t ConfigManager::GetHtmlActivityVersion() {
    HOTFIX_FN(ConfigManager, GetHtmlActivityVersion, 0);
    return mHtmlActivityVersion;
}

std::string ConfigManager::GetQuestWebAddress() {
    HOTFIX_FN(ConfigManager, GetQuestWebAddress, 0);
    return mQuestWebAddress;
}

std::string ConfigManager::GetHtmlActivityAddress() {
    HOTFIX_FN(ConfigManager, GetHtmlActivityAddress, 0);
    return mHtmlActivityAddress;
}

std::string ConfigManager::GetSpriteUrl() {
    HOTFIX_FN(ConfigManager, GetSpriteUrl, 0);
    return mSpriteUrl;
}

std::optional<std::string> ConfigManager::QuestionsUrl() {
    HOTFIX_FN(ConfigManager, get_QuestionsUrl, 0);
    return mQuestionsUrl;
}

bool ConfigManager::IsAllowPay() {
    HOTFIX_FN(ConfigManager, IsAllowPay, 0);
    return mIsAllowPay;
}

bool ConfigManager::IsQuestEnable() {
    HOTFIX_FN(ConfigManager, IsQuestEnable, 0);
    return mIsQuestEnable;
}

bool ConfigManager::IsH5ActivityEnable() {
    HOTFIX_FN(ConfigManager, IsH5ActivityEnable, 0);
    return mIsH5ActivityEnable;
}

bool ConfigManager::IsGiftCodeEnable() {
    HOTFIX_FN(ConfigManager, IsGiftCodeEnable, 0);
    return mIsGiftCodeEnable;
}

float ConfigManager::GetAutoDownloadMBMax() {
    HOTFIX_FN(ConfigManager, GetAutoDownloadMBMax, 0);
    // None of the readers above fills this value; ClearAll sets it to 3.
    return mAutoDownloadMBMax;
}

int32_t ConfigManager::GetConfiglanguageCount() {
    HOTFIX_FN(ConfigManager, GetConfiglanguageCount, 0);
    return mConfiglanguageCount;
}

int32_t ConfigManager::GetCDNMaxErrorTips() {
    HOTFIX_FN(ConfigManager, GetCDNMaxErrorTips, 0);
    // For whole numbers this is a minimum of 5: 4 becomes 5, 5 and 6 stay. The raised value is
    // stored.
    if (mMaxCDNErrorTips <= 4) mMaxCDNErrorTips = 5;
    return mMaxCDNErrorTips;
}

float ConfigManager::GetAuthQueueTimeMax() {
    HOTFIX_FN(ConfigManager, GetAuthQueueTimeMax, 0);
    return mAuthQueueTimeMax;
}

std::string ConfigManager::GetAuthQueueFakeDesc() {
    HOTFIX_FN(ConfigManager, GetAuthQueueFakeDesc, 0);
    return mAuthQueueFakeDesc;
}

int32_t ConfigManager::ResLoadMaxCount() {
    HOTFIX_FN(ConfigManager, get_ResLoadMaxCount, 0);
    return mResLoadMaxCount;
}

void ConfigManager::SetResLoadMaxCount(int32_t value) {
    HOTFIX_VOID(ConfigManager, set_ResLoadMaxCount, 0, value);
    // Limited on writing, unlike the minimums applied in the getters above, so values set this way
    // are at least 1.
    mResLoadMaxCount = value < 1 ? 1 : value;
}

int32_t ConfigManager::ABLoadMaxCount() {
    HOTFIX_FN(ConfigManager, get_ABLoadMaxCount, 0);
    return mABLoadMaxCount;
}

void ConfigManager::SetABLoadMaxCount(int32_t value) {
    HOTFIX_VOID(ConfigManager, set_ABLoadMaxCount, 0, value);
    // The same lower limit of 1 as for the other load count.
    mABLoadMaxCount = value < 1 ? 1 : value;
}

std::optional<std::string> ConfigManager::GetUpAppAddressByPCN() {
    HOTFIX_FN(ConfigManager, GetUpAppAddressByPCN, 0);
    std::string channel = Global::GetPackageChannelName();
    // A package without a channel name and a channel missing from the package file both give none.
    // A listed channel returns its address as read, even if that is empty.
    if (channel.empty()) return std::nullopt;
    auto it = mDictPackageCfg.find(channel);
    if (it == mDictPackageCfg.end()) return std::nullopt;
    return it->second->mUpgradeAppAddress;
}

int32_t ConfigManager::GetServerMarkByPCN() {
    HOTFIX_FN(ConfigManager, GetServerMarkByPCN, 0);
    std::string channel = Global::GetPackageChannelName();
    if (channel.empty()) return -1;
    auto it = mDictPackageCfg.find(channel);
    // -1 stands for no channel name or an unlisted channel, which is also the answer before the
    // package file has been read.
    return it == mDictPackageCfg.end() ? -1 : it->second->mServerMark;
}

bool ConfigManager::IsAllowPayByPCN() {
    HOTFIX_FN(ConfigManager, IsAllowPayByPCN, 0);
    std::string channel = Global::GetPackageChannelName();
    if (channel.empty()) return true;
    auto it = mDictPackageCfg.find(channel);
    // Payment is refused only by an entry that says so; an unlisted channel is allowed. This is
    // separate from the ALLOW_PAY value that IsAllowPay returns.
    return it == mDictPackageCfg.end() || it->second->mIsAllowPay;
}

bool ConfigManager::IsShowLogoutByPCN() {
    HOTFIX_FN(ConfigManager, IsShowLogoutByPCN, 0);
    std::string channel = Global::GetPackageChannelName();
    if (channel.empty()) return true;
    auto it = mDictPackageCfg.find(channel);
    // As with payment, only a listed channel can switch this off.
    return it == mDictPackageCfg.end() || it->second->mIsShowLogout;
}

bool ConfigManager::IsHaveBadWord(const std::string& str) {
    HOTFIX_FN(ConfigManager, IsHaveBadWord, 0, str);
    if (str.empty()) return false;
    // Without a word list nothing can be checked, so the text counts as bad. IsNameValid therefore
    // refuses every name until the list is loaded.
    if (!mFilter) {
        Log::LogError("=== ConfigManager:IsHaveBadWord error, filter is null!");
        return true;
    }
    // The text is searched as it stands first, because a word that itself holds letters or digits
    // could not be found once they are removed.
    if (mFilter->HasBadWord(str)) return true;
    std::string stripped;
    stripped.reserve(str.size());
    // Drops ASCII letters and digits so that a word split up by them is found: with the word "坏人",
    // the text "坏a1人" becomes "坏人" and matches. Working by byte keeps other characters whole, as
    // every byte of a multi-byte UTF-8 sequence is 0x80 or above. Spaces and punctuation stay in
    // place.
    for (char c : str)
        if (!IsAsciiLetterOrDigit(static_cast<unsigned char>(c))) stripped += c;
    // A text made only of letters and digits is empty by now, and HasBadWord answers false for
    // that.
    return mFilter->HasBadWord(stripped);
}

bool ConfigManager::IsNameValid(const std::string& name, int32_t maxNum) {
    HOTFIX_FN(ConfigManager, IsNameValid, 0, name, maxNum);
    if (name.empty()) return false;
    // Counts characters and not bytes. With maxNum 4, "ab中文" passes with 4 characters although it
    // takes 8 bytes in UTF-8, and a fifth character is refused.
    int32_t count = 0;
    size_t at = 0;
    while (at < name.size()) {
        char32_t c = 0;
        // A malformed or overlong sequence is no character of a name.
        const size_t length = engine::utf8::Next(name, at, c);
        // Returning here also keeps the loop from standing still, since a length of 0 would never
        // move the position on.
        if (length == 0) return false;
        at += length;
        // Besides ASCII letters and digits only the ideographs from U+4E00 to U+9FA5 are allowed,
        // so spaces, punctuation, kana and emoji all make a name invalid.
        if (!IsAsciiLetterOrDigit(c) && !(c >= 0x4E00 && c <= 0x9FA5)) return false;
        if (++count > maxNum) return false;
    }
    // The word search comes last, when the name is known to be well-formed and short enough.
    return !IsHaveBadWord(name);
}

}  // namespace client
