/*
 * Keeps the set of active privileges and turns a kind of privilege into a value or a display text.
 * RebuildActivatedPrivileges fills the privileges map from the VIP level's row and the month card
 * hook, and runs on Init and whenever either source reports a change. GetPrivilegeValue sums the
 * active rows of a kind in the way GetPrivilegeAddition names, and GetPrivilegeText formats that
 * sum. The way of adding is read from the config table and cached in additionMap until the next
 * Init.
 */
#include "features/player/PrivilegeModel.h"

#include <cmath>
#include <limits>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/PlayerTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "features/player/VIPModel.h"

namespace client {

namespace {

// Gives null for None and for numbers outside the enum; the log message in GetPrivilegeAddition
// then prints the number instead.
const char* PrivilegeModelTypeName(PrivilegeType type) {
    switch (type) {
        case PrivilegeType::SaoDangQuanCount: return "SaoDangQuanCount";
        case PrivilegeType::BuyStaminaTimes: return "BuyStaminaTimes";
        case PrivilegeType::StaminaMax: return "StaminaMax";
        case PrivilegeType::ShopPrivilegeGift: return "ShopPrivilegeGift";
        case PrivilegeType::SignInReward: return "SignInReward";
        case PrivilegeType::BattleExp: return "BattleExp";
        case PrivilegeType::BattleCoin: return "BattleCoin";
        case PrivilegeType::None: break;
    }
    return nullptr;
}

// Toward zero, within the range of an int (a sum far beyond it shows as its end).
int32_t Truncate(float value) {
    // NaN fails both range comparisons below and would reach the cast, where its result is
    // undefined.
    if (std::isnan(value)) return 0;
    // Compared as double because the largest int32_t has no exact float value; both limits are
    // exact in a double.
    const double whole = std::trunc(static_cast<double>(value));
    if (whole >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}

// Every "{0}" of the format becomes the number.
std::string FormatNumber(std::string format, int32_t number) {
    const std::string text = std::to_string(number);
    // The search resumes behind the inserted number. With "+{0}% / {0}" and 15, the first match at
    // 1 is replaced and the next search starts at 3, giving "+15% / 15".
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + text.size()))
        format.replace(at, 3, text);
    return format;
}

}  // namespace

HOTFIX_EXPOSE(PrivilegeModel, BaseProxy_Init);

// Text ids of the formats that wrap the number. A kind without an entry is shown as the bare
// number.
const std::map<PrivilegeType, uint32_t> PrivilegeModel::shortLanguageMap = {
    {PrivilegeType::BattleExp, 602},
    {PrivilegeType::BattleCoin, 602},
};

PrivilegeModel::Privilege::Privilege(std::shared_ptr<const tvrtemplate::PRIVILEGE> row) : template_(std::move(row)) {}

PrivilegeType PrivilegeModel::Privilege::ptype() const {
    return template_ ? static_cast<PrivilegeType>(template_->privilege_type) : PrivilegeType{};
}

PrivilegeModel::PrivilegeModel() { HOTFIX_CTOR(PrivilegeModel, 0); }

void PrivilegeModel::Init() {
    HOTFIX_VOID(PrivilegeModel, Init, 0);
    IModel::Init();
    // The cache depends on the config table and not on what is active, so it is dropped here and
    // not in RebuildActivatedPrivileges.
    additionMap.clear();
    RebuildActivatedPrivileges();
}

void PrivilegeModel::RebuildActivatedPrivileges() {
    HOTFIX_VOID(PrivilegeModel, RebuildActivatedPrivileges, 0);
    // Building from nothing is what removes privileges that a lower level or an ended month card
    // no longer grants.
    privileges.clear();
    const uint32_t level = ModelManager::GetRequired<VIPModel>()->VIPLevel;
    // Level 0 has no row: its lookup logs the miss and grants nothing.
    if (tvrtemplate::VIP* row = TemplateManager::GetInstance()->GetVIPByID(level))
        for (uint32_t id : row->privilege_id) InsertPrivilege(id);
    for (const tvrtemplate::PRIVILEGE* row : sMonthCardPrivilegesHook())
        InsertPrivilege(row);
}

void PrivilegeModel::OnVipLevelChanged(uint32_t newLevel) {
    HOTFIX_VOID(PrivilegeModel, OnVipLevelChanged, 0, newLevel);
    // The new level is not passed on: the rebuild reads VIPLevel from VIPModel, which must
    // therefore hold the new level before this is called.
    RebuildActivatedPrivileges();
}

void PrivilegeModel::OnMonthCardsChanged() {
    HOTFIX_VOID(PrivilegeModel, OnMonthCardsChanged, 0);
    RebuildActivatedPrivileges();
}

void PrivilegeModel::InsertPrivilege(uint32_t pid) {
    HOTFIX_VOID(PrivilegeModel, InsertPrivilege, 0, pid);
    // A missing row is a data error, already logged by the lookup; nothing can be inserted.
    if (tvrtemplate::PRIVILEGE* row = TemplateManager::GetInstance()->GetVIPPrivilegeByID(pid)) InsertPrivilege(row);
}

void PrivilegeModel::InsertPrivilege(const tvrtemplate::PRIVILEGE* row) {
    HOTFIX_VOID(PrivilegeModel, InsertPrivilege, 1, row);
    if (!row) return;
    std::vector<Privilege>& list = privileges[static_cast<PrivilegeType>(row->privilege_type)];
    // One id counts once even when the VIP level and a month card both grant it. Different ids of
    // the same kind stay side by side, and their parameters are added up in GetPrivilegeValue.
    for (const Privilege& p : list)
        if (p.template_ && p.template_->id == row->id) return;
    // Stores a copy, so an active privilege does not depend on how long the caller's row lives.
    list.emplace_back(std::make_shared<const tvrtemplate::PRIVILEGE>(*row));
}

bool PrivilegeModel::HasPrivilege(PrivilegeType type) {
    HOTFIX_FN(PrivilegeModel, HasPrivilege, 0, type);
    auto it = privileges.find(type);
    // Uses find, since operator[] would add an empty list for each kind that is merely asked
    // about.
    return it != privileges.end() && !it->second.empty();
}

bool PrivilegeModel::HasPrivilege(uint32_t id) {
    HOTFIX_FN(PrivilegeModel, HasPrivilege, 1, id);
    for (const auto& [type, list] : privileges)
        for (const Privilege& p : list)
            if (p.template_ && p.template_->id == id) return true;
    return false;
}

float PrivilegeModel::GetPrivilegeValue(PrivilegeType type) {
    HOTFIX_FN(PrivilegeModel, GetPrivilegeValue, 0, type);
    if (!HasPrivilege(type)) return 0.0f;
    // The check above ensures that the entry exists, so operator[] adds nothing here.
    const std::vector<Privilege>& list = privileges[type];
    switch (GetPrivilegeAddition(type)) {
        case PrivilegeAddition::Percentage: {
            float value = 0.0f;
            // Each parameter is divided before it is added, so the result is a fraction;
            // GetPrivilegeText multiplies it by 100 again.
            for (const Privilege& p : list) value += static_cast<float>(p.template_->privilege_param) / PercentageBase;
            return value;
        }
        case PrivilegeAddition::Raw:
        case PrivilegeAddition::Multiple: {
            uint32_t sum = 0;  // wraps as the server's unsigned sums do
            for (const Privilege& p : list) sum += p.template_->privilege_param;
            return static_cast<float>(sum);
        }
        default:
            return 0.0f;
    }
}

PrivilegeAddition PrivilegeModel::GetPrivilegeAddition(PrivilegeType type) {
    HOTFIX_FN(PrivilegeModel, GetPrivilegeAddition, 0, type);
    auto cached = additionMap.find(type);
    if (cached != additionMap.end()) return cached->second;
    PrivilegeAddition addition = PrivilegeAddition::Error;
    // The first row found for the kind decides for the whole kind, so rows of one kind need the
    // same param_type.
    for (const auto& [id, row] : TemplateManager::GetInstance()->GetPrivileges()) {
        if (!row || static_cast<PrivilegeType>(row->privilege_type) != type) continue;
        addition = static_cast<PrivilegeAddition>(row->param_type);
        break;
    }
    if (addition == PrivilegeAddition::Error) {
        const char* name = PrivilegeModelTypeName(type);
        Log::LogError(std::string("PrivilegeModel.GetPrivilegeAddition: No privilege with type ") +
                      (name ? std::string(name) : std::to_string(static_cast<int32_t>(type))));
    }
    // A failed lookup is cached too, so the error is logged once per kind until Init clears the
    // map.
    additionMap[type] = addition;
    return addition;
}

std::optional<std::string> PrivilegeModel::GetPrivilegeText(PrivilegeType type) {
    HOTFIX_FN(PrivilegeModel, GetPrivilegeText, 0, type);
    if (!HasPrivilege(type)) return std::nullopt;
    const float value = GetPrivilegeValue(type);
    int32_t shown = 0;
    switch (GetPrivilegeAddition(type)) {
        case PrivilegeAddition::Percentage:
            // The fraction becomes whole percent with the rest cut off: 0.25 shows as 25, and
            // 0.125 gives 12.5 and shows as 12.
            shown = Truncate(value * 100.0f);
            break;
        case PrivilegeAddition::Raw:
        case PrivilegeAddition::Multiple:
            shown = Truncate(value);
            break;
        default:
            break;
    }
    auto format = shortLanguageMap.find(type);
    // A kind that is active but has no known way of adding still gets a text here, built from 0;
    // nullopt is kept for kinds that are not active.
    if (format == shortLanguageMap.end()) return std::to_string(shown);
    return FormatNumber(TextManager::GetInstance()->GetLocalizationString(format->second, true), shown);
}

}  // namespace client
