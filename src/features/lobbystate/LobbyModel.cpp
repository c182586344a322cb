/*
 * Holds the lobby's state between messages and views: the enter animation name, the tilt component
 * and the dinner flags. Server records replace or update the flags first and then wake the
 * delegates, so listeners read the new state. The stamina test matches those flags by index with
 * the hour windows from the GLOBAL table. The tilt is passed on to the component only when the
 * tutorial and the enter state allow it.
 */
#include "features/lobbystate/LobbyModel.h"

#include <limits>
#include <memory>

#include "config/launch/ConfigManager.h"
#include "config/TemplateManager.h"
#include "config/tables/rows/CoreTables.h"
#include "core/Hotfix.h"
#include "core/Log.h"
#include "core/ModelManager.h"
#include "core/TimeUtil.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "features/player/UserDataModel.h"
#include "features/tutorial/TutorialModel.h"
#include "protocol/messages/CafeOrderMessages.h"
#include "ui/framework/UIManager.h"

namespace client {

namespace {

// A time value that must not be zero: 1 for a missing row or one at zero, each logged.
float LobbyNonZeroTime(uint32_t id, const char* missingLog, const char* zeroLog) {
    const tvrtemplate::GLOBAL* row = TemplateManager::GetInstance()->GetGlobal(id);
    if (!row) {
        Log::LogError(missingLog);
        return 1.0f;
    }
    // The bound is eight times the smallest float above zero, so in effect only 0 is caught; 0.001
    // passes, and so does a negative time.
    if (std::abs(row->floatvalue) < std::numeric_limits<float>::denorm_min() * 8.0f) {
        Log::LogError(zeroLog);
        return 1.0f;
    }
    return row->floatvalue;
}

// Unlike LobbyNonZeroTime, a missing row gives 0 without a log, and a stored 0 is a valid value.
float LobbyGlobalFloat(uint32_t id) {
    const tvrtemplate::GLOBAL* row = TemplateManager::GetInstance()->GetGlobal(id);
    return row ? row->floatvalue : 0.0f;
}

}  // namespace

LobbyModel::LobbyModel() { HOTFIX_CTOR(LobbyModel, 0); }

// Clears any name set earlier, so SetEnterState has to come after Enter to have an effect. An
// empty name is also what lets StartGyro through.
void LobbyModel::Enter() {
    HOTFIX_VOID(LobbyModel, Enter, 0);
    animationName.clear();
    UIManager::GetInstance()->Show(UIManager::LOBBY_VIEW, {});
}

void LobbyModel::Exit() {
    HOTFIX_VOID(LobbyModel, Exit, 0);
    UIManager::GetInstance()->Close(UIManager::LOBBY_VIEW);
}

void LobbyModel::SetEnterState(const std::string& name) {
    HOTFIX_VOID(LobbyModel, SetEnterState, 0, name);
    animationName = name;
}

std::string LobbyModel::GetEnterState() {
    HOTFIX_FN(LobbyModel, GetEnterState, 0);
    return animationName;
}

bool LobbyModel::IsShowQuestionnaire() {
    HOTFIX_FN(LobbyModel, IsShowQuestionnaire, 0);
    if (!ConfigManager::GetInstance()->IsQuestEnable()) return false;
    // A missing row or a value of 0 leaves the minimum at 1, so a role at level 0 does not
    // qualify.
    uint32_t minimum = 1;
    if (const tvrtemplate::GLOBAL* row = TemplateManager::GetInstance()->GetGlobal(kGlobalQuestionnaireLevel);
        row && row->value != 0)
        minimum = row->value;
    return ModelManager::GetRequired<UserDataModel>()->GetRoleLevel() >= minimum;
}

float LobbyModel::GetBGMoveSpeed() {
    HOTFIX_FN(LobbyModel, GetBGMoveSpeed, 0);
    return LobbyGlobalFloat(kGlobalBGMoveSpeed);
}

float LobbyModel::GetBGMoveTime() {
    HOTFIX_FN(LobbyModel, GetBGMoveTime, 0);
    return LobbyNonZeroTime(kGlobalBGMoveTime, "GLOBAL NO BACKGROUND_MOVE_TIME!!", "BACKGROUND_MOVE_TIME is Zero!!");
}

float LobbyModel::GetBGMoveAdjustSpeed() {
    HOTFIX_FN(LobbyModel, GetBGMoveAdjustSpeed, 0);
    return LobbyGlobalFloat(kGlobalBGMoveAdjustSpeed);
}

float LobbyModel::GetBGTimeReverse() {
    HOTFIX_FN(LobbyModel, GetBGTimeReverse, 0);
    return LobbyNonZeroTime(kGlobalBGTimeReverse, "GLOBAL NO BACKGROUND_MOVE_TIME_REVERSE!!",
                            "BACKGROUND_MOVE_TIME_REVERSE is Zero!!");
}

bool LobbyModel::IsCanAcquireStamina() {
    HOTFIX_FN(LobbyModel, IsCanAcquireStamina, 0);
    return GetCanAcquireStaminaIndex() >= 0;
}

// The end hour is outside its window: with the list 11, 14, 17, 20, hour 13 gives index 0, hour 14
// gives -1 and hour 17 gives 1, if unclaimed. A start must lie below its end to match. Windows
// without a flag are passed over, so the result is -1 until the flags have arrived.
int32_t LobbyModel::GetCanAcquireStaminaIndex() {
    HOTFIX_FN(LobbyModel, GetCanAcquireStaminaIndex, 0);
    const std::vector<uint32_t>& windows = TemplateManager::GetInstance()->GetGlobalValueUintList(kGlobalDinnerWindows);
    if (windows.empty()) return -1;
    const uint32_t hour =
        static_cast<uint32_t>(TimeUtil::UnixTimestampToDateTimeUtcE8(TimeUtil::GetUtcNowTimestamp()).Hour());
    // Pairs (start, end) from the list's start; a trailing odd value is no window.
    for (size_t k = 0; 2 * k + 1 < windows.size(); ++k) {
        if (windows[2 * k] <= hour && hour < windows[2 * k + 1] && k < listDinnerBonus.size() && !listDinnerBonus[k])
            return static_cast<int32_t>(k);
    }
    return -1;
}

void LobbyModel::OnPBDinnerBonusInitNotifyACK(const std::any& obj) {
    HOTFIX_VOID(LobbyModel, OnPBDinnerBonusInitNotifyACK, 0, obj);
    // The pointer form of any_cast gives null on another type instead of throwing. The type must
    // match exactly, so the caller has to pass the concrete record pointer, not one to the Message
    // base.
    const auto* record = std::any_cast<std::shared_ptr<tvrprotocol::PBDinnerBonusInitNotify>>(&obj);
    if (!record || !*record) return;
    listDinnerBonus = (*record)->getFlag;
    InvokeDelegates(static_cast<int32_t>(LobbyModelType::OnPBDinnerBonusInitNotifyACK), *record);
}

void LobbyModel::OnPBDinnerBonusGetACK(const std::any& obj) {
    HOTFIX_VOID(LobbyModel, OnPBDinnerBonusGetACK, 0, obj);
    const auto* record = std::any_cast<std::shared_ptr<tvrprotocol::PBDinnerBonusGetACK>>(&obj);
    if (!record || !*record) return;
    const int32_t idx = (*record)->idx;
    // An index outside the list changes no flag, but the delegates below still run. They get the
    // same event type as for the full list, so a listener must tell the two record types apart.
    if (idx >= 0 && static_cast<size_t>(idx) < listDinnerBonus.size()) listDinnerBonus[static_cast<size_t>(idx)] = true;
    InvokeDelegates(static_cast<int32_t>(LobbyModelType::OnPBDinnerBonusInitNotifyACK), *record);
}

// Returns the live list, not a copy: its contents change with the next dinner record.
const std::vector<bool>& LobbyModel::GetDinnerBonusFlags() {
    HOTFIX_FN(LobbyModel, GetDinnerBonusFlags, 0);
    return listDinnerBonus;
}

void LobbyModel::SetGyro(GyroscopeCom* gy) {
    HOTFIX_VOID(LobbyModel, SetGyro, 0, gy);
    mGyro = gy;
}

GyroscopeCom* LobbyModel::GetGyro() {
    HOTFIX_FN(LobbyModel, GetGyro, 0);
    return mGyro.get();
}

void LobbyModel::StartGyro() {
    HOTFIX_VOID(LobbyModel, StartGyro, 0);
    GyroscopeCom* gyro = mGyro.get();
    if (!gyro || ModelManager::GetRequired<TutorialModel>()->IsNewPlayer() || !animationName.empty()) return;
    gyro->StartGyro();
}

// Has none of StartGyro's conditions, so a running tilt can be stopped even after an enter state
// has been set.
void LobbyModel::StopGyro() {
    HOTFIX_VOID(LobbyModel, StopGyro, 0);
    if (GyroscopeCom* gyro = mGyro.get()) gyro->StopGyro();
}

}  // namespace client
