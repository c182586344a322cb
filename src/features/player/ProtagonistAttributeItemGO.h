#pragma once
// One attribute widget of the protagonist view: level, experience or the top-level mark, the bar,
// and an info button whose hold shows the attribute's info panel.
#include <memory>
#include <string>

#include "core/MonoBase.h"
#include "features/player/ProtagonistAttributeItem.h"

namespace client {

class ProtagonistAttributeItemGO : public MonoBase {
public:
    ProtagonistAttributeItemGO();

    void SetItemData(std::shared_ptr<ProtagonistAttributeItem> item);
    // Fire the model's press and release events.
    void OnPressBtnInfo(engine::GameObject* obj);
    void OnPressBtnInfoEnd(engine::GameObject* obj);

    std::string mStringTextLevel;
    std::string mStringNodeTextSlider;
    std::string mStringTextLevelMax;
    std::string mStringTextExp;
    std::string mStringTextExpFull;
    std::string mStringSlider;
    std::string mStringBtnInfo;
    engine::Ref<engine::GameObject> mTextLevel;
    engine::Ref<engine::GameObject> mNodeTextSlider;
    engine::Ref<engine::GameObject> mTextSliderMax;
    engine::Ref<engine::GameObject> mTextExp;
    engine::Ref<engine::GameObject> mTextExpFull;
    engine::Ref<engine::GameObject> mSlider;
    engine::Ref<engine::GameObject> mBtnInfo;
    std::shared_ptr<ProtagonistAttributeItem> mItem;

protected:
    void Awake() override;
};

}  // namespace client
