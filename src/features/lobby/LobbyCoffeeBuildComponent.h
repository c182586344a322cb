/*
 * Declares a button actor that follows the cafe module between Enter and Exit and holds references
 * to its two marker objects.
 */
#pragma once
// The home screen's cafe button: one of two markers of the cafe's popularity status; a click
// enters the cafe.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace tvrprotocol {
// Declared only by name, since this header uses it just inside a shared_ptr; code that reads its
// fields needs the message header.
struct PBCafeMainStatusNotify;
}

namespace client {

class CoffeeBuildModule;

class LobbyCoffeeBuildComponent : public GameActor {
public:
    // Names of the child objects that InitAsset looks up under the root; they must match the names
    // in the scene.
    static inline const std::string PopularStart = "PopularStart";
    static inline const std::string PopularActive = "PopularActive";

    explicit LobbyCoffeeBuildComponent(engine::GameObject* root);
    void InitAsset();
    void Enter();
    void Exit();
    void Destory() override;
    void UpdateState();
    void OnCoffeeBuildModuleUpdate(int32_t ty, std::any param);
    void SetPBCafeMainStatusNotify(std::shared_ptr<tvrprotocol::PBCafeMainStatusNotify> pBCafeMainStatusNotify);
    void OnButtonClick(engine::GameObject* go);
    std::shared_ptr<CoffeeBuildModule> LCoffeeBuildModule();

    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(LobbyCoffeeBuildComponent);

private:
    // Empty until LCoffeeBuildModule is first called, so go through that method instead of reading
    // the field.
    std::shared_ptr<CoffeeBuildModule> mCoffeeBuildModule;
    engine::Ref<engine::GameObject> popularStart;
    engine::Ref<engine::GameObject> popularActive;
};

}  // namespace client
