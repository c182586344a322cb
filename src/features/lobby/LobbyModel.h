#pragma once
// The home screen's model. Stand-in (docs/stand-ins.md): Enter and the background drift values.
#include "core/IModel.h"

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

private:
    float mBGMoveSpeed = 0, mBGMoveTime = 0, mBGMoveAdjustSpeed = 0, mBGTimeReverse = 0;
};

}  // namespace client
