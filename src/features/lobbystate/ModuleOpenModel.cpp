/*
 * Decides whether a feature is open from its FUNCTIONOPEN row, by role level and by a finished
 * stage, and announces features as they open. AddModelDelegate listens to the user data and stage
 * models, whose changes lead to CheckAllItems. That walks the table, shows a tip for each row that
 * has newly opened and stores a flag so that the tip comes once. The click effect keeps a second
 * flag in the same way. Both sit in PlayerPrefs under keys that name the feature, the kind of flag
 * and the role.
 */
#include "features/lobbystate/ModuleOpenModel.h"

#include <string>

#include "config/TemplateManager.h"
#include "config/TextManager.h"
#include "config/tables/rows/CoreTables.h"
#include "config/tables/rows/PresentationTables.h"
#include "config/tables/rows/StageTables.h"
#include "core/Hotfix.h"
#include "core/ModelManager.h"
#include "engine/base/Guid.h"
#include "engine/device/PlayerPrefs.h"
#include "features/player/UserDataModel.h"
#include "ui/layers/BubbleTipsModel.h"

namespace client {

namespace {

const tvrtemplate::FUNCTIONOPEN* ModuleOpenRow(uint32_t moduleId) {
    return TemplateManager::GetInstance()->GetFunctionOpenByFunctionId(moduleId);
}

// Fills every "{0}" and continues behind the inserted text, so a "{0}" inside the argument is left
// as it is and cannot cause an endless loop.
std::string ModuleOpenFormat(uint32_t textId, const std::string& arg) {
    std::string format = TextManager::GetInstance()->GetLocalizationString(textId, true);
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + arg.size()))
        format.replace(at, 3, arg);
    return format;
}

void ModuleOpenTip(const std::string& text) { BubbleTipsModel::Show(text, {}); }

}  // namespace

ModuleOpenModel::ModuleOpenModel() { HOTFIX_CTOR(ModuleOpenModel, 0); }

bool ModuleOpenModel::IsModuleOpen(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, IsModuleOpen, 0, moduleId);
    return IsModuleOpenInternal(moduleId, false);
}

bool ModuleOpenModel::IsModuleOpenWithTips(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, IsModuleOpenWithTips, 0, moduleId);
    return IsModuleOpenInternal(moduleId, true);
}

bool ModuleOpenModel::IsModuleOpenInternal(uint32_t moduleId, bool showTips) {
    HOTFIX_FN(ModuleOpenModel, IsModuleOpenInternal, 0, moduleId, showTips);
    // 0 stands for no module, which is what the red dot lookups below return for unlisted ids, so
    // those are not held back.
    if (moduleId == 0) return true;
    // Level comes before stage, so a feature locked by both shows only the level tip.
    if (!IsOpenByLevel(moduleId)) {
        if (showTips) ModuleOpenTip(GetLevelTipStr(moduleId));
        return false;
    }
    const bool byStage = IsOpenByFinishBattle(moduleId);
    if (!byStage && showTips) ModuleOpenTip(GetrRequireFinishBattleTipStr(moduleId));
    return byStage;
}

// The flag is stored only while the effect could show; a click before the feature opens does not
// use the effect up.
void ModuleOpenModel::ClickUIOnModuleOpen(bool isClickUI, uint32_t moduleId) {
    HOTFIX_VOID(ModuleOpenModel, ClickUIOnModuleOpen, 0, isClickUI, moduleId);
    if (isClickUI && CanShowEffect(moduleId)) SetClickEffectBool(moduleId, true);
}

// The effect belongs to the time between the feature opening and the stage from GLOBAL opening,
// and ends early once it has been clicked.
bool ModuleOpenModel::CanShowEffect(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, CanShowEffect, 0, moduleId);
    return IsModuleOpen(moduleId) && !sStageOpenHook(GetShowEffectRequireBattleId()) && !GetClickEffectBool(moduleId);
}

// A missing row gives 0, which IsOpenByLevel takes as no condition; the stage lookup below works
// alike. An id without a row is therefore open.
uint32_t ModuleOpenModel::GetOpenLevel(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, GetOpenLevel, 0, moduleId);
    const tvrtemplate::FUNCTIONOPEN* row = ModuleOpenRow(moduleId);
    return row ? row->lv : 0;
}

uint32_t ModuleOpenModel::GetModuleRequireFinishBattle(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, GetModuleRequireFinishBattle, 0, moduleId);
    const tvrtemplate::FUNCTIONOPEN* row = ModuleOpenRow(moduleId);
    return row ? row->battle_id : 0;
}

bool ModuleOpenModel::IsOpenByLevel(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, IsOpenByLevel, 0, moduleId);
    const uint32_t level = GetOpenLevel(moduleId);
    return level == 0 || ModelManager::GetRequired<UserDataModel>()->GetRoleLevel() >= level;
}

bool ModuleOpenModel::IsOpenByFinishBattle(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, IsOpenByFinishBattle, 0, moduleId);
    const uint32_t stage = GetModuleRequireFinishBattle(moduleId);
    return stage == 0 || sStageCompletedHook(stage);
}

std::string ModuleOpenModel::GetLevelTipStr(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, GetLevelTipStr, 0, moduleId);
    return ModuleOpenFormat(kTextLevelLocked, std::to_string(GetOpenLevel(moduleId)));
}

// Takes two lookups, from the feature to its stage id and from there to the stage's name. An id
// with no BATTLE row gives an empty text.
std::string ModuleOpenModel::GetrRequireFinishBattleTipStr(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, GetrRequireFinishBattleTipStr, 0, moduleId);
    const tvrtemplate::BATTLE* battle = TemplateManager::GetInstance()->GetBattleById(GetModuleRequireFinishBattle(moduleId));
    if (!battle) return "";
    return ModuleOpenFormat(kTextStageLocked,
                            TextManager::GetInstance()->GetLocalizationString(battle->txt_language_list, true));
}

uint32_t ModuleOpenModel::GetShowEffectRequireBattleId() {
    HOTFIX_FN(ModuleOpenModel, GetShowEffectRequireBattleId, 0);
    const tvrtemplate::GLOBAL* row = TemplateManager::GetInstance()->GetGlobal(kGlobalEffectStage);
    return row ? row->value : 0;
}

// The role's UID keeps apart the flags of roles that share a device. The row's explain text is
// part of the key, so editing it in the table makes flags stored earlier unreachable, and rows
// with the same text share their flags.
std::string ModuleOpenModel::GetModuleKey(uint32_t moduleId, const std::string& tag) {
    HOTFIX_FN(ModuleOpenModel, GetModuleKey, 0, moduleId, tag);
    const tvrtemplate::FUNCTIONOPEN* row = ModuleOpenRow(moduleId);
    if (!row) return "";
    return row->explain + "_" + tag + "_" + ModelManager::GetRequired<UserDataModel>()->GetRoleUID();
}

bool ModuleOpenModel::GetClickEffectBool(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, GetClickEffectBool, 0, moduleId);
    // A key that was not stored yet reads as 0, so a new role starts with the effect unclicked.
    return engine::PlayerPrefs::GetInt(GetModuleKey(moduleId, mStringEffect), 0) == 1;
}

void ModuleOpenModel::SetClickEffectBool(uint32_t moduleId, bool value) {
    HOTFIX_VOID(ModuleOpenModel, SetClickEffectBool, 0, moduleId, value);
    engine::PlayerPrefs::SetInt(GetModuleKey(moduleId, mStringEffect), value ? 1 : 0);
}

bool ModuleOpenModel::GetOpenMsgBool(uint32_t moduleId) {
    HOTFIX_FN(ModuleOpenModel, GetOpenMsgBool, 0, moduleId);
    return engine::PlayerPrefs::GetInt(GetModuleKey(moduleId, mStringMsg), 0) == 1;
}

void ModuleOpenModel::SetOpenMsgBool(uint32_t moduleId, bool value) {
    HOTFIX_VOID(ModuleOpenModel, SetOpenMsgBool, 0, moduleId, value);
    engine::PlayerPrefs::SetInt(GetModuleKey(moduleId, mStringMsg), value ? 1 : 0);
}

bool ModuleOpenModel::IsNeedToShowTipsByID(uint32_t id) {
    HOTFIX_FN(ModuleOpenModel, IsNeedToShowTipsByID, 0, id);
    return IsModuleOpen(id) && !GetOpenMsgBool(id);
}

// A row with level 1 and no stage is open from the start and needs no announcement. Level 0 still
// counts as limited here, but CheckAllItems drops it later when it has no stage either.
bool ModuleOpenModel::IsModuleLimited(const tvrtemplate::FUNCTIONOPEN* item) {
    HOTFIX_FN(ModuleOpenModel, IsModuleLimited, 0, item);
    return item && (item->lv != 1 || item->battle_id != 0);
}

void ModuleOpenModel::AddModelDelegate() {
    HOTFIX_VOID(ModuleOpenModel, AddModelDelegate, 0);
    auto user = ModelManager::GetRequired<UserDataModel>();
    IModel* stage = sStageModelHook();
    // Removing the old id first means that a repeated call replaces the registration and does not
    // double the tips. Both models share one id, so it must be removed from both before a new one
    // is made.
    user->RemoveDelegate(mGUID);
    // The stage model may be absent; level changes are then still followed.
    if (stage) stage->RemoveDelegate(mGUID);
    mGUID = engine::Guid::NewGuid();
    user->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &ModuleOpenModel::UserDataRefresh));
    if (stage) stage->AddDelegate(mGUID, ModelUtils::TypeDelegate::Method(this, &ModuleOpenModel::TollgateRefresh));
}

void ModuleOpenModel::UserDataRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ModuleOpenModel, UserDataRefresh, 0, type, param);
    if (type == kUserDataLevelAndExp) CheckAllItems(EOpenTrigger::Level);
}

void ModuleOpenModel::TollgateRefresh(int32_t type, std::any param) {
    HOTFIX_VOID(ModuleOpenModel, TollgateRefresh, 0, type, param);
    if (type == kTollgateRecordACK || type == kTollgateRecordModifyNOTIFY) CheckAllItems(EOpenTrigger::Battle);
}

// The trigger only picks rows that have that kind of condition; IsNeedToShowTipsByID then tests
// both. A row with level 10 and a stage is skipped at level 10 while the stage is unfinished, and
// announced by the Battle trigger once it is done.
void ModuleOpenModel::CheckAllItems(EOpenTrigger otrigger) {
    HOTFIX_VOID(ModuleOpenModel, CheckAllItems, 0, otrigger);
    for (const tvrtemplate::FUNCTIONOPEN* row : TemplateManager::GetInstance()->GetFunctionOpenList()) {
        if (!IsModuleLimited(row)) continue;
        if (otrigger == EOpenTrigger::Level && row->lv < 2) continue;
        if (otrigger == EOpenTrigger::Battle && row->battle_id == 0) continue;
        if (!IsNeedToShowTipsByID(row->function_id)) continue;
        ModuleOpenTip(ModuleOpenFormat(kTextModuleOpened,
                                       TextManager::GetInstance()->GetLocalizationString(row->txt_contents, true)));
        // Without this flag, each later level or stage change would show the same tip again.
        SetOpenMsgBool(row->function_id, true);
    }
}

// Turns a red dot type into the module that gates it: 107 gives 2, so that dot depends on module
// 2. Unlisted types give 0, which IsModuleOpen accepts as open.
uint32_t ModuleOpenModel::GetModuleIdByCRedType(uint32_t eRedDotType) {
    HOTFIX_FN(ModuleOpenModel, GetModuleIdByCRedType, 0, eRedDotType);
    switch (eRedDotType) {
        case 101: return 3;  // TASK_ACHIEVEMENT
        case 107: return 2;  // BLOG
        case 108: return 5;  // DATE_ENTRY
        case 121: return 7;  // Company_Album_ShowPointByAllCCPeople
        case 125: return 4;  // MakeUp_NewItemLobby
        case 401:
        case 402:
        case 403: return 1;  // the cafe's dishes, visit rewards and orders
        default: return 0;
    }
}

// Works as above for the other set of ids: 102 maps to module 1, the one behind 401 to 403, and
// the rest are not gated.
uint32_t ModuleOpenModel::GetModuleIdBySRedDotId(uint32_t id) {
    HOTFIX_FN(ModuleOpenModel, GetModuleIdBySRedDotId, 0, id);
    return id == 102 ? 1 : 0;
}

}  // namespace client
