#pragma once
// "UICafe_Ornament": the cafe's ornament bag, a menu view of the root dialog. A row of type tabs
// over a recycled grid, the kinds owned, the kinds in the bag and the cafe's luxury (taken when
// the view is shown), a shop and a back button. A tap on an owned ornament clears its new mark
// and opens the detail view; on another one it follows the ornament's link or says why not.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hotfix.h"
#include "features/cafe/views/CoffeeBuildBaseView.h"

namespace tvrtemplate {
struct ORNAMENTTYPE;
}

namespace engine {
class Toggle;
}

namespace client {

class UICoffeeBuild;
class CoffeeBuildModule;
class CoffeeBuildOrnamentBagCell;
class CoffeeBuildOrnamentData;
class NormalCircleList;

class CoffeeBuildOrnamentView : public CoffeeBuildBaseView {
public:
    // The GLOBAL row whose value is the shop's ornament page.
    static constexpr uint32_t kShopSubCategoryGlobal = 109;
    static constexpr uint32_t kTextNeverOwned = 105;
    static constexpr uint32_t kTextOk = 49;

    // One type tab; its object is named after the type id ("0" for the all tab).
    struct CategoryNode {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::GameObject> icon;
        uint32_t id = 0;
        const tvrtemplate::ORNAMENTTYPE* templateData = nullptr;  // none for the all tab
    };

    CoffeeBuildOrnamentView(engine::GameObject* parentObject, UICoffeeBuild* root, int32_t id);
    ~CoffeeBuildOrnamentView() override;
    void OnSelfVisible(bool isActive) override;
    // Nothing to release: the root dialog destroys the object.
    void Destory() override;
    void BaseProxy_OnSelfVisible(bool isActive) { GameActor::OnSelfVisible(isActive); }
    void BaseProxy_Destory() { GameActor::Destory(); }

    // An id no tab has changes nothing.
    void SwitchCategory(uint32_t categoryId);
    void OnButtonBackClick(engine::GameObject* go);
    void OnDataRefresh(int32_t type, std::any param);
    void OnCategoryToggleValueChanged(engine::GameObject* go, bool isOn);
    void OnCircleListRefreshCellCallback(engine::GameObject* cell, int32_t index);
    void OnOrnamentClick(CoffeeBuildOrnamentBagCell* cell);

    const std::vector<CategoryNode>& GetCategoryNodes();
    const std::vector<std::shared_ptr<CoffeeBuildOrnamentData>>& GetShowingOrnamentList();
    uint32_t GetCurrentCategoryId();
    // The wrapper of a grid cell object, none before it was first filled.
    CoffeeBuildOrnamentBagCell* GetCell(engine::GameObject* cell);

private:
    void InitAsset();
    void OnShopClick(engine::GameObject* go);

    std::vector<CategoryNode> categoryNodes;
    std::map<engine::GameObject*, std::unique_ptr<CoffeeBuildOrnamentBagCell>> ornamentCells;
    std::string countPath, totalPath, luxuryPath, allCategoryPath, categoryParentPath, categoryPrefabPath, backPath;
    engine::Ref<engine::GameObject> buttonBack, categoryPrafab, categoryParent, currentCount, totalCount, luxuryValue;
    engine::Ref<NormalCircleList> ornamentCircleList;
    std::vector<std::shared_ptr<CoffeeBuildOrnamentData>> showingOrnamentList;
    uint32_t currentCategoryId = 0;
    UICoffeeBuild* uICoffeeBuild = nullptr;
    engine::Ref<engine::Transform> root;
    std::shared_ptr<CoffeeBuildModule> buildModule;
    // Read by the list, toggle and model callbacks, which may come after the view is gone.
    std::shared_ptr<CoffeeBuildOrnamentView*> mSelf;

    HOTFIX_EXPOSED(CoffeeBuildOrnamentView);
};

}  // namespace client
