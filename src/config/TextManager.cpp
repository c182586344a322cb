/*
 * Loads the localized texts and turns a text key into a finished string. The constructor only
 * registers files with their handlers; Init starts the loads, and each one ends in
 * OnLoadDataFinish, which passes the record to mLoader for the registered handler. The handlers
 * fill two dictionaries, one for LANGUAGE rows and one shared by the localize files.
 * GetLocalizationString searches the first, then the second, picks the text for the current
 * language, puts in the player's name and converts the escape pairs.
 */
#include "config/TextManager.h"

#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/LocalizeTables.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Global.h"
#include "core/global/Strings.h"

namespace {

constexpr uint32_t kDefaultPlayerNameText = 19211;
constexpr std::string_view kPlayerToken = "{player}";

// The search resumes behind the inserted text, so a replacement that contains the token itself
// cannot cause an endless loop. For "a{player}b" and "Bo", the match at 1 gives "aBob" and the
// next search starts at 3. The token must not be empty, since an empty one matches at every
// position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Gives the record as the wanted container, or null when it is missing or of another type. The
// types must match exactly, as a derived class is refused too; this check is what makes the
// static_cast valid. The pointer lasts only as long as the caller's shared record.
template <class Array>
const Array* AsTable(const std::shared_ptr<tvrtemplate::TableRecord>& obj) {
    if (!obj) return nullptr;
    const tvrtemplate::TableRecord& record = *obj;
    if (typeid(record) != typeid(Array)) return nullptr;
    return static_cast<const Array*>(&record);
}

}  // namespace

// Loads cannot start here: weak_from_this, which DoLoadData needs, yields an empty pointer until
// the constructor has finished and a shared_ptr owns the object.
TextManager::TextManager() {
    AddLangData("language.bytes", tvrtemplate::GetKey<tvrtemplate::LANGUAGE_ARRAY>(),
                client::LoadObjectCallBack::Method(this, &TextManager::OnNormalLanguageLoad));
    std::string folder = client::FileUtility::GetAssetsPath("templates/");
    for (const std::string& file : client::FileUtility::GetAllFiles(folder)) {
        std::string name = client::FileUtility::GetFileNameWithSuffix(file);
        if (name.find("localize") == std::string::npos) continue;
        // The file is read back as templates/<lowered name>: a file whose name has capitals, or
        // one in a subfolder, is not found there on a case-sensitive file system.
        std::string relative = file.size() > folder.size() ? file.substr(folder.size()) : name;
        // A mismatch only warns and the file is still registered. For example,
        // "sub/localize_a.bytes" differs from "localize_a.bytes" and is reported.
        if (relative != client::strings::Lower(name))
            client::Log::LogWarning("=== TextManager:TextManager warning, [" + relative + "] is read as templates/" +
                                    client::strings::Lower(name));
        AddLangData(name, tvrtemplate::GetKey<tvrtemplate::LOCALIZE_ARRAY>(),
                    client::LoadObjectCallBack::Method(this, &TextManager::OnConfigLanguageLoad));
    }
}

TextManager::~TextManager() = default;

void TextManager::AddLangData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack callback) {
    mLoader.Add(bytesName, ty, std::move(callback));
}

void TextManager::SetTextFinishCallback(client::ResultDelegate callback) { mLoader.SetFinishCallback(std::move(callback)); }

void TextManager::Init() {
    for (const auto& [name, type] : mLoader.GetFiles()) DoLoadData(name, type, {});
}

void TextManager::Final() {}

void TextManager::DoLoadData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack) {
    // The weak pointer lets a pending load refer to the manager without keeping it alive.
    client::TableFileLoader::Load(bytesName, ty, weak_from_this(),
                                  client::LoadObjectCallBack::Method(this, &TextManager::OnLoadDataFinish));
}

void TextManager::OnLoadDataFinish(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    mLoader.OnLoaded(pathName, std::move(obj));
}

void TextManager::OnNormalLanguageLoad(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::LANGUAGE_ARRAY>(obj);
    if (!table) return;
    mDicNormalLanguageData.reserve(mDicNormalLanguageData.size() + table->items.size());
    for (const auto& row : table->items)
        if (row) mDicNormalLanguageData.Set(row->id, row);
}

void TextManager::OnConfigLanguageLoad(std::string, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    const auto* table = AsTable<tvrtemplate::LOCALIZE_ARRAY>(obj);
    if (!table) return;
    // Several localize files add to this dictionary, so the rows already held are counted in: 300
    // stored and 200 new reserve room for 500.
    mDicConfigLanguageData.reserve(mDicConfigLanguageData.size() + table->items.size());
    for (const auto& row : table->items)
        if (row) mDicConfigLanguageData.Set(row->id, row);
}

std::string TextManager::GetLocalizationString(uint32_t key, bool escape) {
    if (key == 0) return {};
    if (mDicNormalLanguageData.empty() && mDicConfigLanguageData.empty()) return {};
    const auto* normal = mDicNormalLanguageData.Find(key);
    // LANGUAGE wins when both tables hold the key. The choice is made by row, not by text, so an
    // empty LANGUAGE column gives an empty string and does not fall through to the localize row.
    const auto* config = normal ? nullptr : mDicConfigLanguageData.Find(key);
    if (!normal && !config) {
        client::Log::LogError("Language Missing " + std::to_string(key));
        return {};
    }
    client::LANGUAGE_TYPE language = client::GameCore::GetLanguageType();
    std::string text = normal ? GetOutStr(normal->get(), language) : GetCfgOutStr(config->get(), language);
    if (escape && text.find(kPlayerToken) != std::string::npos) {
        std::string name;
        // A name text that holds the placeholder itself gets no name inside it.
        if (!mResolvingPlayer) {
            mResolvingPlayer = true;
            name = GetRoleName();
            // This call re-enters the method with the flag set. If there is no role name and the
            // text of 19211 is "Guest {player}", the inner call returns "Guest " and the outer "Hi
            // {player}" becomes "Hi Guest ".
            if (name.empty()) name = GetLocalizationString(kDefaultPlayerNameText, true);
            mResolvingPlayer = false;
        }
        ReplaceAll(text, kPlayerToken, name);
    }
    // Runs after the name is put in, so escape pairs inside the name are converted as well.
    return FormatSpecialCharacter(text);
}

std::string TextManager::GetOutStr(const tvrtemplate::LANGUAGE* outLanguage, client::LANGUAGE_TYPE languageType) {
    if (!outLanguage) return {};
    switch (languageType) {
        case client::LANGUAGE_TYPE::CHINESE: return outLanguage->CHINESE;
        case client::LANGUAGE_TYPE::JAPANESE: return outLanguage->JAPANESE;
        case client::LANGUAGE_TYPE::TRADITIONAL: return outLanguage->TRADITIONAL;
        case client::LANGUAGE_TYPE::ENGLISH: return outLanguage->ENGLISH;
        default: return {};
    }
}

std::string TextManager::GetCfgOutStr(const tvrtemplate::LOCALIZE* outLanguage, client::LANGUAGE_TYPE languageType) {
    if (!outLanguage) return {};
    // The one text serves all four languages, but the switch still matters: a language outside the
    // list gets an empty string here just as in GetOutStr.
    switch (languageType) {
        case client::LANGUAGE_TYPE::CHINESE:
        case client::LANGUAGE_TYPE::JAPANESE:
        case client::LANGUAGE_TYPE::TRADITIONAL:
        case client::LANGUAGE_TYPE::ENGLISH: return outLanguage->text.value_or("");
        default: return {};
    }
}

std::string TextManager::FormatSpecialCharacter(const std::string& proto) {
    if (proto.empty()) return {};
    std::string text = proto;
    // The searched pair is two characters, a backslash and an n, as typed in the table. The order
    // of the two passes does not matter, because neither inserts a backslash.
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\t", "\t");
    return text;
}

std::vector<std::string> TextManager::GetRegisteredFiles() const {
    std::vector<std::string> out;
    for (const auto& [name, type] : mLoader.GetFiles()) out.push_back(name);
    return out;
}

std::string TextManager::GetRoleName() { return sRoleNameHook(); }
