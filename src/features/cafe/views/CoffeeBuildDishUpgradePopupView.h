#pragma once
// "UICafe_DishUpgradePopup": one dish, its card and all levels of its line, and one lower panel:
// the unlock requirements of a locked recipe, the note of the highest level, or the costs of the
// next step with the button that develops the recipe or raises the dish a level. A step that
// cannot be taken is explained in a message box, and nothing is sent.
#include <any>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "core/global/DelegateUtils.h"
#include "ui/framework/UIDialog.h"

namespace client {

class CoffeeBuildDishUpgradePopupCostItem;
class CoffeeBuildDishUpgradePopupInfoItem;
class CoffeeBuildFoodData;
class CoffeeBuildLevelInfoNodeView;
class CoffeeBuildModule;

class CoffeeBuildDishUpgradePopupView : public UIDialog {
public:
    static constexpr const char* VIEW_NAME = "UICafe_DishUpgradePopup";
    static constexpr const char* image_mask = "image_mask";
    static constexpr const char* Node1 = "Node1";
    static constexpr const char* Info = "Info";
    static constexpr const char* LevelInfoNode = "LevelInfoNode";
    static constexpr const char* Node2 = "Node2";
    static constexpr const char* EquipText_ = "EquipText_";
    static constexpr const char* Node3 = "Node3";
    static constexpr const char* Node4 = "Node4";
    static constexpr const char* NeedCoinText = "NeedCoinText";
    static constexpr const char* NeedProficiencyText = "NeedProficiencyText";
    static constexpr const char* CostItemNode = "CostItemNode";
    static constexpr const char* Item = "Item";
    static constexpr const char* ButtonUpgrade = "ButtonUpgrade";
    static constexpr const char* Text = "Text";
    static constexpr const char* ButtonBack = "ButtonBack";
    static constexpr int32_t equipmentCount = 3;
    static constexpr const char* kMetFormat = "<color=#ae8373>{0}</color>";
    static constexpr const char* kUnmetFormat = "<color=#f73c57>{0}</color>";
    static constexpr uint32_t kLevelSuffixText = 143;
    static constexpr uint32_t kUpgradeText = 115;
    static constexpr uint32_t kDevelopText = 116;
    static constexpr uint32_t kLockedText = 157;
    static constexpr uint32_t kMissingItemsText = 511;
    static constexpr uint32_t kProficiencyText = 512;
    static constexpr uint32_t kCoinsText = 513;
    static constexpr uint32_t kOkText = 49;
    static constexpr uint32_t kCoinResource = 4;

    // The opening parameter, also of the auto-upgrade pop-up.
    struct CoffeeBuildDishUpgradePopupViewParamData {
        std::shared_ptr<CoffeeBuildFoodData> data;
        DelegateUtils::VoidDelegate callback;  // on a close by the player; may be empty
    };

    CoffeeBuildDishUpgradePopupView();
    ~CoffeeBuildDishUpgradePopupView() override;
    ClientOrientation GetRequireOrientation() override;
    // Takes a shared CoffeeBuildDishUpgradePopupViewParamData.
    void Init(std::any param) override;
    void SetData(std::shared_ptr<CoffeeBuildFoodData> data);
    void OnButtonClick(engine::GameObject* go);
    void CoffeeBuildModelRefresh(int32_t type, std::any param);
    void ClearCostItem();

    void BaseProxy_Awake() { UIDialog::Awake(); }
    void BaseProxy_Init(std::any param) { UIDialog::Init(param); }
    ClientOrientation BaseProxy_GetRequireOrientation() { return UIDialog::GetRequireOrientation(); }
    void BaseProxy_OnDestroy() { UIDialog::OnDestroy(); }
    HOTFIX_EXPOSED(CoffeeBuildDishUpgradePopupView);

    std::shared_ptr<CoffeeBuildFoodData> GetData();
    CoffeeBuildLevelInfoNodeView* GetLevelInfoNodeView();
    size_t GetCostItemCount();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowMissing(bool isUnlock);

    engine::Ref<engine::GameObject> imageMask, node1, info, levelInfoNode, node2, node3, node4, needCoinText, needProficiencyText,
        costItemNode, costItemTemp, buttonUpgrade, buttonUpgradeText, buttonBack;
    std::unique_ptr<CoffeeBuildDishUpgradePopupInfoItem> coffeeBuildDishUpgradePopupInfoItem;
    std::unique_ptr<CoffeeBuildLevelInfoNodeView> coffeeBuildLevelInfoNodeView;
    std::vector<engine::Ref<engine::GameObject>> equipmentList;
    std::vector<std::unique_ptr<CoffeeBuildDishUpgradePopupCostItem>> needItemNodeList;
    std::shared_ptr<CoffeeBuildFoodData> data;
    std::shared_ptr<CoffeeBuildModule> model;
    // The opening parameter, whose callback a close by the player runs.
    std::any mParam;
};

}  // namespace client
