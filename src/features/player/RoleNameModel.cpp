/*
 * Judges typed names, makes up random ones and reads the rename limit and cost from the global
 * table. TrySetRoleName stops at the first rule broken and shows that one reason; it stores
 * nothing, so true only means that the caller may go on. GetRandomRoleName has InitNameList build
 * two word lists when needed, joins a word from each and puts the result to the configuration's
 * check, with a fixed name as the last resort. Reset drops the lists, and the next random name
 * builds them again.
 */
#include "features/player/RoleNameModel.h"

#include <stdexcept>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/launch/ConfigManager.h"
#include "config/tables/rows/CharacterTables.h"
#include "core/DBItemDataBase.h"
#include "core/ItemDataManager.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/global/TextConst.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "features/player/GlobalTPLConst.h"
#include "features/player/UserDataModel.h"
#include "ui/widgets/MsgBoxOkView.h"

namespace client {

namespace {

constexpr int32_t kConfigNameMax = 12;
// Bounds the search, so word lists whose pairs are all refused cannot keep it running forever.
constexpr int32_t kRandomTries = 10;

// The code points of a UTF-8 text; a byte that starts no valid sequence reads as U+FFFD, as a
// decoder would give it.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    engine::utf8::ForEachCharacter(s, [&](std::string_view, char32_t cp) { out.push_back(cp); });
    return out;
}

size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    // A code point from 0x10000 up takes a surrogate pair in UTF-16. "A" and U+4E2D count 1 each
    // and U+1F600 counts 2, so the three together have length 4.
    for (char32_t cp : CodePoints(text)) units += cp >= 0x10000 ? 2 : 1;
    return units;
}

// Letters and decimal digits among the codes up to 254 (Latin-1).
bool IsLatin1LetterOrDigit(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // The two ordinal indicators and the micro sign are letters that lie outside the accented
    // block below.
    if (c == 0xAA || c == 0xB5 || c == 0xBA) return true;
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit in the middle of the
    // accented letters.
    return (c >= 0xC0 && c <= 0xFE) && c != 0xD7 && c != 0xF7;
}

// "{0}" becomes the argument, "{{" and "}}" single braces; any other placeholder or a lone brace
// is a format error.
std::string RoleNameModelFormatOne(const std::string& format, const std::string& arg) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces have to be tested first: "{{0}}" then gives the plain text "{0}" and not
        // the argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
        } else if (c == '{') {
            const size_t close = format.find('}', i);
            if (close == std::string::npos || format.substr(i + 1, close - i - 1) != "0")
                throw std::runtime_error("Input string was not in a correct format.");
            out += arg;
            // Scanning goes on behind the closing brace. The argument itself is not scanned, so
            // braces in it come out unchanged.
            i = close;
        } else if (c == '}') {
            throw std::runtime_error("Input string was not in a correct format.");
        } else {
            out += c;
        }
    }
    return out;
}

std::string RoleNameModelText(uint32_t key) { return TextManager::GetInstance()->GetLocalizationString(key, true); }

void Notice(const std::string& text) { MsgBoxOkView::Show(text, nullptr, true, TextConst::MAKEUP_CONFIRM); }

bool ConfigAccepts(const std::string& name) {
    ConfigManager* config = ConfigManager::GetInstance();
    // Without a configuration every name is refused: a typed one ends in the bad-words notice, and
    // a random one falls back to the fixed name.
    return config && config->IsNameValid(name, kConfigNameMax);
}

}  // namespace

HOTFIX_EXPOSE(RoleNameModel, BaseProxy_Reset);

RoleNameModel::RoleNameModel() { HOTFIX_CTOR(RoleNameModel, 0); }

void RoleNameModel::Reset() {
    HOTFIX_VOID(RoleNameModel, Reset, 0);
    m_NameFirst.reset();
    m_NameSecond.reset();
}

bool RoleNameModel::TrySetRoleName(const std::string& content) {
    HOTFIX_FN(RoleNameModel, TrySetRoleName, 0, content);
    if (content == ModelManager::GetRequired<UserDataModel>()->GetRoleName()) {
        Notice(RoleNameModelText(TextConst::RENAME_NOCHANGE));
        return false;
    }
    if (!IsRoleNameValid(content)) {
        Notice(RoleNameModelText(TextConst::RENAME_INVALID_CHAR));
        return false;
    }
    // The length is cast to a signed type so that it compares correctly with the signed limit.
    // Without tables the limit is 0, and any name that is not empty is too long.
    if (static_cast<int64_t>(Utf16Length(content)) > RoleNameMaxLenLimit()) {
        Notice(GetRoleNameTips());
        return false;
    }
    // The configuration's own limit of 12 holds whatever the table's limit says.
    if (ConfigAccepts(content)) return true;
    Notice(RoleNameModelText(TextConst::BAD_WORDS_TIPS));
    return false;
}

bool RoleNameModel::IsRoleNameValid(const std::string& roleName) {
    HOTFIX_FN(RoleNameModel, IsRoleNameValid, 0, roleName);
    // A space or an underscore is refused, while U+4E2D passes without a letter test because it
    // lies above 0xFE. An empty name passes too, as there is no code to test.
    for (char32_t cp : CodePoints(roleName))
        if (cp <= 0xFE && !IsLatin1LetterOrDigit(cp)) return false;
    return true;
}

int32_t RoleNameModel::RoleNameMaxLenLimit() {
    HOTFIX_FN(RoleNameModel, RoleNameMaxLenLimit, 0);
    TemplateManager* tables = TemplateManager::GetInstance();
    return tables ? static_cast<int32_t>(tables->GetGlobalValueUint(GlobalTPLConst::NAME_LENGTH)) : 0;
}

std::string RoleNameModel::GetRoleNameTips() {
    HOTFIX_FN(RoleNameModel, GetRoleNameTips, 0);
    try {
        // The tips come from the text table, and a placeholder other than {0} makes the formatter
        // throw. Catching it here lets the dialog open with an empty tip.
        return RoleNameModelFormatOne(RoleNameModelText(TextConst::RENAME_TIPS), std::to_string(RoleNameMaxLenLimit()));
    } catch (const std::exception& e) {
        Log::LogError(e.what());
        return std::string();
    }
}

std::string RoleNameModel::GetRandomRoleName() {
    HOTFIX_FN(RoleNameModel, GetRandomRoleName, 0);
    InitNameList();
    if (!m_NameFirst || !m_NameSecond) return GetDeaultRoleName();
    for (int32_t attempt = 0; attempt < kRandomTries; ++attempt) {
        // An empty list adds nothing to the name, so words from one list alone can still make a
        // name.
        const std::string name = RandomUserName(m_NameFirst).value_or("") + RandomUserName(m_NameSecond).value_or("");
        if (!name.empty() && ConfigAccepts(name)) return name;
    }
    return GetDeaultRoleName();
}

void RoleNameModel::InitNameList() {
    HOTFIX_VOID(RoleNameModel, InitNameList, 0);
    // Lists already built are reused. If the tables are missing, both become empty rather than
    // null, so they are not filled later until a Reset.
    if (m_NameFirst && m_NameSecond) return;
    TemplateManager* tables = TemplateManager::GetInstance();
    static const TemplateManager::UserNameList kNone;
    const TemplateManager::UserNameList& rows = tables ? tables->GetUserNames() : kNone;
    m_NameFirst = std::make_shared<NameList>();
    m_NameSecond = std::make_shared<NameList>();
    m_NameFirst->reserve(rows.size());
    m_NameSecond->reserve(rows.size());
    for (const auto& row : rows) {
        // The second list takes every row whose type is not NAME_TYPE_FIRST; NAME_TYPE_SECOND
        // itself is not tested.
        if (!row) continue;
        (row->name_type == NAME_TYPE_FIRST ? m_NameFirst : m_NameSecond)->push_back(row);
    }
}

std::optional<std::string> RoleNameModel::RandomUserName(const std::shared_ptr<NameList>& list) {
    HOTFIX_FN(RoleNameModel, RandomUserName, 0, list);
    if (!list || list->empty()) return std::nullopt;
    const int index = engine::Random::Range(0, static_cast<int>(list->size()));
    // The index is checked again before use, so a value equal to the size gives an empty word
    // instead of a read past the end.
    if (index < 0 || static_cast<size_t>(index) >= list->size() || !(*list)[static_cast<size_t>(index)])
        return std::string();
    return RoleNameModelText((*list)[static_cast<size_t>(index)]->txt_name);
}

std::string RoleNameModel::GetDeaultRoleName() {
    HOTFIX_FN(RoleNameModel, GetDeaultRoleName, 0);
    return "RoleName";
}

std::shared_ptr<DBItemDataBase> RoleNameModel::GetItemData(uint32_t& count) {
    HOTFIX_FN(RoleNameModel, GetItemData, 0, HOTFIX_OUT(count));
    count = 0;
    TemplateManager* tables = TemplateManager::GetInstance();
    if (!tables) return nullptr;
    const std::vector<uint32_t>& cost = tables->GetGlobalValueUintList(GlobalTPLConst::NAME_COST);
    // The order is type, id, count: a list of 1, 5, 200 asks for item 5 of type 1 and sets count
    // to 200. With any other length the count stays 0.
    if (cost.size() != 3) return nullptr;
    count = cost[2];
    return ItemDataManager::GetInstance()->GetItem(cost[0], cost[1], 0);
}

}  // namespace client
