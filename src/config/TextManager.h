#pragma once
// Localized texts: the text tables (LANGUAGE, one column per language, and every localize file,
// one text for all languages) loaded like the configuration tables, and the lookup by text key
// that turns a key into the text for the client's language.
#include <cstdint>
#include <memory>
#include <string>

#include "config/TableFileLoader.h"
#include "config/launch/FileUtility.h"
#include "core/Hook.h"
#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "core/global/DelegateUtils.h"

namespace tvrtemplate {
class TableRecord;
struct LANGUAGE;
struct LOCALIZE;
}  // namespace tvrtemplate

namespace client {
enum class LANGUAGE_TYPE : int32_t;
}

class TextManager : public client::Singleton<TextManager>, public std::enable_shared_from_this<TextManager> {
public:
    // One registered text file: its lower-case name, its container type (the table serializer's
    // key) and its handler.
    using LangLoadInfo = client::TableFileLoader::LoadInfo;

    // Registers "language.bytes" and every file of the templates folder (subfolders included)
    // whose name contains "localize", by its bare, lowered name.
    TextManager();
    ~TextManager() override;

    void AddLangData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack callback);
    void SetTextFinishCallback(client::ResultDelegate callback);
    // Starts every registered load; the callback comes with true once every file completed.
    void Init() override;
    void Final() override;
    void DoLoadData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack cb);
    void OnLoadDataFinish(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnNormalLanguageLoad(std::string bytesName, std::shared_ptr<tvrtemplate::TableRecord> obj);
    void OnConfigLanguageLoad(std::string bytesName, std::shared_ptr<tvrtemplate::TableRecord> obj);

    // "" for key 0 and while no text has loaded; "" after "Language Missing <key>" for a key no
    // table holds. With escape, "{player}" becomes the role name (the text of 19211 when there is
    // none); "\n" and "\t" pairs become a line feed and a tab either way.
    std::string GetLocalizationString(uint32_t key, bool escape);
    static std::string GetOutStr(const tvrtemplate::LANGUAGE* outLanguage, client::LANGUAGE_TYPE languageType);
    static std::string GetCfgOutStr(const tvrtemplate::LOCALIZE* outLanguage, client::LANGUAGE_TYPE languageType);
    static std::string FormatSpecialCharacter(const std::string& proto);

    // Completed files, loaded or not; of those, the files that loaded and (by name) those that did not.
    int32_t GetFileCount() const { return mLoader.GetFileCount(); }
    int32_t GetLoadedCount() const { return mLoader.GetLoadedCount(); }
    std::vector<std::string> GetFailedFiles() const { return mLoader.GetFailedFiles(); }
    // "2 of 2 text files loaded".
    std::string GetLoadSummary() const { return mLoader.Summary("text files"); }
    // Registered file names, in registration order.
    std::vector<std::string> GetRegisteredFiles() const;

    // The player's role name that replaces "{player}" (the player's data, features).
    using RoleNameHook = client::Hook<std::string()>;
    static inline RoleNameHook sRoleNameHook{"TextManager:GetRoleName"};

private:
    static std::string GetRoleName();

    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::LANGUAGE>> mDicNormalLanguageData;
    client::OrderedMap<uint32_t, std::shared_ptr<tvrtemplate::LOCALIZE>> mDicConfigLanguageData;
    // The registrations, the loads and their completion; handlers get the bare file name.
    client::TableFileLoader mLoader{"TextManager", "AddLangData", client::TableFileLoader::HandlerPath::FileName};
    // Set while the player's name is looked up, so that a name text holding "{player}" itself
    // does not recurse.
    bool mResolvingPlayer = false;
};
