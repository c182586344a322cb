#pragma once
// One resource bar of a top bar: the icon and amount of one BAR row's item (current over maximum
// with a slider for stamina and spirit, a plain number otherwise) and its plus button. It follows
// the player data and VIP models under its own key and leaves them when destroyed.
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tvrtemplate {
struct BAR;
}

namespace client {

class UserDataModel;
class VIPModel;

class ResourceItem : public engine::Behaviour {
public:
    ResourceItem();
    // "ResourceItem": m_ImgIcon, m_TextValue, m_PlusGobj, m_AddButton, m_Slider, m_SliderText, m_BarID.
    static void RegisterComponentType();

    void SetBar(uint32_t barId);
    // The first BAR row of this item; none behaves as bar 0.
    void SetBar(uint32_t item_type, uint32_t item_id);
    uint32_t GetBarID();
    void RefreshValue();
    void DataRefreshCallback(int32_t type, std::any param);
    void SetSliderValue(uint32_t curr, uint32_t max);
    void SetDirectValue(uint32_t value);
    void OnAddButtonClick(engine::GameObject* obj);
    const std::string& GetGUID();

    // Each node may be missing.
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TextValue;
    engine::Ref<engine::GameObject> m_PlusGobj;
    engine::Ref<engine::Button> m_AddButton;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_SliderText;
    uint32_t m_BarID = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string mGUID;
    const tvrtemplate::BAR* m_Bar = nullptr;
    std::shared_ptr<UserDataModel> m_UserDataModel;
    std::shared_ptr<VIPModel> m_VIPModel;
};

}  // namespace client
