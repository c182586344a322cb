#pragma once
// One equipment tab of the research dialog: its icon and name in the look when chosen ("On") and
// when not ("Off"), grey while the equipment is locked, and a red dot while it has something to
// do and is not the chosen tab.
#include <memory>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/widgets/GameActor.h"

namespace client {

class CoffeeBuildEquipmentData;

class CoffeeBuildEREquipTagItem : public GameActor {
public:
    static constexpr const char* Off = "Off";
    static constexpr const char* Icon = "Icon";
    static constexpr const char* name_text = "name_text";
    static constexpr const char* On = "On";
    static constexpr const char* Red = "Red";

    // The callback gets the tab's equipment (a shared CoffeeBuildEquipmentData) when it turns on.
    CoffeeBuildEREquipTagItem(engine::GameObject* node, DelegateUtils::ObjectDelegate callback);
    void SetData(std::shared_ptr<CoffeeBuildEquipmentData> data, bool isSelected);
    std::shared_ptr<CoffeeBuildEquipmentData> GetCoffeeBuildEquipData();
    void UpdateRedDot();
    void OnToggleValueChanged(engine::GameObject* go, bool isOn);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildEREquipTagItem);

private:
    engine::Ref<engine::GameObject> off, offIcon, offNameText, on, onIcon, onNameText, red;
    std::shared_ptr<CoffeeBuildEquipmentData> equipData;
    DelegateUtils::ObjectDelegate onToggleClick;
};

}  // namespace client
