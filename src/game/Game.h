#pragma once
// The client's entry component, on a scene object of the start scene. On creation it applies the
// process settings, opens the log, starts analytics, reads the package settings and clears the
// downloads of an older package; before the first frame it hands over to the game states; every
// frame it drives the core managers in a fixed order.
#include <memory>

#include "core/GameCore.h"
#include "engine/scene/GameObject.h"

namespace client {

class Game : public engine::Behaviour {
public:
    // After the network manager and before every other behaviour (docs/engine.md).
    static constexpr int EXECUTION_ORDER = -50;

    Game();
    void SetSystemInfo();
    void InitGlobalModule();
    // A newer package over an older one: the downloads of the older package are deleted.
    void CheckNewPackageAndClearCache();
    bool IsNewPackage(std::shared_ptr<CoreVersionInfo> info);
    void UpdateState();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace client
