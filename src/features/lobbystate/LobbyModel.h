#pragma once
// The home screen's model: opens "ui_lobby", keeps the enter animation of the lobby camera, the
// lobby scene's tilt component, the background drift values of GLOBAL 3536-3539 and the dinner
// stamina flags, one per hour window of GLOBAL 147.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/IModel.h"
#include "engine/base/Object.h"
#include "features/lobbystate/GyroscopeCom.h"

namespace client {

enum class LobbyModelType : int32_t { OnPBDinnerBonusInitNotifyACK = 0 };

class LobbyModel : public IModel {
public:
    static constexpr uint32_t kGlobalQuestionnaireLevel = 101;
    static constexpr uint32_t kGlobalDinnerWindows = 147;
    static constexpr uint32_t kGlobalBGMoveSpeed = 3536;
    static constexpr uint32_t kGlobalBGMoveTime = 3537;
    static constexpr uint32_t kGlobalBGMoveAdjustSpeed = 3538;
    static constexpr uint32_t kGlobalBGTimeReverse = 3539;

    LobbyModel();
    // Clears the enter state and opens the view "ui_lobby".
    void Enter();
    void Exit();
    void SetEnterState(const std::string& name);
    std::string GetEnterState();
    // Whether the questionnaire button shows: the start-up configuration enables it and the role
    // has the level of GLOBAL 101 (at least 1).
    bool IsShowQuestionnaire();
    // The drift of the lobby background. A missing or zero time (or time reverse) reads 1, logged.
    float GetBGMoveSpeed();
    float GetBGMoveTime();
    float GetBGMoveAdjustSpeed();
    float GetBGTimeReverse();
    // Whether a dinner window holds the current UTC+8 hour and its flag is not yet claimed; the
    // index of the first such window, -1 when none.
    bool IsCanAcquireStamina();
    int32_t GetCanAcquireStaminaIndex();
    // Records from the lobby proxy; a record of another type is ignored.
    void OnPBDinnerBonusInitNotifyACK(const std::any& obj);
    void OnPBDinnerBonusGetACK(const std::any& obj);
    const std::vector<bool>& GetDinnerBonusFlags();
    // The lobby scene's tilt component; set by the component when it is created.
    void SetGyro(GyroscopeCom* gy);
    GyroscopeCom* GetGyro();
    // Starts the tilt when a component lives, the player is past the tutorial and the enter state
    // is empty; stops it when a component lives.
    void StartGyro();
    void StopGyro();

private:
    engine::Ref<GyroscopeCom> mGyro;
    std::string animationName;
    std::vector<bool> listDinnerBonus;
};

}  // namespace client
