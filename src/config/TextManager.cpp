#include "config/TextManager.h"

#include <cctype>

#include "config/tables/TovarinTemplSerializer.h"
#include "config/tables/rows/LocalizeTables.h"
#include "core/GameCore.h"
#include "core/Log.h"
#include "core/global/Global.h"

namespace {

constexpr uint32_t kDefaultPlayerNameText = 19211;
constexpr std::string_view kPlayerToken = "{player}";

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

template <class Array>
const Array* AsTable(const std::shared_ptr<tvrtemplate::TableRecord>& obj) {
    if (!obj) return nullptr;
    const tvrtemplate::TableRecord& record = *obj;
    if (typeid(record) != typeid(Array)) return nullptr;
    return static_cast<const Array*>(&record);
}

}  // namespace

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
        if (relative != Lower(name))
            client::Log::LogWarning("=== TextManager:TextManager warning, [" + relative + "] is read as templates/" +
                                    Lower(name));
        AddLangData(name, tvrtemplate::GetKey<tvrtemplate::LOCALIZE_ARRAY>(),
                    client::LoadObjectCallBack::Method(this, &TextManager::OnConfigLanguageLoad));
    }
}

TextManager::~TextManager() = default;

void TextManager::AddLangData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack callback) {
    if (bytesName.empty()) {
        client::Log::LogError("=== TextManager:AddLangData error, bytesName is null!");
        return;
    }
    if (ty < 0) {
        client::Log::LogError("=== TextManager:AddLangData error, type is null!");
        return;
    }
    if (!callback) {
        client::Log::LogError("=== TextManager:AddLangData error, callback is null!");
        return;
    }
    std::string name = Lower(bytesName);
    if (mDicLoadInfos.Contains(name)) {
        client::Log::LogError("=== TextManager:AddLangData error, bytesName already exist!");
        return;
    }
    mDicLoadInfos.TryAdd(name, LangLoadInfo(name, ty, std::move(callback)));
}

void TextManager::SetTextFinishCallback(client::ResultDelegate callback) { mTextFinish = std::move(callback); }

void TextManager::Init() {
    std::vector<std::pair<std::string, int32_t>> files;
    for (const auto& [name, info] : mDicLoadInfos) files.emplace_back(name, info.DataType());
    for (const auto& [name, type] : files) DoLoadData(name, type, {});
}

void TextManager::Final() {}

void TextManager::DoLoadData(const std::string& bytesName, int32_t ty, client::LoadObjectCallBack) {
    std::string path = client::FileUtility::GetAssetsPath("templates/" + bytesName);
    std::weak_ptr<TextManager> self = weak_from_this();
    client::LoadObjectCallBack done;
    if (self.expired())
        done = client::LoadObjectCallBack::Method(this, &TextManager::OnLoadDataFinish);
    else
        done = client::LoadObjectCallBack([self](std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
            if (auto me = self.lock()) me->OnLoadDataFinish(std::move(pathName), std::move(obj));
        });
    client::FileUtility::LoadTemplateBuffer(path, ty, std::move(done));
}

void TextManager::OnLoadDataFinish(std::string pathName, std::shared_ptr<tvrtemplate::TableRecord> obj) {
    size_t slash = pathName.rfind('/');
    std::string name = slash == std::string::npos ? pathName : pathName.substr(slash + 1);
    const LangLoadInfo* info = mDicLoadInfos.Find(name);
    if (!info) {
        client::Log::LogError("=== TextManager:OnLoadDataFinish error, pathName not exist!");
        return;
    }
    client::Global::SafelyInvokeDoNotCheckMainThread(info->LoadedCallBack(), name, std::move(obj));
    ++mFileCount;
    if (mFileCount == static_cast<int32_t>(mDicLoadInfos.size()))
        client::Global::SafelyInvokeDoNotCheckMainThread(mTextFinish, true);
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
    mDicConfigLanguageData.reserve(mDicConfigLanguageData.size() + table->items.size());
    for (const auto& row : table->items)
        if (row) mDicConfigLanguageData.Set(row->id, row);
}

std::string TextManager::GetLocalizationString(uint32_t key, bool escape) {
    if (key == 0) return {};
    if (mDicNormalLanguageData.empty() && mDicConfigLanguageData.empty()) return {};
    const auto* normal = mDicNormalLanguageData.Find(key);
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
            if (name.empty()) name = GetLocalizationString(kDefaultPlayerNameText, true);
            mResolvingPlayer = false;
        }
        ReplaceAll(text, kPlayerToken, name);
    }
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
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\t", "\t");
    return text;
}

std::vector<std::string> TextManager::GetRegisteredFiles() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : mDicLoadInfos) out.push_back(name);
    return out;
}

std::string TextManager::GetRoleName() { return sRoleNameHook(); }
