/*
 * Holds compile-time values only, with no state and nothing to construct. The texts are views of
 * string literals, so they stay valid for the whole run and cost no allocation. As static
 * constexpr members they are implicitly inline, and the header can be included from many sources.
 * Many of the numbers are ids of texts or table rows to look up, not the quantities themselves.
 */
#pragma once
// Shared constants of file and folder names, addresses and text handling.
#include <array>
#include <cstdint>
#include <string_view>

namespace client {

class Constant {
public:
    // The set DictionaryUtility::KeyText trims from keys; adding a character here changes which
    // keys count as equal.
    static constexpr std::string_view TrimChars = " \t\r\n";
    // The size is written out: an eighth name does not compile until the 7 is raised, and a
    // removed name leaves an empty view at the end unless it is lowered.
    static constexpr std::array<std::string_view, 7> shaderColorPropertyNameArr = {
        "_Color", "_TintColor", "_MainColor", "_SpecularColor", "_SpecColor", "_TextColor", "_EmissiveColor"};
    // UTC+8 in seconds: 8 * 3600 = 28800.
    static constexpr int BeijingTimeOffsetSeconds = 28800;

    // Ends with a slash, so a file name can follow directly; the folder names below have none and
    // need one added.
    static constexpr std::string_view ALLRES_CHARACTER_SOUND_PATH = "allresources/sounds/charactersound/";
    static constexpr std::string_view CLIENT = "client";
    static constexpr std::string_view ConfigsDirName = "Configs";
    // The folder is spelled out again here and in the other paths under it, the start movie's
    // included, so renaming ConfigsDirName alone leaves them pointing at the old folder.
    static constexpr std::string_view PackCfgFilePath = "Configs/pack_cfg";
    static constexpr std::string_view CoreVersionFilePath = "Configs/core_version";
    static constexpr std::string_view ConstantBundleDef = "Configs/BundleDef.bytes";
    static constexpr std::string_view AssetBundlesOutputPath = "AssetBundles";
    static constexpr std::string_view TemplatesDirName = "templates";
    static constexpr std::string_view LuaScriptsDirName = "qvn_scripts";
    static constexpr std::string_view LuaHotfixFileName = "hotfix";
    static constexpr std::string_view ServerListFile = "server_list.xml";
    // A bare file name with its extension, whereas CoreVersionFilePath has the folder and no
    // extension; the two are not interchangeable.
    static constexpr std::string_view CoreVersionFile = "core_version.txt";
    static constexpr std::string_view ClientVersionFile = "client_version.txt";
    static constexpr std::string_view GlobalValueFile = "global_value.xml";
    static constexpr std::string_view PackageCfgFile = "package_cfg.xml";
    static constexpr std::string_view LaunchCfgFile = "launch_cfg.xml";
    static constexpr std::string_view BadWordTextFile = "badword.bytes";
    static constexpr std::string_view ShareAppFile = "ShareAppChannelInformation.xml";
    static constexpr std::string_view StartMovieFile = "Configs/torvessa.mp4";
    static constexpr std::string_view BundleIndexFile = "bundle_index.txt";
    static constexpr std::string_view ConfigIndexFile = "config_index.txt";
    static constexpr std::string_view TemplatesIndexFile = "templates_index.txt";
    static constexpr std::string_view LuaScriptsIndexFile = "luascript_index.txt";
    static constexpr std::string_view LOG_FILE_NAME = "zt_log.txt";
    // The suffixes include the dot, so they are appended to a bare name as they are.
    static constexpr std::string_view FILE_SUFFIX_TXT = ".txt";
    static constexpr std::string_view FILE_SUFFIX_PNG = ".png";
    static constexpr std::string_view FILE_SUFFIX_LUA = ".lua";
    static constexpr std::string_view FILE_SUFFIX_MTN = ".mtn";
    static constexpr std::string_view WWW_FILE_HEAD = "file://";
    static constexpr std::string_view HTTP_HEAD = "http://";
    static constexpr std::string_view HTTPS_HEAD = "https://";
    // Unlike the heads above it has no slashes: a jar address wraps a complete inner one, so this
    // goes in front of a text that already starts with its own scheme.
    static constexpr std::string_view JAR_HEAD = "jar:";
    // Brings its own question mark, so it fits an address that has no query yet; the value follows
    // the equals sign.
    static constexpr std::string_view URL_TIMESTAMP_SUFFIX = "?timestamp=";
    static constexpr std::string_view CoreVersionKey = "core_version";
    static constexpr std::string_view BuildCodeKey = "build_code";
    static constexpr std::string_view VersionCodeKey = "version_code";
    static constexpr std::string_view PREFS_KEY_QVN_CORE_VERSION = "PREFS_QVNZT_CORE_VERSION";

    // Default button texts of the message boxes (text ids).
    static constexpr uint32_t TEXT_MSGBOX_DEFAULT_OK = 49;
    // The same text id as the OK button, so editing text 49 changes both.
    static constexpr uint32_t TEXT_MSGBOX_DEFAULT_YES = 49;
    static constexpr uint32_t TEXT_MSGBOX_DEFAULT_NO = 50;

    // GLOBAL rows of the stages: buy-backs of a stage's plays, the stars a quick finish needs,
    // the stars a quick finish without its extra cost needs.
    static constexpr uint32_t STAGE_GLOBAL_battle_reset_times = 1;
    // The stage rows run from 1 to 9 without a gap, but over two groups: 1, 8 and 9 here, 2 to 7
    // below.
    static constexpr uint32_t STAGE_GLOBAL_battle_star = 8;
    static constexpr uint32_t STAGE_GLOBAL_battle_no_cost_star = 9;
    // The price of a buy-back of a stage's plays, and the item a quick finish below the free
    // star count spends per run: type, id, amount.
    static constexpr uint32_t STAGE_GLOBAL_battle_reset_cost_type = 2;
    static constexpr uint32_t STAGE_GLOBAL_battle_reset_cost_id = 3;
    static constexpr uint32_t STAGE_GLOBAL_battle_reset_cost_amount = 4;
    // Both costs use three consecutive rows in the same order, 2 to 4 for the buy-back and 5 to 7
    // for the quick finish.
    static constexpr uint32_t STAGE_GLOBAL_battle_cost_type = 5;
    static constexpr uint32_t STAGE_GLOBAL_battle_cost_id = 6;
    static constexpr uint32_t STAGE_GLOBAL_battle_cost_amount = 7;

    // The protagonist's attribute texts (text ids) and chart lengths (global value ids).
    static constexpr uint32_t Protagonist_Language_Name_Operate = 226;
    static constexpr uint32_t Protagonist_Language_Name_Affinity = 227;
    static constexpr uint32_t Protagonist_Language_Name_Cooking = 228;
    static constexpr uint32_t Protagonist_Language_Name_Eloquence = 229;
    // Charm is listed last but has the lowest id of the names, so the listed order is not the id
    // order.
    static constexpr uint32_t Protagonist_Language_Name_Charm = 225;
    // Each description id is its name id less 29, as 226 and 197 for Operate or 225 and 196 for
    // Charm.
    static constexpr uint32_t Protagonist_Language_Description_Operate = 197;
    static constexpr uint32_t Protagonist_Language_Description_Affinity = 198;
    static constexpr uint32_t Protagonist_Language_Description_Cooking = 199;
    static constexpr uint32_t Protagonist_Language_Description_Eloquence = 200;
    static constexpr uint32_t Protagonist_Language_Description_Charm = 196;
    // These are row ids, not lengths, so the maximum's 64 being below the minimum's 73 means
    // nothing.
    static constexpr uint32_t Protagonist_Global_Length_Part_Max = 64;
    static constexpr uint32_t Protagonist_Global_Time_Part = 72;
    static constexpr uint32_t Protagonist_Global_Length_Part_Min = 73;
};


}  // namespace client
