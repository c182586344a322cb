#pragma once
// The equipment list among the cafe's menu views ("UICafe_Equipment"): one cell per equipment
// line with its icon, name, description, level, the price of its next step and the one action
// open to it (unlock, upgrade, or a disabled button naming what blocks it), and the cafe level.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace client {

class CoffeeBuildEquipmentData;
class CoffeeBuildModule;
class NormalCircleList;
class UICoffeeBuild;
class UserDataModel;

class CoffeeBuildEquipmentView : public CoffeeBuildBaseView {
public:
    static constexpr const char* ButtonBack = "ButtonBack";
    static constexpr const char* kRedFormat = "<color=#FF0000>{0}</color>";
    static constexpr uint32_t kCafeLevelText = 114;
    static constexpr uint32_t kMaxLevelText = 297;

    // One cell; the list owns its node.
    class EquipmentItem : public GameActor {
    public:
        explicit EquipmentItem(engine::GameObject* cell);
        ~EquipmentItem() override;
        void ShowData(std::shared_ptr<CoffeeBuildEquipmentData> equipment);
        void SetItemGray(bool gray);
        void UserDataRefresh(int32_t type, std::any param);
        void Destory() override;

        engine::Ref<engine::GameObject> root, name, titleBg, icon, desc, levelTitle, level, buttonDisable, buttonDisableLock, unlockButton,
            upgradeButton, costTitle, cost, unlockCondition, unlockDisableCondition;
        std::shared_ptr<CoffeeBuildEquipmentData> data;
        std::vector<engine::Ref<engine::GameObject>> grayText;
        std::vector<engine::Ref<engine::Image>> grayImage;

    private:
        std::shared_ptr<UserDataModel> userDataModel;
        // Read by the icon's completion, which may come after the cell item is gone.
        std::shared_ptr<EquipmentItem*> mAlive;
    };

    CoffeeBuildEquipmentView(engine::GameObject* node, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildEquipmentView() override;
    void OnSelfVisible(bool isActive) override;
    void OnDataRefresh(int32_t type, std::any param);
    void RefreshEquipment(uint32_t eGroupId);
    void OnButtonBackClick(engine::GameObject* go);
    void OnEquipmentClick(EquipmentItem* item);
    void OnButtonClick(EquipmentItem* item);
    static int32_t SortEquipList(const std::shared_ptr<CoffeeBuildEquipmentData>& a, const std::shared_ptr<CoffeeBuildEquipmentData>& b);
    void OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index);
    void ClearEquipItem();
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }

    EquipmentItem* GetEquipmentItem(engine::GameObject* cell);
    HOTFIX_EXPOSED(CoffeeBuildEquipmentView);

private:
    void SortModelList();

    engine::Ref<engine::GameObject> buttonBack, shopLevel;
    engine::Ref<NormalCircleList> deviceCircleList;
    std::map<engine::GameObject*, std::unique_ptr<EquipmentItem>> equipmentItemList;
    std::shared_ptr<CoffeeBuildModule> model;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    std::shared_ptr<CoffeeBuildEquipmentView*> mAlive;
};

}  // namespace client
