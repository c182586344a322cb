#pragma once
// The home screen's model. Stand-in (docs/stand-ins.md): Enter, the background drift values and
// the lobby scene's gyroscope component.
#include "core/IModel.h"
#include "engine/base/Object.h"
#include "features/lobbystate/GyroscopeCom.h"

namespace client {

class LobbyModel : public IModel {
public:
    LobbyModel();
    // Clears the lobby's entry state and opens the view "ui_lobby".
    void Enter();
    // The drift of the lobby background: speed and tilt speed in design widths per second, the
    // run and turn times in seconds. 0 until a test puts values in.
    float GetBGMoveSpeed();
    float GetBGMoveTime();
    float GetBGMoveAdjustSpeed();
    float GetBGTimeReverse();
    void StandInSetBackground(float speed, float time, float adjustSpeed, float timeReverse);
    // The lobby scene's tilt component; none outside the lobby.
    GyroscopeCom* GetGyro();
    void StandInSetGyro(GyroscopeCom* gyro);

private:
    engine::Ref<GyroscopeCom> mGyro;
    float mBGMoveSpeed = 0, mBGMoveTime = 0, mBGMoveAdjustSpeed = 0, mBGTimeReverse = 0;
};

}  // namespace client
