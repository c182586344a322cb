#pragma once
// "UICafe_Unlock": where the player unlocks kitchen equipment and develops recipes on it. Three
// panels: the equipment tabs and card, the list of dishes that need the chosen equipment, and the
// demand of the chosen dish. A tab choice goes to the demand panel, then to the list, whose
// chosen dish goes to the demand panel again. Opened with an FGROUP id: 0, or the dish to show.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildERDemandItem;
class CoffeeBuildEREquipItem;
class CoffeeBuildERFoodItem;
class CoffeeBuildModule;

class CoffeeBuildEquipRecipeView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_Unlock";
    static constexpr const char* ButtonBack = "ButtonBack";
    static constexpr const char* Device = "Device";
    static constexpr const char* Food = "Food";
    static constexpr const char* Demand = "Demand";

    CoffeeBuildEquipRecipeView();
    ~CoffeeBuildEquipRecipeView() override;
    ClientOrientation GetRequireOrientation() override;
    // Takes the boxed uint32_t FGROUP id.
    void Init(std::any param) override;
    void OnButtonBackClick(engine::GameObject* go);
    void OnEquipTagClick(int eGroupId);
    void OnFoodTagClick(int fGroupId);

    CoffeeBuildEREquipItem* GetEquipItem();
    CoffeeBuildERFoodItem* GetFoodItem();
    CoffeeBuildERDemandItem* GetDemandItem();

    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    void BaseProxy_OnEnable() { UIDialog::OnEnable(); }
    void BaseProxy_OnDisable() { UIDialog::OnDisable(); }
    HOTFIX_EXPOSED(CoffeeBuildEquipRecipeView);

protected:
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DestroyPanels();

    engine::Ref<engine::GameObject> buttonBack, device, food, demand;
    std::unique_ptr<CoffeeBuildEREquipItem> coffeeBuildEREquipItem;
    std::unique_ptr<CoffeeBuildERFoodItem> coffeeBuildERFoodItem;
    std::unique_ptr<CoffeeBuildERDemandItem> coffeeBuildERDemandItem;
    bool isInitData = true;
    std::shared_ptr<CoffeeBuildModule> coffeeBuildModule;
};

}  // namespace client
