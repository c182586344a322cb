#include "features/lobbystate/LobbyModel.h"

#include "core/Hotfix.h"
#include "core/standin/StandIn.h"
#include "features/lobbystate/GyroscopeCom.h"
#include "ui/framework/UIManager.h"

namespace client {

LobbyModel::LobbyModel() { HOTFIX_CTOR(LobbyModel, 0); }

void LobbyModel::Enter() {
    HOTFIX_VOID(LobbyModel, Enter, 0);
    UIManager::GetInstance()->Show("ui_lobby", {});
}

float LobbyModel::GetBGMoveSpeed() {
    HOTFIX_FN(LobbyModel, GetBGMoveSpeed, 0);
    return mBGMoveSpeed;
}

float LobbyModel::GetBGMoveTime() {
    HOTFIX_FN(LobbyModel, GetBGMoveTime, 0);
    return mBGMoveTime;
}

float LobbyModel::GetBGMoveAdjustSpeed() {
    HOTFIX_FN(LobbyModel, GetBGMoveAdjustSpeed, 0);
    return mBGMoveAdjustSpeed;
}

float LobbyModel::GetBGTimeReverse() {
    HOTFIX_FN(LobbyModel, GetBGTimeReverse, 0);
    return mBGTimeReverse;
}

void LobbyModel::StandInSetBackground(float speed, float time, float adjustSpeed, float timeReverse) {
    HOTFIX_VOID(LobbyModel, StandInSetBackground, 0, speed, time, adjustSpeed, timeReverse);
    mBGMoveSpeed = speed;
    mBGMoveTime = time;
    mBGMoveAdjustSpeed = adjustSpeed;
    mBGTimeReverse = timeReverse;
}

GyroscopeCom* LobbyModel::GetGyro() {
    HOTFIX_FN(LobbyModel, GetGyro, 0);
    return mGyro.get();
}

void LobbyModel::StandInSetGyro(GyroscopeCom* gyro) {
    HOTFIX_VOID(LobbyModel, StandInSetGyro, 0, gyro);
    mGyro = gyro;
}

void LobbyModel::SetEnterState(const std::string& state) {
    HOTFIX_VOID(LobbyModel, SetEnterState, 0, state);
    StandIn::Record("LobbyModel.SetEnterState(" + state + ")");
    mEnterState = state;
}

std::string LobbyModel::GetEnterState() {
    HOTFIX_FN(LobbyModel, GetEnterState, 0);
    return mEnterState;
}

void LobbyModel::StopGyro() {
    HOTFIX_VOID(LobbyModel, StopGyro, 0);
    StandIn::Record("LobbyModel.StopGyro");
}

void LobbyModel::StartGyro() {
    HOTFIX_VOID(LobbyModel, StartGyro, 0);
    StandIn::Record("LobbyModel.StartGyro");
}

}  // namespace client
