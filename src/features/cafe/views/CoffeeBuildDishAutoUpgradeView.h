#pragma once
// "UICafe_DishAutoUpgradePopup": the levels of a dish that levels up by itself, with nothing to
// press but the backdrop; an unlock or upgrade reply shows the dish of the reply.
#include <any>
#include <memory>

#include "core/Hotfix.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildFoodData;
class CoffeeBuildLevelInfoNodeView;
class CoffeeBuildModule;

class CoffeeBuildDishAutoUpgradeView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_DishAutoUpgradePopup";
    static constexpr const char* image_mask = "image_mask";
    static constexpr const char* LevelInfoNode = "LevelInfoNode";

    CoffeeBuildDishAutoUpgradeView();
    ~CoffeeBuildDishAutoUpgradeView() override;
    // Takes a shared CoffeeBuildDishUpgradePopupView::CoffeeBuildDishUpgradePopupViewParamData.
    void Init(std::any param) override;
    void SetData(std::shared_ptr<CoffeeBuildFoodData> dish);
    void OnButtonClick(engine::GameObject* go);
    void CoffeeBuildModelRefresh(int32_t type, std::any param);

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CoffeeBuildDishAutoUpgradeView);

    std::shared_ptr<CoffeeBuildFoodData> GetData();
    CoffeeBuildLevelInfoNodeView* GetLevelInfoNodeView();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> imageMask, levelInfoNode;
    std::unique_ptr<CoffeeBuildLevelInfoNodeView> coffeeBuildLevelInfoNodeView;
    std::shared_ptr<CoffeeBuildFoodData> data;
    std::shared_ptr<CoffeeBuildModule> model;
    // The opening parameter, whose callback a close by the player runs.
    std::any mParam;
};

}  // namespace client
