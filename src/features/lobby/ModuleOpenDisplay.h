#pragma once
// On a feature button of a view template: hides the button ("Hide") or lays the lock overlay
// "UI/ImgFunctionOpen" over it ("Tip") while its module is locked, and shows its highlight object
// while the highlight is due; refreshed on level and stage records.
#include <any>
#include <cstdint>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace client {

class ModuleOpenDisplay : public engine::Behaviour {
public:
    enum class DisType : int32_t { None = 0, Tip = 1, Hide = 2 };
    static constexpr const char* kImgTipResource = "UI/ImgFunctionOpen";

    ModuleOpenDisplay();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateUI();
    void UpdateOpenEffect();
    void UpdateClickInfo();
    void CreateImgTipGO();
    void OnClickBtn(engine::GameObject* go);
    void UserDataRefresh(int32_t type, std::any param);
    void TollgateRefresh(int32_t type, std::any param);
    // "ModuleOpenDisplay": effect, moduleId, disType ("None", "Tip", "Hide"), as the template sets them.
    static void RegisterComponent();

    engine::Ref<engine::GameObject> effect;
    uint32_t moduleId = 0;
    DisType disType = DisType::None;
    engine::Ref<engine::GameObject> mImgTip;
    std::string mGUID;
};

}  // namespace client
