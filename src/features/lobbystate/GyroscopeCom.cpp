#include "features/lobbystate/GyroscopeCom.h"

#include "core/ModelManager.h"
#include "core/standin/StandIn.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/lobbystate/LobbyModel.h"

namespace client {

GyroscopeCom::GyroscopeCom() { HOTFIX_CTOR(GyroscopeCom, 0); }

void GyroscopeCom::EnableGyroInSetting() {
    HOTFIX_VOID(GyroscopeCom, EnableGyroInSetting, 0);
    StandIn::Record("GyroscopeCom.EnableGyroInSetting");
    mEnabledInSetting = true;
}

void GyroscopeCom::DisableGyroInSetting() {
    HOTFIX_VOID(GyroscopeCom, DisableGyroInSetting, 0);
    StandIn::Record("GyroscopeCom.DisableGyroInSetting");
    mEnabledInSetting = false;
    engine::Transform* t = transform();
    engine::Vector3 angles = t->localEulerAngles();
    t->SetLocalEulerAngles({0, 0, angles.z});
}

void GyroscopeCom::Awake() {
    HOTFIX_VOID(GyroscopeCom, Awake, 0);
    ModelManager::GetRequired<LobbyModel>()->SetGyro(this);
}

void GyroscopeCom::StartGyro() {
    HOTFIX_VOID(GyroscopeCom, StartGyro, 0);
    StandIn::Record("GyroscopeCom.StartGyro");
}

void GyroscopeCom::StopGyro() {
    HOTFIX_VOID(GyroscopeCom, StopGyro, 0);
    StandIn::Record("GyroscopeCom.StopGyro");
}

bool GyroscopeCom::IsEnabledInSetting() {
    HOTFIX_FN(GyroscopeCom, IsEnabledInSetting, 0);
    return mEnabledInSetting;
}

}  // namespace client
