#pragma once
// The home screen's model. Stand-in (docs/stand-ins.md): Enter, the background drift values, the
// lobby scene's gyroscope component and the enter state and gyroscope switches the phone asks for.
#include <string>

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
    // The lobby's enter animation name; recorded ("LobbyModel.SetEnterState(New Animation_Phone)").
    void SetEnterState(const std::string& state);
    std::string GetEnterState();
    // Recorded ("LobbyModel.StopGyro", "LobbyModel.StartGyro"); no tilt is switched.
    void StopGyro();
    void StartGyro();

private:
    engine::Ref<GyroscopeCom> mGyro;
    std::string mEnterState;
    float mBGMoveSpeed = 0, mBGMoveTime = 0, mBGMoveAdjustSpeed = 0, mBGTimeReverse = 0;
};

}  // namespace client
