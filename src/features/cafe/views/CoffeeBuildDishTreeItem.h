/*
 * Declares a cell built over a node that already exists: the constructor resolves the child names
 * below into references, and SetData works on those references alone. The dish last given to
 * SetData is also the one a touch passes to the pop-up, so the look and the click share one
 * source. The cell registers callbacks that can outlast it, which is why it keeps a shared pointer
 * to its own address.
 */
#pragma once
// One cell of the dish tree: the dish's icon, tags, figures and, by its state, its level and
// proficiency, the mark that it can be developed, or what it still needs; a touch opens the
// unlock and upgrade pop-up, or the auto-upgrade one for a dish that levels up by itself.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Hotfix.h"
#include "ui/widgets/GameActor.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace client {

class CoffeeBuildDishTreeView;
class CoffeeBuildFoodData;
class ItemNode;
class UserDataModel;

class CoffeeBuildDishTreeItem : public GameActor {
public:
    static constexpr const char* DishNode = "DishNode";
    static constexpr const char* DishItemNode = "DishItemNode";
    static constexpr const char* LabelsNode = "LabelsNode";
    // A prefix, not a whole name: the constructor appends the numbers 1 to propertyCount.
    static constexpr const char* Property_ = "Property_";
    static constexpr const char* LockedNodeBgShow = "LockedNodeBgShow";
    static constexpr const char* NameText = "NameText";
    static constexpr const char* ClassText = "ClassText";
    static constexpr const char* TimeValueText = "TimeValueText";
    static constexpr const char* CostValueText = "CostValueText";
    static constexpr const char* UnLock = "UnLock";
    static constexpr const char* LevelText = "LevelText";
    static constexpr const char* ProficiencyText = "ProficiencyText";
    static constexpr const char* RequirementText = "RequirementText";
    static constexpr const char* CanUnLock = "CanUnLock";
    static constexpr const char* DetailNode = "DetailNode";
    static constexpr const char* DetailButton = "DetailButton";
    static constexpr const char* UpgradeNode = "UpgradeNode";
    static constexpr const char* UpgradeButton = "UpgradeButton";
    static constexpr const char* LockedNode = "LockedNode";
    static constexpr const char* Red = "Red";
    static constexpr const char* ExpText = "ExpText";
    // Ids handed to dishnodes::Text: the first follows the cooking time, the second a required
    // level, and the third replaces the proficiency figure at the last level.
    static constexpr uint32_t kSecondsText = 141;
    static constexpr uint32_t kLevelSuffixText = 143;
    static constexpr uint32_t kLastLevelText = 581;
    // The {0} takes one requirement's whole piece; the choice between the two formats follows its
    // isSatisfy flag.
    static constexpr const char* kMetFormat = "<color=#0F4B8CFF>{0}</color>";
    static constexpr const char* kUnmetFormat = "<color=#FF0000>{0}</color>";

    // The cell does not own the view, which must live as long as anyone uses
    // GetCoffeeBuildDishTreeView.
    CoffeeBuildDishTreeItem(engine::GameObject* node, CoffeeBuildDishTreeView* view);
    ~CoffeeBuildDishTreeItem() override;
    void SetData(std::shared_ptr<CoffeeBuildFoodData> dish);
    void OnButtonClick(engine::GameObject* go);
    void OnPopupViewCallBack();
    void UserDataRefresh(int32_t type, std::any param);
    void SetItemGray(bool isGray);
    void Destory() override;
    void BaseProxy_Destory() { GameActor::Destory(); }
    HOTFIX_EXPOSED(CoffeeBuildDishTreeItem);

    std::shared_ptr<CoffeeBuildFoodData> GetData();
    CoffeeBuildDishTreeView* GetCoffeeBuildDishTreeView();

private:
    engine::Ref<engine::GameObject> root, dishNode, labelsNode, lockedNodeBgShow, nameText, classText, timeValueText, costValueText,
        unLock, levelText, proficiencyText, requirementText, canUnLock, detailNode, detailButton, upgradeNode, upgradeButton,
        lockedNode, red, expText;
    // Stays empty when DishItemNode is missing, so each use checks it first.
    engine::Ref<ItemNode> dishItemNode;
    int32_t propertyCount = 8;
    // Index i belongs to tag i + 1; entries may be empty but are not left out, as that would shift
    // the later tags.
    std::vector<engine::Ref<engine::GameObject>> propertyList;
    // Shared with the pop-up's parameter, so an open pop-up keeps its dish even after the cell is
    // given another.
    std::shared_ptr<CoffeeBuildFoodData> data;
    std::vector<engine::Ref<engine::Text>> grayText;
    std::vector<engine::Ref<engine::Image>> grayImage;
    CoffeeBuildDishTreeView* coffeeBuildDishTreeView = nullptr;
    std::shared_ptr<UserDataModel> userDataModel;
    // Holds the cell's own address, so the cell must not be moved or copied. Callbacks reach the
    // cell through it, and the destructor writes null into it.
    std::shared_ptr<CoffeeBuildDishTreeItem*> mAlive;
};

}  // namespace client
