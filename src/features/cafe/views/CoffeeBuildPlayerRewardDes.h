#pragma once
// "UICafe_PrayerRewardDes": the pray card's visit bonus in four lines: the total, the base from
// the card's quality, the extra from the running limited card events, and the base of each
// quality with the running events' descriptions numbered below it. A tap outside closes it.
#include <any>
#include <cstdint>

#include "core/Hotfix.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildPlayerRewardDes : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_PrayerRewardDes";
    static constexpr uint32_t kTextTotal = 641;
    static constexpr uint32_t kTextBase = 642;
    static constexpr uint32_t kTextExtra = 643;
    static constexpr uint32_t kTextQualities = 644;

    CoffeeBuildPlayerRewardDes();
    void Init(std::any param) override;
    void SetData();
    void OnButtonClick(engine::GameObject* go);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    HOTFIX_EXPOSED(CoffeeBuildPlayerRewardDes);

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> bgCollider, visitValueText1, visitValueText2, visitValueText3, visitValueText4;
};

}  // namespace client
