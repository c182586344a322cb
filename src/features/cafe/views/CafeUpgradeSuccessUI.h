#pragma once
// "CafeUpgradeSuccessUI": the cafe's old and new level and the dishes the new level unlocks, one
// cell each. The cafe pop queue opens it with a shared CafeUpgradeSuccessUIParamData; a tap on
// the card closes it and then runs the record's callback.
#include <any>
#include <vector>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CafeUpgradeSuccessUIParamData;

class CafeUpgradeSuccessUI : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "CafeUpgradeSuccessUI";

    CafeUpgradeSuccessUI();
    ClientOrientation GetRequireOrientation() override;
    void Init(std::any param) override;
    void SetData();
    void OnButtonClick(engine::GameObject* go);
    // The dish cells made for the present level.
    std::vector<engine::GameObject*> GetDishCells();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    HOTFIX_EXPOSED(CafeUpgradeSuccessUI);

protected:
    void Awake() override;

private:
    CafeUpgradeSuccessUIParamData* Param();

    engine::Ref<engine::GameObject> card_Image_BG, levelText, nextLevelText, infoModel;
    std::vector<engine::Ref<engine::GameObject>> dishCells;
};

}  // namespace client
